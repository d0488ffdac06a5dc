// The program's windows as start-up wires them: the game window's buttons and the end of a
// game open the real dialogs, and what they change reaches the store.
#include "ModalScript.h"
#include "ProgramRig.h"
#include "shell/ProgramEnd.h"
#include "shell/SignalNotifier.h"
#include "store/History.h"
#include "toolkit/DrawGrid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace tandoro {
namespace {

using test::ModalScript;

// Drives the real windows over a 2 × 2 board and checks the dialogs, the window and the stored
// file against each other. A test first queues in a ModalScript what to do in the dialogs it
// expects, then clicks a button or ends a game; the call returns once the dialogs have closed, and
// StepsMet tells how many steps were used. Pick makes a try and Tick lets the game act on it, so a
// game is won by picking cells 0 to 3 in order, with a Tick after each. The signal tests add the
// application's event loop, because only there can the program end itself.
class ProgramWindowsTest : public ::testing::Test, public test::ProgramRig {
protected:
    void SetUp() override
    {
        StoreTwoByTwo();
        windows.GameForm->show();
        QCoreApplication::processEvents();
        // A board setting holds the highest index, not the count: Cols 1 and Rows 1 give 2 × 2 = 4
        // cells, the last being 3. The check shows that the window took the stored board, on which
        // the cell numbers in the tests rest.
        ASSERT_EQ(state.model.LastCell, 3);
    }

    // Reads the file through a new store, so the answer is what was really saved and not what the
    // window holds in memory. The tables are keyed by the number of squares, 4 for 2 × 2.
    ScoreEntry Stored(int squares) const
    {
        Settings settings;
        BestScoreTable table;
        EXPECT_TRUE(store().LoadSettings(settings, table).empty());
        return table.Entry(squares);
    }

    // The cell's place is worked out for two cells to a line, so this fits the 2 × 2 board only:
    // cell 3 gives 3 / 2 = 1 and 3 % 2 = 1. It makes the try without the timer's tick.
    void Pick(int cell)
    {
        TDrawGrid* grid = windows.GameForm->GameGrid;
        const QPoint at = grid->cellRect(cell / 2, cell % 2).center() + QPoint(1, 1);
        QTest::mouseClick(grid, Qt::LeftButton, {}, at);
    }
};

// With the scripted draws cell 0 is the first target, then 1, 2 and 3, so four picks are four hits
// and the score is 4, the fewest tries possible. The fourth tick opens the name prompt and then
// the scores.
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
        QTest::mouseClick(scores.btnOK, Qt::LeftButton);
    });
    for (int cell = 0; cell < 4; ++cell) {
        Pick(cell);
        Tick();
    }
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(shownName, "Ann");
    EXPECT_EQ(Stored(4).Score, 4);
    EXPECT_EQ(Stored(4).Name, "Ann");
    EXPECT_EQ(state.model.Tries, 0) << "a new game is dealt";
    EXPECT_EQ(state.model.BestForBoard, 4);
}

// The fourth pick gets no tick before the button is pressed, so the scores dialog opens on a table
// without a name. The tick inside its step then ends the game: the prompt opens over the dialog,
// "Bo" is saved, and the grid that is still open must show him.
TEST_F(ProgramWindowsTest, AGameEndingWhileTheScoresDialogIsOpenRefillsItsGrid)
{
    for (int cell = 0; cell < 3; ++cell) {
        Pick(cell);
        Tick();
    }
    Pick(3);  // the last target, uncovered just before the Scores button is pressed

    int showings = 0;
    QString nameAfterTheTick;
    ModalScript script;
    script.OnModal<TdlgScores>([&](TdlgScores& scores) {
        ++showings;
        ASSERT_TRUE(scores.Cells(3, 1).isEmpty());
        Tick();  // the tick that arrives while the dialog is open
        nameAfterTheTick = scores.Cells(3, 1);
        EXPECT_TRUE(scores.isVisible());
        QTest::mouseClick(scores.btnOK, Qt::LeftButton);
        // Only a showing after this one counts: while the name's save runs the open dialog is
        // the active one again.
        script.OnModal<TdlgScores>([&](TdlgScores& again) {
            ++showings;
            again.reject();
        });
    });
    // Queued before the click below although the prompt comes up inside the step above: the click
    // does not return until the scores dialog has closed.
    script.OnModal<TdlgAskName>([](TdlgAskName& prompt) {
        QTest::keyClicks(prompt.edName, "Bo");
        QTest::mouseClick(prompt.btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(windows.GameForm->btnScores, Qt::LeftButton);

    EXPECT_EQ(script.StepsMet(), 2u) << "the scores dialog is not shown a second time";
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(nameAfterTheTick, "Bo");
    EXPECT_EQ(Stored(4).Name, "Bo");
    EXPECT_EQ(windows.GameForm->lblBestScore->text(), "4");
}

// Every ended game goes to the one player's history, off the window's thread: a finished one
// with its tries, one the must-win rule stopped as stopped.
TEST_F(ProgramWindowsTest, EndedGamesAreKeptInTheHistoryFinishedOrStopped)
{
    ModalScript script;
    script.OnModal<TdlgAskName>([](TdlgAskName& prompt) { QTest::mouseClick(prompt.btnOK, Qt::LeftButton); });
    script.OnModal<TdlgScores>([](TdlgScores& scores) { QTest::mouseClick(scores.btnOK, Qt::LeftButton); });
    for (int cell = 0; cell < 4; ++cell) {
        Pick(cell);
        Tick();
    }
    ASSERT_EQ(script.StepsMet(), 2u);
    // With the best at 4, the next game on 2 × 2 cannot beat it once a try goes wrong.
    windows.GameForm->play().settings.MustWin = true;
    script.OnModal<QMessageBox>([](QMessageBox& stopped) { stopped.button(QMessageBox::Ok)->click(); });
    // Cell 0 is the target, so cell 1 is a miss. Four hits are still needed, which makes at least
    // 1 + 4 = 5 tries against a best of 4, and the game is stopped with 1 try.
    Pick(1);
    Tick();
    ASSERT_EQ(script.StepsMet(), 3u);
    Settle();
    const GameHistory history = ReadHistory(File(), 0);
    ASSERT_EQ(history.GamesOf(4).size(), 2U);
    EXPECT_EQ(history.GamesOf(4)[0].Tries, 4);
    EXPECT_FALSE(history.GamesOf(4)[0].Stopped);
    EXPECT_EQ(history.GamesOf(4)[1].Tries, 1);
    EXPECT_TRUE(history.GamesOf(4)[1].Stopped);
    // The history keeps the number of columns, 2, where the setting for the same board is 1.
    EXPECT_EQ(history.GamesOf(4)[1].Columns, 2);
}

// The suggestion, taken in the Progress dialog over the scores dialog, sets the board of the
// one player as one operation on Cols and Rows alone: another game's change to the rest stays.
TEST_F(ProgramWindowsTest, TheProgressDialogsSuggestionSetsTheBoardAndNothingElse)
{
    // The largest of these five results, 6, is the number the suggestion names.
    for (const int tries : {6, 5, 6, 5, 4})
        ASSERT_TRUE(RecordGame(File(), 0, GameRecord{"2027-01-04 17:50", 2, 2, tries, false}).Ok);
    // Saved behind the window's back, after it loaded its own settings with the sounds on. If the
    // suggestion wrote the window's whole settings, Sounds would return to true in the file.
    Settings other = Settings::Defaults();
    other.Cols = other.Rows = 1;
    other.Sounds = false;
    ASSERT_TRUE(store().SaveSettings(other).Ok);
    ASSERT_TRUE(windows.GameForm->play().settings.Sounds);

    QString suggested;
    ModalScript script;
    script.OnModal<TdlgScores>(
        [](TdlgScores& scores) { QTest::mouseClick(scores.btnProgress, Qt::LeftButton); });
    script.OnModal<TdlgProgress>([&](TdlgProgress& progress) {
        suggested = progress.lblSuggestion->text();
        QTest::mouseClick(progress.btnTryNext, Qt::LeftButton);
        Settle();
        QTest::mouseClick(progress.btnOK, Qt::LeftButton);
    });
    // The scores dialog has two steps: the first opens Progress over it, and this one closes it
    // when Progress has gone.
    script.OnModal<TdlgScores>([](TdlgScores& scores) { QTest::mouseClick(scores.btnOK, Qt::LeftButton); });
    QTest::mouseClick(windows.GameForm->btnScores, Qt::LeftButton);
    ASSERT_EQ(script.StepsMet(), 3u);
    Settle();
    EXPECT_EQ(suggested, "Everything on 2 × 2 is found in 6 tries or fewer: try 3 × 2?");
    Settings stored;
    BestScoreTable table;
    ASSERT_TRUE(store().LoadSettings(stored, table).empty());
    // Again highest indexes: Cols 2 and Rows 1 are the suggested 3 × 2.
    EXPECT_EQ(stored.Cols, 2);
    EXPECT_EQ(stored.Rows, 1);
    EXPECT_FALSE(stored.Sounds) << "the other game's choice stays";
    EXPECT_EQ(windows.GameForm->play().settings.Cols, 2);
    EXPECT_EQ(windows.GameForm->GameGrid->colCount(), 3) << "the next game is dealt on 3 x 2";
}

// Reset is kept in the store off the window's thread; once kept, the window's best is the
// cleared table's too.
TEST_F(ProgramWindowsTest, AConfirmedResetClearsTheFileAndTheBestTheWindowShows)
{
    // This score is stored after the window was first shown, so the "5" in the dialog comes from a
    // later reading of the store.
    BestScoreTable table;
    table.SetEntry(4, 5, "Zoe");
    ASSERT_TRUE(store().SaveScores(table).Ok);
    ModalScript script;
    script.OnModal<TdlgScores>([](TdlgScores& scores) {
        EXPECT_EQ(scores.Cells(2, 1), "5");
        scores.btnClearScores->click();
    });
    script.OnModal<QMessageBox>([](QMessageBox& question) {
        EXPECT_EQ(question.text(), "Are you sure you want to clear all the scores?");
        question.button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(windows.GameForm->btnScores, Qt::LeftButton);
    Settle();
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(Stored(4).Score, 0);
    EXPECT_EQ(state.scores.Entry(4).Score, 0);
    EXPECT_EQ(windows.GameForm->lblBestScore->text(), "0");
}

TEST_F(ProgramWindowsTest, TheAboutAndSetupButtonsOpenTheirDialogs)
{
    ModalScript script;
    script.OnModal<TAboutBox>([](TAboutBox& about) { QTest::keyClick(&about, Qt::Key_Return); });
    QTest::mouseClick(windows.GameForm->btnAbout, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 1u);

    // The try counts at once, without a tick, so Tries is 1 while the setup dialog is open. That
    // tells a game that goes on from a new deal, which has 0.
    Pick(0);
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) {
        setup.seColumns->stepBy(2);
        QTest::mouseClick(setup.btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(windows.GameForm->btnSetup, Qt::LeftButton);
    Settle();
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(state.settings.Cols, 1) << "Cancel changes no setting";
    EXPECT_EQ(state.model.Tries, 1) << "and the game in play goes on";

    // The dialog must start from 2 columns again, not from the 4 that were cancelled: 2 + 2 gives
    // 4 columns, stored as Cols 3.
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) {
        setup.seColumns->stepBy(2);
        QTest::mouseClick(setup.btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(windows.GameForm->btnSetup, Qt::LeftButton);
    Settle();
    EXPECT_EQ(script.StepsMet(), 3u);
    EXPECT_EQ(windows.GameForm->GameGrid->colCount(), 4);
    EXPECT_EQ(state.model.Tries, 0);
    Settings saved;
    BestScoreTable table;
    store().LoadSettings(saved, table);
    EXPECT_EQ(saved.Cols, 3);
}

// The program as main() runs it, ended from outside by a signal.
class ProgramWindowsTestEnd : public ProgramWindowsTest, public ::testing::WithParamInterface<int> {
protected:
    ProgramWindowsTestEnd()
    {
        QObject::connect(&termination, &SignalNotifier::received, &programEnd, &ProgramEnd::Begin);
    }

    // The application's event loop until the game window's closing ends it; its exit code.
    static int RunUntilTheEnd()
    {
        // The timer is local, so it is gone when the loop ends and cannot fire in a later test.
        // Its exit code 99 cannot be taken for the 0 of a normal end.
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program did not end";
            QCoreApplication::exit(99);
        });
        patience.start(20000);
        return QApplication::exec();
    }

    QByteArray StoredBytes() const
    {
        QFile file(dir.filePath("Tandoro.reg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the notifier and so destroyed after it: the signals are given back while the
    // object they are sent to still exists.
    ProgramEnd programEnd{*windows.GameForm};
    SignalNotifier termination{{SIGTERM, SIGINT}};
};

// Runs each TEST_P of this fixture twice, once for each signal.
INSTANTIATE_TEST_SUITE_P(TermAndInt, ProgramWindowsTestEnd, ::testing::Values(SIGTERM, SIGINT));

TEST_P(ProgramWindowsTestEnd, ASignalClosesTheGameWindowAndEndsTheProgramSavingNothing)
{
    ASSERT_TRUE(termination.isCatching());
    const QByteArray before = StoredBytes();
    Pick(0);
    // Raised from a timer so that the event loop is already running when the signal comes.
    QTimer::singleShot(0, [] { std::raise(GetParam()); });
    EXPECT_EQ(RunUntilTheEnd(), 0);
    EXPECT_FALSE(windows.GameForm->isVisible());
    EXPECT_EQ(StoredBytes(), before);
}

// The game is played inside the event loop, so the prompt's own loop runs within it and both have
// to end. The signal comes before a name is typed, so only the score is checked. No step is queued
// for the scores dialog: it must not need an answer.
TEST_P(ProgramWindowsTestEnd, ASignalDuringANewBestClosesThePromptAndTheScoresDialogAndTheScoreStaysSaved)
{
    ModalScript script;
    script.OnModal<TdlgAskName>([](TdlgAskName&) { std::raise(GetParam()); });
    QTimer::singleShot(0, [this] {
        for (int cell = 0; cell < 4; ++cell) {
            Pick(cell);
            Tick();
        }
    });
    EXPECT_EQ(RunUntilTheEnd(), 0);
    EXPECT_EQ(script.StepsMet(), 1u);
    EXPECT_FALSE(windows.dlgAskName->isVisible());
    EXPECT_FALSE(windows.dlgScores->isVisible());
    EXPECT_FALSE(windows.GameForm->isVisible());
    EXPECT_EQ(Stored(4).Score, 4);
}

// The Exit question is a message box: the window waits for its answer in the box's own loop.
TEST_P(ProgramWindowsTestEnd, ASignalWhileTheExitQuestionIsOpenEndsTheProgram)
{
    ModalScript script;
    script.OnModal<QMessageBox>([](QMessageBox&) { std::raise(GetParam()); });
    QTimer::singleShot(0, [this] { QTest::mouseClick(windows.GameForm->btnExit, Qt::LeftButton); });
    EXPECT_EQ(RunUntilTheEnd(), 0);
    EXPECT_EQ(script.StepsMet(), 1u);
    // The box had no button pressed, so this shows that the signal took it away too.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(windows.GameForm->isVisible());
}

// Uses no fixture, since the fixture's own notifier would already hold the signals. The inner
// block ends both notifiers before the last check, which expects SIGTERM to have had its default
// action at the start.
TEST(ProgramWindowsTestSignals, GivesBackThePreviousActionWhenDestroyed)
{
    struct sigaction action {};
    {
        SignalNotifier notifier{{SIGTERM}};
        ASSERT_TRUE(notifier.isCatching());
        SignalNotifier second{{SIGTERM}};
        EXPECT_FALSE(second.isCatching()) << "the pipe belongs to the first";
        // With a null new action sigaction changes nothing and only reports the current one.
        ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
        EXPECT_NE(action.sa_handler, SIG_DFL);
    }
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace tandoro
