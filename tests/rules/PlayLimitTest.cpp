// Playtime's limit: the last game told once, and the rest after it, never in the middle of one.
#include "rules/PlayLimit.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

namespace tandoro {
namespace {

constexpr std::int64_t Minute = 60 * 1000;

TEST(PlayLimitTest, ALimitOfTwoGamesTellsTheSecondIsTheLastAndRestsAtItsEnd)
{
    test::FakeClock clock;
    PlayLimit limit(clock);
    limit.SetLimits(2, 0);
    limit.GameDealt();
    EXPECT_FALSE(limit.TellLastGame());
    EXPECT_FALSE(limit.GameEnded());
    limit.GameDealt();
    EXPECT_TRUE(limit.TellLastGame());
    EXPECT_FALSE(limit.TellLastGame()) << "told once";
    EXPECT_FALSE(limit.resting());
    EXPECT_TRUE(limit.GameEnded());
    EXPECT_TRUE(limit.resting());
    limit.GameDealt();
    EXPECT_EQ(limit.gamesDealt(), 2) << "no game is dealt while resting";
}

TEST(PlayLimitTest, AGameLeftUnfinishedForANewOneEndsInRestWhenItWasTheLast)
{
    test::FakeClock clock;
    PlayLimit limit(clock);
    limit.SetLimits(1, 0);
    limit.GameDealt();
    EXPECT_TRUE(limit.TellLastGame());
    // New game pressed in the middle of the last one.
    limit.GameDealt();
    EXPECT_TRUE(limit.resting());
    EXPECT_EQ(limit.gamesDealt(), 1);
}

TEST(PlayLimitTest, AGameWithNoTryIsNoGameAndLeavesNoWayOutOfTheLast)
{
    test::FakeClock clock;
    PlayLimit limit(clock);
    limit.SetLimits(2, 0);
    limit.GameDealt();
    // Setup OK before the first try deals the first game again.
    limit.GameDealt(false);
    EXPECT_EQ(limit.gamesDealt(), 1);
    EXPECT_FALSE(limit.TellLastGame());
    limit.GameDealt(true);
    EXPECT_TRUE(limit.TellLastGame());
    // New game pressed again and again in the last game: it stays the last, told anew.
    for (int i = 0; i < 5; ++i) {
        limit.GameDealt(false);
        EXPECT_FALSE(limit.resting());
        EXPECT_TRUE(limit.TellLastGame());
    }
    EXPECT_EQ(limit.gamesDealt(), 2);
    limit.GameDealt(true);
    EXPECT_TRUE(limit.resting());
}

TEST(PlayLimitTest, MinutesCountFromTheStartAndTheGameInPlayWhenTheyPassIsTheLast)
{
    test::FakeClock clock;
    PlayLimit limit(clock);
    clock.Advance(3 * Minute);
    limit.SetLimits(0, 5);
    limit.GameDealt();
    clock.Advance(2 * Minute - 1);
    EXPECT_FALSE(limit.TellLastGame());
    EXPECT_FALSE(limit.GameEnded());
    limit.GameDealt();
    clock.Advance(1);
    EXPECT_FALSE(limit.resting()) << "the game in play is not stopped";
    EXPECT_TRUE(limit.TellLastGame());
    clock.Advance(30 * Minute);
    EXPECT_FALSE(limit.resting());
    EXPECT_TRUE(limit.GameEnded());
}

TEST(PlayLimitTest, NoLimitNeverRestsAndValuesPastTheRangeCountAsItsEnd)
{
    test::FakeClock clock;
    PlayLimit limit(clock);
    limit.SetLimits(0, 0);
    for (int i = 0; i < 50; ++i) {
        limit.GameDealt();
        clock.Advance(10 * Minute);
        EXPECT_FALSE(limit.TellLastGame());
        EXPECT_FALSE(limit.GameEnded());
    }

    // 99 games count as 20; 2 minutes as 5; a negative limit as none.
    PlayLimit games(clock);
    games.SetLimits(99, -4);
    for (int i = 0; i < 19; ++i) {
        games.GameDealt();
        EXPECT_FALSE(games.GameEnded()) << i;
    }
    games.GameDealt();
    EXPECT_TRUE(games.GameEnded());

    PlayLimit minutes(clock);
    minutes.SetLimits(0, 2);
    minutes.GameDealt();
    clock.Advance(4 * Minute);
    EXPECT_FALSE(minutes.GameEnded());
    clock.Advance(Minute);
    EXPECT_TRUE(minutes.GameEnded());
}

}  // namespace
}  // namespace tandoro
