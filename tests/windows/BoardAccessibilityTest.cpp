// The game window to assistive technology: the board's squares never give away what lies face
// down, the Find box and the counters say what they show, and changes are announced.
#include "Listening.h"
#include "WindowRig.h"
#include "toolkit/Announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <random>
#include <string>
#include <vector>

namespace tandoro::test {
namespace {

// A game window on a 3 × 3 board, shown, with the search choices given by their letters
// ("CLN": colours, letters, numbers), item 4 in the given fill, and a best of best unless 0.
class BoardRig : public WindowRig {
public:
    explicit BoardRig(const std::string& choices, std::uint8_t style = bsSolid, std::int32_t best = 0)
    {
        Settings settings = Settings::Defaults();
        settings.ShowColors = choices.find('C') != std::string::npos;
        settings.ShowPictures = choices.find('P') != std::string::npos;
        settings.ShowLetters = choices.find('L') != std::string::npos;
        settings.ShowNumbers = choices.find('N') != std::string::npos;
        settings.Styles[4] = style;
        EXPECT_TRUE(state.store.SaveSettings(settings).Ok);
        BestScoreTable scores;
        scores.SetEntry(9, best, "Zoe");
        EXPECT_TRUE(state.store.SaveScores(scores).Ok);
    }

    QAccessibleTableInterface* Board()
    {
        return QAccessible::queryAccessibleInterface(form.GameGrid)->tableInterface();
    }
    std::string Square(int col, int row)
    {
        return Board()->cellAt(row, col)->text(QAccessible::Name).toStdString();
    }
};

// Random clicks, keys and ticks through games to their end and beyond.
TEST(BoardAccessibilityTest, AFaceDownSquareNeverTellsWhatItHolds)
{
    std::mt19937 player(11);
    const std::vector<Qt::Key> moves = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                        Qt::Key_Home, Qt::Key_End,   Qt::Key_Space};
    for (const std::string choices : {"C", "P", "LN", "CP", "CLN"}) {
        BoardRig rig(choices, bsBDiagonal);
        rig.Show();
        const BoardModel& model = rig.state.model;
        for (int step = 0; step < 150; ++step) {
            if (player() % 3 == 0)
                rig.Click(static_cast<int>(player() % 9));
            else if (player() % 2 == 0)
                QTest::keyClick(rig.form.GameGrid, moves[player() % moves.size()]);
            else
                rig.Tick();
            QAccessibleTableInterface* board = rig.Board();
            ASSERT_EQ(board->columnCount() * board->rowCount(), 9);
            for (int col = 0; col < 3; ++col) {
                for (int row = 0; row < 3; ++row) {
                    if (model.CellState[model.CellIndex(col, row)] != CellStatus::Covered)
                        continue;
                    const QAccessibleInterface* square = board->cellAt(row, col);
                    const std::string place =
                        "column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1);
                    ASSERT_EQ(square->text(QAccessible::Name).toStdString(), place + ", face down")
                        << choices;
                    for (QAccessible::Text other : {QAccessible::Description, QAccessible::Value,
                                                    QAccessible::Help, QAccessible::Accelerator})
                        ASSERT_TRUE(square->text(other).isEmpty()) << choices << " " << place;
                }
            }
        }
    }
}

TEST(BoardAccessibilityTest, AnUncoveredSquareAndTheFindBoxSayTheirItemAsItShows)
{
    // Cell 4, in column 2 and row 2, holds item 4: the globe, E, 4, green. The target is item 0:
    // the cheese, A, 0, white.
    struct Case {
        std::string choices;
        std::uint8_t style;
        std::string square;
        std::string find;
    };
    const std::vector<Case> cases = {
        {"C", bsSolid, "green", "white"},
        {"C", bsBDiagonal, "hatched green", "white"},
        {"P", bsSolid, "globe", "cheese"},
        {"L", bsSolid, "letter E", "letter A"},
        {"N", bsSolid, "number 4", "number 0"},
        {"CP", bsBDiagonal, "globe, hatched green", "cheese, white"},
        {"CL", bsSolid, "letter E, green", "letter A, white"},
        {"CN", bsSolid, "number 4, green", "number 0, white"},
        {"LN", bsSolid, "letter E, number 4", "letter A, number 0"},
        {"CLN", bsSolid, "letter E, number 4, green", "letter A, number 0, white"},
    };
    for (const Case& c : cases) {
        BoardRig rig(c.choices, c.style);
        rig.Show();
        EXPECT_EQ(rig.Square(1, 1), "column 2, row 2, face down");
        EXPECT_EQ(Name(rig.form.Target), "Find: " + c.find) << c.choices;
        rig.Click(4);
        EXPECT_EQ(rig.Square(1, 1), "column 2, row 2, " + c.square) << c.choices;
        rig.Tick();
        EXPECT_EQ(rig.Square(1, 1), "column 2, row 2, " + c.square) << "a wrong square stays uncovered";
    }
}

class BoardAccessibilityTestInPlay : public ::testing::Test, public BoardRig {
protected:
    BoardAccessibilityTestInPlay() : BoardRig("P", bsSolid, 10) {}
};

TEST_F(BoardAccessibilityTestInPlay, TheFindBoxAndTheCountersFollowThePlay)
{
    Show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
    EXPECT_EQ(Name(form.GameGrid), "Board");
    EXPECT_NE(Description(form.GameGrid).find("Space"), std::string::npos);
    EXPECT_EQ(Name(form.Target), "Find: cheese");
    EXPECT_EQ(Name(form.lblFound), "Found: 0");
    EXPECT_EQ(Name(form.lblTries), "Tries: 0");
    EXPECT_EQ(Name(form.lblBestScore), "Best score: 10");

    PlayCells({0});
    EXPECT_EQ(Square(0, 0), "column 1, row 1, found");
    EXPECT_EQ(Name(form.Target), "Find: light bulb");
    EXPECT_EQ(Name(form.lblFound), "Found: 1");
    EXPECT_EQ(Name(form.lblTries), "Tries: 1");
    EXPECT_EQ(Description(form.lblTries), "");

    // Two tries and eight squares left reach the best of 10: the counter turns red.
    PlayCells({5});
    EXPECT_EQ(TextColor(form.lblTries), Red);
    EXPECT_EQ(Description(form.lblTries), "The best score can no longer be beaten.");
    form.btnNewGame->click();
    EXPECT_EQ(Description(form.lblTries), "");
}

TEST_F(BoardAccessibilityTestInPlay, WhatChangesWithoutAKeyIsAnnounced)
{
    Listening listening;
    Show();
    EXPECT_EQ(listening.Announcements(), std::vector<std::string>{"New game, 3 by 3. Find cheese."});

    // A pick that moves the focus is read where the focus lands; one in place is announced.
    QTest::keyClick(form.GameGrid, Qt::Key_Right);
    EXPECT_TRUE(listening.Heard(QAccessible::Focus, "column 2, row 1, sun"));
    EXPECT_EQ(listening.Announcements().size(), 1u);
    QTest::keyClick(form.GameGrid, Qt::Key_Space);
    EXPECT_EQ(listening.Announcements().back(), "column 2, row 1, face down");
    QTest::keyClick(form.GameGrid, Qt::Key_Left);
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "column 1, row 1, cheese"));
    listening.heard.clear();
    Tick();
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "column 1, row 1, found"));
    EXPECT_EQ(listening.Announcements(), std::vector<std::string>{"Found it! Now find light bulb."});
    EXPECT_EQ(form.announcer().message().toStdString(), "Found it! Now find light bulb.");

    // Three tries and eight squares left: the best goes out of reach, which is said once.
    listening.heard.clear();
    PlayCells({5, 6});
    EXPECT_EQ(listening.Announcements(), std::vector<std::string>{"The best score can no longer be beaten."});

    listening.heard.clear();
    PlayCells({1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<std::string> said = listening.Announcements();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "All found in 12 tries.");
    EXPECT_EQ(said.back(), "New game, 3 by 3. Find cheese.");
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "column 3, row 3, found"))
        << "the last find is told of before the game's end";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "All done!");
}

// A reader keeps the names it was told: after New game the found squares must be told again.
TEST_F(BoardAccessibilityTestInPlay, AfterNewGameFoundSquaresAreToldFaceDownAgain)
{
    Listening listening;
    Show();
    PlayCells({0});
    ASSERT_EQ(Square(0, 0), "column 1, row 1, found");
    listening.heard.clear();
    form.btnNewGame->click();
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "column 1, row 1, face down"));
    EXPECT_EQ(Square(0, 0), "column 1, row 1, face down");
}

}  // namespace
}  // namespace tandoro::test
