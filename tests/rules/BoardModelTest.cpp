// The board's rules, case by case.
#include "rules/BoardModel.h"

#include "BoardFixture.h"
#include "ScriptedRandom.h"
#include "SeededRandom.h"
#include "rules/BestScores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tandoro {
namespace {

using test::ScriptedRandom;
using test::SetStates;
using test::States;

// Drives the board model through deals, picks and judgements whose random draws are scripted, so
// the outcome of each step is known in advance. Deal() queues the draws and starts a game; a test
// then picks cells, calls JudgeShownCell() as the clock would, and compares states, counters and
// the limits the model asked random numbers for. State strings list the cells column by column: a
// dot is covered, S is shown, x is cleared. The model works on the fixture's settings and scores,
// so a change made there reaches it, at the latest with the next deal.
class BoardModelTest : public ::testing::Test {
protected:
    // A board of cols × rows columns and rows, dealt with the given draws (one per cell, then
    // one for the target); the draws asked for while dealing are forgotten.
    void Deal(int cols, int rows, std::initializer_list<std::int32_t> draws = {})
    {
        settings.Cols = cols - 1;
        settings.Rows = rows - 1;
        random.Push(draws);
        model.NewGame();
        random.asked.clear();
    }

    // Picks the cell holding the item, by its column and row.
    bool PickItem(std::int32_t item)
    {
        const auto cell = static_cast<std::int32_t>(
            std::find(model.CellItem.begin(), model.CellItem.end(), item) - model.CellItem.begin());
        return model.PickCell(cell / (settings.Rows + 1), cell % (settings.Rows + 1));
    }

    // The model is built from the three members above it and must stay declared after them, since
    // members are initialised in order of declaration.
    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    ScriptedRandom random;
    BoardModel model{settings, scores, random};
};

TEST_F(BoardModelTest, CellsAreNumberedColumnByColumn)
{
    struct Case {
        int rows;
        int column;
        int row;
        int cell;
    };
    for (const Case& c : std::vector<Case>{
             {2, 2, 1, 5}, {2, 1, 0, 2}, {2, 0, 1, 1}, {5, 4, 4, 24}, {5, 1, 0, 5}, {3, 2, 2, 8}}) {
        // The number of rows is enough to number a cell, as column * rows + row: with 5 rows,
        // column 4, row 4 is 4 * 5 + 4 = 24.
        settings.Rows = c.rows - 1;
        EXPECT_EQ(model.CellIndex(c.column, c.row), c.cell)
            << c.rows << " rows, column " << c.column << ", row " << c.row;
    }
}

TEST_F(BoardModelTest, ShuffleWalksThePoolOneDrawPerCell)
{
    // A draw picks among the items not yet placed, kept in ascending order. From 0 1 2 3 draw 2
    // takes 2, from 0 1 3 draw 0 takes 0, from 1 3 draw 1 takes 3, and 1 is left.
    Deal(2, 2, {2, 0, 1, 0});
    EXPECT_EQ(std::vector<std::int32_t>(model.CellItem.begin(), model.CellItem.begin() + 4),
              (std::vector<std::int32_t>{2, 0, 3, 1}));

    // Shuffles again by itself, so that the recorded limits hold no draw for the target. The last
    // cell draws too, although only one item remains.
    random.Push({2, 0, 1, 0});
    model.ShuffleItems();
    EXPECT_EQ(random.asked, (std::vector<std::int32_t>{4, 3, 2, 1}));
}

TEST_F(BoardModelTest, ABoardHoldsExactlyItsFirstItems)
{
    // Real shuffling in place of a script, with a fixed seed to keep the run repeatable. This
    // second model shares the fixture's settings and scores.
    test::SeededRandom seeded(7);
    BoardModel seededModel(settings, scores, seeded);
    struct Case {
        int cols;
        int rows;
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {5, 5}, {5, 2}, {3, 4}}) {
        settings.Cols = c.cols - 1;
        settings.Rows = c.rows - 1;
        seededModel.NewGame();
        const int n = c.cols * c.rows;
        std::vector<std::int32_t> items(seededModel.CellItem.begin(), seededModel.CellItem.begin() + n);
        // Sorted, the items must read 0 to n - 1, which rules out both a duplicate and a missing
        // item.
        std::sort(items.begin(), items.end());
        std::vector<std::int32_t> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(items, expected) << c.cols << " x " << c.rows;
        EXPECT_EQ(seededModel.LastCell, n - 1);
    }
}

TEST_F(BoardModelTest, ChooseTargetSkipsClearedCells)
{
    Deal(2, 2);
    SetStates(model, ".x..");
    // Cells 0, 2 and 3 are still open, so the limit is 3, and draw 1 means the second of them,
    // cell 2.
    random.Push(1);
    model.ChooseTarget();
    EXPECT_EQ(model.TargetCell, 2);
    EXPECT_EQ(random.asked, std::vector<std::int32_t>{3});
}

TEST_F(BoardModelTest, ChooseTargetStillDrawsForTheLastCell)
{
    Deal(2, 2);
    SetStates(model, "xx.x");
    model.ChooseTarget();
    EXPECT_EQ(model.TargetCell, 2);
    // A draw with limit 1 can't change the outcome but is still made, so a script of draws has to
    // count it.
    EXPECT_EQ(random.asked, std::vector<std::int32_t>{1});
}

TEST_F(BoardModelTest, Picks)
{
    struct Case {
        const char* before;
        int cell;
        const char* after;
        bool counted;
    };
    for (const Case& c : std::vector<Case>{
             {"....", 2, "..S.", true},   // a covered cell is uncovered
             {"S...", 3, "...S", true},   // and the one shown before is covered again
             {"..S.", 2, "....", false},  // the shown cell is covered, no try
             {"x...", 0, "x...", false},  // a cleared cell changes nothing
             {"xS..", 0, "xS..", false},
         }) {
        Deal(2, 2);
        SetStates(model, c.before);
        // A start other than 0 shows that a pick adds to the count and doesn't set it.
        model.Tries = 5;
        // With two rows, cell 3 is column 1, row 1.
        EXPECT_EQ(model.PickCell(c.cell / 2, c.cell % 2), c.counted) << c.before << " pick " << c.cell;
        EXPECT_EQ(States(model), c.after) << c.before << " pick " << c.cell;
        EXPECT_EQ(model.Tries, c.counted ? 6 : 5) << c.before << " pick " << c.cell;
    }
}

TEST_F(BoardModelTest, PickingTheShownCellTwiceCountsOneMoreTry)
{
    Deal(2, 2);
    // Shows the cell as try 1, covers it again for free, then shows it as try 2.
    EXPECT_TRUE(model.PickCell(1, 0));
    EXPECT_FALSE(model.PickCell(1, 0));
    EXPECT_TRUE(model.PickCell(1, 0));
    EXPECT_EQ(model.Tries, 2);
    EXPECT_EQ(States(model), "..S.");
}

TEST_F(BoardModelTest, PicksOutsideTheBoardChangeNothing)
{
    Deal(2, 3);
    // Column and row need checks of their own: with 3 rows, column 0, row 3 would work out as cell
    // 3, which is a real cell in the next column.
    for (auto [column, row] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 3}, {1, 3}}) {
        EXPECT_FALSE(model.PickCell(column, row)) << column << ", " << row;
    }
    EXPECT_EQ(States(model), "......");
    EXPECT_EQ(model.Tries, 0);
}

TEST_F(BoardModelTest, JudgingWithNothingShownChangesNothing)
{
    Deal(3, 3);
    SetStates(model, ".x.......");
    model.Found = 1;
    model.Tries = 4;
    // Several ticks may pass while nothing is shown; they must neither count a try nor draw a new
    // target.
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::NothingShown);
    EXPECT_EQ(States(model), ".x.......");
    EXPECT_EQ(model.Found, 1);
    EXPECT_EQ(model.Tries, 4);
    EXPECT_TRUE(random.asked.empty());
}

TEST_F(BoardModelTest, ATargetCoveredAgainBeforeTheTickIsNotFound)
{
    Deal(2, 2, {0, 0, 0, 0, 0});  // items 0 1 2 3 in cells 0..3, target cell 0
    ASSERT_EQ(model.TargetCell, 0);
    // Shows the target and covers it again before it is judged.
    model.PickCell(0, 0);
    model.PickCell(0, 0);
    EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::NothingShown);
    // Shows the target once more, and the pick of cell 1 covers it. Three of the four picks
    // uncovered a cell, hence 3 tries at the end.
    model.PickCell(0, 0);
    model.PickCell(0, 1);  // replaced by another pick
    EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::WrongCell);
    EXPECT_EQ(model.Found, 0);
    EXPECT_EQ(model.Tries, 3);
}

// 2 × 2 board with a record of 6: 1 + 4 = 5 is below 6, then 3 + 3 = 6 is not.
TEST_F(BoardModelTest, TheRecordOfSixWalkThrough)
{
    for (bool mustWin : {false, true}) {
        settings.MustWin = mustWin;
        // Set before dealing, because NewGame() takes the board's best score from the table.
        scores.SetEntry(4, 6, "Ann");
        Deal(2, 2, {0, 0, 0, 0, 0});  // items 0..3 in cells 0..3, target cell 0
        ASSERT_EQ(model.BestForBoard, 6);

        // Try 1 with nothing found: 1 + 4 cells left = 5, still below 6. Judging leaves the wrong
        // cell shown, so a second judgement sees the same board.
        model.PickCell(1, 1);
        EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::WrongCell);
        EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::WrongCell) << "judged again, same result";

        // Queued before the judgement, since finding the target draws the next one at once.
        random.Push(0);  // next target: the first cell left, cell 1
        model.PickCell(0, 0);
        EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::TargetFound);
        EXPECT_EQ(model.TargetCell, 1);

        model.PickCell(1, 1);
        ASSERT_EQ(model.Tries, 3);
        ASSERT_EQ(model.Found, 1);
        // Both settings reach the same hopeless position; MustWin decides whether the game stops
        // or goes on without a chance of a new best.
        const JudgeOutcome expected = mustWin ? JudgeOutcome::GameStopped : JudgeOutcome::BestOutOfReach;
        EXPECT_EQ(model.JudgeShownCell(), expected) << "MustWin " << mustWin;
        EXPECT_EQ(model.JudgeShownCell(), expected) << "judged again, same result";
        EXPECT_EQ(States(model), "x..S");
    }
}

TEST_F(BoardModelTest, WithoutARecordEveryWrongPickCanStillWin)
{
    settings.MustWin = true;
    Deal(2, 2, {0, 0, 0, 0, 0});
    for (int i = 0; i < 50; ++i) {
        // Alternates between cells 2 and 3, so no pick hits the shown cell and all 50 count as
        // tries. The target, cell 0, is never touched.
        model.PickCell(1, i % 2);
        EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::WrongCell);
    }
    EXPECT_TRUE(model.CanStillBeatBest());
}

TEST_F(BoardModelTest, APerfectRecordIsOutOfReachAtTheFirstWrongPick)
{
    for (bool mustWin : {false, true}) {
        settings.MustWin = mustWin;
        scores.SetEntry(9, 9, "");
        // Nine draws for the cells and one for the target.
        Deal(3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_FALSE(model.CanStillBeatBest()) << "0 + 9 < 9 fails before any pick";
        model.PickCell(2, 2);
        // The deal itself doesn't end a game that can't be won; the verdict comes when a wrong
        // pick is judged.
        EXPECT_EQ(model.JudgeShownCell(), mustWin ? JudgeOutcome::GameStopped : JudgeOutcome::BestOutOfReach);
    }
}

TEST_F(BoardModelTest, CanStillBeatBestAgainstTheFewestTriesLeft)
{
    struct Case {
        int best;
        int tries;
        int found;
        bool canWin;
    };
    // 3 × 3 board: 9 cells.
    for (const Case& c : std::vector<Case>{{0, 100, 0, true},
                                           {-5, 100, 0, true},
                                           {10, 0, 0, true},
                                           {10, 1, 0, false},
                                           {12, 5, 3, true},
                                           {12, 6, 3, false},
                                           {12, 10, 8, true},
                                           {12, 11, 8, false}}) {
        Deal(3, 3);
        // Overwrites what Deal() has just set, so these lines must follow it.
        model.BestForBoard = c.best;
        model.Tries = c.tries;
        model.Found = c.found;
        EXPECT_EQ(model.CanStillBeatBest(), c.canWin)
            << "best " << c.best << " tries " << c.tries << " found " << c.found;
    }
}

TEST_F(BoardModelTest, AWholeGameEndsWithoutADrawAfterTheLastFind)
{
    Deal(2, 3, {0, 0, 0, 0, 0, 0, 0});  // items 0..5 in order; target cell 0
    for (int find = 0; find < 6; ++find) {
        const std::int32_t target = model.TargetCell;
        // The board has 3 rows, so cell 4 is column 1, row 1.
        model.PickCell(target / 3, target % 3);
        // Drops earlier requests, leaving those made by the judgement alone.
        random.asked.clear();
        const JudgeOutcome outcome = model.JudgeShownCell();
        if (find < 5) {
            EXPECT_EQ(outcome, JudgeOutcome::TargetFound);
            // The limit is the number of cells left after this find: 5 after the first, 1 after
            // the fifth.
            EXPECT_EQ(random.asked, std::vector<std::int32_t>{5 - find});
        } else {
            EXPECT_EQ(outcome, JudgeOutcome::AllFound);
            EXPECT_TRUE(random.asked.empty());
        }
    }
    EXPECT_EQ(model.Found, 6);
    EXPECT_EQ(model.Tries, 6);
    EXPECT_EQ(States(model), "xxxxxx");
    // A finished board takes no more picks, and a later judgement finds nothing shown.
    EXPECT_FALSE(model.PickCell(0, 0));
    EXPECT_EQ(model.JudgeShownCell(), JudgeOutcome::NothingShown);
}

TEST_F(BoardModelTest, NewGameBringsTheBoardSizeIntoRange)
{
    struct Case {
        int cols;
        int rows;
        int wantCols;
        int wantRows;
    };
    // Values are sides less one, so the range 1 to 4 means 2 to 5 cells.
    for (const Case& c : std::vector<Case>{{7, 2, 4, 2},
                                           {5, 5, 4, 4},
                                           {4, 4, 4, 4},
                                           {0, 2, 1, 2},
                                           {-3, 9, 1, 4},
                                           {1, 1, 1, 1},
                                           {2, -2147483647, 2, 1}}) {
        settings.Cols = c.cols;
        settings.Rows = c.rows;
        model.NewGame();
        // The corrected sizes are written back to the settings, and the last cell follows from
        // them: 7 and 2 become 4 and 2, giving 5 * 3 - 1 = 14.
        EXPECT_EQ(settings.Cols, c.wantCols) << c.cols << ", " << c.rows;
        EXPECT_EQ(settings.Rows, c.wantRows) << c.cols << ", " << c.rows;
        EXPECT_EQ(model.LastCell, (c.wantCols + 1) * (c.wantRows + 1) - 1);
    }
}

TEST_F(BoardModelTest, NewGameResetsTheBoardButNotTheCellsPastIt)
{
    Deal(5, 5);
    SetStates(model, "xxxxxxxxxxxxxxxxxxxxxxxxS");
    model.Tries = 40;
    model.Found = 24;
    scores.SetEntry(4, 11, "Bo");
    Deal(2, 2);
    EXPECT_EQ(States(model), "....");
    // Cells past the new board keep their state from the larger one, so code that walks the states
    // must stop at LastCell or it will meet a stale shown cell.
    EXPECT_EQ(model.CellState[4], CellStatus::Cleared);
    EXPECT_EQ(model.CellState[24], CellStatus::Shown);
    EXPECT_EQ(model.Tries, 0);
    EXPECT_EQ(model.Found, 0);
    EXPECT_EQ(model.BestForBoard, 11);
}

TEST_F(BoardModelTest, TheBoardsBestIsSharedByBothOrientations)
{
    scores.SetEntry(6, 20, "Cy");
    Deal(3, 2);
    EXPECT_EQ(model.BestForBoard, 20);
    Deal(2, 3);
    EXPECT_EQ(model.BestForBoard, 20);
    // The model holds a copy of the best score; after the table changes during a game,
    // RefreshBestForBoard() has to be called to bring it up to date.
    scores.SetEntry(6, 0, "");
    model.RefreshBestForBoard();
    EXPECT_EQ(model.BestForBoard, 0);
}

}  // namespace
}  // namespace tandoro
