// Scanning and dwell over the game window in a window and in full screen, on each screen and
// desktop scale of the runs: the band lies on the squares as they are shown, in black outside
// white at the scale; a touch anywhere is the switch; a pointer resting on a square shown at the
// scale picks that square.
#include "FakeClock.h"
#include "WindowRig.h"
#include "toolkit/DesignScale.h"
#include "toolkit/GroupBox.h"
#include "windows/AccessMarks.h"
#include "windows/FullScreen.h"
#include "windows/SwitchAccess.h"

#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

namespace tandoro {
namespace {

constexpr int StepMs = 1000;
constexpr int DwellMs = 1000;

class AccessScaleTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        Settings settings = Settings::Defaults();
        settings.Cols = 2;
        settings.Rows = 2;
        settings.Scanning = 1;
        settings.ScanTime = StepMs;
        settings.Dwell = true;
        settings.DwellTime = DwellMs;
        ASSERT_TRUE(rig.state.store.SaveSettings(settings).Ok);
        rig.form.UseClock(clock);
        rig.Show();
        if (GetParam()) {
            rig.form.fullScreen().Enter();
            const QSize screen = rig.form.screen()->geometry().size();
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.form.size() == screen; }, 5000));
            QCoreApplication::processEvents();
        }
        ASSERT_NE(rig.form.access(), nullptr);
        ASSERT_NE(rig.form.access()->marks(), nullptr);
        test::HoldTheClock(*rig.form.access()->timer());
    }

    SwitchAccess& access() { return *rig.form.access(); }
    AccessMarks& marks() { return *access().marks(); }
    void Wait(int ms)
    {
        clock.Advance(ms);
        access().Tick();
        QCoreApplication::processEvents();
    }
    // A cell as the screen shows it, in the marks' pixels.
    QRect CellInMarks(int col, int row)
    {
        const QRect cell = rig.form.GameGrid->cellWidgetRect(col, row);
        return QRect(marks().mapFrom(&rig.form, rig.form.GameGrid->mapTo(&rig.form, cell.topLeft())),
                     cell.size());
    }

    test::FakeClock clock;
    test::WindowRig rig;
    const std::unique_ptr<QPointingDevice> finger{QTest::createTouchDevice()};
};

TEST_P(AccessScaleTest, TheBandLiesOnTheShownSquaresInBlackAndWhiteAtTheScale)
{
    Wait(StepMs);
    ASSERT_EQ(access().scan().spot(), (ScanSpot{ScanSpot::Kind::Row, 1, 0, 0}));
    const QRect row = CellInMarks(0, 1).united(CellInMarks(2, 1));
    EXPECT_EQ(marks().band(), row);

    const qreal scale = DesignScale(rig.form);
    const int band = std::max(1, static_cast<int>(std::lround(AccessMarks::BandWidth * scale)));
    const QImage shown = marks().grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const auto at = [&](const QPoint& point) { return shown.pixelColor((QPointF(point) * ratio).toPoint()); };
    const QPoint middleOfTop(row.center().x(), row.top());
    EXPECT_EQ(at(middleOfTop + QPoint(0, band / 2)), QColor(Qt::black));
    EXPECT_EQ(at(middleOfTop + QPoint(0, band + band / 2)), QColor(Qt::white));
    const QPoint middleOfLeft(row.left(), row.center().y());
    EXPECT_EQ(at(middleOfLeft + QPoint(band / 2, 0)), QColor(Qt::black));
    EXPECT_EQ(at(middleOfLeft + QPoint(band + band / 2, 0)), QColor(Qt::white));
}

TEST_P(AccessScaleTest, ATouchAnywhereIsTheSwitchAndAPointerRestingOnAShownSquarePicksIt)
{
    // A touch on the score box picks the first row, then the first square.
    const QPoint scoreBox = rig.form.grpScore->mapTo(&rig.form, rig.form.grpScore->rect().center());
    for (int i = 0; i < 2; ++i) {
        QTest::touchEvent(rig.form.windowHandle(), finger.get()).press(0, scoreBox);
        QTest::touchEvent(rig.form.windowHandle(), finger.get()).release(0, scoreBox);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(rig.state.model.Tries, 1);
    EXPECT_EQ(rig.States(), "S........");
    rig.Tick();

    // The pointer on the square of the middle, cell 4, as it is shown.
    const QRect cell = rig.form.GameGrid->cellWidgetRect(1, 1);
    // Moved through the window, as a pointer's events come: a compositor lets no program place
    // the cursor itself.
    QTest::mouseMove(rig.form.windowHandle(), rig.form.GameGrid->mapTo(&rig.form, cell.center()));
    Wait(0);
    Wait(DwellMs / 2);
    EXPECT_GT(marks().ringFilled(), 0.4);
    EXPECT_LT(marks().ringFilled(), 0.6);
    Wait(DwellMs / 2);
    EXPECT_EQ(rig.state.model.Tries, 2);
    EXPECT_EQ(rig.States(), "x...S....");
}

INSTANTIATE_TEST_SUITE_P(InAWindowAndInFullScreen, AccessScaleTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FullScreen" : "Window");
                         });

}  // namespace
}  // namespace tandoro
