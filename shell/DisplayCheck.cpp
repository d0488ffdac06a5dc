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

std::string NoDisplayMessage(const std::string& program)
{
    return "tandoro: there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
           "Tandoro is a game with a window: start it from a desktop session.\n"
           "On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):\n"
           "    xvfb-run -s '-screen 0 1024x768x24' "
        + program + "\n";
}

}  // namespace tandoro
