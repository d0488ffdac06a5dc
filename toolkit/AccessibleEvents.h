// The one way the windows tell assistive technology of a change, and how a test listens in.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace tandoro {

// Hands the event to the platform's assistive technology, and to the listener when one is set.
void NotifyAccessibility(QAccessibleEvent& event);

// True while anyone hears the events: a reader through the platform, or a listener. Without
// one an event is worth neither sending nor working out.
bool AccessibilityListening();

// Qt passes events on to the platform only while a reader is attached, which never happens
// on the offscreen platform; a test sets a listener to hear them there. Returns the listener
// it replaces; an empty one stops listening.
using AccessibilityListener = std::function<void(QAccessibleEvent& event)>;
AccessibilityListener SetAccessibilityListener(AccessibilityListener listener);

}  // namespace tandoro
