// Whole games played through the game window's real grid, buttons and ticks, with its dialogs.
#include "ModalScript.h"
#include "WindowRig.h"
#include "toolkit/GroupBox.h"
#include "windows/AskName.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace tandoro::test {
namespace {

// The game window, for its play.
class GameFormPlayTest : public GameFormTest {};

TEST_F(GameFormPlayTest, APerfectGameOnATiedRecordEndsWithAllDone)
{
    StoreBoard(2, 2, 4);
    Show();
    const QColor covered = ShownColor(1);
    const PaintCounter grid(form.GameGrid);
    for (int cell = 0; cell < 3; ++cell) {
        Click(cell);
        EXPECT_EQ(Text(form.lblTries), std::to_string(cell + 1));
        const QImage before = form.Target->pixmap().toImage();
        const int paints = grid.paints;
        Tick();
        QCoreApplication::processEvents();
        EXPECT_EQ(Text(form.lblFound), std::to_string(cell + 1));
        // The found cell shows cleared as soon as the tick is done, and the Find box the next
        // target.
        EXPECT_GT(grid.paints, paints) << cell;
        EXPECT_EQ(ShownColor(cell), QColor(0xC0, 0xC0, 0xC0)) << cell;
        EXPECT_EQ(ShownColor(cell + 1), covered) << cell;
        EXPECT_NE(form.Target->pixmap().toImage(), before) << cell;
        EXPECT_EQ(form.Target->pixmap().toImage(),
                  form.view().TargetPicture().convertToFormat(QImage::Format_RGB32));
        EXPECT_TRUE(boxes.empty());
    }
    Click(3);
    // The final count is painted before the box opens.
    const PaintCounter found(form.lblFound);
    int foundPaintsBeforeTheBox = 0;
    onBox = [&] { foundPaintsBeforeTheBox = found.paints; };
    Tick();
    EXPECT_GT(foundPaintsBeforeTheBox, 0);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Information");
    EXPECT_EQ(boxes[0].text, "All done!");
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].found, "4");
    EXPECT_TRUE(boxes[0].timerRunning);
    // The next game is dealt; the record stands.
    EXPECT_EQ(States(), "....");
    EXPECT_EQ(Text(form.lblFound), "0");
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_EQ(Text(form.lblBestScore), "4");
    EXPECT_EQ(state.scores.Entry(4).Name, "Zoe");
}

// What the sound is told, in play: the new game, each find, the end, and each press on the Find
// box; a wrong pick, nothing.
TEST_F(GameFormPlayTest, TheSoundHearsOfEachEventInPlayAndOfEachPressOnTheFindBox)
{
    std::vector<SoundEvent> events;
    QObject::connect(&form, &TGameForm::gameEvent,
                     [&events](SoundEvent event, const Settings&, std::int32_t) { events.push_back(event); });
    StoreBoard(2, 2, 4);
    Show();
    EXPECT_EQ(events, std::vector<SoundEvent>{SoundEvent::GameStarted});

    events.clear();
    Click(1);
    Tick();
    EXPECT_TRUE(events.empty()) << "a wrong pick";
    PlayCells({0});
    EXPECT_EQ(events, std::vector<SoundEvent>{SoundEvent::TargetFound});

    events.clear();
    QTest::mouseClick(form.grpFind, Qt::LeftButton, {}, QPoint(70, 40));
    QTest::mouseClick(form.Target, Qt::LeftButton);
    EXPECT_TRUE(form.grpFind->hasFocus());
    QTest::keyClick(form.grpFind, Qt::Key_Space);
    QTest::keyClick(form.grpFind, Qt::Key_Return);
    EXPECT_EQ(events, std::vector<SoundEvent>(4, SoundEvent::FindAsked));
    // The second press of a double-click, which a child tapping twice makes, asks again too: a
    // click, then the press the platform gives as a double-click.
    events.clear();
    QTest::mouseClick(form.grpFind, Qt::LeftButton, {}, QPoint(70, 40));
    QTest::mouseDClick(form.grpFind, Qt::LeftButton, {}, QPoint(70, 40));
    EXPECT_EQ(events, std::vector<SoundEvent>(2, SoundEvent::FindAsked));
    // The focus shows as a black line round the picture, and goes on by Tab.
    EXPECT_EQ(form.bvlTarget->frameShape(), QFrame::Box);
    QTest::keyClick(form.grpFind, Qt::Key_Tab);
    EXPECT_TRUE(form.btnNewGame->hasFocus());
    EXPECT_EQ(form.bvlTarget->frameShape(), QFrame::Panel);

    // Five tries against a best of 4: the end, with no new best, then the next game. The press
    // that uncovers each find tells of it before the tick judges it.
    std::vector<SoundEvent> uncovered;
    QObject::connect(&form, &TGameForm::findUncovered,
                     [&uncovered](SoundEvent find, const Settings&) { uncovered.push_back(find); });
    events.clear();
    Click(1);
    EXPECT_EQ(uncovered, std::vector<SoundEvent>{SoundEvent::TargetFound});
    EXPECT_TRUE(events.empty()) << "the tick judges the find";
    EXPECT_EQ(Text(form.lblFound), "1") << "the count changes at the tick";
    Tick();
    PlayCells({2});
    Click(3);
    EXPECT_EQ(
        uncovered,
        (std::vector<SoundEvent>{SoundEvent::TargetFound, SoundEvent::TargetFound, SoundEvent::AllFound}));
    Tick();
    EXPECT_EQ(events,
              (std::vector<SoundEvent>{SoundEvent::TargetFound, SoundEvent::TargetFound, SoundEvent::AllFound,
                                       SoundEvent::GameStarted}));
    // A wrong pick tells of nothing.
    uncovered.clear();
    Click(state.model.TargetCell == 0 ? 1 : 0);
    EXPECT_TRUE(uncovered.empty());
}

TEST_F(GameFormPlayTest, TheLastSquareShowsClearedUnderTheEndOfGameBox)
{
    StoreBoard(2, 2, 4);
    ScriptedDialog about;
    about.whileOpen = [this] { Tick(); };
    GameDialogs dialogs;
    dialogs.AboutBox = [&] { return &about; };
    form.setDialogs(dialogs);
    Show();
    // What the window has on screen, not a new rendering of the grid.
    const auto onScreen = [this](int cell) {
        const QRect rect = form.GameGrid->cellRect(cell / Rows(), cell % Rows());
        const QPoint at = form.GameGrid->mapTo(&form,
                                               QPoint(rect.center().x(), rect.top() + 2)
                                                   + QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth));
        return form.screen()->grabWindow(form.winId()).toImage().pixelColor(at);
    };
    for (const bool insideADialog : {false, true}) {
        SCOPED_TRACE(insideADialog ? "the last tick inside the about box" : "the last tick in play");
        boxes.clear();
        PlayCells({0, 1, 2});
        Click(3);
        QColor lastSquare;
        onBox = [&] { lastSquare = onScreen(3); };
        if (insideADialog)
            QTest::mouseClick(form.btnAbout, Qt::LeftButton);
        else
            Tick();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "All done!");
        EXPECT_EQ(lastSquare, QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(States(), "....");
    }
}

TEST_F(GameFormPlayTest, ANewBestAsksTheNameThenShowsTheScoresThenDealsAgain)
{
    StoreBoard(2, 2, 6);
    ScriptedDialog scores;
    std::vector<std::string> steps;
    scores.whileOpen = [&] {
        steps.push_back("scores shown, best " + std::to_string(state.scores.Entry(4).Score));
    };
    TdlgAskName prompt;
    ModalScript script;
    script.OnModal<TdlgAskName>([&](TdlgAskName& asked) {
        steps.push_back("name asked, found " + Text(form.lblFound));
        QTest::keyClicks(asked.edName, "Ann");
        asked.btnOK->click();
    });
    GameDialogs dialogs;
    dialogs.dlgScores = [&] { return &scores; };
    dialogs.dlgAskName = [&] { return &prompt; };
    form.setDialogs(dialogs);
    Show();
    PlayCells({1, 0, 1, 2, 3});
    EXPECT_EQ(steps, (std::vector<std::string>{"name asked, found 4", "scores shown, best 5"}));
    EXPECT_EQ(scores.shown, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(state.scores.Entry(4).Score, 5);
    EXPECT_EQ(state.scores.Entry(4).Name, "Ann");
    EXPECT_EQ(States(), "....");
    EXPECT_EQ(Text(form.lblBestScore), "5");
}

// Another program holds the store's lock for the whole finished game: the score's save waits for
// it once, off the window's thread, the board painted and answering keys meanwhile, and says so
// at once, before the name prompt, and the name, never saved either, waits for nothing and says
// nothing more.
TEST_F(GameFormPlayTest, AHeldLockIsSaidAtOnceBeforeTheNamePromptAndOnlyOnce)
{
    StoreBoard(2, 2);
    const int held = ::open((StoreFile() + QStringLiteral(".lock")).toLocal8Bit().constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ScriptedDialog scores;
    std::vector<std::string> steps;
    onBox = [&] { steps.push_back("box"); };
    TdlgAskName prompt;
    ModalScript script;
    script.OnModal<TdlgAskName>([&](TdlgAskName& asked) {
        steps.push_back("name asked");
        QTest::keyClicks(asked.edName, "Ann");
        asked.btnOK->click();
    });
    GameDialogs dialogs;
    dialogs.dlgScores = [&] { return &scores; };
    dialogs.dlgAskName = [&] { return &prompt; };
    form.setDialogs(dialogs);
    Show();
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    PlayCells({0, 1, 2});
    Click(3);
    form.TimerTimer();
    // The last find is judged and the score's save waits for the lock, which stays held.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Text(form.lblFound), "4");
    const PaintCounter board(form.GameGrid);
    form.GameGrid->update();
    QCoreApplication::processEvents();
    EXPECT_GT(board.paints, 0) << "the board is painted while the save waits";
    ASSERT_EQ(form.GameGrid->row(), 1);
    QTest::keyClick(form.GameGrid, Qt::Key_Up);
    EXPECT_EQ(form.GameGrid->row(), 0) << "and answers a key";
    EXPECT_TRUE(steps.empty()) << "still waiting";
    Settle();
    ::close(held);
    EXPECT_EQ(steps, (std::vector<std::string>{"box", "name asked"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find("It is not kept, nor the name given for it."), std::string::npos)
        << boxes[0].text;
    // Shown for this run, kept nowhere.
    EXPECT_EQ(state.scores.Entry(4).Name, "Ann");
    BestScoreTable stored;
    state.store.ReadScores(stored);
    EXPECT_EQ(stored.Entry(4).Score, 0);
}

TEST_F(GameFormPlayTest, WithoutTheScoreDialogsANewBestIsRecordedWithNoName)
{
    StoreBoard(2, 2);
    Show();
    PlayCells({0, 1, 2, 3});
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(state.scores.Entry(4).Score, 4);
    EXPECT_EQ(state.scores.Entry(4).Name, "");
    EXPECT_EQ(Text(form.lblBestScore), "4");
    EXPECT_EQ(States(), "....");
}

TEST_F(GameFormPlayTest, ANewGameDealtWhileTheFinalCountIsPaintedDoesNotChangeTheScoreRecorded)
{
    StoreBoard(2, 2);
    Show();
    PlayCells({1, 0, 1, 2});
    Click(3);
    // Runs inside the events processed before the best-score test.
    QMetaObject::invokeMethod(form.btnNewGame, &QPushButton::click, Qt::QueuedConnection);
    Tick();
    EXPECT_EQ(state.scores.Entry(4).Score, 5);
    EXPECT_EQ(States(), "....");
}

TEST_F(GameFormPlayTest, TheTriesTurnRedOnceTheBestIsOutOfReachAndPlayGoesOn)
{
    // 2 × 2 with a best of 6: a wrong first pick can still end in 5 tries; after a find, a
    // second wrong pick can at best tie.
    StoreBoard(2, 2, 6);
    Show();
    PlayCells({1});
    EXPECT_EQ(TextColor(form.lblTries), Green);
    PlayCells({0, 2});
    EXPECT_EQ(TextColor(form.lblTries), Red);
    Tick();
    EXPECT_EQ(TextColor(form.lblTries), Red);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(States(), "x.S.");
    EXPECT_EQ(Text(form.lblTries), "3");
}

TEST_F(GameFormPlayTest, MustWinStopsAHopelessGameAndDealsTheNext)
{
    StoreBoard(2, 2, 4, true);
    Show();
    Click(1);
    onBox = [&] {
        EXPECT_EQ(TextColor(form.lblTries), Red);
        // The cell that caused it stays uncovered until the next game.
        EXPECT_EQ(States(), ".S..");
    };
    Tick();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "Game stopped! \nSorry, but you cannot beat the best score!");
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_FALSE(boxes[0].timerRunning);
    EXPECT_TRUE(form.Timer->isActive());
    EXPECT_EQ(States(), "....");
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_EQ(TextColor(form.lblTries), Green);
    // The next game plays.
    PlayCells({0});
    EXPECT_EQ(Text(form.lblFound), "1");
}

TEST_F(GameFormPlayTest, ExitAsksAndOnlyYesClosesWhileTheFrameClosesWithoutAsking)
{
    Show();
    Click(2);
    answers = {mrNo, mrYes};
    QTest::mouseClick(form.btnExit, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Confirm");
    EXPECT_EQ(boxes[0].text, "Exit Tandoro?");
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(boxes[0].timerRunning);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(States(), "..S......");
    EXPECT_EQ(state.model.Tries, 1);

    QTest::mouseClick(form.btnExit, Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 2U);
    EXPECT_FALSE(form.isVisible());

    form.show();
    form.close();
    EXPECT_EQ(boxes.size(), 2U);
    EXPECT_FALSE(form.isVisible());
}

TEST(GameFormPlayTestInput, EachInputCountsTheTriesOfTheUncoveringsItMakes)
{
    struct Case {
        const char* what;
        std::function<void(WindowRig&)> input;
        std::int32_t tries;
        const char* states;
    };
    const auto at = [](WindowRig& rig, int col, int row) { return rig.CellPoint(col, row); };
    const std::vector<Case> cases = {
        {"click", [](WindowRig& rig) { rig.Click(1); }, 1, ".S.."},
        {"double-click",
         [&](WindowRig& rig) {
             rig.Click(0);
             QTest::mouseDClick(rig.form.GameGrid, Qt::LeftButton, {}, at(rig, 0, 0));
             QTest::mouseRelease(rig.form.GameGrid, Qt::LeftButton, {}, at(rig, 0, 0));
         },
         1, "S..."},
        {"two clicks on one cell cover it again",
         [](WindowRig& rig) {
             rig.Click(3);
             rig.Click(3);
         },
         1, "...."},
        {"a click on another cell",
         [](WindowRig& rig) {
             rig.Click(0);
             rig.Click(2);
         },
         2, "..S."},
        {"an arrow key", [](WindowRig& rig) { QTest::keyClick(rig.form.GameGrid, Qt::Key_Right); }, 1,
         "..S."},
        {"a shift-click only marks a range",
         [&](WindowRig& rig) {
             QTest::mouseClick(rig.form.GameGrid, Qt::LeftButton, Qt::ShiftModifier, at(rig, 1, 1));
         },
         0, "...."},
    };
    for (const Case& c : cases) {
        WindowRig rig;
        rig.StoreBoard(2, 2);
        rig.Show();
        c.input(rig);
        EXPECT_EQ(rig.state.model.Tries, c.tries) << c.what;
        EXPECT_EQ(Text(rig.form.lblTries), std::to_string(c.tries)) << c.what;
        EXPECT_EQ(rig.States(), c.states) << c.what;
    }
}

TEST_F(GameFormPlayTest, KeyboardPlayMarksTheSquareTheNextKeyActsOnAndMousePlayLooksAsBefore)
{
    StoreBoard(3, 3);
    Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.GameGrid->setFocus();
    const auto board = [this] {
        return form.GameGrid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The board as it is painted without the focus, which shows no mark.
    const auto unfocused = [&] {
        form.GameGrid->clearFocus();
        const QImage image = board();
        form.GameGrid->setFocus();
        return image;
    };
    Click(4);
    ASSERT_TRUE(form.GameGrid->hasFocus());
    EXPECT_EQ(board(), unfocused()) << "after a click";

    QTest::keyClick(form.GameGrid, Qt::Key_Right);
    ASSERT_EQ(States(), ".......S.");
    const QImage marked = board();
    const QImage plain = unfocused();
    const QRect cell =
        form.GameGrid->cellRect(2, 1).translated(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    EXPECT_EQ(marked.pixel(cell.center().x(), cell.top()), qRgb(0, 0, 0));
    EXPECT_EQ(marked.pixel(cell.left() + TDrawGrid::KeyboardMarkWidth, cell.center().y()),
              qRgb(255, 255, 255));
    // What the square shows is left in view.
    const QRect inside = cell.adjusted(2 * TDrawGrid::KeyboardMarkWidth, 2 * TDrawGrid::KeyboardMarkWidth,
                                       -2 * TDrawGrid::KeyboardMarkWidth, -2 * TDrawGrid::KeyboardMarkWidth);
    EXPECT_EQ(marked.copy(inside), plain.copy(inside));
    EXPECT_NE(marked, plain);

    Click(0);
    EXPECT_EQ(board(), unfocused()) << "after a click that follows the keyboard";
}

TEST_F(GameFormPlayTest, TheTargetCoveredAgainBeforeTheTickIsNotFound)
{
    StoreBoard(2, 2);
    Show();
    Click(0);
    Click(0);
    Tick();
    EXPECT_EQ(Text(form.lblFound), "0");
    EXPECT_EQ(Text(form.lblTries), "1");
    EXPECT_EQ(States(), "....");
    // Uncovered again and left for the tick, it is found.
    PlayCells({0});
    EXPECT_EQ(Text(form.lblFound), "1");
    EXPECT_EQ(Text(form.lblTries), "2");
}

TEST_F(GameFormPlayTest, AGameThatEndsInsideTheOpenScoresDialogRefillsItsGrid)
{
    StoreBoard(2, 2);
    ScriptedDialog scores;
    int refills = 0;
    bool timerRunning = false;
    scores.whileOpen = [&] {
        timerRunning = form.Timer->isActive();
        Tick();
    };
    GameDialogs dialogs;
    dialogs.dlgScores = [&] { return &scores; };
    dialogs.FillScoreGrid = [&](const BestScoreTable&) {
        ++refills;
        EXPECT_EQ(state.scores.Entry(4).Score, 4);
    };
    form.setDialogs(dialogs);
    Show();
    PlayCells({0, 1, 2});
    // The last square is uncovered, then Scores is pressed before the tick.
    Click(3);
    QTest::mouseClick(form.btnScores, Qt::LeftButton);
    EXPECT_TRUE(timerRunning);
    EXPECT_EQ(scores.shown, 1);
    EXPECT_EQ(refills, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(States(), "....");
    EXPECT_EQ(Text(form.lblBestScore), "4");
}

TEST_F(GameFormPlayTest, TheScoresButtonRereadsTheBestAfterAReset)
{
    StoreBoard(2, 2, 4);
    ScriptedDialog scores;
    // The dialog's Reset clears the file's table, not the game's copy.
    scores.whileOpen = [&] {
        BestScoreTable cleared;
        EXPECT_TRUE(state.store.ClearScores(cleared).Ok);
    };
    GameDialogs dialogs;
    dialogs.dlgScores = [&] { return &scores; };
    form.setDialogs(dialogs);
    Show();
    PlayCells({1});
    EXPECT_EQ(TextColor(form.lblTries), Red);
    QTest::mouseClick(form.btnScores, Qt::LeftButton);
    EXPECT_EQ(scores.shown, 1);
    EXPECT_EQ(Text(form.lblBestScore), "0");
    // The game in play goes on; the colour changes at the next judging.
    EXPECT_EQ(TextColor(form.lblTries), Red);
    EXPECT_EQ(States(), ".S..");
    Tick();
    EXPECT_EQ(TextColor(form.lblTries), Green);
}

}  // namespace
}  // namespace tandoro::test
