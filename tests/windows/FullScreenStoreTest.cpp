// F11's choice kept in the store: once, on the offscreen platform's one screen, since what is
// kept does not depend on the screen's size.
#include "WindowRig.h"
#include "store/SettingsStore.h"
#include "windows/FullScreen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace
}  // namespace tandoro
