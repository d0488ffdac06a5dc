// The game window: its layout, and whole games played through the real grid, buttons and ticks.
#include "ModalScript.h"
#include "WindowRig.h"
#include "toolkit/GroupBox.h"
#include "windows/AskName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tandoro::test {
namespace {

// Drives the real game window through clicks, keys and ticks, then checks its widgets, the model,
// the score table, the store file and the message boxes it raised. A typical test stores a board
// with StoreBoard, sets any scripted dialogs, calls Show to load and deal, plays, and reads the
// result back through States and the counters. A click uncovers a cell and counts the try, but a
// find or the end of a game is judged at the next tick, so tests choose what happens between the
// two. Cells are numbered down the columns, and the finds come in cell order, so 0, 1, 2, 3 is a
// perfect 2 by 2 game.
class GameFormTest : public ::testing::Test, public WindowRig {};

TEST_F(GameFormTest, EveryComponentIsWhereTheLayoutPutsIt)
{
    // One expected widget: its geometry, and its caption, or null where there is no text to
    // compare.
    struct Place {
        const QWidget* widget;
        QRect geometry;
        const char* caption;
    };
    // Geometries are relative to the parent widget, so the picture at 56, 16 lies inside the Find
    // box, which itself stands at 448, 8 in the window.
    const std::vector<Place> places = {
        {form.GameGrid, {16, 8, 420, 409}, nullptr},
        {form.grpFind, {448, 8, 137, 73}, "Find:"},
        {form.Target, {56, 16, 57, 49}, nullptr},
        {form.bvlTarget, {56, 16, 57, 49}, nullptr},
        {form.grpScore, {448, 88, 137, 89}, "Score"},
        {form.lblFoundCaption, {44, 17, 40, 16}, "Found:"},
        {form.lblFound, {98, 17, 7, 16}, "0"},
        {form.lblTriesCaption, {52, 45, 32, 16}, "Tries:"},
        {form.lblTries, {98, 45, 7, 16}, "0"},
        {form.lblBestScoreCaption, {17, 65, 67, 16}, "Best score:"},
        {form.lblBestScore, {98, 65, 7, 16}, "0"},
        {form.btnNewGame, {448, 184, 137, 41}, "New game"},
        {form.btnAbout, {448, 232, 137, 41}, "About..."},
        {form.btnColors, {448, 279, 137, 41}, "Setup..."},
        {form.btnScores, {448, 327, 137, 41}, "Scores..."},
        {form.btnExit, {448, 374, 137, 41}, "Exit"},
    };
    for (const Place& place : places) {
        EXPECT_EQ(place.widget->geometry(), place.geometry) << place.widget->metaObject()->className();
        if (place.caption == nullptr)
            continue;
        const QString caption = QString::fromLatin1(place.caption);
        // The caption is read according to the widget's type. Anything that is neither a label nor
        // a button is taken to be a TGroupBox, and its cast is not tested, so a new row with a
        // caption must name one of these three types or pass null.
        if (const auto* label = qobject_cast<const QLabel*>(place.widget)) {
            EXPECT_EQ(label->text(), caption);
        } else if (const auto* button = qobject_cast<const QPushButton*>(place.widget)) {
            EXPECT_EQ(button->text(), caption);
        } else {
            EXPECT_EQ(qobject_cast<const TGroupBox*>(place.widget)->title(), caption);
        }
    }
    EXPECT_EQ(form.size(), QSize(600, 450));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tandoro"));
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.GameGrid->colCount(), 3);
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
    EXPECT_EQ(form.GameGrid->rowHeight(0), 64);
    EXPECT_FALSE(form.GameGrid->defaultDrawing());
    EXPECT_EQ(designedTickInterval, 250);
    EXPECT_TRUE(form.Timer->isActive());

    // The window font, and the counters in bold in their colours.
    EXPECT_EQ(QFontInfo(form.font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_EQ(form.font().pixelSize(), 13);
    EXPECT_EQ(form.btnScores->font(), form.font());
    EXPECT_FALSE(form.lblBestScoreCaption->font().bold());
    // The colours are read through TextColor before any game is dealt, so green here is the
    // starting colour of the tries, the one that turns red when the best score is out of reach.
    for (const auto& [counter, color] :
         {std::pair{form.lblFound, QColor(0, 0, 255)}, std::pair{form.lblTries, Green},
          std::pair{form.lblBestScore, QColor(0, 0, 0)}}) {
        EXPECT_TRUE(counter->font().bold());
        EXPECT_EQ(counter->font().pixelSize(), 13);
        EXPECT_EQ(TextColor(counter), color);
    }
    for (const QLabel* caption : {form.lblBestScoreCaption, form.lblFoundCaption, form.lblTriesCaption})
        EXPECT_TRUE(caption->alignment().testFlag(Qt::AlignRight));

    // Glyphs beside four captions; Scores has none.
    struct Glyph {
        const QPushButton* button;
        QSize size;
    };
    // The icon size is checked as well as the icon's presence, because a button draws its icon at
    // its own iconSize whatever the size of the image. The widget's text is added to a failure to
    // tell which button it was.
    for (const Glyph& glyph : {Glyph{form.btnNewGame, {25, 25}}, Glyph{form.btnAbout, {16, 16}},
                               Glyph{form.btnColors, {32, 32}}, Glyph{form.btnExit, {18, 18}}}) {
        EXPECT_FALSE(glyph.button->icon().isNull()) << glyph.button->text().toStdString();
        EXPECT_EQ(glyph.button->iconSize(), glyph.size) << glyph.button->text().toStdString();
    }
    EXPECT_TRUE(form.btnScores->icon().isNull());

    // The hand over the board and the five buttons, with its fingertip as the hot spot.
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{form.GameGrid, form.grpFind, form.btnNewGame, form.btnAbout,
                                               form.btnColors, form.btnScores, form.btnExit}) {
        EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(widget->cursor().hotSpot(), QPoint(11, 0));
    }
    EXPECT_EQ(form.grpScore->cursor().shape(), Qt::ArrowCursor);

    // Tab order: the board first, the Find box, then New game, About, Setup, Scores, Exit.
    const std::vector<QWidget*> chain = {form.GameGrid,  form.grpFind,   form.btnNewGame, form.btnAbout,
                                         form.btnColors, form.btnScores, form.btnExit};
    // Follows Qt's focus chain to the next widget that takes focus by Tab. The chain also holds
    // labels and other widgets without a tab stop, which are skipped, and it is circular, so the
    // search comes round from the last button to the board.
    const auto nextTabStop = [](QWidget* widget) {
        do
            widget = widget->nextInFocusChain();
        while ((widget->focusPolicy() & Qt::TabFocus) == 0);
        return widget;
    };
    // The modulo closes the ring: after Exit, index 6, the expected stop is (6 + 1) % 7 = 0, the
    // board.
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(nextTabStop(chain[i]), chain[(i + 1) % chain.size()]) << i;

    // A tick before the first showing finds nothing uncovered.
    Tick();
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_TRUE(boxes.empty());
}

// The stored board is deliberately unlike the 3 by 3 grid the window has before it is shown, so a
// pass proves that the store was read and the grid resized, giving 4 × 2 = 8 covered cells.
TEST_F(GameFormTest, TheFirstShowingLoadsTheStoreAndDealsTheFirstGame)
{
    StoreBoard(4, 2, 11);
    Show();
    // The available area keeps the grid's designed 420 by 409, while the grid itself takes the
    // size its cells need, here one pixel narrower, without moving its top left corner.
    EXPECT_EQ(form.view().AvailWidth, 420);
    EXPECT_EQ(form.view().AvailHeight, 409);
    EXPECT_EQ(form.GameGrid->colCount(), 4);
    EXPECT_EQ(form.GameGrid->rowCount(), 2);
    EXPECT_EQ(form.GameGrid->size(), QSize(419, 409));
    EXPECT_EQ(form.GameGrid->pos(), QPoint(16, 8));
    EXPECT_EQ(States(), "........");
    EXPECT_EQ(Text(form.lblBestScore), "11");
    EXPECT_EQ(QFontInfo(form.GameGrid->font()).pixelSize(), 27);
    // A widget has the keyboard focus only while its window is active, which a test run may not
    // grant. The window's own focusWidget tells which child would get it, so either answer is
    // accepted.
    EXPECT_TRUE(form.GameGrid->hasFocus() || form.focusWidget() == form.GameGrid);
    // The Find box shows the first target as the view painted it.
    EXPECT_EQ(form.Target->pixmap().toImage(),
              form.view().TargetPicture().convertToFormat(QImage::Format_RGB32));
    // Showing the window again deals nothing new.
    Click(0);
    form.hide();
    form.show();
    EXPECT_EQ(state.model.Tries, 1);
    EXPECT_TRUE(boxes.empty());
}

// A first run's store: read before the first frame, with nothing written, and its key made
// once that frame is painted, or at a closing before it.
TEST_F(GameFormTest, AFirstRunMakesTheStoresKeyAfterTheFirstFrame)
{
    // Whether the store's file was there as the window's first paint began.
    class AtFirstPaint : public QObject {
    public:
        explicit AtFirstPaint(QString file) : m_file(std::move(file)) {}
        // Empty until the first paint, then fixed: the filter tests it before writing, so later
        // paints, by which time the file may exist, cannot change the answer.
        std::optional<bool> fileThere;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !fileThere)
                fileThere = QFile::exists(m_file);
            // False lets the event go on to the window. Returning true would swallow the paint,
            // and the first frame would not be drawn.
            return false;
        }

    private:
        QString m_file;
    } atFirstPaint(StoreFile());
    form.installEventFilter(&atFirstPaint);

    // The cells are checked before any events are processed, so the deal has to happen within show
    // itself and not wait for the first frame.
    form.show();
    EXPECT_EQ(States(), ".........") << "the first game is dealt";
    // Waits for the file by processing events, since it is made after the paint. The 100 rounds,
    // each limited to 50 ms, keep a file that does not appear from hanging the test; the open
    // further down then fails instead.
    for (int i = 0; i < 100 && !QFile::exists(StoreFile()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // This must stop the test when no paint was seen, because the next line reads the optional's
    // value.
    ASSERT_TRUE(atFirstPaint.fileThere.has_value());
    EXPECT_FALSE(*atFirstPaint.fileThere);
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[HKEY_CURRENT_USER\\Tandoro]"));
}

// No events are processed between show and close, so the window is closed with its first frame
// still pending. The key therefore has to be made on the closing path.
TEST(GameFormStoreTest, AFirstRunClosedBeforeItsFirstFrameStillMakesTheStoresKey)
{
    WindowRig rig;
    rig.form.show();
    rig.form.close();
    EXPECT_TRUE(QFile::exists(rig.StoreFile()));
}

// With a stored best of 4, four tries on four cells only equal the record. That leads to the plain
// message, where a lower count would take the path for a new best instead.
TEST_F(GameFormTest, APerfectGameOnATiedRecordEndsWithAllDone)
{
    StoreBoard(2, 2, 4);
    Show();
    // The colour of a covered cell, taken before play, so that the loop can check that the next
    // cell has not been uncovered along with the found one.
    const QColor covered = ShownColor(1);
    const PaintCounter grid(form.GameGrid);
    // Stops before the last cell, because the tick after that one ends the game and deals again,
    // which would reset the counters and the picture that the loop compares.
    for (int cell = 0; cell < 3; ++cell) {
        Click(cell);
        EXPECT_EQ(Text(form.lblTries), std::to_string(cell + 1));
        // The picture and the paint count are taken after the click and before the tick, so the
        // differences found below come from the tick alone.
        const QImage before = form.Target->pixmap().toImage();
        const int paints = grid.paints;
        Tick();
        EXPECT_EQ(Text(form.lblFound), std::to_string(cell + 1));
        // The found cell shows cleared at once, and the Find box the next target.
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
    // Copies the paint count at the moment the box opens. Read after the tick, it would also
    // include the repaint made when the next deal puts the counter back to 0.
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
TEST_F(GameFormTest, TheSoundHearsOfEachEventInPlayAndOfEachPressOnTheFindBox)
{
    std::vector<SoundEvent> events;
    // The listener is set before the window is shown, because the first showing deals a game and
    // already raises an event.
    form.setOnSoundEvent([&events](SoundEvent event) { events.push_back(event); });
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
    // Four events for four requests: a click on the box, a click on the picture inside it, the
    // space bar and Return. The clicks give the box the focus, which the two keys then use.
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

    // Five tries against a best of 4: the end, with no new best, then the next game.
    events.clear();
    PlayCells({1, 2});
    Click(3);
    Tick();
    EXPECT_EQ(events, (std::vector<SoundEvent>{SoundEvent::TargetFound, SoundEvent::TargetFound,
                                               SoundEvent::AllFound, SoundEvent::GameStarted}));
}

// The end of a game can be reached by a tick in play or by one that arrives while a dialog is
// open. Both passes play a perfect game against a best of 4, a tie, so both end in the same
// message and the board is dealt again for the next pass.
TEST_F(GameFormTest, TheLastSquareShowsClearedUnderTheEndOfGameBox)
{
    StoreBoard(2, 2, 4);
    ScriptedDialog about;
    about.whileOpen = [this] { Tick(); };
    GameDialogs dialogs;
    dialogs.AboutBox = &about;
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
        // Pressing About opens the scripted dialog, whose whileOpen makes the tick that finds the
        // last cell. In the other pass the tick is made directly, and the dialog stays closed.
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

// The order is recorded in one list shared by both dialogs' scripts. The name prompt must still
// see 4 found, so the deal comes after it, and the scores must already hold the new best of 5 when
// they are shown.
TEST_F(GameFormTest, ANewBestAsksTheNameThenShowsTheScoresThenDealsAgain)
{
    StoreBoard(2, 2, 6);
    ScriptedDialog scores;
    std::vector<std::string> steps;
    scores.whileOpen = [&] {
        steps.push_back("scores shown, best " + std::to_string(state.scores.Entry(4).Score));
    };
    TdlgAskName prompt;
    ModalScript script;
    // Runs when the name prompt goes modal. It has to type and press OK from in there, because the
    // tick that opened the prompt does not return until the prompt is closed.
    script.OnModal<TdlgAskName>([&](TdlgAskName& asked) {
        steps.push_back("name asked, found " + Text(form.lblFound));
        QTest::keyClicks(asked.edName, "Ann");
        asked.btnOK->click();
    });
    GameDialogs dialogs;
    dialogs.dlgScores = &scores;
    dialogs.dlgAskName = &prompt;
    form.setDialogs(dialogs);
    Show();
    // A wrong pick of cell 1, then the four finds in order: 5 tries against a stored best of 6, so
    // one fewer than the record.
    PlayCells({1, 0, 1, 2, 3});
    EXPECT_EQ(steps, (std::vector<std::string>{"name asked, found 4", "scores shown, best 5"}));
    EXPECT_EQ(scores.shown, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(state.scores.Entry(4).Score, 5);
    EXPECT_EQ(state.scores.Entry(4).Name, "Ann");
    EXPECT_EQ(States(), "....");
    EXPECT_EQ(Text(form.lblBestScore), "5");
}

// No dialogs are set and no best is stored, so any finished game is a new best. The score has to
// be recorded even though there is nothing to ask for the name with.
TEST_F(GameFormTest, WithoutTheScoreDialogsANewBestIsRecordedWithNoName)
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

TEST_F(GameFormTest, ANewGameDealtWhileTheFinalCountIsPaintedDoesNotChangeTheScoreRecorded)
{
    StoreBoard(2, 2);
    Show();
    PlayCells({1, 0, 1, 2});
    Click(3);
    // Runs inside the events processed before the best-score test.
    QMetaObject::invokeMethod(form.btnNewGame, &QPushButton::click, Qt::QueuedConnection);
    Tick();
    // Four tries before the last click and one for it make 5. A score read from the model after
    // the queued deal would be that of a game that has just begun.
    EXPECT_EQ(state.scores.Entry(4).Score, 5);
    EXPECT_EQ(States(), "....");
}

TEST_F(GameFormTest, TheTriesTurnRedOnceTheBestIsOutOfReachAndPlayGoesOn)
{
    // 2 × 2 with a best of 6: a wrong first pick can still end in 5 tries; after a find, a
    // second wrong pick can at best tie.
    StoreBoard(2, 2, 6);
    Show();
    // One try used and four cells to find make 5 at best, still below 6, so the colour stays
    // green.
    PlayCells({1});
    EXPECT_EQ(TextColor(form.lblTries), Green);
    // Now three tries are used and three cells are left, which makes 6 at best. That equals the
    // record and does not beat it, so the colour turns red.
    PlayCells({0, 2});
    EXPECT_EQ(TextColor(form.lblTries), Red);
    // Ticks again with no new click, to check that judging the same position twice changes neither
    // the colour, the counts nor the cells.
    Tick();
    EXPECT_EQ(TextColor(form.lblTries), Red);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(States(), "x.S.");
    EXPECT_EQ(Text(form.lblTries), "3");
}

TEST_F(GameFormTest, MustWinStopsAHopelessGameAndDealsTheNext)
{
    // The last argument turns on the setting that stops a game which can no longer beat the best.
    // One wrong pick here means at least 1 + 4 = 5 tries against a best of 4.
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
    // The timer is halted while this box is open, unlike under the other boxes, and has to be
    // running again afterwards or the next game would not be judged.
    EXPECT_FALSE(boxes[0].timerRunning);
    EXPECT_TRUE(form.Timer->isActive());
    EXPECT_EQ(States(), "....");
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_EQ(TextColor(form.lblTries), Green);
    // The next game plays.
    PlayCells({0});
    EXPECT_EQ(Text(form.lblFound), "1");
}

TEST_F(GameFormTest, ExitAsksAndOnlyYesClosesWhileTheFrameClosesWithoutAsking)
{
    Show();
    Click(2);
    // The answers are used up in order, one for each box: the first press of Exit gets No and the
    // second gets Yes.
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

    // The count of boxes stays at 2, which shows that closing by the frame asked nothing. The
    // scripted answers are used up by then.
    form.show();
    form.close();
    EXPECT_EQ(boxes.size(), 2U);
    EXPECT_FALSE(form.isVisible());
}

// Each case gets a new rig, so counts and cells do not carry over. No tick is made, so the
// expected cells are the direct result of the input, before any judging.
TEST(GameFormInputTest, EachInputCountsTheTriesOfTheUncoveringsItMakes)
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
             // The sequence a platform sends for a double-click: a full click, then a press marked
             // as a double-click, then its release. Were that second press taken as another click,
             // the cell would be covered again and the states would read as four dots.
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

TEST_F(GameFormTest, KeyboardPlayMarksTheSquareTheNextKeyActsOnAndMousePlayLooksAsBefore)
{
    StoreBoard(3, 3);
    Show();
    // The keyboard mark depends on the focus, which a widget gets only in an active window, so the
    // test stops here if the window does not become active.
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

    // Cell 4 is column 1, row 1 of the 3 by 3 board. Right takes it to column 2, row 1, which is
    // cell 2 × 3 + 1 = 7, the same cell that cellRect is asked for below.
    QTest::keyClick(form.GameGrid, Qt::Key_Right);
    ASSERT_EQ(States(), ".......S.");
    const QImage marked = board();
    const QImage plain = unfocused();
    const QRect cell =
        form.GameGrid->cellRect(2, 1).translated(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    // The mark is two nested lines, each KeyboardMarkWidth wide: black at the cell's edge and
    // white just inside it. Hence the white sample lies one width in from the left, and the area
    // compared afterwards starts two widths in.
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

// A second click covers the cell again without counting a try. The later uncovering does count, so
// the find is made at 2 tries.
TEST_F(GameFormTest, TheTargetCoveredAgainBeforeTheTickIsNotFound)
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

TEST_F(GameFormTest, AGameThatEndsInsideTheOpenScoresDialogRefillsItsGrid)
{
    StoreBoard(2, 2);
    ScriptedDialog scores;
    int refills = 0;
    bool timerRunning = false;
    // Stands in for the timer while the dialog is open: the tick finds the last square, ends the
    // game and must refresh the open dialog, not show it a second time.
    scores.whileOpen = [&] {
        timerRunning = form.Timer->isActive();
        Tick();
    };
    GameDialogs dialogs;
    dialogs.dlgScores = &scores;
    dialogs.FillScoreGrid = [&] {
        // The check inside the callback fixes the order: the new score of 4 has to be in the table
        // before the grid is refilled, or the dialog would show old scores.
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

TEST_F(GameFormTest, TheScoresButtonRereadsTheBestAfterAReset)
{
    StoreBoard(2, 2, 4);
    ScriptedDialog scores;
    scores.whileOpen = [&] { state.scores.ClearBestScores(); };
    GameDialogs dialogs;
    dialogs.dlgScores = &scores;
    form.setDialogs(dialogs);
    Show();
    // One wrong pick against a best of 4 puts the best out of reach, which gives the red that must
    // survive the reset until the next tick.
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

TEST_F(GameFormTest, SetupOkSavesAndDealsAGameOnTheNewSizeFromACellOutsideIt)
{
    StoreBoard(5, 5);
    ScriptedDialog setup;
    // Changes the settings as an accepted setup dialog would. A value of 1 for columns or rows
    // gives a grid of two, while the stored value remains 1, as the checks below show.
    setup.whileOpen = [&] {
        state.settings.Cols = 1;
        state.settings.Rows = 1;
        state.settings.ShowLetters = true;
        state.settings.ShowPictures = false;
    };
    GameDialogs dialogs;
    dialogs.dlgSetup = &setup;
    form.setDialogs(dialogs);
    Show();
    // The current cell in the last column and row, uncovered.
    QTest::mouseClick(form.GameGrid, Qt::LeftButton, {}, CellPoint(4, 4));
    ASSERT_EQ(state.model.Tries, 1);
    QTest::mouseClick(form.btnColors, Qt::LeftButton);
    EXPECT_EQ(setup.shown, 1);
    EXPECT_EQ(form.GameGrid->colCount(), 2);
    EXPECT_EQ(form.GameGrid->rowCount(), 2);
    // The current cell was at column 4, row 4, which no longer exists. It is moved to the last
    // cell of the new grid, column 1, row 1, without uncovering it: the tries are 0 and all four
    // cells are covered.
    EXPECT_EQ(form.GameGrid->col(), 1);
    EXPECT_EQ(form.GameGrid->row(), 1);
    EXPECT_EQ(state.model.Tries, 0);
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_EQ(States(), "....");
    EXPECT_TRUE(boxes.empty());
    // Read into fresh objects through the store, so the values come from what was saved and not
    // from the settings still in memory.
    Settings saved;
    BestScoreTable scores;
    state.store.LoadSettings(saved, scores);
    EXPECT_EQ(saved.Cols, 1);
    EXPECT_TRUE(saved.ShowLetters);
}

TEST_F(GameFormTest, SetupCancelledLeavesTheGameInPlayAndTheStore)
{
    StoreBoard(3, 3);
    ScriptedDialog setup;
    setup.result = QDialog::Rejected;
    GameDialogs dialogs;
    dialogs.dlgSetup = &setup;
    form.setDialogs(dialogs);
    Show();
    Click(4);
    // The file's bytes are kept from before the dialog and compared afterwards, which would catch
    // a save of any setting, not just the one changed here.
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Settings unlike the stored ones, so that a save would change the file.
    state.settings.Cols = 1;
    QTest::mouseClick(form.btnColors, Qt::LeftButton);
    EXPECT_EQ(setup.shown, 1);
    EXPECT_EQ(States(), "....S....");
    EXPECT_EQ(state.model.Tries, 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(GameFormStoreTest, AFailedSaveIsReportedAndTheNewGameStillStarts)
{
    QTemporaryDir dir;
    // A regular file where the store's folder should be: no user can save there.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a regular file as if it were a folder, so creating the store fails on
    // the file system's own rules and does not depend on the user's permissions.
    const QString storeFile = dir.filePath(QStringLiteral("blocker/Tandoro.reg"));
    WindowRig rig(storeFile);
    ScriptedDialog setup;
    setup.whileOpen = [&] { rig.state.settings.Rows = 1; };
    GameDialogs dialogs;
    dialogs.dlgSetup = &setup;
    rig.form.setDialogs(dialogs);
    rig.Show();
    rig.Click(0);
    QTest::mouseClick(rig.form.btnColors, Qt::LeftButton);
    ASSERT_EQ(rig.boxes.size(), 1U);
    EXPECT_EQ(rig.boxes[0].title, "Error");
    EXPECT_NE(rig.boxes[0].text.find(storeFile.toStdString()), std::string::npos) << rig.boxes[0].text;
    EXPECT_EQ(rig.form.GameGrid->rowCount(), 2);
    // Six covered cells are three columns by the two new rows: the changed setting is used for the
    // deal although it could not be saved, and it stays in memory.
    EXPECT_EQ(rig.States(), "......");
    EXPECT_EQ(rig.state.settings.Rows, 1);
}

TEST_F(GameFormTest, TypeErrorsInTheStoreAreShownOnceAndTheGamePlays)
{
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Rows and Cols are given as a number and as bytes where text is expected, while the two Show
    // values are proper text. One file thus tests both the refusal and the reading of valid values
    // beside it.
    file.write("Windows Registry Editor Version 5.00\r\n\r\n"
               "[HKEY_CURRENT_USER\\Tandoro\\Settings]\r\n"
               "\"Rows\"=dword:00000001\r\n"
               "\"Cols\"=hex:01\r\n"
               "\"ShowLetters\"=\"1\"\r\n"
               "\"ShowPictures\"=\"0\"\r\n");
    file.close();
    Show();
    // Gives any pending events a chance to run, so that a report delivered late is counted, and a
    // second one would be too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text,
              "Invalid data type for 'Rows'\nInvalid data type for 'Cols'\nThese values in \""
                  + StoreFile().toStdString() + "\" are not text, so their defaults were used.");
    // The wrong values took their defaults; the right one was read.
    EXPECT_EQ(form.GameGrid->colCount(), 3);
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
    EXPECT_TRUE(state.settings.ShowLetters);
    PlayCells({0});
    EXPECT_EQ(Text(form.lblFound), "1");
}

TEST_F(GameFormTest, AStoreThatCouldNotBeReadIsReportedOnceWithTheCopyKept)
{
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The blank line ahead of the header is enough for the store to refuse the file, although the
    // rest looks like a normal one.
    file.write("\r\nWindows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\r\n");
    file.close();
    Show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Information");
    // The copy is found by a pattern, since the end of its name is not known beforehand. Exactly
    // one is expected, and the message must give its full path as well as the store's.
    const QStringList copies = QDir(dir.path()).entryList({QStringLiteral("Tandoro.reg.corrupt-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_NE(boxes[0].text.find(StoreFile().toStdString()), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(dir.filePath(copies[0]).toStdString()), std::string::npos) << boxes[0].text;
    // The game plays on the defaults.
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
}

TEST(GameFormScreenTest, ScreensUpTo640PixelsWideMaximiseTheWindow)
{
    // The widths 640 and 641 stand on the two sides of the limit. In both cases the board's area
    // and the Exit button keep their designed places, so a maximised window gains empty space and
    // the layout does not stretch.
    for (const auto& [width, maximised] :
         {std::pair{640, true}, std::pair{641, false}, std::pair{320, true}}) {
        WindowRig rig;
        rig.screenWidth = width;
        rig.Show();
        EXPECT_EQ(rig.form.isMaximized(), maximised) << width;
        if (!maximised) {
            EXPECT_EQ(rig.form.size(), QSize(600, 450)) << width;
        }
        EXPECT_EQ(rig.form.GameGrid->pos(), QPoint(16, 8)) << width;
        EXPECT_EQ(rig.form.view().AvailWidth, 420) << width;
        EXPECT_EQ(rig.form.view().AvailHeight, 409) << width;
        EXPECT_EQ(rig.form.btnExit->geometry(), QRect(448, 374, 137, 41)) << width;
    }
}

TEST(GameFormScreenTest, TheWindowIsCentredOnTheScreenWhenFirstShown)
{
    WindowRig rig;
    rig.Show();
    // Off by no more than the frame, which the window system adds once the window is shown.
    const QRect area = rig.form.screen()->availableGeometry();
    // Centres are compared, not corners, so the window's size does not matter. The available area
    // leaves out parts the desktop reserves, such as a task bar.
    const QPoint off = rig.form.geometry().center() - area.center();
    const QSize frame = rig.form.frameGeometry().size() - rig.form.size();
    EXPECT_LE(std::abs(off.x()), frame.width()) << off.x();
    EXPECT_LE(std::abs(off.y()), frame.height()) << off.y();
}

}  // namespace
}  // namespace tandoro::test
