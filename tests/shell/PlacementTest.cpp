// Where the program's game window opens on a real X server, with a real window manager and
// without, and a screen the server does not have.
#include "XServer.h"
#include "toolkit/Forms.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace tandoro::test {
namespace {

// The game window as it stands once shown: its client area and its frame's, the same when
// nothing frames it.
struct Placed {
    QRect client;
    QRect outer;
    QString said;  // on standard error, up to the end
};

// Starts the program on the server and reads where its window came to stand, once it stays.
std::optional<Placed> PlaceGameWindow(XServer& server, bool framed, const QStringList& arguments = {},
                                      const QString& waylandDisplay = {})
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), server.display());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    if (!waylandDisplay.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TANDORO_PROGRAM), arguments);
    std::optional<Placed> placed;
    std::optional<Placed> before;
    const bool settled = QTest::qWaitFor(
        [&] {
            before = placed;
            placed.reset();
            const std::optional<xcb_window_t> window = server.FindWindow("Tandoro");
            if (!window)
                return false;
            const QRect client = server.Geometry(*window);
            const std::vector<std::uint32_t> frame = server.Property(*window, "_NET_FRAME_EXTENTS");
            if (framed && frame.size() != 4)
                return false;
            const QMargins margins = framed ? QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                                                       static_cast<int>(frame[1]), static_cast<int>(frame[3]))
                                            : QMargins();
            placed = Placed{client, client.marginsAdded(margins), QString()};
            return before && before->client == placed->client && before->outer == placed->outer;
        },
        20000);
    program.terminate();
    program.waitForFinished(20000);
    if (!settled)
        return std::nullopt;
    placed->said = QString::fromLocal8Bit(program.readAllStandardError());
    return placed;
}

TEST(PlacementTest, TheFramedWindowIsCentredUnderAWindowManager)
{
    for (const QSize screen : {QSize(1024, 768), QSize(641, 480)}) {
        const std::string what = std::to_string(screen.width()) + " × " + std::to_string(screen.height());
        XServer server(screen, true);
        ASSERT_TRUE(server.ready()) << what;
        const std::optional<Placed> placed = PlaceGameWindow(server, true);
        ASSERT_TRUE(placed) << what;
        EXPECT_EQ(placed->client.size(), QSize(600, 450)) << what;
        EXPECT_GT(placed->outer.top(), placed->client.top() - 40) << what << ": a title bar";
        EXPECT_LT(placed->outer.top(), placed->client.top()) << what << ": a title bar";
        // The whole frame on the screen, as near its middle as whole pixels allow.
        EXPECT_EQ(placed->outer, CentredOnArea(placed->outer, QRect(QPoint(0, 0), screen))) << what;
    }
}

TEST(PlacementTest, WithoutAWindowManagerTheWindowItselfIsCentred)
{
    XServer server(QSize(1024, 768), false);
    ASSERT_TRUE(server.ready());
    const std::optional<Placed> placed = PlaceGameWindow(server, false);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->client, QRect(212, 159, 600, 450));
}

// Qt's -geometry places the first window shown, frame and all; the game window keeps its size.
TEST(PlacementTest, GeometryOnTheCommandLinePlacesTheWindowButNeverSizesIt)
{
    XServer server(QSize(1024, 768), true);
    ASSERT_TRUE(server.ready());
    const std::optional<Placed> placed = PlaceGameWindow(
        server, true, {QStringLiteral("-geometry"), QStringLiteral("99999999x99999999+40+30")});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->client.size(), QSize(600, 450));
    EXPECT_EQ(placed->outer.topLeft(), QPoint(40, 30));
}

// Negative offsets count from the screen's right and bottom edges, to the frame's.
TEST(PlacementTest, GeometryWithNegativeOffsetsKeepsTheWholeFrameOnTheScreen)
{
    XServer server(QSize(1024, 768), true);
    ASSERT_TRUE(server.ready());
    for (const char* place : {"-0-0", "+0-0", "-0+0"}) {
        SCOPED_TRACE(place);
        const std::optional<Placed> placed =
            PlaceGameWindow(server, true, {QStringLiteral("-geometry"), QString::fromLatin1(place)});
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->client.size(), QSize(600, 450));
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(placed->outer))
            << "the frame at " << placed->outer.x() << ", " << placed->outer.y() << " of "
            << placed->outer.width() << " x " << placed->outer.height();
        const std::string given(place);
        if (given[0] == '-') {
            EXPECT_EQ(placed->outer.right(), 1023);
        }
        if (given[2] == '-') {
            EXPECT_EQ(placed->outer.bottom(), 767);
        }
    }
}

// The display check has found that Wayland fails, so Qt is not left to try it first and warn.
TEST(PlacementTest, AStaleWaylandDisplayBesideAWorkingXDisplayStartsOnXQuietly)
{
    XServer server(QSize(1024, 768), false);
    ASSERT_TRUE(server.ready());
    const std::optional<Placed> placed = PlaceGameWindow(server, false, {}, QStringLiteral("wayland-gone"));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->client, QRect(212, 159, 600, 450));
    // Qt's Wayland plugin would say "Failed to create wl_display" and "qt.qpa.plugin: Could not
    // load the Qt platform plugin "wayland"".
    EXPECT_FALSE(placed->said.contains(QStringLiteral("wayland"), Qt::CaseInsensitive))
        << placed->said.toStdString();
    EXPECT_FALSE(placed->said.contains(QStringLiteral("qt.qpa"))) << placed->said.toStdString();
}

// libxcb reports a screen the server lacks only when asked for the screen; otherwise the X
// platform aborts with a core dump.
TEST(PlacementTest, AScreenTheServerDoesNotHaveIsNamedAndTheProgramExitsWithoutACore)
{
    XServer server(QSize(640, 480), false);
    ASSERT_TRUE(server.ready());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.display() + QStringLiteral(".7"));
    for (const char* name :
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TANDORO_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(said.contains(
        QStringLiteral("the X display \"%1.7\" (DISPLAY): it has no screen 7\n").arg(server.display())))
        << said.toStdString();
}

}  // namespace
}  // namespace tandoro::test
