// Accessibility events to the platform and to a test's listener.
#include "toolkit/AccessibleEvents.h"

#include <QAccessible>

#include <utility>

namespace tandoro {

namespace {

AccessibilityListener& Listener()
{
    static AccessibilityListener listener;
    return listener;
}

}  // namespace

void NotifyAccessibility(QAccessibleEvent& event)
{
    if (Listener())
        Listener()(event);
    QAccessible::updateAccessibility(&event);
}

bool AccessibilityListening()
{
    return QAccessible::isActive() || Listener();
}

AccessibilityListener SetAccessibilityListener(AccessibilityListener listener)
{
    return std::exchange(Listener(), std::move(listener));
}

}  // namespace tandoro
