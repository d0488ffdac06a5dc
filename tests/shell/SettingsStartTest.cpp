// The real program started with the settings a parent or a school gives it: what it says of a
// computer's file it cannot use all of, and, on an X server under a real window manager, the
// child lock from the stores, the language from the command line, and where the window opens
// beside a panel.
#include "XServer.h"
#include "toolkit/Forms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

namespace tandoro::test {
namespace {

constexpr char Header[] = "Windows Registry Editor Version 5.00\n\n";

// The program's own config home, and its computer's files in a folder of their own.
class RealGame {
public:
    explicit RealGame(XServer& server) : m_server(server) {}
    ~RealGame()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            if (!m_program.waitForFinished(20000))
                m_program.kill();
        }
    }

    // The player's Settings values, after their key.
    void Player(const std::string& values)
    {
        Write(QStringLiteral("config/Tandoro/Tandoro.reg"),
              "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n" + values);
    }
    // A computer's file: its keys and values.
    void Machine(const std::string& text) { Write(QStringLiteral("xdg/Tandoro/Tandoro.reg"), text); }

    void Start(const QStringList& arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "LANGUAGE",
                                 "LC_ALL", "LC_MESSAGES", "QT_SCALE_FACTOR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("DISPLAY"), m_server.display());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_home.filePath(QStringLiteral("xdg")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        m_program.setProcessEnvironment(env);
        m_program.start(QStringLiteral(TANDORO_PROGRAM), arguments);
    }

    std::optional<xcb_window_t> WaitForWindow(const QByteArray& title)
    {
        std::optional<xcb_window_t> window;
        if (!QTest::qWaitFor([&] { return (window = m_server.FindWindow(title)).has_value(); }, 20000))
            return std::nullopt;
        return window;
    }

    QProcess& program() { return m_program; }

private:
    void Write(const QString& name, const std::string& text)
    {
        QDir().mkpath(QFileInfo(m_home.filePath(name)).path());
        QFile file(m_home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((std::string(Header) + text).c_str());
    }

    XServer& m_server;
    QTemporaryDir m_home;
    QProcess m_program;
};

// Asked to close, the window manager sends what the close box and Alt+F4 send: a locked game
// stays.
TEST(SettingsStartTestOnX, AStoredOrAComputersChildLockLocksAGameStartedWithoutTheOption)
{
    XServer server(QSize(1024, 768), true);
    ASSERT_TRUE(server.ready());
    const std::string policy = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n";
    const std::string defaults = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro\\Settings]\n";
    struct Case {
        const char* what;
        std::string player;
        std::string machine;
        QStringList arguments;
        bool locked;
    };
    const Case cases[] = {
        {"the player's store", "\"ChildLock\"=\"1\"\n", "", {}, true},
        {"the computer's policy", "\"ChildLock\"=\"0\"\n", policy + "\"ChildLock\"=\"1\"\n", {}, true},
        {"the computer's policy as a dword", "", policy + "\"ChildLock\"=dword:00000001\n", {}, true},
        {"the computer's default", "", defaults + "\"ChildLock\"=\"1\"\n", {}, true},
        {"--child-lock over a policy that leaves it off",
         "",
         policy + "\"ChildLock\"=\"0\"\n",
         {QStringLiteral("--child-lock")},
         true},
        {"a policy that leaves it off over the player's",
         "\"ChildLock\"=\"1\"\n",
         policy + "\"ChildLock\"=\"0\"\n",
         {},
         false},
    };
    for (const Case& c : cases) {
        RealGame game(server);
        game.Player(c.player);
        game.Machine(c.machine);
        game.Start(c.arguments);
        const std::optional<xcb_window_t> window = game.WaitForWindow("Tandoro");
        ASSERT_TRUE(window) << c.what;
        server.AskToClose(*window);
        EXPECT_EQ(game.program().waitForFinished(c.locked ? 1500 : 20000), !c.locked) << c.what;
    }
}

// The player's store holds a value of the wrong type, so the game opens its error box over the
// first game: titled in the language asked for, as Qt's own words would be without the
// translation installed in the application.
TEST(SettingsStartTestOnX, WithLanguageDeTheErrorBoxAtStartHasAGermanTitle)
{
    XServer server(QSize(1024, 768), true);
    ASSERT_TRUE(server.ready());
    RealGame game(server);
    game.Player("\"Rows\"=dword:00000002\n");
    game.Start({QStringLiteral("--language"), QStringLiteral("de")});
    EXPECT_TRUE(game.WaitForWindow("Fehler")) << "no German error box";
    EXPECT_FALSE(server.FindWindow("Error"));
}

// A panel at the top and one at the left reserve their strips: the window and its frame are
// centred on what is left, the desktop's work area.
TEST(SettingsStartTestOnX, TheGameWindowIsCentredInTheWorkAreaBesideADock)
{
    XServer server(QSize(1024, 768), true);
    ASSERT_TRUE(server.ready());
    ASSERT_TRUE(server.AddDock(QRect(0, 0, 1024, 60), 0, 60));
    ASSERT_TRUE(server.AddDock(QRect(0, 60, 120, 708), 120, 0));
    const QRect area(120, 60, 904, 708);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.WorkArea() == area; }, 20000))
        << "the window manager's work area";
    RealGame game(server);
    game.Start();
    const std::optional<xcb_window_t> window = game.WaitForWindow("Tandoro");
    ASSERT_TRUE(window);
    QRect outer;
    QRect before;
    // Once it stays where the manager put it, frame and all.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            before = outer;
            const std::vector<std::uint32_t> frame = server.Property(*window, "_NET_FRAME_EXTENTS");
            if (frame.size() != 4)
                return false;
            outer = server.Geometry(*window).marginsAdded(
                QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]), static_cast<int>(frame[1]),
                         static_cast<int>(frame[3])));
            return outer == before;
        },
        20000));
    EXPECT_EQ(outer, CentredOnArea(outer, area));
    EXPECT_NE(outer, CentredOnArea(outer, QRect(0, 0, 1024, 768)));
}

// Said before the program looks for a display, each in one line, in the language asked for; the
// values it can use still count (the language here).
TEST(SettingsStartTest, TheComputersFileNamesEachValueItCannotUseInTheGamesLanguage)
{
    QTemporaryDir home;
    const QString machine = home.filePath(QStringLiteral("xdg/Tandoro/Tandoro.reg"));
    QDir().mkpath(QFileInfo(machine).path());
    QFile file(machine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(Header)
               + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n"
                 "\"ChildLock\"=\"yes\"\n"
                 "MustWin=\"1\"\n"
                 "\"Language\"=\"de\"\n");
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("xdg")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TANDORO_PROGRAM), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << said.toStdString();
    EXPECT_EQ(
        lines[0],
        QStringLiteral("tandoro: ChildLock in \u201e%1\u201c gilt nicht: \u201eyes\u201c ist weder 1 noch 0.")
            .arg(machine));
    EXPECT_TRUE(
        lines[1].startsWith(QStringLiteral("tandoro: MustWin in \u201e%1\u201c gilt nicht: ").arg(machine)))
        << lines[1].toStdString();
}

}  // namespace
}  // namespace tandoro::test
