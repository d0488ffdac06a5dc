// Start-up: the application's options, the program's windows, and the program without a display.
#include "shell/ApplicationOptions.h"
#include "shell/ProgramWindows.h"
#include "windows/GameState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <memory>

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
    windows.GameForm->show();
    // Closed once the player can see it: by then the first run has made the store's key.
    QElapsedTimer patience;
    patience.start();
    while (!QFile::exists(file) && patience.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray before = made.readAll();
    QTimer::singleShot(0, windows.GameForm.get(), [&] { windows.GameForm->close(); });
    // Only so that a loop that never ends fails instead of hanging the suite.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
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

}  // namespace
}  // namespace tandoro
