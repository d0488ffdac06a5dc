// Scanning's order and timing on a model of the board, by presses against a clock held by hand.
#include "rules/SwitchScan.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

using Kind = ScanSpot::Kind;

// The two fields that a row has no use for stay zero, so a spot built here can be compared whole
// with the one the scan reports.
ScanSpot RowSpot(int row)
{
    return {Kind::Row, row, 0, 0};
}
ScanSpot SquareSpot(int col, int row)
{
    // A spot holds its row before its column, the reverse of this helper's arguments and of the
    // order in ScanPick. A swap would not show on squares such as 1,1, only on those off the
    // diagonal.
    return {Kind::Square, row, col, 0};
}
ScanSpot ControlSpot(int control)
{
    return {Kind::Control, 0, 0, control};
}

std::string Name(const ScanSpot& spot)
{
    switch (spot.What) {
    case Kind::Row: return "row " + std::to_string(spot.Row);
    case Kind::Square: return "square " + std::to_string(spot.Col) + "," + std::to_string(spot.Row);
    case Kind::Control: return "control " + std::to_string(spot.Control);
    }
    // Reached only when What holds none of the three kinds. With no default in the switch, a
    // compiler can warn when a new kind is added and not named here.
    return {};
}

TEST(SwitchScanTest, OneSwitchStepsThroughTheRowsThenTheControlsEachStepTimeAndWrapsToTheTop)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    // After the mode and the step time come the board's two dimensions and then the number of
    // controls: three rows and two controls make a round of five spots.
    scan.Start(ScanMode::OneSwitch, 1500, 3, 3, 2);
    const std::vector<ScanSpot> expected = {RowSpot(0),     RowSpot(1), RowSpot(2), ControlSpot(0),
                                            ControlSpot(1), RowSpot(0), RowSpot(1)};
    // Starting puts the highlight on the first row at once, before any tick.
    EXPECT_EQ(scan.spot(), expected[0]);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // Stopping one millisecond short and then adding it pins the boundary: the step comes at
        // exactly 1500, and the next 1500 are counted from there.
        clock.Advance(1499);
        EXPECT_FALSE(scan.Tick()) << "a step early at " << i;
        EXPECT_EQ(scan.spot(), expected[i - 1]) << Name(scan.spot());
        clock.Advance(1);
        EXPECT_TRUE(scan.Tick()) << i;
        EXPECT_EQ(scan.spot(), expected[i]) << Name(scan.spot());
    }
}

// Each row of the table: the presses of one switch, each after so many steps of the clock, and
// the pick each makes.
struct PressCase {
    const char* what;
    std::vector<std::pair<int, ScanPick>> presses;  // steps waited before the press, its pick
    // Where the highlight stands after the last press. Picking a square or a control sends it back
    // to the top, while picking a row moves it to that row's first square.
    ScanSpot after;
};

TEST(SwitchScanTest, OneSwitchPressesPickARowThenASquareOrAControl)
{
    // Pressing on a row only enters it, so the press reports an empty pick.
    const ScanPick none{};
    const auto square = [](int col, int row) { return ScanPick{ScanPick::Kind::Square, col, row, 0}; };
    const auto control = [](int index) { return ScanPick{ScanPick::Kind::Control, 0, 0, index}; };
    const std::vector<PressCase> cases = {
        {"the first square at once", {{0, none}, {0, square(0, 0)}}, RowSpot(0)},
        {"the middle square", {{1, none}, {1, square(1, 1)}}, RowSpot(0)},
        {"the last square of the last row", {{2, none}, {2, square(2, 2)}}, RowSpot(0)},
        {"the second control", {{4, control(1)}}, RowSpot(0)},
        // Past the row's last square the highlight is back on the row, which a press picks again.
        {"a row passed by is offered again", {{1, none}, {3, none}}, SquareSpot(0, 1)},
        {"the row picked again after a round", {{1, none}, {3, none}, {2, square(2, 1)}}, RowSpot(0)},
        {"after a wrap", {{5, none}, {0, square(0, 0)}}, RowSpot(0)},
    };
    for (const PressCase& c : cases) {
        test::FakeClock clock;
        SwitchScan scan(clock);
        scan.Start(ScanMode::OneSwitch, 1000, 3, 3, 2);
        for (const auto& [steps, pick] : c.presses) {
            // The clock moves one step time per tick, because a single late tick would move the
            // highlight only once however much time had passed.
            for (int i = 0; i < steps; ++i) {
                clock.Advance(1000);
                scan.Tick();
            }
            EXPECT_EQ(scan.Pick(), pick) << c.what << ", at " << Name(scan.spot());
        }
        EXPECT_EQ(scan.spot(), c.after) << c.what << ": " << Name(scan.spot());
    }
}

TEST(SwitchScanTest, APressWaitsAWholeStepTimeBeforeTheNextStep)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    scan.Start(ScanMode::OneSwitch, 2000, 3, 3, 0);
    // The press comes 100 ms before the step was due. If it did not restart the wait, the
    // highlight would leave the first square 100 ms later, before anyone could aim at it.
    clock.Advance(1900);
    scan.Pick();
    EXPECT_EQ(scan.spot(), SquareSpot(0, 0));
    clock.Advance(1999);
    EXPECT_FALSE(scan.Tick());
    clock.Advance(1);
    EXPECT_TRUE(scan.Tick());
    EXPECT_EQ(scan.spot(), SquareSpot(1, 0));
    // A late tick steps once, not as many times as it is late.
    clock.Advance(9000);
    // 9000 ms is four and a half step times, yet the highlight goes only from column 1 to column
    // 2.
    EXPECT_TRUE(scan.Tick());
    EXPECT_EQ(scan.spot(), SquareSpot(2, 0));
}

TEST(SwitchScanTest, TheStepTimeIsKeptBetweenHalfASecondAndFiveSeconds)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    // Each limit is tried on both sides and exactly on it: 499 is raised to 500 and 5001 lowered
    // to 5000, while 500 and 5000 stay as given.
    for (const auto& [given, used] : std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 500},
                                                                                        {-7, 500},
                                                                                        {499, 500},
                                                                                        {500, 500},
                                                                                        {1500, 1500},
                                                                                        {5000, 5000},
                                                                                        {5001, 5000},
                                                                                        {1 << 30, 5000}}) {
        scan.Start(ScanMode::OneSwitch, given, 2, 2, 0);
        EXPECT_EQ(scan.stepMs(), used) << given;
    }
}

TEST(SwitchScanTest, TwoSwitchesStepOnlyAtTheSteppingSwitchAndPickWithTheOther)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    scan.Start(ScanMode::TwoSwitches, 500, 2, 2, 1);
    // That is 120 step times, and still no tick moves the highlight: in this mode only Step does.
    clock.Advance(60000);
    EXPECT_FALSE(scan.Tick());
    EXPECT_EQ(scan.spot(), RowSpot(0));
    EXPECT_TRUE(scan.Step());
    EXPECT_EQ(scan.spot(), RowSpot(1));
    EXPECT_EQ(scan.Pick(), ScanPick{});
    EXPECT_TRUE(scan.Step());
    EXPECT_EQ(scan.Pick(), (ScanPick{ScanPick::Kind::Square, 1, 1, 0}));
    // The pick of square 1,1 sent the highlight back to row 0, so two steps are needed, over row
    // 1, to reach the control.
    EXPECT_TRUE(scan.Step());
    EXPECT_TRUE(scan.Step());
    EXPECT_EQ(scan.Pick(), (ScanPick{ScanPick::Kind::Control, 0, 0, 0}));
}

TEST(SwitchScanTest, SquaresThatCannotBePickedAndEmptyRowsArePassedOver)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    // Row 0 all found; in row 1 only the middle square is left; row 2 whole.
    const std::set<std::pair<int, int>> found = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}};
    // The callback tells whether a square can still be picked, given its column and then its row,
    // the order of the pairs in the set. It holds the set by reference, so the set must outlive
    // every call.
    scan.Start(ScanMode::TwoSwitches, 1000, 3, 3, 1, [&](int col, int row) {
        return found.count({col, row}) == 0;
    });
    EXPECT_EQ(scan.spot(), RowSpot(1));
    EXPECT_EQ(scan.Pick(), ScanPick{});
    // Column 0 is found already, so entering the row lands on column 1.
    EXPECT_EQ(scan.spot(), SquareSpot(1, 1));
    scan.Step();
    EXPECT_EQ(scan.spot(), RowSpot(1)) << "back to the rows after the only square";
    // From row 1 the steps go to row 2, then to the control, then round to the top.
    scan.Step();
    scan.Step();
    EXPECT_EQ(scan.spot(), ControlSpot(0));
    scan.Step();
    EXPECT_EQ(scan.spot(), RowSpot(1)) << "row 0 passed over at the wrap";
}

TEST(SwitchScanTest, ABoardWithNothingLeftScansTheControlsAndOffPicksNothing)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    // No square can be picked, so both rows are passed over from the start and the two controls
    // take turns.
    scan.Start(ScanMode::OneSwitch, 1000, 2, 2, 2, [](int, int) { return false; });
    EXPECT_EQ(scan.spot(), ControlSpot(0));
    clock.Advance(1000);
    scan.Tick();
    EXPECT_EQ(scan.spot(), ControlSpot(1));
    clock.Advance(1000);
    scan.Tick();
    EXPECT_EQ(scan.spot(), ControlSpot(0));

    scan.Stop();
    EXPECT_EQ(scan.Pick(), ScanPick{});
    // Five step times pass, but a stopped scan has no step to make.
    clock.Advance(5000);
    EXPECT_FALSE(scan.Tick());
    // Numbers that stand for no mode, above or below the range, turn scanning off.
    EXPECT_EQ(ScanModeOf(3), ScanMode::Off);
    EXPECT_EQ(ScanModeOf(-1), ScanMode::Off);
    EXPECT_EQ(ScanModeOf(2), ScanMode::TwoSwitches);
}

// The roster: its pictures and page buttons are a list with no board above it.
TEST(SwitchScanTest, AListWithNoBoardStepsThroughItsControlsAloneAndAPressPicksTheOneOn)
{
    test::FakeClock clock;
    SwitchScan scan(clock);
    scan.Start(ScanMode::OneSwitch, 1000, 1, 0, 3);
    EXPECT_EQ(scan.spot(), ControlSpot(0));
    std::vector<ScanSpot> seen;
    // Four steps over three controls go once round the list and one further, which leaves control
    // 1 highlighted for the press.
    for (int i = 0; i < 4; ++i) {
        clock.Advance(1000);
        EXPECT_TRUE(scan.Tick());
        seen.push_back(scan.spot());
    }
    EXPECT_EQ(seen, (std::vector<ScanSpot>{ControlSpot(1), ControlSpot(2), ControlSpot(0), ControlSpot(1)}));
    EXPECT_EQ(scan.Pick(), (ScanPick{ScanPick::Kind::Control, 0, 0, 1})) << "one press picks";
    EXPECT_EQ(scan.spot(), ControlSpot(0)) << "from the top again";

    // Starting again without a stop replaces the mode and the list, and begins at control 0, so
    // one step reaches control 1.
    scan.Start(ScanMode::TwoSwitches, 1000, 1, 0, 2);
    EXPECT_TRUE(scan.Step());
    EXPECT_EQ(scan.Pick(), (ScanPick{ScanPick::Kind::Control, 0, 0, 1}));

    // An empty list has nothing to step to or pick.
    scan.Start(ScanMode::OneSwitch, 1000, 1, 0, 0);
    // A whole step time has passed, so the tick is false for want of a spot to go to and not
    // because it came early.
    clock.Advance(1000);
    EXPECT_FALSE(scan.Tick());
    EXPECT_EQ(scan.Pick(), ScanPick{});
}

}  // namespace
}  // namespace tandoro
