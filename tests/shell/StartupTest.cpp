// Start-up: the application's options, the program's windows, and the program without a display.
#include "shell/ApplicationOptions.h"
#include "shell/ProgramWindows.h"
#include "windows/GameState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace tandoro {
namespace {

QWidget* ShownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

TEST(StartupTest, HintsShowInAquaAfterHalfASecond)
{
    SetApplicationOptions(*qApp);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tandoro"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QWidget hinted;
    hinted.setToolTip(QStringLiteral("Click a color to change it"));
    hinted.show();
    EXPECT_EQ(hinted.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &hinted), 500);

    QToolTip::showText(hinted.mapToGlobal(QPoint(5, 5)), hinted.toolTip(), &hinted);
    QWidget* tip = ShownToolTip();
    ASSERT_NE(tip, nullptr);
    // A pixel of the box's inside, left of the text.
    const QImage shot = tip->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, shot.height() / 2), QColor(0, 255, 255));
}

TEST(StartupTest, TheProgramEndsWhenTheGameWindowClosesAndWritesNothingThen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tandoro.reg"));
    GameState state(std::make_unique<ClockRandom>(), SettingsStore(file.toStdString()));
    ProgramWindows windows(state);
    ASSERT_NE(windows.GameForm, nullptr);
    QByteArray before;
    QTimer::singleShot(0, windows.GameForm.get(), [&] {
        QFile stored(file);
        if (stored.open(QIODevice::ReadOnly))
            before = stored.readAll();
        windows.GameForm->close();
    });
    // Only so that a loop that never ends fails instead of hanging the suite.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    windows.GameForm->show();
    EXPECT_EQ(QApplication::exec(), 0);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), before);
}

TEST(StartupTest, WithoutADisplayTheProgramSaysHowToRunItAndExits)
{
    for (const bool setButEmpty : {false, true}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
            if (setButEmpty)
                env.insert(QString::fromLatin1(name), QString());
        }
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TANDORO_PROGRAM), QStringList());
        ASSERT_TRUE(program.waitForFinished(20000)) << setButEmpty;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << setButEmpty;
        EXPECT_NE(program.exitCode(), 0) << setButEmpty;
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("no display"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("xvfb-run"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("qt.qpa"))) << said.toStdString();
    }
}

// A closed terminal or a logout (SIGHUP) ends the game as kill and Ctrl+C do: cleanly, through
// the windows' own closing, not by the signal's default of ending the process on the spot.
TEST(StartupTest, TerminationSignalsEndTheProgramCleanly)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TANDORO_PROGRAM), QStringList());
        ASSERT_TRUE(program.waitForStarted(20000)) << signalNumber;
        // The store's key is written at the game window's first activation.
        const QString store = config.filePath(QStringLiteral("Tandoro/Tandoro.reg"));
        for (int wait = 0; wait < 400 && !QFile::exists(store); ++wait)
            program.waitForFinished(50);
        ASSERT_TRUE(QFile::exists(store)) << signalNumber;
        ::kill(static_cast<pid_t>(program.processId()), signalNumber);
        ASSERT_TRUE(program.waitForFinished(20000)) << signalNumber;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(program.exitCode(), 0) << signalNumber;
    }
}

}  // namespace
}  // namespace tandoro
