// An accessible window that leaves its hidden children out.
#include "toolkit/ShownChildren.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace tandoro {

namespace {

// The role the window reads in, kept on the window itself.
const char* const RoleProperty = "tandoro_shownChildrenRole";

// Counts, lookups and indexes all come from shown(), so they agree: with A, a hidden B and C, the
// count is 2 and C has index 1. The list is built afresh on each call, so a control hidden or
// shown later is accounted for at the next one.
class ShownChildrenAccessible final : public QAccessibleWidget {
public:
    ShownChildrenAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    int childCount() const override { return static_cast<int>(shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> children = shown();
        return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> children = shown();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i] == child)
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::vector<QAccessibleInterface*> shown() const
    {
        std::vector<QAccessibleInterface*> children;
        // The base class is named outright; the overrides here call shown() and would recurse
        // without end.
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            // isHidden, not isVisible: controls of a window not yet on screen are invisible
            // without being hidden, and stay listed. A child that is no widget is kept too.
            const auto* widget = child != nullptr ? qobject_cast<QWidget*>(child->object()) : nullptr;
            if (child != nullptr && (widget == nullptr || !widget->isHidden()))
                children.push_back(child);
        }
        return children;
    }
};

QAccessibleInterface* ShownChildrenFactory(const QString& className, QObject* object)
{
    // Qt offers an object under its own class name and then those of its base classes; only its
    // own is answered.
    if (object == nullptr || !object->isWidgetType()
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    // Null leaves a window that was never marked to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new ShownChildrenAccessible(static_cast<QWidget*>(object),
                                       static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void ListShownChildrenOnly(QWidget& window, QAccessible::Role role)
{
    // The static's initializer runs once, so the factory is installed a single time however many
    // windows are marked.
    static const bool installed = [] {
        QAccessible::installFactory(&ShownChildrenFactory);
        return true;
    }();
    (void)installed;
    // The factory reads this only when it makes the interface, which Qt then keeps, so a role set
    // later does not reach one already made.
    window.setProperty(RoleProperty, static_cast<int>(role));
}

}  // namespace tandoro
