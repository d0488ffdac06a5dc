// F11's choice kept in the store: once, on the offscreen platform's one screen, since what is
// kept does not depend on the screen's size.
#include "WindowRig.h"
#include "store/SettingsStore.h"
#include "windows/FullScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tandoro {
namespace {

// A parent presses F11 once: the game opens full screen from then on, until F11 again.
TEST(FullScreenStoreTest, TheChoiceIsKeptForTheNextGame)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tandoro.reg"));
    const auto stored = [&file] {
        Settings settings;
        BestScoreTable scores;
        SettingsStore(file.toStdString()).LoadSettings(settings, scores);
        return settings.FullScreen;
    };
    {
        test::WindowRig first(file);
        first.Show();
        EXPECT_FALSE(first.form.fullScreen().isOn());
        QTest::keyClick(first.form.GameGrid, Qt::Key_F11);
        first.Settle();
        EXPECT_TRUE(first.form.fullScreen().isOn());
        EXPECT_TRUE(stored());
    }
    {
        test::WindowRig next(file);
        next.Show();
        EXPECT_TRUE(next.form.fullScreen().isOn());
        EXPECT_TRUE(QTest::qWaitFor(
            [&next] { return next.form.size() == QGuiApplication::primaryScreen()->geometry().size(); },
            5000));
        EXPECT_TRUE(next.form.isFullScreen());
        QTest::keyClick(next.form.GameGrid, Qt::Key_F11);
        next.Settle();
        EXPECT_FALSE(next.form.fullScreen().isOn());
        EXPECT_FALSE(stored());
    }
    // --fullscreen: on for the game, the stored choice left as it is.
    test::WindowRig started(file);
    started.form.setFullScreenAtStart(true);
    started.Show();
    EXPECT_TRUE(started.form.fullScreen().isOn());
    EXPECT_FALSE(stored());
}

// The font size of the next message box shown, which it then closes.
class BoxWatch : public QObject {
public:
    BoxWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++Shown;
                PixelSize = box->font().pixelSize();
                box->accept();
            }
        });
        m_timer.start(10);
    }
    int Shown = 0;
    int PixelSize = 0;

private:
    QTimer m_timer;
};

// Another program holds the store's lock: F11's new frame comes at once, before the save, which
// waits for the lock off the window's thread and then says in one box, at the full-screen scale,
// that it failed.
TEST(FullScreenStoreTest, F11WithTheLockHeldShowsTheFrameFirstAndOneBoxAtTheScale)
{
    test::WindowRig rig;
    rig.Show();
    // A box out of full screen, for its size at scale 1.
    SetMessageDlgHook({});
    int pixelSizeAtOne = 0;
    {
        BoxWatch atOne;
        MessageDlg(QStringLiteral("One"), mtError, mbOK);
        ASSERT_EQ(atOne.Shown, 1);
        pixelSizeAtOne = atOne.PixelSize;
    }
    const int held = ::open((rig.StoreFile() + QStringLiteral(".lock")).toLocal8Bit().constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    QTest::keyClick(rig.form.GameGrid, Qt::Key_F11);
    EXPECT_TRUE(rig.form.fullScreen().isOn());
    // The window system's answer, the full-screen size, shown at the scale.
    ASSERT_TRUE(QTest::qWaitFor(
        [&rig] { return rig.form.size() == QGuiApplication::primaryScreen()->geometry().size(); }, 5000));
    const qreal scale = rig.form.fullScreen().scale();
    ASSERT_GT(scale, 1.0);
    EXPECT_EQ(rig.operations.pending(), 1) << "the save still waits for the lock";
    BoxWatch atScale;
    rig.Settle();
    ::close(held);
    EXPECT_EQ(atScale.Shown, 1);
    EXPECT_EQ(atScale.PixelSize, qRound(pixelSizeAtOne * scale));
    Settings settings;
    BestScoreTable scores;
    SettingsStore(rig.StoreFile().toStdString()).LoadSettings(settings, scores);
    EXPECT_FALSE(settings.FullScreen) << "the failed save left the file as it was";
}

}  // namespace
}  // namespace tandoro
