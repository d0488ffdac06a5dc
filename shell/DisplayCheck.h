// Whether the program has a display to open its window on, and what to say when it has none.
#pragma once

#include <string>

namespace tandoro {

// True when DISPLAY or WAYLAND_DISPLAY names a display, or QT_QPA_PLATFORM chooses a platform
// (which then decides for itself); an empty variable counts as unset.
bool HasDisplay();

// For standard error, ending in a line break: the game needs a display, and how to start the
// program, as it was started (argv[0]), on a virtual one.
std::string NoDisplayMessage(const std::string& program);

}  // namespace tandoro
