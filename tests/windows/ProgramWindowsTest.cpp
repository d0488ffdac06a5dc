// The program's windows as start-up wires them: the game window's buttons and the end of a
// game open the real dialogs, and what they change reaches the store.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ModalScript.h"
#include "ScriptedRandom.h"
#include "game/GameState.h"
#include "shell/ProgramWindows.h"
#include "toolkit/DrawGrid.h"

namespace tandoro {
namespace {

using test::ModalScript;

// All draws 0: cell i holds item i and the target is always the lowest cell not yet found.
class ProgramWindowsTest : public ::testing::Test {
protected:
    // Cols and Rows are stored as one less than the count, so 1 and 1 mean a 2 x 2 board with
    // cells 0 to 3. It is saved before the window is shown, and the check of LastCell stops a test
    // whose game was dealt on another board.
    void SetUp() override
    {
        Settings board = Settings::Defaults();
        board.Cols = 1;
        board.Rows = 1;
        ASSERT_TRUE(store().SaveSettings(board).Ok);
        windows.GameForm->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(state.model.LastCell, 3);
    }

    // A new store on the same file at each call, so a check reads what was written to disk and not
    // what the program's own store holds.
    SettingsStore store() const { return SettingsStore(dir.filePath("Tandoro.reg").toStdString()); }

    ScoreEntry Stored(int squares) const
    {
        Settings settings;
        BestScoreTable table;
        EXPECT_TRUE(store().LoadSettings(settings, table).empty());
        return table.Entry(squares);
    }

    // Cells are numbered down the columns: cell 1 is column 0, row 1, and cell 2 is column 1, row
    // 0. The divisor 2 is the row count of the board from SetUp, so this works on that board only.
    void Pick(int cell)
    {
        TDrawGrid* grid = windows.GameForm->GameGrid;
        const QPoint at = grid->cellRect(cell / 2, cell % 2).center() + QPoint(1, 1);
        QTest::mouseClick(grid, Qt::LeftButton, {}, at);
    }

    // The order matters: store() needs the folder while state is built, and the windows take the
    // state. Destruction runs the other way, so the folder goes last.
    QTemporaryDir dir;
    GameState state{std::make_unique<test::ScriptedRandom>(), store()};
    ProgramWindows windows{state};
};

// The cells are picked in the order of the targets, so each of the four picks is a hit and the
// score is 4. The steps are scripted before play, because the last tick returns only when both
// dialogs have closed.
TEST_F(ProgramWindowsTest, ANewBestAsksTheNameShowsTheTableAndStoresIt)
{
    QString shownName;
    ModalScript script;
    script.OnModal<TdlgAskName>([](TdlgAskName& prompt) {
        QTest::keyClicks(prompt.edName, "Ann");
        QTest::keyClick(prompt.edName, Qt::Key_Return);
    });
    script.OnModal<TdlgScores>([&](TdlgScores& scores) {
        shownName = scores.Cells(3, 1);
        QTest::mouseClick(scores.BitBtn1, Qt::LeftButton);
    });
    // The tick is called directly instead of waiting for the timer; it settles each pick before
    // the next one.
    for (int cell = 0; cell < 4; ++cell) {
        Pick(cell);
        windows.GameForm->TimerTimer();
    }
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(shownName, "Ann");
    EXPECT_EQ(Stored(4).Score, 4);
    EXPECT_EQ(Stored(4).Name, "Ann");
    EXPECT_EQ(state.model.Tries, 0) << "a new game is dealt";
    EXPECT_EQ(state.model.BestForBoard, 4);
}

TEST_F(ProgramWindowsTest, AGameEndingWhileTheScoresDialogIsOpenRefillsItsGrid)
{
    for (int cell = 0; cell < 3; ++cell) {
        Pick(cell);
        windows.GameForm->TimerTimer();
    }
    // Without its tick this pick leaves the end of the game pending until the scores dialog is
    // open.
    Pick(3);  // the last target, uncovered just before the Scores button is pressed

    int showings = 0;
    QString nameAfterTheTick;
    ModalScript script;
    script.OnModal<TdlgScores>([&](TdlgScores& scores) {
        ++showings;
        ASSERT_TRUE(scores.Cells(3, 1).isEmpty());
        // The name prompt runs inside this call, nested in the scores dialog's own loop, so the
        // name can be read from the grid on the next line.
        windows.GameForm->TimerTimer();  // the tick that arrives while the dialog is open
        nameAfterTheTick = scores.Cells(3, 1);
        EXPECT_TRUE(scores.isVisible());
        QTest::mouseClick(scores.BitBtn1, Qt::LeftButton);
    });
    script.OnModal<TdlgAskName>([](TdlgAskName& prompt) {
        QTest::keyClicks(prompt.edName, "Bo");
        QTest::mouseClick(prompt.BitBtn1, Qt::LeftButton);
    });
    // A step that must stay unmet: a second showing would raise both StepsMet and showings.
    script.OnModal<TdlgScores>([&](TdlgScores& scores) {
        ++showings;
        scores.reject();
    });
    QTest::mouseClick(windows.GameForm->btnScores, Qt::LeftButton);

    EXPECT_EQ(script.StepsMet(), 2u) << "the scores dialog is not shown a second time";
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(nameAfterTheTick, "Bo");
    EXPECT_EQ(Stored(4).Name, "Bo");
    EXPECT_EQ(windows.GameForm->lblBestScore->text(), "4");
}

TEST_F(ProgramWindowsTest, TheAboutAndSetupButtonsOpenTheirDialogs)
{
    ModalScript script;
    script.OnModal<TAboutBox>([](TAboutBox& about) { QTest::keyClick(&about, Qt::Key_Return); });
    QTest::mouseClick(windows.GameForm->btnAbout, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 1u);

    // One try on the count tells the two endings apart: Cancel has to leave it at 1, while OK
    // deals a new game and brings it to 0.
    Pick(0);
    script.OnModal<TdlgColors>([](TdlgColors& setup) {
        setup.seColumns->stepBy(2);
        QTest::mouseClick(setup.btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(windows.GameForm->btnColors, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(state.settings.Cols, 1) << "Cancel changes no setting";
    EXPECT_EQ(state.model.Tries, 1) << "and the game in play goes on";

    // The spin box starts from 2 columns again, as Cancel kept nothing: 2 + 2 gives the 4 columns
    // of the grid, stored as 3.
    script.OnModal<TdlgColors>([](TdlgColors& setup) {
        setup.seColumns->stepBy(2);
        QTest::mouseClick(setup.btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(windows.GameForm->btnColors, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 3u);
    EXPECT_EQ(windows.GameForm->GameGrid->colCount(), 4);
    EXPECT_EQ(state.model.Tries, 0);
    Settings saved;
    BestScoreTable table;
    store().LoadSettings(saved, table);
    EXPECT_EQ(saved.Cols, 3);
}

}  // namespace
}  // namespace tandoro
