// Windows whose hidden controls a screen reader does not list.
#pragma once

#include <QAccessible>

class QWidget;

namespace tandoro {

// From now on a reader finds window in role, with only those of its children that are not
// hidden, as if the hidden ones were not there: a control hidden for good (the child lock's)
// is no longer one a reader can stumble on. Call before a reader first asks for the window.
void ListShownChildrenOnly(QWidget& window, QAccessible::Role role);

}  // namespace tandoro
