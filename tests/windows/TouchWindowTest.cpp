// A finger on the game's window as the window system delivers it (to the window, not to a
// control), in a window and in full screen, on each screen and desktop scale of the runs: the
// squares, the Find box, the buttons and a dialog's buttons by tap, the slop in screen pixels,
// and a palm that lands first and stays.
#include "WindowRig.h"
#include "rules/SoundCues.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/GroupBox.h"
#include "windows/About.h"
#include "windows/FullScreen.h"

#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>
#include <string>

namespace tandoro {
namespace {

class TouchWindowTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        rig.StoreBoard(3, 3);
        rig.Show();
        QObject::connect(&rig.form, &TGameForm::gameEvent,
                         [this](SoundEvent event, const Settings&, std::int32_t) {
                             asked += event == SoundEvent::FindAsked;
                         });
        QObject::connect(rig.form.btnNewGame, &QPushButton::clicked, [this] { ++dealt; });
        if (GetParam()) {
            rig.form.fullScreen().Enter();
            const QSize screen = rig.form.screen()->geometry().size();
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.form.size() == screen; }, 5000));
            QCoreApplication::processEvents();
        }
        ASSERT_NE(rig.form.windowHandle(), nullptr);
    }

    QWindow* Window() { return rig.form.windowHandle(); }
    // A square's centre in the window's pixels; cells are numbered column by column.
    QPoint Square(int cell) const
    {
        return rig.form.GameGrid->mapTo(&rig.form,
                                        rig.form.GameGrid->cellWidgetRect(cell / 3, cell % 3).center());
    }
    QPoint Centre(const QWidget* control) const
    {
        return control->mapTo(&rig.form, control->rect().center());
    }
    // A distance of screen pixels in the window's pixels, rounded to the nearest.
    int ScreenPixels(qreal screen) const { return qRound(screen / rig.form.devicePixelRatio()); }

    void Tap(const QPoint& at, const QPoint& liftedAt)
    {
        QTest::touchEvent(Window(), finger.get()).press(0, at);
        if (at != liftedAt)
            QTest::touchEvent(Window(), finger.get()).move(0, liftedAt);
        QTest::touchEvent(Window(), finger.get()).release(0, liftedAt);
        QCoreApplication::processEvents();
    }
    void Tap(const QPoint& at) { Tap(at, at); }

    test::WindowRig rig;
    const std::unique_ptr<QPointingDevice> finger{QTest::createTouchDevice()};
    int asked = 0;
    int dealt = 0;
};

TEST_P(TouchWindowTest, ATapOnASquareTheFindBoxOrAButtonIsAPress)
{
    Tap(Square(0));
    EXPECT_EQ(rig.States(), "S........");
    EXPECT_EQ(rig.state.model.Tries, 1);
    Tap(Centre(rig.form.grpFind));
    EXPECT_EQ(asked, 1) << "the Find box";
    Tap(Centre(rig.form.btnNewGame));
    EXPECT_EQ(dealt, 1) << "the New game button";
    EXPECT_EQ(rig.States(), ".........");
}

TEST_P(TouchWindowTest, TheSlopIsTenScreenPixelsWhateverTheScale)
{
    // Just inside and just outside, measured on the screen.
    const int inside = ScreenPixels(9);
    const int outside = std::max(ScreenPixels(12), qCeil(10.5 / rig.form.devicePixelRatio()));
    Tap(Square(0), Square(0) + QPoint(0, inside));
    EXPECT_EQ(rig.States(), "S........") << "a finger that moved " << inside << " window pixels";
    Tap(Square(4), Square(4) + QPoint(outside, 0));
    EXPECT_EQ(rig.States(), "S........") << "a slide of " << outside << " window pixels is no tap";
    EXPECT_EQ(rig.state.model.Tries, 1);
}

TEST_P(TouchWindowTest, APalmThatLandsFirstAndStaysLetsATapBesideItThrough)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWindow* window = Window();
    // The palm on square 8, then a finger taps square 0, then another taps the New game button.
    QTest::touchEvent(window, screen.get()).press(0, Square(8));
    QTest::touchEvent(window, screen.get()).stationary(0).press(1, Square(0));
    QTest::touchEvent(window, screen.get()).stationary(0).release(1, Square(0));
    EXPECT_EQ(rig.States(), "S........");
    EXPECT_EQ(rig.state.model.Tries, 1);
    QTest::touchEvent(window, screen.get()).stationary(0).press(2, Square(4));
    QTest::touchEvent(window, screen.get()).stationary(0).release(2, Square(4));
    // The square before covered again, as the next try turns one over.
    EXPECT_EQ(rig.States(), "....S....") << "a second tap beside the palm";
    // The palm lifted at last, having rested while others tapped: no tap of its own.
    QTest::touchEvent(window, screen.get()).release(0, Square(8));
    EXPECT_EQ(rig.States(), "....S....");
    EXPECT_EQ(rig.state.model.Tries, 2);
}

TEST_P(TouchWindowTest, ADialogsButtonByTap)
{
    TAboutBox about(&rig.form);
    bool tapped = false;
    QTimer::singleShot(0, &about, [&] {
        ASSERT_NE(about.windowHandle(), nullptr);
        const QPoint at = about.OKButton->mapTo(&about, about.OKButton->rect().center());
        QTest::touchEvent(about.windowHandle(), finger.get()).press(0, at);
        QTest::touchEvent(about.windowHandle(), finger.get()).release(0, at);
        tapped = true;
        // Should the tap not close it, the test goes on to fail instead of waiting.
        QTimer::singleShot(0, &about, [&] { about.done(-1); });
    });
    const int result = about.exec();
    EXPECT_TRUE(tapped);
    EXPECT_NE(result, -1) << "the tap on Close did not close the about box";
}

INSTANTIATE_TEST_SUITE_P(InAWindowAndInFullScreen, TouchWindowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FullScreen" : "Window");
                         });

}  // namespace
}  // namespace tandoro
