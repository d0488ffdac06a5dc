// A family's game: "Who is playing?" first, each child on their own board by a tap or the
// keyboard, a new best kept without typing, --player, and the Players dialog's changes.
#include "ModalScript.h"
#include "ProgramRig.h"
#include "shell/PlayerChoice.h"
#include "store/History.h"
#include "store/Players.h"
#include "windows/PlayersDialog.h"
#include "windows/Progress.h"
#include "windows/RosterForm.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tandoro {
namespace {

using test::ModalScript;

// Plays through the choice of a player with real windows and dialogs, and checks both what they
// show and what is then read back from the store file. The file is written as registry text before
// PlayerChoice::Start, which opens the named player's game or, without a name it knows, shows the
// roster, where a pick leads on to the game. A modal dialog runs inside the click or tick that
// opens it, so the ModalScript steps are queued beforehand and met in order, outer dialogs again
// after inner ones. Stored "Cols" and "Rows" are one less than the board's size, and LastCell is
// one less than its number of squares.
constexpr std::string_view Header = "Windows Registry Editor Version 5.00\n\n";

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends, and a read straight after sees all of it. Binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The rig is a base class, so its windows and stores exist before the PlayerChoice member that
// refers to them, and outlive it. SetUp runs after both are built, so the roster written there has
// to be picked up by Start.
class PlayersProgramTest : public ::testing::Test, public test::ProgramRig {
protected:
    // Mia plays 2 x 2, Ben and Ada the shared 3 x 3.
    void SetUp() override
    {
        // Only Mia has settings of her own: 1 and 1 stand for 2 x 2, while the shared 2 and 2
        // stand for 3 x 3. Ada is given no picture, which reads back as picture 0.
        WriteText(File(),
                  std::string(Header)
                      + "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"2\"\n\"Rows\"=\"2\"\n"
                        "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=\"Mia\"\n\"Picture\"=\"7\"\n"
                        "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Settings]\n\"Cols\"=\"1\"\n"
                        "\"Rows\"=\"1\"\n"
                        "[HKEY_CURRENT_USER\\Tandoro\\Players\\2]\n\"Name\"=\"Ben\"\n\"Picture\"=\"3\"\n"
                        "[HKEY_CURRENT_USER\\Tandoro\\Players\\3]\n\"Name\"=\"Ada\"\n");
    }
    TGameForm& game() { return *windows.GameForm; }
    // Finds all four items without a miss, as the rig deals them in cell order down the columns:
    // cells 0 to 3 are picked as (0,0), (0,1), (1,0), (1,1). Needs a freshly dealt 2 x 2 board.
    // The tick after a pick lets the game move on to the next target, and the last one ends the
    // game, so a script for the scores must be ready before the call.
    void PlayTwoByTwo()
    {
        for (int cell = 0; cell < 4; ++cell) {
            ASSERT_TRUE(game().GameGridSelectCell(cell / 2, cell % 2));
            Tick();
        }
    }
    PlayerChoice players{windows, shellStore};
};

TEST_F(PlayersProgramTest, EachChildPicksTheirPictureByTapOrKeyboardAndKeepsANewBestWithoutTyping)
{
    // An empty result means there is nothing to tell the user; no name was given, so the roster
    // comes first.
    EXPECT_TRUE(players.Start({}, false).isEmpty());
    TRosterForm& roster = players.roster();
    ASSERT_TRUE(roster.isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_EQ(roster.btnPlayers[0]->accessibleName(), "Mia");
    // Three players fill slots 0 to 2, and the slots after them are hidden.
    EXPECT_TRUE(roster.btnPlayers[2]->isVisible());
    EXPECT_FALSE(roster.btnPlayers[3]->isVisible());
    EXPECT_FALSE(roster.btnNextPage->isVisible()) << "one page";

    // A tap on Mia's picture: her own board.
    QTest::mouseClick(roster.btnPlayers[0], Qt::LeftButton);
    // Runs what the tap left in the event queue, so that the checks below see its outcome.
    QCoreApplication::processEvents();
    ASSERT_TRUE(game().isVisible());
    EXPECT_FALSE(roster.isVisible());
    ASSERT_EQ(game().player(), (PlayerId{1, "Mia"}));
    EXPECT_EQ(state.model.LastCell, 3);
    EXPECT_TRUE(game().btnPlayers->isVisible());

    // Her best: no name prompt, the shared table shown with her name, both tables kept.
    bool asked = false;
    QString shownName;
    ModalScript script;
    // Only the scores are scripted: a name prompt would have no step to answer it.
    script.OnModal<TdlgScores>([&](TdlgScores& scores) {
        shownName = scores.Cells(3, 1);
        QTest::mouseClick(scores.btnOK, Qt::LeftButton);
    });
    QObject::connect(&game(), &TGameForm::nameGiven, [&] { asked = true; });
    PlayTwoByTwo();
    EXPECT_EQ(script.StepsMet(), 1u);
    EXPECT_FALSE(asked);
    EXPECT_EQ(shownName, "Mia");
    // Read back from disk, so this proves the score was saved and not just held in memory. Entry
    // takes the number of squares, 4 for a 2 x 2 board.
    const PlayerRoster kept = ReadPlayers(File(), MachineFile());
    EXPECT_EQ(kept.Players[0].Scores.Entry(4).Score, 4);
    BestScoreTable shared;
    store().ReadScores(shared);
    EXPECT_EQ(shared.Entry(4).Score, 4);
    EXPECT_EQ(shared.Entry(4).Name, "Mia");
    // Her game is in her own history, none in the account's.
    const GameHistory history = ReadHistory(File(), 1);
    ASSERT_EQ(history.GamesOf(4).size(), 1u);
    EXPECT_EQ(history.GamesOf(4)[0].Tries, 4);
    EXPECT_TRUE(ReadHistory(File(), 0).Boards.empty());

    // Back to the roster, Mia's picture in focus; Right and Enter choose Ben, on the shared board.
    QTest::mouseClick(game().btnPlayers, Qt::LeftButton);
    ASSERT_TRUE(roster.isVisible());
    EXPECT_FALSE(game().isVisible());
    // A window's focusWidget() names the child that has the focus or would get it on activation,
    // so the check does not depend on the window being active.
    EXPECT_EQ(roster.focusWidget(), roster.btnPlayers[0]);
    QTest::keyClick(roster.btnPlayers[0], Qt::Key_Right);
    EXPECT_EQ(roster.focusWidget(), roster.btnPlayers[1]);
    QTest::keyClick(roster.btnPlayers[1], Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(game().isVisible());
    EXPECT_EQ(game().player(), (PlayerId{2, "Ben"}));
    // Ben has no settings of his own, so he gets the shared 3 x 3, whose last cell is 8.
    EXPECT_EQ(state.model.LastCell, 8);
    // Mia's 4 is in the shared table by now, so a 0 here shows that Ben is not playing on that
    // table.
    EXPECT_EQ(game().play().scores.Entry(4).Score, 0) << "Ben's own table";
}

TEST_F(PlayersProgramTest, UnderTheChildLockThePlayersButtonStaysAndTheRosterCannotBeClosed)
{
    game().SetChildLock(true);
    players.Start(QStringLiteral("Ada"), false);
    EXPECT_TRUE(game().btnPlayers->isVisible());
    EXPECT_FALSE(game().btnSetup->isVisible());
    QTest::mouseClick(game().btnPlayers, Qt::LeftButton);
    TRosterForm& roster = players.roster();
    ASSERT_TRUE(roster.isVisible());
    QCloseEvent close;
    // Marks the event as coming from the window system, as when a user closes the window. An event
    // starts out accepted, so the refusal checked below has to come from the roster. The cast is
    // needed because event() is public in QObject but protected in QWidget.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // Delivered as it stands: sending an event would make it the program's own.
    static_cast<QObject&>(roster).event(&close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(roster.isVisible());
}

TEST_F(PlayersProgramTest, PlayerStartsThatChildsGameAndANameNoOneHasIsSaidThenTheRosterShows)
{
    EXPECT_TRUE(players.Start(QStringLiteral("Mia"), false).isEmpty());
    EXPECT_TRUE(game().isVisible());
    EXPECT_EQ(game().player(), (PlayerId{1, "Mia"}));
    EXPECT_EQ(state.model.LastCell, 3);

    // A second program with its own store file, filled with the same roster, so the game already
    // open in the first has no part in the result.
    test::ProgramRig other;
    WriteText(other.File(), ReadText(File()));
    PlayerChoice otherPlayers(other.windows, other.shellStore);
    EXPECT_EQ(otherPlayers.Start(QStringLiteral("Tom"), false), "There is no player named \"Tom\".\n");
    EXPECT_TRUE(otherPlayers.roster().isVisible());
    EXPECT_FALSE(other.windows.GameForm->player().has_value());
}

// The seven steps are Setup, Players, Player to add, Players, Player to rename, Players, Setup. An
// outer dialog takes its next step once the inner one has closed, so the Players dialog is met
// three times and Setup twice.
TEST_F(PlayersProgramTest, ThePlayersDialogSavesEachChangeAtOnceAndTheGameFollowsItsChild)
{
    players.Start(QStringLiteral("Mia"), false);
    ModalScript script;
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { QTest::mouseClick(setup.btnPlayers, Qt::LeftButton); });
    script.OnModal<TdlgPlayers>(
        [](TdlgPlayers& dialog) { QTest::mouseClick(dialog.btnAdd, Qt::LeftButton); });
    script.OnModal<TdlgPlayer>([](TdlgPlayer& ask) {
        QTest::keyClicks(ask.edName, "Zo");
        ask.edName->insert(QStringLiteral("ë 🦊"));
        // The button's index is the number stored as the player's picture, hence the 12 read back
        // below.
        QTest::mouseClick(ask.btnPictures[12], Qt::LeftButton);
        QTest::mouseClick(ask.btnOK, Qt::LeftButton);
    });
    // Saved before the setup dialog closes: Mia, the child in play, moves down and is renamed.
    std::vector<std::string> afterAdd;
    script.OnModal<TdlgPlayers>([&](TdlgPlayers& dialog) {
        for (const Player& player : ReadPlayers(File(), MachineFile()).Players)
            afterAdd.push_back(player.Name + ":" + std::to_string(player.Picture));
        // The selection has to follow Mia from row 0 to row 1, or Rename would change Ben, who
        // takes her place.
        dialog.lstPlayers->setCurrentRow(0);
        QTest::mouseClick(dialog.btnMoveDown, Qt::LeftButton);
        QTest::mouseClick(dialog.btnRename, Qt::LeftButton);
    });
    script.OnModal<TdlgPlayer>([](TdlgPlayer& ask) {
        ask.edName->setText(QStringLiteral("Mia Rose"));
        QTest::mouseClick(ask.btnOK, Qt::LeftButton);
    });
    script.OnModal<TdlgPlayers>(
        [](TdlgPlayers& dialog) { QTest::mouseClick(dialog.btnClose, Qt::LeftButton); });
    // Cancel drops the setup dialog's own changes but none of those made to the players.
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { QTest::mouseClick(setup.btnCancel, Qt::LeftButton); });
    QTest::mouseClick(game().btnSetup, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 7u);
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"Mia:7", "Ben:3", "Ada:0", "Zoë 🦊:12"}));
    std::vector<std::string> names;
    for (const Player& player : ReadPlayers(File(), MachineFile()).Players)
        names.push_back(std::to_string(player.Number) + ":" + player.Name);
    // Numbers follow the order of the list: Ben moves up to 1 and Mia becomes 2. The game's player
    // must change with her, in number as well as name, or her next score would go to Ben.
    EXPECT_EQ(names, (std::vector<std::string>{"1:Ben", "2:Mia Rose", "3:Ada", "4:Zoë 🦊"}));
    EXPECT_EQ(game().player(), (PlayerId{2, "Mia Rose"}));
    // Lets pending work finish first, so that the board checked is the one she is left with after
    // the renumbering.
    Settle();
    EXPECT_EQ(state.model.LastCell, 3) << "still her own board";
}

// A class of ten: two pages, the arrow keys going on to the next page and Page Up back.
TEST(PlayersPagesTest, TheRosterShowsEightAPageAndTheKeysTurnThePages)
{
    test::ProgramRig rig;
    // Child n lands on page (n - 1) / 8 in slot (n - 1) % 8, both counted from 0, so Child 9 opens
    // the second page and Child 10 comes next to it.
    std::string text(Header);
    for (int n = 1; n <= 10; ++n)
        text += "[HKEY_CURRENT_USER\\Tandoro\\Players\\" + std::to_string(n) + "]\n\"Name\"=\"Child "
            + std::to_string(n) + "\"\n";
    WriteText(rig.File(), text);
    PlayerChoice players(rig.windows, rig.shellStore);
    players.Start({}, false);
    TRosterForm& roster = players.roster();
    EXPECT_EQ(roster.pageCount(), 2);
    EXPECT_TRUE(roster.btnNextPage->isVisible());
    EXPECT_EQ(roster.lblPage->text(), "Page 1 of 2");
    roster.btnPlayers[7]->setFocus();
    // Slot 7 is the last on its page, so Right has nowhere to go but the first slot of the next.
    QTest::keyClick(roster.btnPlayers[7], Qt::Key_Right);
    EXPECT_EQ(roster.page(), 1);
    EXPECT_EQ(roster.focusWidget(), roster.btnPlayers[0]);
    // Also shows that the players are ordered by number: ordered as text, 10 would come before 2
    // and Child 8 would stand here.
    EXPECT_EQ(roster.btnPlayers[0]->accessibleName(), "Child 9");
    EXPECT_FALSE(roster.btnPlayers[2]->isVisible());
    QTest::keyClick(roster.btnPlayers[0], Qt::Key_PageUp);
    EXPECT_EQ(roster.page(), 0);
    QTest::mouseClick(roster.btnNextPage, Qt::LeftButton);
    // The same button showed Child 2 on the first page; after the turn it stands for player 10.
    QTest::mouseClick(roster.btnPlayers[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.windows.GameForm->player(), (PlayerId{10, "Child 10"}));
}

// A kindergarten's roster fixed by the computer: the children play, their scores in the user's
// store, and the Players dialog shows the roster with every change disabled.
TEST(PlayersPolicyTest, TheComputersFixedRosterIsShownDisabledAndItsScoresStayTheUsers)
{
    // Declared before the rig, so the folder with the computer's file is removed only after the
    // program is gone.
    QTemporaryDir machineDir;
    const std::filesystem::path machineFile = machineDir.filePath("Tandoro.reg").toStdString();
    WriteText(machineFile,
              std::string(Header)
                  + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Players\\1]\n\"Name\"=\"Ada\"\n"
                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Players\\2]\n\"Name\"=\"Ben\"\n"
                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Players\\2\\Settings]\n"
                    "\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n");
    // The braces matter: with parentheses this line would declare a function named rig.
    test::ProgramRig rig{MachineFile(machineFile)};
    PlayerChoice players(rig.windows, rig.shellStore);
    players.Start({}, false);
    ASSERT_TRUE(players.roster().isVisible());
    QTest::mouseClick(players.roster().btnPlayers[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.windows.GameForm->player(), (PlayerId{2, "Ben"}));
    EXPECT_EQ(rig.state.model.LastCell, 3) << "Ben's board, as the computer gives it";

    bool disabled = false;
    ModalScript script;
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { QTest::mouseClick(setup.btnPlayers, Qt::LeftButton); });
    script.OnModal<TdlgPlayers>([&](TdlgPlayers& dialog) {
        // Gathered while the dialog is open, since its widgets can only be seen as visible then,
        // and checked once the script is through.
        disabled = !dialog.btnAdd->isEnabled() && !dialog.btnRemove->isEnabled()
            && !dialog.btnRename->isEnabled() && dialog.lblFixed->isVisible()
            && dialog.lstPlayers->count() == 2;
        QTest::mouseClick(dialog.btnClose, Qt::LeftButton);
    });
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { QTest::mouseClick(setup.btnCancel, Qt::LeftButton); });
    QTest::mouseClick(rig.windows.GameForm->btnSetup, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 3u);
    EXPECT_TRUE(disabled);
    // The user's own file is searched, after Ben has been chosen and the dialog opened and closed.
    EXPECT_EQ(ReadText(rig.File()).find("Ben"), std::string::npos) << "the roster is never written";
}

// Mia's progress: the dialog opens on her, the one playing, and its next step sets her own board
// alone, which her next game is dealt on.
TEST_F(PlayersProgramTest, TheProgressOfTheChildPlayingComesFirstAndItsNextStepIsHersAlone)
{
    // Five games by player 1 on four squares, the last in 4 tries, the fewest possible. They are
    // recorded before Start so that the progress dialog has something to base its suggestion on.
    for (const int tries : {6, 5, 6, 5, 4})
        ASSERT_TRUE(RecordGame(File(), 1, GameRecord{"2027-01-04 17:50", 2, 2, tries, false}).Ok);
    EXPECT_TRUE(players.Start({}, false).isEmpty());
    QTest::mouseClick(players.roster().btnPlayers[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(game().player(), (PlayerId{1, "Mia"}));

    QString shownPlayer;
    QString suggested;
    ModalScript script;
    script.OnModal<TdlgScores>(
        [](TdlgScores& scores) { QTest::mouseClick(scores.btnProgress, Qt::LeftButton); });
    script.OnModal<TdlgProgress>([&](TdlgProgress& progress) {
        shownPlayer = progress.playerName();
        suggested = progress.lblSuggestion->text();
        QTest::mouseClick(progress.btnTryNext, Qt::LeftButton);
        // Lets the new board take effect while the progress and scores dialogs are still open.
        Settle();
        QTest::mouseClick(progress.btnOK, Qt::LeftButton);
    });
    script.OnModal<TdlgScores>([](TdlgScores& scores) { QTest::mouseClick(scores.btnOK, Qt::LeftButton); });
    QTest::mouseClick(game().btnScores, Qt::LeftButton);
    ASSERT_EQ(script.StepsMet(), 3u);
    Settle();
    EXPECT_EQ(shownPlayer, "Mia");
    EXPECT_FALSE(suggested.isEmpty());
    const PlayerId mia{1, "Mia"};
    Settings hers;
    BestScoreTable table;
    // With a player given, her own settings are read; the call further down without one reads the
    // shared settings. Columns 2 and rows 1 stand for 3 x 2, one column more than her 2 x 2.
    store().ReadSettings(hers, table, Settings::Defaults(), nullptr, &mia);
    EXPECT_EQ(hers.Cols, 2);
    EXPECT_EQ(hers.Rows, 1);
    Settings shared;
    store().ReadSettings(shared, table);
    EXPECT_EQ(shared.SquareCount(), 9) << "the others' board stays";
    EXPECT_EQ(game().GameGrid->colCount(), 3) << "Mia's next game is dealt on 3 x 2";
    EXPECT_EQ(game().GameGrid->rowCount(), 2);
}

}  // namespace
}  // namespace tandoro
