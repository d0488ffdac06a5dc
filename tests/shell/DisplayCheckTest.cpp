// The display check: which displays Qt's platforms would open, tried in Qt's order, and what
// the program says when none can be; then the real probes on sockets of the test's own.
#include "shell/DisplayCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tandoro {
namespace {

// One row of the table test: the command line and environment given to CheckDisplay, which
// displays answer, and the verdict expected. Rows are filled in by position, so a new field
// belongs at the end with a default, or every row shifts.
struct Case {
    const char* what;
    std::vector<std::string> arguments;  // after the program's name
    std::map<std::string, std::string> env;
    // X names and socket paths can share this set because the rows' X names start with a colon and
    // their paths with a slash. A display that is not listed refuses.
    std::set<std::string> answering;  // X display names and Wayland socket paths
    // Compared whole, so an empty list asserts that nothing was tried at all, as when a platform
    // needs no display or its plugin is missing.
    std::vector<std::string> probed;  // in order, "x11 NAME" or "wayland PATH"
    bool opens;
    std::vector<std::string> said;  // parts of the message when it does not
    // Empty when the first choice opens or when nothing does. It is filled in when an earlier
    // choice was passed over, and keeps the options of the entry chosen, as in "xcb:nograb".
    std::string platform = {};      // the platform Qt is told to start on, when one
    std::vector<std::string> installed = {"offscreen", "wayland", "wayland-egl", "xcb"};  // plugins
};

TEST(DisplayCheckTest, TheDisplaysQtWouldOpenAreTriedInItsOrder)
{
    // To trace one row: WAYLAND_DISPLAY "wayland-1" joined to XDG_RUNTIME_DIR "/run/user/7" gives
    // the probe "wayland /run/user/7/wayland-1". With only ":0" answering, that is refused, "x11
    // :0" is tried next and opens, and the verdict names "xcb", since Qt left to itself would
    // start with Wayland.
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
        {"Wayland first, then X, which Qt is told to start on",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}, {"DISPLAY", ":0"}},
         {":0"},
         {"wayland /run/user/7/wayland-1", "x11 :0"},
         true,
         {},
         "xcb"},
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
         {},
         "xcb:nograb"},
        {"a platform that is not installed",
         {"-platform", "bogus"},
         {{"DISPLAY", ":0"}},
         {":0"},
         {},
         false,
         {"the Qt platform \"bogus\": its plugin is not installed (installed: offscreen, wayland, "
          "wayland-egl, xcb)\n",
          "xvfb-run"}},
        {"one not installed before one that is",
         {},
         {{"QT_QPA_PLATFORM", "Bogus;offscreen"}},
         {},
         {},
         true,
         {},
         "offscreen"},
        {"Wayland with no display to try is passed over too",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}},
         {":0"},
         {"x11 :0"},
         true,
         {},
         "xcb"},
        {"names compare without regard to case", {"-platform", "OFFSCREEN"}, {}, {}, {}, true, {}},
        {"Wayland without its plugin falls back to X",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/r"}, {"DISPLAY", ":0"}},
         {"/r/wayland-1", ":0"},
         {"x11 :0"},
         true,
         {},
         "xcb",
         {"offscreen", "xcb"}},
        {"nothing set", {}, {}, {}, {}, false, {"there is no display", "xvfb-run"}},
        {"DISPLAY and WAYLAND_DISPLAY set but empty",
         {},
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", "/r"}},
         {},
         {},
         false,
         {"there is no display"}},
        // Debian's Qt comes without its Wayland plugin (qt6-wayland): a machine may lack it.
        {"set but empty, without the Wayland plugin",
         {},
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", "/r"}},
         {},
         {},
         false,
         {"there is no display", "xvfb-run"},
         "",
         {"offscreen", "xcb"}},
        {"an empty WAYLAND_DISPLAY without the Wayland plugin, then X",
         {},
         {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}},
         {":0"},
         {"x11 :0"},
         true,
         {},
         "xcb",
         {"offscreen", "xcb"}},
        {"a Wayland display without its plugin is named, not connected to",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/r"}},
         {"/r/wayland-1"},
         {},
         false,
         {"the Wayland display \"wayland-1\" (/r/wayland-1): the Qt platform \"wayland\": its plugin is not "
          "installed (installed: offscreen, xcb)\n",
          "xvfb-run"},
         "",
         {"offscreen", "xcb"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> probed;
        // Stands in for both display probes. It notes the attempt before answering, so refused
        // displays are recorded too. An empty string means the display opened; any other text is
        // the reason, which the rows then look for in the message, as in "(DISPLAY): refused".
        const auto answer = [&](const char* kind, const std::string& display) {
            probed.push_back(std::string(kind) + " " + display);
            return c.answering.count(display) != 0 ? std::string() : std::string("refused");
        };
        // By position: the X probe, the Wayland probe, and the list of installed plugins, which
        // ignores its argument. The first two share one record, which is what lets a row check the
        // order between X and Wayland.
        const DisplayProbes probes{[&](const std::string& name) { return answer("x11", name); },
                                   [&](const std::string& path) { return answer("wayland", path); },
                                   [&](const std::string&) { return c.installed; }};
        // Looks in the row's map instead of the process's environment, so the display the tests
        // run on does not matter to the lookup. An unset variable gives nullopt while one set to
        // nothing gives an empty string, and several rows depend on that difference.
        const Environment env = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.env.find(name);
            if (found == c.env.end())
                return std::nullopt;
            return found->second;
        };
        // The program's name comes first, as in argv. It returns in the advice of the message,
        // where the stale DISPLAY row expects the xvfb-run line to end in "tandoro-test".
        std::vector<std::string> arguments{"tandoro-test"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

        const DisplayVerdict verdict = CheckDisplay(arguments, env, probes);
        const std::string& problem = verdict.Problem;
        EXPECT_EQ(problem.empty(), c.opens) << c.what << "\n" << problem;
        EXPECT_EQ(probed, c.probed) << c.what;
        EXPECT_EQ(verdict.Platform, c.platform) << c.what;
        // Only fragments are looked for, so the wording around them may change without touching
        // the table.
        for (const std::string& part : c.said)
            EXPECT_NE(problem.find(part), std::string::npos) << c.what << ": " << part << "\n" << problem;
    }
}

// A Unix socket at path that, while it lives, takes connections and does with each what its
// kind says; or that only exists, with nothing listening.
class Listener {
public:
    // Answers replies to the round trip, HangsUp accepts and closes, and Silent listens without
    // accepting: the kernel still completes the connection, so a client connects and then hears
    // nothing. Deaf is bound but not listening, so its socket file exists and connecting is
    // refused.
    enum Kind { Answers, Silent, HangsUp, Deaf };

    // A failure here throws nothing and just leaves ready() false, so a test has to check ready()
    // before relying on the socket.
    Listener(const std::string& path, Kind kind)
    {
        m_address.sun_family = AF_UNIX;
        // The address starts zeroed and the last byte is left out of the copy, so the path stays
        // terminated. A longer path would be cut short.
        std::strncpy(m_address.sun_path, path.c_str(), sizeof(m_address.sun_path) - 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The order matters: bind creates the socket file, and listen needs a bound socket. Deaf
        // stops after bind.
        m_ready = m_fd >= 0 && ::bind(m_fd, Address(), sizeof(m_address)) == 0
            && (kind == Deaf || ::listen(m_fd, 1) == 0);
        // Started last, once the socket listens, because the thread accepts on m_fd straight away.
        // Silent and Deaf have no thread.
        if (m_ready && (kind == Answers || kind == HangsUp))
            m_serving = std::thread([this, kind] { Serve(kind); });
    }
    ~Listener()
    {
        // The join comes before m_fd is closed because the thread accepts on it, and destroying a
        // std::thread that is still joinable would end the program.
        if (m_serving.joinable()) {
            // A client of its own, should the test have made none, so that the thread ends.
            const int wake = ::socket(AF_UNIX, SOCK_STREAM, 0);
            (void)::connect(wake, Address(), sizeof(m_address));
            m_serving.join();
            ::close(wake);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_ready; }

private:
    // One client: a compositor reads the round trip asked for and answers it, the callback's
    // done event; the other kind closes the connection.
    void Serve(Kind kind)
    {
        const int client = ::accept(m_fd, nullptr, nullptr);
        if (client < 0)
            return;
        std::uint32_t sync[3] = {};
        // A Wayland sync request is three 32-bit words: the display's id, size and opcode, and the
        // id for the new callback. MSG_WAITALL gathers all 12 bytes even if they arrive in pieces.
        // HangsUp fails the first condition and goes straight to the close.
        if (kind == Answers && ::recv(client, sync, sizeof sync, MSG_WAITALL) == sizeof sync) {
            // The event is sent from the callback's own id, sync[2]. Its second word holds the
            // size, 12 bytes, in the upper half and opcode 0, done, in the lower. MSG_NOSIGNAL
            // keeps a probe that has already left from raising SIGPIPE in the test.
            const std::uint32_t done[3] = {sync[2], 12U << 16, 1};
            (void)::send(client, done, sizeof done, MSG_NOSIGNAL);
        }
        ::close(client);
    }

    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&m_address); }

    sockaddr_un m_address{};
    // Stays -1 when no socket could be made, and the destructor then has nothing to close.
    int m_fd = -1;
    bool m_ready = false;
    std::thread m_serving;
};

TEST(DisplayCheckTest, TheWaylandProbeWaitsForTheCompositorToAnswerButNotForever)
{
    // Declared before the listeners so that it is destroyed after them: their destructors still
    // connect to socket files in this folder.
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); };
    const Listener compositor(at("answers"), Listener::Answers);
    const Listener silent(at("silent"), Listener::Silent);
    const Listener hangsUp(at("hangs-up"), Listener::HangsUp);
    const Listener stale(at("deaf"), Listener::Deaf);
    for (const Listener* listener : {&compositor, &silent, &hangsUp, &stale})
        ASSERT_TRUE(listener->ready());
    // A short wait keeps the silent case quick, and the same figure is expected back in its
    // message.
    SystemProbes system(std::chrono::milliseconds(300));
    const DisplayProbes probes = system.probes();
    EXPECT_EQ(probes.Wayland(at("answers")), "");
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(probes.Wayland(at("silent")), "it took the connection but gave no answer in 300 ms");
    // A lower bound with 50 ms of slack for coarse timers: it shows that the probe really waited
    // instead of giving up at once.
    EXPECT_GE(waited.elapsed(), 250);
    EXPECT_EQ(probes.Wayland(at("hangs-up")), "it closed the connection without answering");
    EXPECT_EQ(probes.Wayland(at("deaf")), "nothing listens on its socket");
    // Differs from the deaf case in that no file exists at the path, and the two get different
    // messages.
    EXPECT_EQ(probes.Wayland(at("missing")), "there is no such socket");
    // At 201 characters the path cannot fit sun_path, which holds 108 bytes on Linux.
    EXPECT_EQ(probes.Wayland("/" + std::string(200, 'w')), "the path of its socket is too long");
}

TEST(DisplayCheckTest, TheX11ProbeTellsANameFromADisplayThatDoesNotAnswer)
{
    // A display number no server here listens on.
    int number = 199;
    // Counts down from 199 past numbers whose socket file exists and stops at 100 at the latest.
    // If X199 is present and X198 is not, the name probed is ":198".
    while (number > 100 && QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        --number;
    SystemProbes system;
    const DisplayProbes probes = system.probes();
    EXPECT_EQ(probes.X11(":" + std::to_string(number)), "it does not answer, or does not let this user in");
    // An X display name needs a colon before its number. This one has none, so it is reported as a
    // bad name, not as a display that fails to answer.
    EXPECT_EQ(probes.X11("no display"), "that is not the name of an X display");
}

}  // namespace
}  // namespace tandoro
