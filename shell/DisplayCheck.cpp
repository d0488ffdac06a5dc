// Telling, before the toolkit starts, whether a display can be opened: Qt's platform plugins
// abort the program, with a core dump, when none can.
#include "shell/DisplayCheck.h"

#include "rules/Words.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tandoro {

namespace {

// Said before the toolkit starts, through the rules' words, which the language loaded early
// answers.
const char* const WordsContext = "DisplayCheck";

std::string Say(const char* text)
{
    return Words(WordsContext, text);
}

// The value of the last "-NAME VALUE" or "--NAME VALUE" on the command line, as Qt reads it.
std::optional<std::string> QtArgument(const std::vector<std::string>& arguments, const std::string& name)
{
    std::optional<std::string> value;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (argument.rfind("--", 0) == 0)
            argument.erase(0, 1);
        if (argument == "-" + name)
            value = arguments[++i];
    }
    return value;
}

std::string Value(const Environment& env, const char* name)
{
    return env(name).value_or(std::string());
}

std::vector<std::string> Split(const std::string& list, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(list);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// The platforms Qt will try, each by the plugin's name without its options ("xcb:opt" is "xcb").
std::vector<std::string> PlatformsTried(const std::vector<std::string>& arguments, const Environment& env)
{
    std::vector<std::string> names;
    if (const std::optional<std::string> chosen = QtArgument(arguments, "platform")) {
        names = Split(*chosen, ';');
    } else if (const std::string fromEnv = Value(env, "QT_QPA_PLATFORM"); !fromEnv.empty()) {
        names = Split(fromEnv, ';');
    } else {
        if (env("WAYLAND_DISPLAY").has_value() || Value(env, "XDG_SESSION_TYPE") == "wayland")
            names.push_back("wayland");
        names.push_back("xcb");
    }
    for (std::string& name : names)
        name = name.substr(0, name.find(':'));
    return names;
}

// One display that was tried, or that there was none to try.
struct Attempt {
    std::string display;  // how the message names it; empty when there was none to try
    std::string failure;  // empty when it answered
};

Attempt TryX11(const std::vector<std::string>& arguments, const Environment& env, const DisplayProbes& probes)
{
    std::string from = "-display";
    std::optional<std::string> name = QtArgument(arguments, "display");
    if (!name) {
        from = "DISPLAY";
        name = env("DISPLAY");
    }
    if (!name || name->empty())
        return {};
    //: %1 is the display's name (":0"), %2 where it was named (-display or DISPLAY)
    return {Fill(Say(TANDORO_WORDS("DisplayCheck", "the X display \"%1\" (%2)")), {*name, from}),
            probes.x11(*name)};
}

Attempt TryWayland(const Environment& env, const DisplayProbes& probes)
{
    // A socket handed over by whoever started the program; the platform takes it as it is.
    if (env("WAYLAND_SOCKET").has_value())
        return {"the Wayland socket in WAYLAND_SOCKET", std::string()};
    // Set but empty, it names no socket there is; unset, the compositor's first.
    const std::optional<std::string> named = env("WAYLAND_DISPLAY");
    if (named && named->empty())
        return {};
    const std::string name = named.value_or("wayland-0");
    std::string path = name;
    if (name.front() != '/') {
        const std::string runtime = Value(env, "XDG_RUNTIME_DIR");
        if (runtime.empty())
            return {Fill(Say(TANDORO_WORDS("DisplayCheck", "the Wayland display \"%1\"")), {name}),
                    Say(TANDORO_WORDS("DisplayCheck", "XDG_RUNTIME_DIR, where its socket lies, is not set"))};
        path = runtime + "/" + name;
    }
    //: %1 is the display's name ("wayland-0"), %2 the path of its socket
    return {Fill(Say(TANDORO_WORDS("DisplayCheck", "the Wayland display \"%1\" (%2)")), {name, path}),
            probes.wayland(path)};
}

std::string HowToRunOnAVirtualDisplay(const std::string& program)
{
    return Say(TANDORO_WORDS(
               "DisplayCheck",
               "On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):"))
        + "\n    xvfb-run -s '-screen 0 1024x768x24' " + program + "\n";
}

// Why an X connection failed, from libxcb's error.
std::string X11Failure(int error)
{
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return Say(TANDORO_WORDS("DisplayCheck", "that is not the name of an X display"));
    case XCB_CONN_CLOSED_INVALID_SCREEN: return Say(TANDORO_WORDS("DisplayCheck", "it has no such screen"));
    default: return Say(TANDORO_WORDS("DisplayCheck", "it does not answer, or does not let this user in"));
    }
}

std::string WaylandProbe(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return Say(TANDORO_WORDS("DisplayCheck", "the path of its socket is too long"));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return Fill(Say(TANDORO_WORDS("DisplayCheck", "no socket could be made: %1")),
                    {std::strerror(errno)});
    const bool connected =
        ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    const int error = errno;
    ::close(socketFd);
    if (connected)
        return std::string();
    switch (error) {
    case ENOENT: return Say(TANDORO_WORDS("DisplayCheck", "there is no such socket"));
    case ECONNREFUSED: return Say(TANDORO_WORDS("DisplayCheck", "nothing listens on its socket"));
    default: return std::strerror(error);
    }
}

}  // namespace

Environment ProcessEnvironment()
{
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
}

DisplayProbes SystemProbes::probes()
{
    const auto x11 = [this](const std::string& display) {
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        if (const int error = xcb_connection_has_error(connection); error != 0) {
            xcb_disconnect(connection);
            return X11Failure(error);
        }
        release();
        m_held = connection;
        return std::string();
    };
    return {x11, &WaylandProbe};
}

void SystemProbes::release()
{
    if (m_held != nullptr)
        xcb_disconnect(m_held);
    m_held = nullptr;
}

std::string DisplayProblem(const std::vector<std::string>& arguments, const Environment& env,
                           const DisplayProbes& probes)
{
    const std::string program =
        arguments.empty() || arguments.front().empty() ? "tandoro" : arguments.front();
    std::vector<Attempt> failed;
    for (const std::string& platform : PlatformsTried(arguments, env)) {
        Attempt attempt;
        if (platform == "xcb")
            attempt = TryX11(arguments, env, probes);
        else if (platform.rfind("wayland", 0) == 0)
            attempt = TryWayland(env, probes);
        else
            return std::string();
        if (attempt.display.empty())
            continue;
        if (attempt.failure.empty())
            return std::string();
        failed.push_back(attempt);
    }
    if (failed.empty())
        return NoDisplayMessage(program);
    std::string message =
        "tandoro: " + Say(TANDORO_WORDS("DisplayCheck", "cannot open a display to show the game on:")) + "\n";
    for (const Attempt& attempt : failed)
        message += "    " + attempt.display + ": " + attempt.failure + "\n";
    return message
        + Say(TANDORO_WORDS(
            "DisplayCheck",
            "A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may "
            "name a display\nthis user cannot reach: start the game from the desktop session it "
            "is to show on."))
        + "\n" + HowToRunOnAVirtualDisplay(program);
}

std::string NoDisplayMessage(const std::string& program)
{
    return "tandoro: "
        + Say(TANDORO_WORDS(
            "DisplayCheck",
            "there is no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)."))
        + "\n"
        + Say(TANDORO_WORDS("DisplayCheck",
                            "Tandoro is a game with a window: start it from a desktop session."))
        + "\n" + HowToRunOnAVirtualDisplay(program);
}

}  // namespace tandoro
