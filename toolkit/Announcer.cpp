// The announcer and its notification to assistive technology.
#include "toolkit/Announcer.h"

#include "toolkit/AccessibleEvents.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace tandoro {

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* announcer) : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object)
{
    if (object != nullptr && object->isWidgetType()
        && className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QAccessible::installActivationObserver(this);
}

Announcer::~Announcer()
{
    QAccessible::removeActivationObserver(this);
}

void Announcer::announce(const QString& message)
{
    m_message = message;
    m_unheard = !QAccessible::isActive();
    // The new name first, so that a reader who looks when it is shown reads this message.
    setAccessibleName(message);
    Show();
}

void Announcer::accessibilityActiveChanged(bool active)
{
    if (!active || !m_unheard || m_message.isEmpty())
        return;
    m_unheard = false;
    // Qt tells the observers before its bridge has the window's objects: shown once this change
    // is through.
    QTimer::singleShot(0, this, &Announcer::Show);
}

void Announcer::Show()
{
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    NotifyAccessibility(shown);
}

}  // namespace tandoro
