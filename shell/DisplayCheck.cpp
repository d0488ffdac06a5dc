// Telling, before the toolkit starts, whether there is a display.
#include "shell/DisplayCheck.h"

#include <cstdlib>

namespace tandoro {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

const char* const NoDisplayMessage =
    "tandoro: no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Tandoro is a game with a window: start it from a graphical desktop session.\n"
    "On a machine without one, run it on a virtual display: xvfb-run -s '-screen 0 1024x768x24' tandoro\n"
    "(xvfb-run comes with the Debian package xvfb).\n";

}  // namespace tandoro
