// Whole games played the ways a child who cannot use a mouse or keyboard plays them, on the
// program's windows as start-up wires them: with one switch, with two, and by resting a pointer;
// and a limit of games ending in the resting picture, which no child's input leaves. The
// clocks the rules read are held by the test.
#include "FakeClock.h"
#include "ModalScript.h"
#include "ProgramRig.h"
#include "XServer.h"
#include "shell/PlayerChoice.h"
#include "toolkit/Announcer.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/GroupBox.h"
#include "toolkit/MessageDlg.h"
#include "windows/AccessMarks.h"
#include "windows/FullScreen.h"
#include "windows/RestPicture.h"
#include "windows/RosterForm.h"
#include "windows/SwitchAccess.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

using test::ModalScript;

// Where a key goes: the focus, or with none (the offscreen platform activates no window again
// once the one over it has closed) the modal window on top, else the game window.
QWidget* KeyTarget(QWidget& game)
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return &game;
}

constexpr int StepMs = 500;
constexpr int DwellMs = 800;

class SwitchPlayTest : public ::testing::Test, public test::ProgramRig {
protected:
    ~SwitchPlayTest() override { SetMessageDlgHook({}); }

    // A 3 × 3 board with the switch settings given, loaded at the first showing.
    void Start(Settings settings, bool childLock = false)
    {
        settings.Cols = 2;
        settings.Rows = 2;
        ASSERT_TRUE(store().SaveSettings(settings).Ok);
        form().UseClock(clock);
        form().SetChildLock(childLock);
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        ASSERT_NE(form().access(), nullptr);
        // Its own timer reads the held clock too, but the test ticks it.
        test::HoldTheClock(*form().access()->timer());
    }

    TGameForm& form() { return *windows.GameForm; }
    const SwitchScan& scan() { return form().access()->scan(); }

    // The clock moved on and read, then what the reading picked done.
    void Wait(int ms)
    {
        clock.Advance(ms);
        form().access()->Tick();
        QCoreApplication::processEvents();
    }
    // Steps the highlight until it is on the spot; false if it never comes in two rounds. The
    // game window's scan unless another is given.
    bool StepTo(const ScanSpot& spot, const std::function<void()>& step, const SwitchScan* other = nullptr)
    {
        const SwitchScan& on = other != nullptr ? *other : scan();
        for (int i = 0; i < 24 && on.spot() != spot; ++i)
            step();
        return on.spot() == spot;
    }
    // The pointer moved, as a head pointer moves it, and the clock read at once.
    void MoveTo(QWidget& widget, const QPoint& at)
    {
        QTest::mouseMove(&widget, at);
        Wait(0);
    }
    void KeyPress(Qt::Key key)
    {
        QTest::keyClick(KeyTarget(form()), key);
        QCoreApplication::processEvents();
    }
    void MousePress(Qt::MouseButton button)
    {
        // Anywhere on the window: here the score box, which takes no press of its own.
        QTest::mouseClick(form().grpScore, button, {}, QPoint(10, 10));
        QCoreApplication::processEvents();
    }
    // The prompt for the new best and the scores after it, closed by Enter as a switch
    // interface's second key does.
    void AnswerTheEndByEnter(ModalScript& script)
    {
        script.OnModal<TdlgAskName>(
            [](TdlgAskName& prompt) { QTest::keyClick(KeyTarget(prompt), Qt::Key_Return); });
        script.OnModal<TdlgScores>(
            [](TdlgScores& scores) { QTest::keyClick(KeyTarget(scores), Qt::Key_Return); });
    }

    test::FakeClock clock;
};

// Cells are numbered column by column; the target is always the lowest left on the board.
struct Place {
    int col;
    int row;
};
Place PlaceOf(int cell)
{
    return {cell / 3, cell % 3};
}

TEST_F(SwitchPlayTest, OneSwitchPlaysAWhole3x3GameBySpaceAloneAndTheHighlightIsAnnounced)
{
    Settings settings = Settings::Defaults();
    settings.Scanning = 1;
    settings.ScanTime = StepMs;
    Start(settings);
    EXPECT_EQ(scan().spot(), (ScanSpot{ScanSpot::Kind::Row, 0, 0, 0}));
    EXPECT_FALSE(form().access()->marks()->band().isEmpty()) << "the band shows on the first row";
    Wait(StepMs);
    EXPECT_EQ(form().announcer().message(), QStringLiteral("Row 2")) << "a reader hears the highlight";

    ModalScript script;
    AnswerTheEndByEnter(script);
    const auto step = [this] { Wait(StepMs); };
    for (int cell = 0; cell < 9; ++cell) {
        const auto [col, row] = PlaceOf(cell);
        ASSERT_TRUE(StepTo({ScanSpot::Kind::Row, row, 0, 0}, step)) << cell;
        KeyPress(Qt::Key_Space);
        ASSERT_TRUE(StepTo({ScanSpot::Kind::Square, row, col, 0}, step)) << cell;
        EXPECT_EQ(form().announcer().message().toStdString(),
                  "Row " + std::to_string(row + 1) + ", square " + std::to_string(col + 1));
        KeyPress(Qt::Key_Space);
        EXPECT_EQ(state.model.Tries, cell + 1) << "the press picked the square";
        Tick();
    }
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(state.scores.Entry(9).Score, 9) << "a perfect game, kept";
    EXPECT_EQ(state.model.Found, 0) << "the next game is dealt";
    EXPECT_EQ(scan().spot(), (ScanSpot{ScanSpot::Kind::Row, 0, 0, 0})) << "from the top of the new board";
}

TEST_F(SwitchPlayTest, TwoSwitchesPlayAWholeGameByTwoMouseButtonsAnywhereAndThePressesDoNothingElse)
{
    Settings settings = Settings::Defaults();
    settings.Scanning = 2;
    Start(settings);
    // No time steps it.
    Wait(60000);
    EXPECT_EQ(scan().spot(), (ScanSpot{ScanSpot::Kind::Row, 0, 0, 0}));

    ModalScript script;
    AnswerTheEndByEnter(script);
    const auto step = [this] { MousePress(Qt::LeftButton); };
    for (int cell = 0; cell < 9; ++cell) {
        const auto [col, row] = PlaceOf(cell);
        ASSERT_TRUE(StepTo({ScanSpot::Kind::Row, row, 0, 0}, step)) << cell;
        MousePress(Qt::RightButton);
        ASSERT_TRUE(StepTo({ScanSpot::Kind::Square, row, col, 0}, step)) << cell;
        MousePress(Qt::RightButton);
        Tick();
    }
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(state.scores.Entry(9).Score, 9);

    // Space steps and Enter picks too; on a control, the pick presses it: here About, whose
    // box Enter closes again.
    script.OnModal<QDialog>([](QDialog& about) { about.reject(); });
    ASSERT_TRUE(StepTo({ScanSpot::Kind::Control, 0, 0, 2}, [this] { KeyPress(Qt::Key_Space); }));
    KeyPress(Qt::Key_Return);
    EXPECT_EQ(script.StepsMet(), 3u) << "About opened by the pick";
}

TEST_F(SwitchPlayTest, APointerRestingOnSquaresPlaysAWholeGameAndOnTheDialogsButtons)
{
    Settings settings = Settings::Defaults();
    settings.Dwell = true;
    settings.DwellTime = DwellMs;
    Start(settings);
    TDrawGrid& grid = *form().GameGrid;

    ModalScript script;
    const auto restOn = [this](QWidget* button) {
        MoveTo(*button, button->rect().center());
        Wait(DwellMs);
    };
    script.OnModal<TdlgAskName>([&](TdlgAskName& prompt) { restOn(prompt.btnOK); });
    script.OnModal<TdlgScores>([&](TdlgScores& scores) { restOn(scores.btnOK); });
    for (int cell = 0; cell < 9; ++cell) {
        const auto [col, row] = PlaceOf(cell);
        MoveTo(grid, grid.cellWidgetRect(col, row).center());
        Wait(DwellMs / 2);
        EXPECT_GT(form().access()->marks()->ringFilled(), 0.0) << "the ring fills";
        EXPECT_EQ(state.model.Tries, cell) << "half the time picks nothing";
        Wait(DwellMs / 2);
        EXPECT_EQ(state.model.Tries, cell + 1) << cell;
        // Resting on on the square just picked does not pick it again.
        Wait(DwellMs * 3);
        EXPECT_EQ(state.model.Tries, cell + 1) << cell;
        Tick();
    }
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(state.scores.Entry(9).Score, 9);
    EXPECT_EQ(state.model.Found, 0) << "the next game is dealt";
}

TEST_F(SwitchPlayTest, UnderTheChildLockTheHiddenButtonsAreNotScanned)
{
    Settings settings = Settings::Defaults();
    settings.Scanning = 1;
    settings.ScanTime = StepMs;
    Start(settings, true);
    std::vector<std::string> spoken;
    QObject::connect(&form(), &TGameForm::accessSpoken,
                     [&spoken](const Settings&, const std::string& markup) { spoken.push_back(markup); });
    std::vector<int> controls;
    QStringList said;
    // Two rows after the first, the four controls, and the first row again.
    for (int i = 0; i < 7; ++i) {
        Wait(StepMs);
        if (scan().spot().What == ScanSpot::Kind::Control) {
            controls.push_back(scan().spot().Control);
            said << form().announcer().message();
        }
    }
    // The Find box, New game, About and Scores; no Setup, no Exit.
    EXPECT_EQ(controls, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(scan().spot(), (ScanSpot{ScanSpot::Kind::Row, 0, 0, 0}));
    ASSERT_EQ(said.size(), 4);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Find the "))) << said[0].toStdString();
    EXPECT_EQ(said.mid(1),
              (QStringList{QStringLiteral("New game"), QStringLiteral("About"), QStringLiteral("Scores")}));
    // The voice says each step as the reader hears it, the Find box's as its phrase.
    ASSERT_EQ(spoken.size(), 7u);
    EXPECT_EQ(spoken[0], "Row 2");
    EXPECT_EQ(spoken[2], said[0].toStdString());
    EXPECT_EQ(spoken[3], "New game");
    EXPECT_EQ(spoken[6], "Row 1");
}

class PlaytimeTest : public SwitchPlayTest {
protected:
    PlaytimeTest()
    {
        SetMessageDlgHook([this](QMessageBox& box) {
            asked.push_back(box.text().toStdString());
            const ModalResult answer = answers.empty() ? mrOK : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
    }
    void PlayAGame()
    {
        for (int cell = 0; cell < 9; ++cell) {
            const auto [col, row] = PlaceOf(cell);
            form().GameGridSelectCell(col, row);
            Tick();
        }
    }
    // A close as the window system sends it: the close box, Alt+F4.
    bool CloseFromTheWindowSystem()
    {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        static_cast<QObject*>(&form())->event(&close);
        return close.isAccepted();
    }

    std::vector<std::string> asked;
    std::deque<ModalResult> answers;
};

TEST_F(PlaytimeTest, ALimitOfTwoGamesEndsCalmlyAfterTheSecondInARestThatNoChildsInputLeaves)
{
    Settings settings = Settings::Defaults();
    settings.GameLimit = 2;
    settings.Scanning = 1;
    Start(settings);
    ModalScript script;
    AnswerTheEndByEnter(script);
    PlayAGame();
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_EQ(form().restPicture(), nullptr) << "after the first of two";
    EXPECT_TRUE(form().announcer().message().endsWith(QStringLiteral("This is the last game.")))
        << form().announcer().message().toStdString();
    EXPECT_EQ(state.model.Found, 0) << "the second game is dealt";

    // Half way through the last game nothing stops it.
    form().GameGridSelectCell(0, 0);
    Tick();
    EXPECT_EQ(form().restPicture(), nullptr);
    for (int cell = 1; cell < 9; ++cell) {
        const auto [col, row] = PlaceOf(cell);
        form().GameGridSelectCell(col, row);
        Tick();
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"All done!"})) << "the game ends as any other";
    TRestPicture* rest = form().restPicture();
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->isVisible());
    EXPECT_EQ(rest->geometry(), form().rect());
    EXPECT_EQ(form().announcer().message(), QStringLiteral("Time for a break!"));
    EXPECT_EQ(form().focusWidget(), rest);
    // The window active again, as a window manager makes it once the box over it has gone.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    EXPECT_EQ(QApplication::focusWidget(), rest);

    // Keys, presses, the switch and the close box: still resting, no game dealt.
    const std::int32_t tries = state.model.Tries;
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_F11})
        QTest::keyClick(KeyTarget(form()), key);
    QTest::mouseClick(rest, Qt::LeftButton, {}, rest->rect().center());
    QTest::mouseClick(rest, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, form().btnNewGame->geometry().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(CloseFromTheWindowSystem());
    Wait(10000);
    Tick();
    EXPECT_EQ(form().restPicture(), rest);
    EXPECT_TRUE(rest->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), rest);
    EXPECT_EQ(state.model.Tries, tries);
    EXPECT_FALSE(form().btnNewGame->isEnabled());
    EXPECT_FALSE(form().fullScreen().isOn());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(asked.size(), 1u) << "nothing else asked";

    // A grown-up's Ctrl+Shift+Q asks: No keeps the rest, Yes ends the game.
    answers = {mrNo, mrYes};
    QTest::keyClick(KeyTarget(form()), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked.back(), "Exit Tandoro?");
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().restPicture(), rest);
    QTest::keyClick(KeyTarget(form()), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(PlaytimeTest, MinutesRunningOutInAGameMakeItTheLastAndItIsPlayedToItsEnd)
{
    Settings settings = Settings::Defaults();
    settings.TimeLimit = 5;
    Start(settings);
    ModalScript script;
    AnswerTheEndByEnter(script);
    form().GameGridSelectCell(0, 0);
    Tick();
    clock.Advance(5 * 60 * 1000);
    Tick();
    EXPECT_EQ(form().announcer().message(), QStringLiteral("This is the last game."));
    EXPECT_EQ(form().restPicture(), nullptr);
    for (int cell = 1; cell < 9; ++cell) {
        const auto [col, row] = PlaceOf(cell);
        form().GameGridSelectCell(col, row);
        Tick();
    }
    ASSERT_NE(form().restPicture(), nullptr);
    EXPECT_EQ(script.StepsMet(), 2u) << "its new best kept and shown first";
    EXPECT_EQ(state.scores.Entry(9).Score, 9);
}

// A family of three on "Who is playing?" with a switch or a head pointer: Mia plays 2 × 2,
// Ben 4 × 4, Ada the shared 3 × 3.
const std::string Family =
    "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=\"Mia\"\n\"Picture\"=\"7\"\n"
    "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Settings]\n\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n"
    "[HKEY_CURRENT_USER\\Tandoro\\Players\\2]\n\"Name\"=\"Ben\"\n\"Picture\"=\"3\"\n"
    "[HKEY_CURRENT_USER\\Tandoro\\Players\\2\\Settings]\n\"Cols\"=\"3\"\n\"Rows\"=\"3\"\n"
    "[HKEY_CURRENT_USER\\Tandoro\\Players\\3]\n\"Name\"=\"Ada\"\n\"Picture\"=\"5\"\n";

class FamilySwitchTest : public PlaytimeTest {
protected:
    // The family (or the class given as its player keys) and the shared settings given, then
    // the roster as the program opens on it.
    void StartFamily(const std::string& settings, const std::string& playerKeys = Family)
    {
        std::ofstream(File(), std::ios::binary)
            << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n"
            << "\"Cols\"=\"2\"\n\"Rows\"=\"2\"\n"
            << settings << playerKeys;
        form().UseClock(clock);
        QObject::connect(&players, &PlayerChoice::sayAloud,
                         [this](const QString& sentence, bool) { voiced << sentence; });
        QObject::connect(
            &form(), &TGameForm::accessSpoken,
            [this](const Settings&, const std::string& markup) { gameSpoken.push_back(markup); });
        players.Start({}, false);
        ASSERT_TRUE(roster().isVisible());
        // Shown and active, its first picture's name said on the focus, before the clock moves.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&roster()));
        ASSERT_NE(roster().access(), nullptr);
        test::HoldTheClock(*roster().access()->timer());
    }
    TRosterForm& roster() { return players.roster(); }
    const SwitchScan& rosterScan() { return roster().access()->scan(); }
    // The clock moved on and read by every window that scans, shown or not.
    void WaitAll(int ms)
    {
        clock.Advance(ms);
        roster().access()->Tick();
        if (form().access() != nullptr)
            form().access()->Tick();
        QCoreApplication::processEvents();
    }
    // A key to the window's own focus: the other window may hold the application's.
    void Press(QWidget& window, Qt::Key key)
    {
        QWidget* focus = window.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, key);
        QCoreApplication::processEvents();
    }
    // Once the game window has shown: its timer held, as the roster's is.
    void HoldTheGamesClock()
    {
        ASSERT_NE(form().access(), nullptr);
        test::HoldTheClock(*form().access()->timer());
    }

    PlayerChoice players{windows, shellStore};
    QStringList voiced;
    std::vector<std::string> gameSpoken;
};

ScanSpot ControlSpot(int control)
{
    return {ScanSpot::Kind::Control, 0, 0, control};
}

TEST_F(FamilySwitchTest, OneSwitchPicksTheSecondChildOnTheRosterAndTheirBoardThenPlayersLeadsBack)
{
    StartFamily("\"Scanning\"=\"1\"\n\"ScanTime\"=\"500\"\n");
    // The pictures alone: one page, no page buttons.
    EXPECT_EQ(rosterScan().spot(), ControlSpot(0));
    EXPECT_FALSE(roster().access()->marks()->band().isEmpty()) << "the band is on Mia's picture";
    WaitAll(StepMs);
    EXPECT_EQ(rosterScan().spot(), ControlSpot(1));
    EXPECT_EQ(roster().announcer().message(), QStringLiteral("Ben")) << "a reader hears the name";
    EXPECT_EQ(voiced.back(), QStringLiteral("Ben")) << "and the voice says it";
    const QRect ben = roster().btnPlayers[1]->geometry();
    EXPECT_TRUE(roster().access()->marks()->band().contains(ben)) << "round Ben's picture";
    WaitAll(StepMs);
    WaitAll(StepMs);
    EXPECT_EQ(rosterScan().spot(), ControlSpot(0)) << "three pictures, then Mia's again";
    WaitAll(StepMs);

    // A press on the window anywhere (here the title) is the switch: Ben's game, on his board.
    QTest::mouseClick(roster().lblWhoIsPlaying, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(form().isVisible());
    EXPECT_FALSE(roster().isVisible());
    EXPECT_EQ(form().player(), (PlayerId{2, "Ben"}));
    EXPECT_EQ(state.model.LastCell, 15) << "Ben's 4 x 4";
    HoldTheGamesClock();
    EXPECT_EQ(scan().spot(), (ScanSpot{ScanSpot::Kind::Row, 0, 0, 0})) << "his game scans";

    // The Players button is the last control: Find box, five buttons, then Players.
    const auto step = [this] { WaitAll(StepMs); };
    ASSERT_TRUE(StepTo(ControlSpot(6), step));
    EXPECT_EQ(form().announcer().message(), QStringLiteral("Players"));
    Press(form(), Qt::Key_Space);
    ASSERT_TRUE(roster().isVisible());
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(rosterScan().spot(), ControlSpot(0)) << "from the first picture again";

    // Behind the roster the game's highlight neither steps nor speaks.
    const ScanSpot gameSpot = scan().spot();
    const std::size_t spoken = gameSpoken.size();
    WaitAll(StepMs);
    WaitAll(StepMs);
    EXPECT_EQ(scan().spot(), gameSpot);
    EXPECT_EQ(gameSpoken.size(), spoken);
    EXPECT_EQ(rosterScan().spot(), ControlSpot(2));
    EXPECT_EQ(roster().announcer().message(), QStringLiteral("Ada"));
    Press(roster(), Qt::Key_Space);
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().player(), (PlayerId{3, "Ada"}));
    EXPECT_EQ(state.model.LastCell, 8) << "the shared 3 x 3";
}

// A class of ten: the eight pictures of a page, then the page button that can turn.
TEST_F(FamilySwitchTest, OnAPagedRosterTheHighlightGoesOnToThePageButtonsAndAPressTurnsThePage)
{
    std::string tenChildren;
    for (int n = 1; n <= 10; ++n)
        tenChildren += "[HKEY_CURRENT_USER\\Tandoro\\Players\\" + std::to_string(n) + "]\n\"Name\"=\"Child "
            + std::to_string(n) + "\"\n";
    StartFamily("\"Scanning\"=\"1\"\n\"ScanTime\"=\"500\"\n", tenChildren);
    QStringList said;
    for (int i = 0; i < 9; ++i) {
        WaitAll(StepMs);
        said << roster().announcer().message();
    }
    EXPECT_EQ(said.mid(6), (QStringList{"Child 8", "Next page", "Child 1"}))
        << "no Previous page on the first";
    ASSERT_TRUE(StepTo(
        ControlSpot(8), [this] { WaitAll(StepMs); }, &rosterScan()));
    EXPECT_TRUE(roster().access()->marks()->band().contains(roster().btnNextPage->geometry()));
    Press(roster(), Qt::Key_Space);
    EXPECT_EQ(roster().page(), 1);
    EXPECT_EQ(rosterScan().spot(), ControlSpot(0)) << "on the first picture of the page";
    EXPECT_EQ(roster().announcer().message(), QStringLiteral("Child 9"));
    // Child 9, Child 10, Previous page, then round again; the second picture picked.
    WaitAll(StepMs);
    WaitAll(StepMs);
    EXPECT_EQ(roster().announcer().message(), QStringLiteral("Previous page"));
    WaitAll(StepMs);
    WaitAll(StepMs);
    Press(roster(), Qt::Key_Return);
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().player(), (PlayerId{10, "Child 10"}));
}

TEST_F(FamilySwitchTest, TwoSwitchesStepAndPickOnTheRoster)
{
    StartFamily("\"Scanning\"=\"2\"\n");
    WaitAll(60000);
    EXPECT_EQ(rosterScan().spot(), ControlSpot(0)) << "no time steps it";
    Press(roster(), Qt::Key_Space);
    EXPECT_EQ(rosterScan().spot(), ControlSpot(1));
    EXPECT_TRUE(roster().isVisible());
    Press(roster(), Qt::Key_Return);
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().player(), (PlayerId{2, "Ben"}));
    EXPECT_EQ(state.model.LastCell, 15);
}

TEST_F(FamilySwitchTest, APointerRestingOnTheSecondChildsPicturePicksThemAndNotTheHiddenGamesSquares)
{
    StartFamily("\"Dwell\"=\"1\"\n\"DwellTime\"=\"800\"\n");
    QToolButton& ben = *roster().btnPlayers[1];
    QTest::mouseMove(&ben, ben.rect().center());
    WaitAll(DwellMs / 2);
    EXPECT_GT(roster().access()->marks()->ringFilled(), 0.0) << "the ring fills";
    EXPECT_TRUE(roster().isVisible()) << "half the time picks nothing";
    WaitAll(DwellMs / 2);
    ASSERT_TRUE(form().isVisible());
    EXPECT_FALSE(roster().isVisible());
    EXPECT_EQ(form().player(), (PlayerId{2, "Ben"}));
    EXPECT_EQ(state.model.LastCell, 15) << "Ben's 4 x 4";
    HoldTheGamesClock();

    // Resting on Players: the roster again, over the game window, in its place.
    QPushButton& playersButton = *form().btnPlayers;
    QTest::mouseMove(&playersButton, playersButton.rect().center());
    WaitAll(DwellMs);
    ASSERT_TRUE(roster().isVisible());
    EXPECT_FALSE(form().isVisible());
    // Where the roster has no picture the hidden game's squares lie: resting there picks none.
    const std::int32_t tries = state.model.Tries;
    QTest::mouseMove(&roster(), roster().btnPlayers[5]->geometry().center());
    WaitAll(DwellMs * 2);
    EXPECT_TRUE(roster().isVisible());
    EXPECT_EQ(state.model.Tries, tries) << "no square of the game behind was picked";
    QToolButton& ada = *roster().btnPlayers[2];
    QTest::mouseMove(&ada, ada.rect().center());
    WaitAll(DwellMs);
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().player(), (PlayerId{3, "Ada"}));
    EXPECT_EQ(state.model.LastCell, 8);
}

TEST_F(FamilySwitchTest, TheRestingPictureIsNotLeftThroughThePlayersButton)
{
    StartFamily("\"Scanning\"=\"1\"\n\"ScanTime\"=\"500\"\n\"GameLimit\"=\"1\"\n");
    // Mia, the first picture, by one press.
    Press(roster(), Qt::Key_Space);
    ASSERT_TRUE(form().isVisible());
    ASSERT_EQ(form().player(), (PlayerId{1, "Mia"}));
    HoldTheGamesClock();
    // Her new best: the scores shown, no name prompt.
    ModalScript script;
    script.OnModal<TdlgScores>(
        [](TdlgScores& scores) { QTest::keyClick(KeyTarget(scores), Qt::Key_Return); });
    for (int cell = 0; cell < 4; ++cell) {
        form().GameGridSelectCell(cell / 2, cell % 2);
        Tick();
    }
    EXPECT_EQ(script.StepsMet(), 1u);
    TRestPicture* rest = form().restPicture();
    ASSERT_NE(rest, nullptr);
    ASSERT_FALSE(form().btnPlayers->isHidden()) << "the button is there, under the picture";

    // Its place pressed, its click, a screen reader's press, the switch: still resting.
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, form().btnPlayers->geometry().center());
    form().btnPlayers->click();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form().btnPlayers);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The button's signal itself, whatever sent it.
    emit form().btnPlayers->clicked();
    for (int i = 0; i < 12; ++i) {
        WaitAll(StepMs);
        Press(form(), Qt::Key_Space);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(roster().isVisible());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().restPicture(), rest);
    EXPECT_TRUE(rest->isVisible());
}

}  // namespace
}  // namespace tandoro

namespace tandoro {
namespace {

// The real program on an X server, played by the pointer alone as a head pointer moves it: a
// 2 × 2 board whose squares the pointer rests on in turn until every thing is found (each round
// over the board finds at least the thing sought when the round began), the box at the end
// closed by resting on its button, and with a limit of one game, the resting picture, which the
// pointer resting where the buttons were does not leave.
TEST(SwitchPlayTestOnX, APointerRestingOnSquaresPlaysAWholeGameOfTheRealProgramToItsRest)
{
    test::XServer server(QSize(1024, 768), false);
    ASSERT_TRUE(server.ready());
    QTemporaryDir config;
    ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("Tandoro"))));
    {
        // A best of 1 on the board, which no game beats: the end is "All done!" alone.
        std::ofstream(config.filePath(QStringLiteral("Tandoro/Tandoro.reg")).toStdString(), std::ios::binary)
            << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n"
            << "\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n\"Dwell\"=\"1\"\n\"DwellTime\"=\"500\"\n\"GameLimit\"=\"1\"\n"
            << "\n[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Score4\"=\"1\"\n\"Name4\"=\"Zoe\"\n";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), server.display());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=%1").arg(QStringLiteral(TANDORO_LSAN_SUPPRESSIONS)));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TANDORO_PROGRAM), {QStringLiteral("--mute")});
    std::optional<xcb_window_t> window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = server.FindWindow("Tandoro")).has_value(); }, 20000));
    QRect client;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (client = server.Geometry(*window)).width() == 600; }, 20000));
    QTest::qWait(500);
    // The squares' middles, in the window's design: the board's grid at (16, 8), 420 × 409.
    const std::vector<QPoint> squares = {{121, 110}, {331, 110}, {121, 314}, {331, 314}};
    const auto done = [&] { return server.FindWindow("Information").has_value(); };
    bool ended = false;
    for (int round = 0; round < 6 && !ended; ++round) {
        for (const QPoint& square : squares) {
            // Off the board first: the square just picked is picked again only after a move off.
            server.MovePointer(client.topLeft() + QPoint(520, 440));
            QTest::qWait(100);
            server.MovePointer(client.topLeft() + square);
            ended = QTest::qWaitFor(done, 900);
            if (ended)
                break;
        }
    }
    ASSERT_TRUE(ended) << "the game never ended";

    // The box's only button, found by resting on its lower part point by point.
    const std::optional<xcb_window_t> box = server.FindWindow("Information");
    ASSERT_TRUE(box.has_value());
    const QRect boxAt = server.Geometry(*box);
    bool closed = false;
    for (int y = boxAt.height() - 8; y > boxAt.height() / 2 && !closed; y -= 10) {
        for (int x = boxAt.width() - 10; x > 0 && !closed; x -= 30) {
            server.MovePointer(boxAt.topLeft() + QPoint(x, y));
            closed = QTest::qWaitFor([&] { return !server.FindWindow("Information").has_value(); }, 800);
        }
    }
    ASSERT_TRUE(closed) << "the box's button was never pressed";

    // The resting picture's night sky fills the window; resting on where the buttons were, or
    // on the squares, leaves it up.
    const QColor sky(24, 36, 84);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.PixelAt(client.topLeft() + QPoint(4, 4)) == sky; }, 5000));
    for (const QPoint& at : {QPoint(516, 204), QPoint(516, 300), squares[0]}) {
        server.MovePointer(client.topLeft() + at);
        QTest::qWait(900);
    }
    EXPECT_EQ(server.PixelAt(client.topLeft() + QPoint(4, 4)), sky);
    EXPECT_EQ(server.PixelAt(client.topLeft() + QPoint(596, 446)), sky);
    EXPECT_EQ(program.state(), QProcess::Running);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
}

}  // namespace
}  // namespace tandoro
