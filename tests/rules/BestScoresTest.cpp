// The best-score table: new bests, ties, shared entries, the name source and the reset.
#include "rules/BestScores.h"

#include "rules/Settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace tandoro {
namespace {

// Exercises the best-score table on its own, without a board or a dialog: a test fills a fresh
// table, offers it a finished game through RecordBestScore and reads the entries back. Settings
// hold the sides less one, so this helper turns 2 × 3 into 1 and 2, and the game lands in entry 6,
// the number of squares. The name comes from a callback, which lets the tests see whether and when
// it is asked for.
Settings Board(int cols, int rows)
{
    Settings s = Settings::Defaults();
    s.Cols = cols - 1;
    s.Rows = rows - 1;
    return s;
}

TEST(BestScoresTest, RecordBestScoreAgainstTheRecordedScore)
{
    struct Case {
        std::int32_t recorded;
        std::int32_t tries;
        bool newBest;
    };
    for (const Case& c : std::vector<Case>{{0, 50, true},  // no record: any game is a new best
                                           {20, 19, true},
                                           {20, 20, false},  // a tie is no new best
                                           {20, 21, false},
                                           {-4, 1, false},   // a negative score is never beaten
                                           {-4, -10, true},  // ...by a real game, whose tries are >= 0
                                           {1, 0, true}}) {
        BestScoreTable table;
        table.SetEntry(6, c.recorded, "Old");
        // Counts the calls of the name source: a player without a new best must not be asked for a
        // name.
        int asked = 0;
        const bool result = table.RecordBestScore(Board(2, 3), c.tries, [&] {
            ++asked;
            return std::string("New");
        });
        EXPECT_EQ(result, c.newBest) << "recorded " << c.recorded << ", tries " << c.tries;
        EXPECT_EQ(asked, c.newBest ? 1 : 0) << "recorded " << c.recorded << ", tries " << c.tries;
        EXPECT_EQ(table.Entry(6).Score, c.newBest ? c.tries : c.recorded);
        EXPECT_EQ(table.Entry(6).Name, c.newBest ? "New" : "Old");
    }
}

TEST(BestScoresTest, TheScoreIsRecordedBeforeTheNameIsAsked)
{
    BestScoreTable table;
    // Starts at a value the table wouldn't give, so the test also fails if the callback is never
    // run.
    std::int32_t scoreWhileAsking = -1;
    table.RecordBestScore(Board(3, 3), 14, [&] {
        scoreWhileAsking = table.Entry(9).Score;
        return std::string();
    });
    EXPECT_EQ(scoreWhileAsking, 14);
}

TEST(BestScoresTest, BothOrientationsShareOneEntry)
{
    BestScoreTable table;
    ASSERT_TRUE(table.RecordBestScore(Board(2, 3), 12, [] { return std::string("Ann"); }));
    EXPECT_FALSE(table.RecordBestScore(Board(3, 2), 12, [] { return std::string("Bo"); }));
    EXPECT_TRUE(table.RecordBestScore(Board(3, 2), 11, [] { return std::string("Bo"); }));
    EXPECT_EQ(table.Entry(6).Score, 11);
    EXPECT_EQ(table.Entry(6).Name, "Bo");
    // The other entries must stay untouched; a write under a wrong number of squares would show
    // here.
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        if (n != 6) {
            EXPECT_EQ(table.Entry(n).Score, 0) << n;
        }
    }
}

TEST(BestScoresTest, AnEmptyNameReplacesTheOldOne)
{
    BestScoreTable table;
    table.SetEntry(25, 60, "Cy");
    EXPECT_TRUE(table.RecordBestScore(Board(5, 5), 40, [] { return std::string(); }));
    EXPECT_EQ(table.Entry(25).Score, 40);
    EXPECT_EQ(table.Entry(25).Name, "");
}

TEST(BestScoresTest, ResetClearsAllTwentyTwoEntries)
{
    BestScoreTable table;
    // Fills each entry with a score and name that differ from the cleared state, 12 and N4 up to
    // 75 and N25.
    for (int n = 4; n <= 25; ++n)
        table.SetEntry(n, n * 3, "N" + std::to_string(n));
    table.ClearBestScores();
    for (int n = 4; n <= 25; ++n) {
        EXPECT_EQ(table.Entry(n).Score, 0) << n;
        EXPECT_EQ(table.Entry(n).Name, "") << n;
    }
}

TEST(BestScoresTest, NoEntryOutsideFourToTwentyFive)
{
    BestScoreTable table;
    // Includes 3 and 26, the nearest numbers outside the range. Writing there is ignored, and
    // reading gives a zero score and an empty name.
    for (int n : {-1, 0, 1, 3, 26, 100}) {
        table.SetEntry(n, 7, "X");
        EXPECT_EQ(table.Entry(n).Score, 0) << n;
        EXPECT_EQ(table.Entry(n).Name, "") << n;
    }
    // Makes sure that none of the ignored writes landed in a real entry.
    for (int n = 4; n <= 25; ++n)
        EXPECT_EQ(table.Entry(n).Score, 0) << n;
    // A board of one column has no entry and records nothing.
    EXPECT_FALSE(table.RecordBestScore(Board(1, 3), 3, [] { return std::string("X"); }));
}

}  // namespace
}  // namespace tandoro
