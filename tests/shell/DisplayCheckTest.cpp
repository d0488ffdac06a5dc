// The display check: which displays Qt's platforms would open, tried in Qt's order, and what
// the program says when none can be; then the real probes on sockets of the test's own.
#include "shell/DisplayCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace tandoro {
namespace {

struct Case {
    const char* what;
    std::vector<std::string> arguments;  // after the program's name
    std::map<std::string, std::string> env;
    std::set<std::string> answering;  // X display names and Wayland socket paths
    std::vector<std::string> probed;  // in order, "x11 NAME" or "wayland PATH"
    bool opens;
    std::vector<std::string> said;  // parts of the message when it does not
};

TEST(DisplayCheckTest, TheDisplaysQtWouldOpenAreTriedInItsOrder)
{
    const std::vector<Case> cases = {
        {"DISPLAY answers", {}, {{"DISPLAY", ":0"}}, {":0"}, {"x11 :0"}, true, {}},
        {"a stale DISPLAY",
         {},
         {{"DISPLAY", ":5"}},
         {},
         {"x11 :5"},
         false,
         {"cannot open a display", "the X display \":5\" (DISPLAY): refused", "sudo or ssh",
          "xvfb-run -s '-screen 0 1024x768x24' tandoro-test\n"}},
        {"-display before DISPLAY", {"-display", ":1"}, {{"DISPLAY", ":5"}}, {":1"}, {"x11 :1"}, true, {}},
        {"--display with no DISPLAY", {"--display", ":1"}, {}, {":1"}, {"x11 :1"}, true, {}},
        {"Wayland first, then X",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}, {"DISPLAY", ":0"}},
         {":0"},
         {"wayland /run/user/7/wayland-1", "x11 :0"},
         true,
         {}},
        {"Wayland answers, X is not tried",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}, {"DISPLAY", ":0"}},
         {"/run/user/7/wayland-1"},
         {"wayland /run/user/7/wayland-1"},
         true,
         {}},
        {"a Wayland session without WAYLAND_DISPLAY tries wayland-0",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/r"}},
         {},
         {"wayland /r/wayland-0"},
         false,
         {"the Wayland display \"wayland-0\" (/r/wayland-0): refused"}},
        {"an absolute WAYLAND_DISPLAY",
         {},
         {{"WAYLAND_DISPLAY", "/tmp/w"}},
         {"/tmp/w"},
         {"wayland /tmp/w"},
         true,
         {}},
        {"both stale, both named",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/r"}, {"DISPLAY", ":5"}},
         {},
         {"wayland /r/wayland-1", "x11 :5"},
         false,
         {"\"wayland-1\" (/r/wayland-1): refused\n", "\":5\" (DISPLAY): refused\n"}},
        {"Wayland without its runtime folder",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}},
         {},
         {},
         false,
         {"\"wayland-1\": XDG_RUNTIME_DIR, where its socket lies, is not set"}},
        {"a Wayland socket handed over",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_SOCKET", "5"}, {"DISPLAY", ":5"}},
         {},
         {},
         true,
         {}},
        {"QT_QPA_PLATFORM offscreen needs no display",
         {},
         {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":5"}},
         {},
         {},
         true,
         {}},
        {"-platform before QT_QPA_PLATFORM",
         {"-platform", "xcb"},
         {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":5"}},
         {},
         {"x11 :5"},
         false,
         {"\":5\""}},
        {"-platform offscreen with no display at all", {"-platform", "offscreen"}, {}, {}, {}, true, {}},
        {"a list of platforms with options",
         {},
         {{"QT_QPA_PLATFORM", "wayland-egl;xcb:nograb"},
          {"WAYLAND_DISPLAY", "w"},
          {"XDG_RUNTIME_DIR", "/r"},
          {"DISPLAY", ":0"}},
         {":0"},
         {"wayland /r/w", "x11 :0"},
         true,
         {}},
        {"nothing set", {}, {}, {}, {}, false, {"there is no display", "xvfb-run"}},
        {"DISPLAY and WAYLAND_DISPLAY set but empty",
         {},
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", "/r"}},
         {},
         {},
         false,
         {"there is no display"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> probed;
        const auto answer = [&](const char* kind, const std::string& display) {
            probed.push_back(std::string(kind) + " " + display);
            return c.answering.count(display) != 0 ? std::string() : std::string("refused");
        };
        const DisplayProbes probes{[&](const std::string& name) { return answer("x11", name); },
                                   [&](const std::string& path) { return answer("wayland", path); }};
        const Environment env = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.env.find(name);
            if (found == c.env.end())
                return std::nullopt;
            return found->second;
        };
        std::vector<std::string> arguments{"tandoro-test"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

        const std::string problem = DisplayProblem(arguments, env, probes);
        EXPECT_EQ(problem.empty(), c.opens) << c.what << "\n" << problem;
        EXPECT_EQ(probed, c.probed) << c.what;
        for (const std::string& part : c.said)
            EXPECT_NE(problem.find(part), std::string::npos) << c.what << ": " << part << "\n" << problem;
    }
}

// A Unix socket at path that takes connections while it lives, or only exists when listening
// is false.
class Listener {
public:
    Listener(const std::string& path, bool listening)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        m_ready = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
            && (!listening || ::listen(m_fd, 1) == 0);
    }
    ~Listener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_ready; }

private:
    int m_fd = -1;
    bool m_ready = false;
};

TEST(DisplayCheckTest, TheWaylandProbeConnectsToTheSocket)
{
    QTemporaryDir dir;
    const std::string listening = dir.filePath(QStringLiteral("listening")).toStdString();
    const std::string deaf = dir.filePath(QStringLiteral("deaf")).toStdString();
    const Listener compositor(listening, true);
    const Listener stale(deaf, false);
    ASSERT_TRUE(compositor.ready());
    ASSERT_TRUE(stale.ready());
    SystemProbes system;
    const DisplayProbes probes = system.probes();
    EXPECT_EQ(probes.wayland(listening), "");
    EXPECT_EQ(probes.wayland(deaf), "nothing listens on its socket");
    EXPECT_EQ(probes.wayland(dir.filePath(QStringLiteral("missing")).toStdString()),
              "there is no such socket");
    EXPECT_EQ(probes.wayland("/" + std::string(200, 'w')), "the path of its socket is too long");
}

TEST(DisplayCheckTest, TheX11ProbeTellsANameFromADisplayThatDoesNotAnswer)
{
    // A display number no server here listens on.
    int number = 199;
    while (number > 100 && QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        --number;
    SystemProbes system;
    const DisplayProbes probes = system.probes();
    EXPECT_EQ(probes.x11(":" + std::to_string(number)), "it does not answer, or does not let this user in");
    EXPECT_EQ(probes.x11("no display"), "that is not the name of an X display");
}

}  // namespace
}  // namespace tandoro
