// Picking by resting the pointer, against a clock held by hand.
#include "rules/Dwell.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

namespace tandoro {
namespace {

// Drives a Dwell by hand: a test puts the pointer over a target, advances the fake clock and calls
// Tick(), which yields the target once its wait is full and NoTarget otherwise. No real time has
// to pass, so the waits can be checked to the millisecond.
TEST(DwellTest, RestingForTheDwellTimePicksOnceAndMovingOffStartsAgain)
{
    test::FakeClock clock;
    Dwell dwell(clock);
    dwell.SetTime(1000);
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget);
    dwell.PointerOver(4);
    clock.Advance(500);
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget);
    EXPECT_DOUBLE_EQ(dwell.Filled(), 0.5);
    // A move within the same target keeps the wait.
    dwell.PointerOver(4);
    clock.Advance(499);
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget);
    // The pick comes at exactly 1000 ms, 500 + 499 + 1, not after it.
    clock.Advance(1);
    EXPECT_EQ(dwell.Tick(), 4);
    EXPECT_DOUBLE_EQ(dwell.Filled(), 0.0) << "the ring is empty over the square just picked";
    clock.Advance(10000);
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget) << "picked again while resting on it";

    // Off and back: a new wait, from the return.
    dwell.PointerOver(Dwell::NoTarget);
    dwell.PointerOver(4);
    clock.Advance(999);
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget);
    // 999 ms on target 4 and 999 on 5 make 1998, yet nothing is picked: the wait belongs to one
    // target.
    dwell.PointerOver(5);
    clock.Advance(999);
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget) << "moving to another target starts again";
    clock.Advance(1);
    EXPECT_EQ(dwell.Tick(), 5);
}

TEST(DwellTest, TheTimeIsKeptBetweenHalfASecondAndThreeSecondsAndResetForgetsThePointer)
{
    test::FakeClock clock;
    Dwell dwell(clock);
    for (const auto& [given, used] : {std::pair<std::int64_t, std::int64_t>{0, 500},
                                      {499, 500},
                                      {3000, 3000},
                                      {3001, 3000},
                                      {1200, 1200}}) {
        dwell.SetTime(given);
        EXPECT_EQ(dwell.timeMs(), used) << given;
    }
    // The loop ended with 1200, so the wait is full here, and Reset() has to drop a pick that was
    // due.
    dwell.PointerOver(2);
    clock.Advance(1200);
    dwell.Reset();
    EXPECT_EQ(dwell.Tick(), Dwell::NoTarget);
    EXPECT_DOUBLE_EQ(dwell.Filled(), 0.0);
}

}  // namespace
}  // namespace tandoro
