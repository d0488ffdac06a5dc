// Whether the program has a display it can open its window on, and what to say when it has not.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace tandoro {

// An environment variable's value; nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// Tries to connect to a display: empty when it answered, otherwise why not, in a few words.
using DisplayProbe = std::function<std::string(const std::string& display)>;

struct DisplayProbes {
    DisplayProbe X11;      // given an X display name, such as ":0" or "host:1.0"
    DisplayProbe Wayland;  // given the path of a Wayland compositor's socket
    // The names of the platform plugins Qt can load ("xcb", "wayland", "offscreen", ...), in
    // lower case, given the folder -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH names
    // (empty when neither does); none stands for every name, as a test may want.
    std::function<std::vector<std::string>(const std::string& pluginPath)> Platforms;
};

// The process's own environment.
Environment ProcessEnvironment();

// Probes that connect as the platforms do: to X with libxcb, so the X server's access control
// counts as it will for the program, and to the Wayland compositor's socket, which must answer
// within the deadline. An X connection that answered stays open until release() or the end of
// this object: an X server resets when its last client leaves, and one with no other client (a
// fresh Xvfb) could then be resetting as the X platform connects. Release it once the platform
// has its own connection. The platforms are those in Qt's plugin folders, read once when asked.
class SystemProbes {
public:
    explicit SystemProbes(std::chrono::milliseconds waylandDeadline = WaylandDeadline)
        : m_waylandDeadline(waylandDeadline)
    {
    }
    SystemProbes(const SystemProbes&) = delete;
    SystemProbes& operator=(const SystemProbes&) = delete;
    ~SystemProbes() { release(); }

    // A compositor answers at once; one that takes the connection and says nothing would hang
    // the program before its window, with no word of why.
    static constexpr std::chrono::milliseconds WaylandDeadline{3000};

    // Valid while this object lives.
    DisplayProbes probes();
    void release();

private:
    xcb_connection_t* m_held = nullptr;
    std::chrono::milliseconds m_waylandDeadline;
    std::optional<std::vector<std::string>> m_platforms;
};

// What the display check found.
struct DisplayVerdict {
    // Empty when a platform can go ahead; otherwise the text for standard error, ending in a
    // line break.
    std::string Problem;
    // The platform to start on, as Qt names it with its options ("xcb:nograb"), when one that
    // Qt would try before it is known to fail; empty when Qt's first choice can go ahead. Qt
    // would try the failed one again first and warn of it.
    std::string Platform;
};

// Where the platforms Qt will try, in its order, would open their window. Qt takes the list
// from -platform on the command line, else from QT_QPA_PLATFORM, else it tries Wayland first
// when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is "wayland", and then X. X opens the
// display that -display names, else DISPLAY, on the screen the name gives (":0.1"); Wayland
// the socket WAYLAND_DISPLAY names ("wayland-0" when unset) in XDG_RUNTIME_DIR, or
// WAYLAND_DISPLAY's path when it is absolute. A variable set but empty names no display. A
// platform whose plugin is not installed fails, whatever it is; xcb, which Qt's own package
// brings, is not looked for. Any other platform (offscreen, vnc, ...) is left to decide for
// itself.
//
// A problem when none of them can go ahead: that there is no display at all, or which displays
// and platforms were tried and why each could not be used; and how to start the program, as it
// was started (arguments[0]), on a virtual display. No probe runs after one has answered.
// The arguments are those the application object will be given, Qt's options among them.
DisplayVerdict CheckDisplay(const std::vector<std::string>& arguments, const Environment& env,
                            const DisplayProbes& probes);

// For standard error, ending in a line break: the game needs a display, and how to start the
// program, as it was started, on a virtual one.
std::string NoDisplayMessage(const std::string& program);

}  // namespace tandoro
