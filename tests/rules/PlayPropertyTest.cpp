// Random games played to their end keep the board's invariants after every operation.
#include "SeededRandom.h"
#include "rules/BestScores.h"
#include "rules/BoardModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace tandoro {
namespace {

// Plays random games on a BoardModel, mixing picks and judgements in any order, and checks the
// whole board after the deal and after every step. The helper states what must hold at all times;
// the test adds what a single judgement may change and that each game ends. The helper's ASSERTs
// return only from the helper, so after a failure there the game still plays on.
void ExpectInvariants(const BoardModel& model, bool inPlay, const std::string& where)
{
    const int n = model.LastCell + 1;
    int shown = 0;
    int cleared = 0;
    for (int i = 0; i < n; ++i) {
        // A comparison adds 1 when true, so these lines count squares.
        shown += model.CellState[i] == CellStatus::Shown;
        cleared += model.CellState[i] == CellStatus::Cleared;
    }
    ASSERT_LE(shown, 1) << where;
    ASSERT_EQ(model.Found, cleared) << where;
    ASSERT_GE(model.Tries, model.Found) << where;
    // Only the first n entries belong to this board. Sorted, they must be exactly 0 to n - 1, so a
    // board of four squares holds items 0, 1, 2 and 3, none missing or dealt twice.
    std::vector<std::int32_t> items(model.CellItem.begin(), model.CellItem.begin() + n);
    std::sort(items.begin(), items.end());
    std::vector<std::int32_t> expected(n);
    std::iota(expected.begin(), expected.end(), 0);
    ASSERT_EQ(items, expected) << where;
    if (inPlay) {
        // The range is asserted first because TargetCell is used as an index two lines below. Once
        // a game is over no target is required, hence the inPlay flag.
        ASSERT_GE(model.TargetCell, 0) << where;
        ASSERT_LE(model.TargetCell, model.LastCell) << where;
        ASSERT_NE(model.CellState[model.TargetCell], CellStatus::Cleared) << where;
    }
}

TEST(PlayPropertyTest, RandomGamesKeepTheInvariants)
{
    std::mt19937 player(20261220);
    for (int game = 0; game < 400; ++game) {
        Settings settings = Settings::Defaults();
        settings.Cols = static_cast<int>(player() % 4) + 1;
        settings.Rows = static_cast<int>(player() % 4) + 1;
        settings.MustWin = player() % 2 == 0;
        BestScoreTable scores;
        const int n = settings.SquareCount();
        // A stored best from 0 to 3n - 1, so 0 to 11 on four squares, makes the best fall out of
        // reach early in some games and late or not at all in others.
        scores.SetEntry(n, static_cast<int>(player() % (3 * n)), "");
        test::SeededRandom random(static_cast<std::uint32_t>(game));
        BoardModel model(settings, scores, random);
        model.NewGame();
        const std::string name = "game " + std::to_string(game);
        ExpectInvariants(model, true, name + " dealt");

        bool done = false;
        for (int step = 0; step < 5000 && !done; ++step) {
            // About one step in three judges and the rest pick, so several picks can come before a
            // judgement, and a judgement can come when no square is shown.
            const bool tick = player() % 3 == 0;
            if (tick) {
                const int foundBefore = model.Found;
                const int triesBefore = model.Tries;
                const JudgeOutcome outcome = model.JudgeShownCell();
                // Judging must leave Tries alone and may raise Found by one at most, and only for
                // TargetFound or AllFound.
                ASSERT_EQ(model.Tries, triesBefore) << name;
                ASSERT_EQ(model.Found,
                          foundBefore
                              + (outcome == JudgeOutcome::TargetFound || outcome == JudgeOutcome::AllFound))
                    << name;
                const bool outOfReach =
                    outcome == JudgeOutcome::BestOutOfReach || outcome == JudgeOutcome::GameStopped;
                // When the best is out of reach, the game must stop exactly if MustWin is set. For
                // every other outcome both sides are false and the check passes.
                ASSERT_EQ(outOfReach && outcome == JudgeOutcome::GameStopped, outOfReach && settings.MustWin)
                    << name;
                // BestOutOfReach does not end the game; play goes on until all are found.
                done = outcome == JudgeOutcome::AllFound || outcome == JudgeOutcome::GameStopped;
                if (outcome == JudgeOutcome::AllFound) {
                    ASSERT_EQ(model.Found, n) << name;
                }
            } else {
                const int column = static_cast<int>(player() % (settings.Cols + 1));
                const int row = static_cast<int>(player() % (settings.Rows + 1));
                // A child who remembers aims at the target more often than chance would.
                if (player() % 4 == 0) {
                    // Turns the cell index back into column and row: with Rows 2, target 7 is
                    // column 7 / 3 = 2, row 7 % 3 = 1.
                    model.PickCell(model.TargetCell / (settings.Rows + 1),
                                   model.TargetCell % (settings.Rows + 1));
                } else {
                    model.PickCell(column, row);
                }
            }
            ExpectInvariants(model, !done, name + " step " + std::to_string(step));
        }
        // Fails if a game used up its 5000 steps without finishing.
        ASSERT_TRUE(done) << name << " never ended";
    }
}

}  // namespace
}  // namespace tandoro
