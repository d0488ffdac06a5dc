// The announcer and its notification to assistive technology.
#include "toolkit/Announcer.h"

#include "toolkit/AccessibleEvents.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
}

void Announcer::announce(const QString& message)
{
    m_message = message;
    // The new name first, so that a reader who looks when it is shown reads this message.
    setAccessibleName(message);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    NotifyAccessibility(shown);
}

}  // namespace tandoro
