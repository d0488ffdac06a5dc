// Telling, before the toolkit starts, whether a display can be opened: Qt's platform plugins
// abort the program, with a core dump, when none can.
#include "shell/DisplayCheck.h"

#include "rules/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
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

// A platform Qt will try: the plugin's name and the whole entry, its options with it
// ("xcb" and "xcb:nograb").
struct Platform {
    std::string name;
    std::string entry;
};

// The platforms Qt will try, in its order.
std::vector<Platform> PlatformsTried(const std::vector<std::string>& arguments, const Environment& env)
{
    std::vector<std::string> entries;
    if (const std::optional<std::string> chosen = QtArgument(arguments, "platform")) {
        entries = Split(*chosen, ';');
    } else if (const std::string fromEnv = Value(env, "QT_QPA_PLATFORM"); !fromEnv.empty()) {
        entries = Split(fromEnv, ';');
    } else {
        if (env("WAYLAND_DISPLAY").has_value() || Value(env, "XDG_SESSION_TYPE") == "wayland")
            entries.push_back("wayland");
        entries.push_back("xcb");
    }
    std::vector<Platform> platforms;
    for (const std::string& entry : entries)
        platforms.push_back({entry.substr(0, entry.find(':')), entry});
    return platforms;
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
            probes.X11(*name)};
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
            probes.Wayland(path)};
}

std::string HowToRunOnAVirtualDisplay(const std::string& program)
{
    return Say(TANDORO_WORDS(
               "DisplayCheck",
               "On a machine without one, give it a virtual display with Xvfb (Debian package xvfb):"))
        + "\n    xvfb-run -s '-screen 0 1024x768x24' " + program + "\n";
}

// Why an X connection to the display failed, from libxcb's error.
std::string X11Failure(int error, const std::string& display)
{
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return Say(TANDORO_WORDS("DisplayCheck", "that is not the name of an X display"));
    case XCB_CONN_CLOSED_INVALID_SCREEN: {
        int screen = 0;
        char* host = nullptr;
        int number = 0;
        if (xcb_parse_display(display.c_str(), &host, &number, &screen) != 0)
            std::free(host);
        //: %1 is the number of the screen the display's name asks for (":0.7")
        return Fill(Say(TANDORO_WORDS("DisplayCheck", "it has no screen %1")), {std::to_string(screen)});
    }
    default: return Say(TANDORO_WORDS("DisplayCheck", "it does not answer, or does not let this user in"));
    }
}

// Writes all of the bytes, or fails.
bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// After connecting: asks the compositor for a round trip (wl_display.sync, which creates the
// callback object 2) and waits until it says something back or the deadline passes. Empty when
// it answered.
std::string AwaitWaylandAnswer(int fd, std::chrono::milliseconds deadline)
{
    // In the Wayland wire format, in the host's byte order: the object (the display is 1), then
    // the message's size in bytes in the high half of a word and its opcode (sync is 0) in the
    // low half, then the arguments.
    const std::uint32_t sync[3] = {1, (12U << 16) | 0U, 2};
    if (!WriteAll(fd, sync, sizeof sync))
        return Say(TANDORO_WORDS("DisplayCheck", "it closed the connection without answering"));
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (true) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            //: %1 is a number of milliseconds
            return Fill(
                Say(TANDORO_WORDS("DisplayCheck", "it took the connection but gave no answer in %1 ms")),
                {std::to_string(deadline.count())});
        }
        char answer[64];
        const ssize_t got = ::recv(fd, answer, sizeof answer, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got > 0)
            return std::string();
        return Say(TANDORO_WORDS("DisplayCheck", "it closed the connection without answering"));
    }
}

std::string WaylandProbe(const std::string& path, std::chrono::milliseconds deadline)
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
    if (connected) {
        const std::string silence = AwaitWaylandAnswer(socketFd, deadline);
        ::close(socketFd);
        return silence;
    }
    ::close(socketFd);
    switch (error) {
    case ENOENT: return Say(TANDORO_WORDS("DisplayCheck", "there is no such socket"));
    case ECONNREFUSED: return Say(TANDORO_WORDS("DisplayCheck", "nothing listens on its socket"));
    default: return std::strerror(error);
    }
}

// The names of the platform plugins in the folders Qt looks in: -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each library path (QT_PLUGIN_PATH and
// Qt's own). Read from the plugins' metadata, without loading them; lower case, as Qt
// compares the names without regard to case.
std::vector<std::string> InstalledPlatforms(const std::string& pluginPath)
{
    QStringList folders;
    if (!pluginPath.empty())
        folders << QString::fromLocal8Bit(pluginPath.c_str());
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    std::vector<std::string> names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QStringLiteral("IID"))
                     .toString()
                     .startsWith(
                         QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
                continue;
            for (const QJsonValue key :
                 meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                names.push_back(key.toString().toLower().toStdString());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ", ") + part;
    return joined;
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
        int screen = 0;
        // Asking for the screen has libxcb check that the server has it.
        xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
        if (const int error = xcb_connection_has_error(connection); error != 0) {
            xcb_disconnect(connection);
            return X11Failure(error, display);
        }
        release();
        m_held = connection;
        return std::string();
    };
    const auto wayland = [deadline = m_waylandDeadline](const std::string& path) {
        return WaylandProbe(path, deadline);
    };
    const auto platforms = [this](const std::string& pluginPath) {
        if (!m_platforms)
            m_platforms = InstalledPlatforms(pluginPath);
        return *m_platforms;
    };
    return {x11, wayland, platforms};
}

void SystemProbes::release()
{
    if (m_held != nullptr)
        xcb_disconnect(m_held);
    m_held = nullptr;
}

DisplayVerdict CheckDisplay(const std::vector<std::string>& arguments, const Environment& env,
                            const DisplayProbes& probes)
{
    const std::string program =
        arguments.empty() || arguments.front().empty() ? "tandoro" : arguments.front();
    const std::vector<Platform> tried = PlatformsTried(arguments, env);
    const std::string pluginPath =
        QtArgument(arguments, "platformpluginpath").value_or(Value(env, "QT_QPA_PLATFORM_PLUGIN_PATH"));
    std::vector<Attempt> failed;
    bool displayFailed = false;
    for (const Platform& platform : tried) {
        // The one that goes ahead; named when it is not Qt's first, which failed or had no
        // display to try, so that Qt does not try that one again.
        const DisplayVerdict goAhead{std::string(),
                                     &platform == &tried.front() ? std::string() : platform.entry};
        const std::string name = Lower(platform.name);
        // The platform, and that its plugin is not installed; empty when it is.
        Attempt missing;
        if (name != "xcb" && probes.Platforms) {
            const std::vector<std::string> installed = probes.Platforms(pluginPath);
            if (std::find(installed.begin(), installed.end(), name) == installed.end()) {
                //: %1 is the name of a Qt platform plugin ("wayland")
                missing.display =
                    Fill(Say(TANDORO_WORDS("DisplayCheck", "the Qt platform \"%1\"")), {platform.name});
                //: %1 lists the names of the platform plugins installed ("offscreen, wayland, xcb")
                missing.failure =
                    Fill(Say(TANDORO_WORDS("DisplayCheck", "its plugin is not installed (installed: %1)")),
                         {Joined(installed)});
            }
        }
        Attempt attempt;
        if (name == "xcb") {
            attempt = TryX11(arguments, env, probes);
        } else if (name.rfind("wayland", 0) == 0) {
            // Without its plugin the display is still named, so the message says which one the
            // game could not use, but it is not connected to: nothing here could speak to it.
            const std::string why = missing.display + ": " + missing.failure;
            DisplayProbes named = probes;
            if (!missing.failure.empty())
                named.Wayland = [&why](const std::string&) { return why; };
            attempt = TryWayland(env, named);
            if (!missing.failure.empty() && !attempt.display.empty())
                attempt.failure = why;
        } else if (!missing.failure.empty()) {
            attempt = missing;
        } else {
            return goAhead;
        }
        if (attempt.display.empty())
            continue;
        if (attempt.failure.empty())
            return goAhead;
        displayFailed = displayFailed || missing.failure.empty();
        failed.push_back(attempt);
    }
    if (failed.empty())
        return {NoDisplayMessage(program), std::string()};
    std::string message =
        "tandoro: " + Say(TANDORO_WORDS("DisplayCheck", "cannot open a display to show the game on:")) + "\n";
    for (const Attempt& attempt : failed)
        message += "    " + attempt.display + ": " + attempt.failure + "\n";
    if (displayFailed) {
        message += Say(TANDORO_WORDS(
                       "DisplayCheck",
                       "A DISPLAY or WAYLAND_DISPLAY kept from another session, as after sudo or ssh, may "
                       "name a display\nthis user cannot reach: start the game from the desktop session it "
                       "is to show on."))
            + "\n";
    }
    return {message + HowToRunOnAVirtualDisplay(program), std::string()};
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
