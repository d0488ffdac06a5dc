// The history's figures and the next board it suggests, over a table of histories.
#include "rules/History.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

// Builds histories of games from short lists of tries and checks that a record survives being
// written and read as text, which figures FiguresOf() draws from a history, and when
// SuggestNextBoard() offers a bigger board. The lists run from the oldest game to the newest, and
// the order matters because the median and the suggestion look at the latest games. Games() makes
// finished games only; a stopped one is added by hand.
GameRecord Game(int columns, int rows, std::int32_t tries, bool stopped = false)
{
    return GameRecord{"2027-01-04 17:50", columns, rows, tries, stopped};
}

std::vector<GameRecord> Games(int columns, int rows, std::initializer_list<std::int32_t> tries)
{
    std::vector<GameRecord> games;
    for (const std::int32_t t : tries)
        games.push_back(Game(columns, rows, t));
    return games;
}

TEST(HistoryTest, ARecordReadsBackAsItWasWrittenAndAnyOtherTextIsNoGame)
{
    // ParseGameRecord() returns an optional; an empty one is unequal to a record, so a refused
    // text fails here too.
    for (const GameRecord& record : {Game(2, 3, 7), Game(5, 5, 40, true), Game(4, 2, 123)})
        EXPECT_EQ(ParseGameRecord(FormatGameRecord(record)), record) << FormatGameRecord(record);
    EXPECT_EQ(FormatGameRecord(Game(3, 2, 9, true)), "2027-01-04 17:50; 3 x 2; 9 tries; stopped");
    // The refusals cover missing and surplus parts, a side outside 2 to 5, tries that are not
    // positive, have a leading zero or overflow 32 bits, an unknown ending and changed separators.
    for (const char* damaged :
         {"", "hello", "2027-01-04 17:50; 3 x 2; 9 tries", "2027-01-04 17:50; 3 x 2; 9 tries; finished; more",
          "2027-01-04 17:50; 6 x 2; 9 tries; finished", "2027-01-04 17:50; 1 x 2; 9 tries; finished",
          "2027-01-04 17:50; 3 x 2; 0 tries; finished", "2027-01-04 17:50; 3 x 2; -4 tries; finished",
          "2027-01-04 17:50; 3 x 2; 09 tries; finished", "2027-01-04 17:50; 3 x 2; 9 tries; lost",
          "2027-01-04 1750; 3 x 2; 9 tries; finished", "2027-01-04 17:50; 3x2; 9 tries; finished",
          "2027-01-04 17:50; 3 x 2; 99999999999 tries; finished"})
        EXPECT_FALSE(ParseGameRecord(damaged).has_value()) << damaged;
}

// Each history of a 2 × 2 board (4 squares: steady is at most 6 tries) against its figures and
// its suggestion.
TEST(HistoryTest, TheFiguresAndTheSuggestionOfEachHistory)
{
    std::vector<GameRecord> full;
    // The tries run from 30 down to 11 and then start again, so the best is 11, at the 20th game,
    // while the median of the newest ten is (25 + 26) / 2 = 25.5, held as 51.
    for (int i = 0; i < HistoryPerBoard; ++i)
        full.push_back(Game(2, 2, 30 - i % 20));  // the newest ten: 30 down to 21
    std::vector<GameRecord> stoppedLast = Games(2, 2, {5, 5, 5, 5});
    stoppedLast.push_back(Game(2, 2, 5, true));
    // The 20 lies outside the newest five and the stopped 3 is no best, which leaves 4. The
    // finished tries 4, 5, 5, 6, 6, 20 have the median 5.5, doubled to 11.
    std::vector<GameRecord> stoppedEarlier = Games(2, 2, {20});
    stoppedEarlier.push_back(Game(2, 2, 3, true));
    for (const GameRecord& g : Games(2, 2, {6, 5, 4, 6, 5}))
        stoppedEarlier.push_back(g);
    struct Case {
        const char* what;
        std::vector<GameRecord> games;
        // Given in the order games, finished, best, doubled median and number of games in the
        // median. Doubling keeps a half in whole numbers: 9 and 6 give 15 for 7.5.
        BoardFigures figures;
        std::optional<int> mostTries;  // of the suggestion, none when there is none
    };
    const Case cases[] = {
        {"empty", {}, {0, 0, 0, 0, 0}, std::nullopt},
        {"one game", Games(2, 2, {9}), {1, 1, 9, 18, 1}, std::nullopt},
        {"two games: the median between them", Games(2, 2, {9, 6}), {2, 2, 6, 15, 2}, std::nullopt},
        {"four steady games are not yet five", Games(2, 2, {5, 5, 5, 5}), {4, 4, 5, 10, 4}, std::nullopt},
        {"five steady games", Games(2, 2, {6, 5, 4, 6, 5}), {5, 5, 4, 10, 5}, 6},
        {"one of the five a try too many", Games(2, 2, {6, 5, 7, 6, 5}), {5, 5, 5, 12, 5}, std::nullopt},
        {"an old slow game does not count", Games(2, 2, {25, 6, 5, 4, 6, 5}), {6, 6, 4, 11, 6}, 6},
        {"a stopped game among the five", stoppedLast, {5, 4, 5, 10, 4}, std::nullopt},
        {"a stopped game counts as played, not in best or median", stoppedEarlier, {7, 6, 4, 11, 6}, 6},
        {"full at 50: the median of the newest ten", full, {50, 50, 11, 51, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        const BoardFigures figures = FiguresOf(c.games);
        EXPECT_EQ(figures.Games, c.figures.Games) << c.what;
        EXPECT_EQ(figures.Finished, c.figures.Finished) << c.what;
        EXPECT_EQ(figures.Best, c.figures.Best) << c.what;
        EXPECT_EQ(figures.RecentMedianTimesTwo, c.figures.RecentMedianTimesTwo) << c.what;
        EXPECT_EQ(figures.RecentCount, c.figures.RecentCount) << c.what;
        const std::optional<NextBoard> next = SuggestNextBoard(c.games, 4);
        // Asserted first, so that mostTries holds a value whenever next does.
        ASSERT_EQ(next.has_value(), c.mostTries.has_value()) << c.what;
        if (next) {
            EXPECT_EQ(next->Columns, 3) << c.what;
            EXPECT_EQ(next->Rows, 2) << c.what;
            EXPECT_EQ(next->MostTries, *c.mostTries) << c.what;
        }
    }
    EXPECT_EQ(HalfText(31), "15.5");
    EXPECT_EQ(HalfText(10), "5");
}

TEST(HistoryTest, TheNextBoardUpGrowsTheShorterSideAndEndsAtFiveByFive)
{
    struct Step {
        int squares, columns, rows;
    };
    // The first six steps are a chain from 2 × 2 up to 5 × 5; 8, 10 and 15 are the long boards 4 ×
    // 2, 5 × 2 and 5 × 3, whose shorter side grows.
    for (const Step s : {Step{4, 3, 2}, Step{6, 3, 3}, Step{9, 4, 3}, Step{12, 4, 4}, Step{16, 5, 4},
                         Step{20, 5, 5}, Step{8, 4, 3}, Step{10, 5, 3}, Step{15, 5, 4}}) {
        const std::optional<NextBoard> next = BoardAfter(s.squares);
        ASSERT_TRUE(next.has_value()) << s.squares;
        EXPECT_EQ(next->Columns, s.columns) << s.squares;
        EXPECT_EQ(next->Rows, s.rows) << s.squares;
    }
    EXPECT_FALSE(BoardAfter(25).has_value());
    // 7 is no product of two sides from 2 to 5.
    EXPECT_FALSE(BoardAfter(7).has_value());
    // Five steady games on 5 × 5 suggest nothing: there is no bigger board.
    EXPECT_FALSE(SuggestNextBoard(Games(5, 5, {25, 26, 27, 28, 30}), 25).has_value());
    // At most one and a half times: 9 tries on 2 × 3 is steady, 10 is not.
    EXPECT_TRUE(SuggestNextBoard(Games(3, 2, {9, 9, 9, 9, 9}), 6).has_value());
    EXPECT_FALSE(SuggestNextBoard(Games(2, 3, {9, 9, 9, 9, 10}), 6).has_value());
}

}  // namespace
}  // namespace tandoro
