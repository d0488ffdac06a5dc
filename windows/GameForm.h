// The game window: the board, the Find box, the score box and the buttons, and the play flow.
#pragma once

#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/Clock.h"
#include "rules/ItemWords.h"
#include "rules/PictureSet.h"
#include "rules/PlayLimit.h"
#include "rules/Settings.h"
#include "rules/SoundCues.h"
#include "store/Players.h"
#include "store/SettingsStore.h"
#include "toolkit/CursorTable.h"
#include "view/BoardPictures.h"
#include "view/BoardView.h"
#include "windows/GameDialogs.h"
#include "windows/GamePlay.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QPaintEvent;
class QPushButton;
class QShortcut;
class QShowEvent;
class QTimer;

namespace tandoro {

class Announcer;
class SwitchAccess;
class TRestPicture;
class SetLoader;
struct LoadedSet;
class TDrawGrid;
class FullScreen;
class TGroupBox;

// The program's main window. Its components keep their positions and sizes whatever the
// window's size; the timer ticks every 250 ms from creation to the end, and is stopped only
// while the "Game stopped!" message is open. Ticks go on inside every other modal dialog and
// message box, so TimerTimer can run inside a handler that waits on one.
//
// To assistive technology the board is a table of squares named by SquareWords, so a face-down
// square never tells what it holds; the Find box and the counters are named by what they show,
// and what changes without a key press (a find, a new target, a new game, the end of a game,
// the best going out of reach) is announced.
class TGameForm : public QWidget {
    Q_OBJECT

public:
    // The play is the window's own, dealt by generator; what the store holds comes from the
    // shell (see ShowLoaded and the signals below). The dialogs handed over later must outlive
    // the window. Precondition: generator is set.
    explicit TGameForm(std::unique_ptr<Random> generator, QWidget* parent = nullptr);

    void setDialogs(const GameDialogs& dialogs) { m_dialogs = dialogs; }
    // The child lock, for the run: Setup and Exit are hidden (the other controls keep their
    // places) and so is the scores dialog's Reset, which start-up hands the lock on to; the
    // window system's close (the close box, Alt+F4) ends nothing, F11 does not leave full
    // screen, while the program's own
    // closing (Exit's Yes, Ctrl+Shift+Q's Yes, a termination signal) still does. Set before the
    // window is first shown.
    void SetChildLock(bool on);
    bool childLock() const { return m_childLock; }

    // Who plays: a child of the roster, or none for the shared game. Every operation of the
    // store the window says (Setup OK, a finished game, its reads) is the player's, and a
    // player's new best asks no name. Set before the first showing, or through ChoosePlayer.
    void SetPlayer(std::optional<PlayerId> player) { m_player = std::move(player); }
    const std::optional<PlayerId>& player() const { return m_player; }
    // Another player from now on: the game in play is dropped and the player's settings and
    // table are read (playerLoadWanted), then a new game is dealt on them.
    void ChoosePlayer(std::optional<PlayerId> player);
    // The Players button shows while the roster has two or more players; the child lock
    // keeps it, as changing player is a child's choice.
    void SetPlayersShown(bool shown);

    // Where the first activation reads the screen's width in pixels; by default the width of
    // the screen the window is on.
    void setScreenWidthSource(std::function<int()> source) { m_screenWidth = std::move(source); }

    // The play in the window. The program only reads it; a test or a benchmark may arrange a
    // board in it, then deal it with NewGame.
    const GamePlay& play() const { return m_play; }
    GamePlay& play() { return m_play; }
    // The pictures loaded at creation, kept for the run; the setup dialog draws them too.
    const BoardPictures& pictures() const { return m_pictures; }
    const BoardView& view() const { return m_view; }
    // Where the window's announcements to assistive technology go.
    const Announcer& announcer() const { return *m_announcer; }
    // F11 and the scaled design; the stored choice is taken at the first activation.
    FullScreen& fullScreen() const { return *m_fullScreen; }
    // Full screen from the first activation on, whatever the store holds (--fullscreen).
    void setFullScreenAtStart(bool on) { m_fullScreenAtStart = on; }
    // Whether the computer fixes full screen, so that F11 does nothing; not fixed until said.
    void SetFullScreenFixed(bool fixed);

    // The clock that scanning, dwell and the playtime limit read, which must outlive the
    // window; the system's unless a test gives its own before the first showing.
    void UseClock(const Clock& clock) { m_clock = &clock; }
    const Clock& clock() const { return *m_clock; }
    // Scanning and dwell, from the first showing on (see SwitchAccess.h); null before.
    SwitchAccess* access() const { return m_access; }
    // Playtime's limit, counted from the first showing; null before.
    const PlayLimit* playLimit() const { return m_limit.get(); }
    // The resting picture, once playtime has ended; it stays for the rest of the run.
    TRestPicture* restPicture() const { return m_rest; }

    TDrawGrid* GameGrid = nullptr;
    TGroupBox* grpFind = nullptr;
    QLabel* Target = nullptr;
    QFrame* bvlTarget = nullptr;
    TGroupBox* grpScore = nullptr;
    QLabel* lblFoundCaption = nullptr;
    QLabel* lblFound = nullptr;
    QLabel* lblTriesCaption = nullptr;
    QLabel* lblTries = nullptr;
    QLabel* lblBestScoreCaption = nullptr;
    QLabel* lblBestScore = nullptr;
    QPushButton* btnNewGame = nullptr;
    QPushButton* btnAbout = nullptr;
    QPushButton* btnSetup = nullptr;
    QPushButton* btnScores = nullptr;
    QPushButton* btnExit = nullptr;
    // Below the panel, under Exit: back to "Who is playing?".
    QPushButton* btnPlayers = nullptr;
    // Ctrl+Shift+Q: the question Exit asks, also while the child lock hides Exit.
    QShortcut* ExitShortcut = nullptr;
    QTimer* Timer = nullptr;

    // Deals a new game on the board size in the settings, dropping the game in play: the one
    // place where every new game starts (the first, New game, Setup OK, after a finished or a
    // stopped game).
    void NewGame();
    // The grid's select event: always accepted.
    bool GameGridSelectCell(int col, int row);
    // One tick of the timer: judges the uncovered cell and acts on the outcome.
    void TimerTimer();

    void btnNewGameClick();
    void btnAboutClick();
    void btnSetupClick();
    void btnScoresClick();
    void btnExitClick();
    void btnPlayersClick();

    // What the store made of what the player did (see the signals below), handed back once the
    // operation has ended, after the window has gone on meanwhile; each says in a box what failed.
    // Setup OK: the file's settings after it (the chosen ones when the save failed), and the
    // game dealt on them.
    void ShowSetupSaved(const Settings& settings, const StoreSaveResult& saved);
    void ShowFullScreenSaved(const StoreSaveResult& saved);
    // A finished game's score, and the table after it: then the name prompt for a new best.
    void ShowScoreRecorded(const RecordedScore& score, const BestScoreTable& scores);
    // A stopped game kept in the history (gameStopped).
    void ShowGameKept(const StoreSaveResult& kept);
    // Its name, and the table after it: then the scores dialog and the next game.
    void ShowNameRecorded(const StoreSaveResult& named, const BestScoreTable& scores);
    // A reset confirmed in the scores dialog and saved: the file's table after it.
    void ShowScoresCleared(const BestScoreTable& scores);
    // The answer to firstActivated, given before it returns: the store's first load, which the
    // first game is dealt on and whose boxes show over it.
    void ShowLoaded(const StoreLoad& load);
    // The answer to playerLoadWanted: the store's settings and table for the player chosen, a
    // new game dealt on them.
    void ShowPlayerLoaded(const StoreLoad& load);
    // The answer to scoresViewed: the file's table as it is now.
    void ShowStoredScores(const BestScoreTable& scores);
    // From a game's end until its next game is dealt; meanwhile New game and Setup do nothing.
    bool finishing() const { return m_finishing; }

signals:
    // The Players button: the roster is wanted in the window's place.
    void playersAsked();
    // ChoosePlayer: the player's settings and table are wanted, through ShowPlayerLoaded.
    void playerLoadWanted();
    // A sentence for the game's voice (a player's new best: "That is a new best, Mia!"), said
    // under the settings' Voice; a screen reader hears it from the window instead.
    void sayAloud(const QString& sentence, const tandoro::Settings& settings);
    // What the player did that the store is to keep, each one operation of the store's, with
    // the values it needs; the window goes on at once, and its Show...() hears the outcome.
    // Setup OK, with the settings chosen.
    void setupChosen(const tandoro::Settings& chosen);
    // F11 turned full screen on or off: settings.FullScreen says which.
    void fullScreenChosen(const tandoro::Settings& settings);
    // The last find of a game on the board of settings, in that many tries, judged against the
    // file; scores is the window's table.
    void gameFinished(const tandoro::Settings& settings, std::int32_t tries,
                      const tandoro::BestScoreTable& scores);
    // A game the must-win rule stopped, on the board of settings after that many tries: for the
    // history, which keeps it as stopped.
    void gameStopped(const tandoro::Settings& settings, std::int32_t tries);
    // The name the player gave for a new best (empty without a prompt).
    void nameGiven(const tandoro::RecordedScore& score, const std::string& name,
                   const tandoro::BestScoreTable& scores);
    // Each event in play that has a sound (a new game, a find, the end of a game, a press on the
    // Find box), as it happens, with the settings of the game in play and the thing to find
    // after it (as CueFor takes it).
    void gameEvent(tandoro::SoundEvent event, const tandoro::Settings& settings, std::int32_t target);
    // A pick has uncovered the square that holds the thing sought, which the next tick judges to
    // be find (TargetFound, AllFound or NewBest, as UncoveredFindEvent gives it): the sound of
    // the find may start at the press, the judgement's gameEvent following.
    void findUncovered(tandoro::SoundEvent find, const tandoro::Settings& settings);
    // Words the game says of scanning and of playtime's end, with the settings of the game in
    // play, as SSML content (SoundCues.h, Phrase::Markup); only with the voice on.
    void accessSpoken(const tandoro::Settings& settings, const std::string& markup);
    // Once, when the first frame is on its way to the screen: what start-up puts off until the
    // board is there may begin.
    void firstFramePainted();
    // The picture set now in play, in the player's language, or null for the game's own
    // pictures: its words and recordings are the voice's from now on.
    void pictureSetShown(std::shared_ptr<const tandoro::SetInLanguage> set);
    // Once, at the first showing, before the first game is dealt: the store's first read is
    // wanted at once, through ShowLoaded. Unanswered, the first game plays the settings the
    // window was made with.
    void firstActivated();
    // Once, after the first frame that follows the first activation, or at a closing before
    // it: what opening the store makes on a first run may be written now, since writing it
    // waits for the disk.
    void storeKeyDue();
    // The scores dialog opened by the Scores button has closed, and the player may have cleared
    // the table in the file: the file's table is wanted, through ShowStoredScores; scores is the
    // window's, kept if the file cannot be read.
    void scoresViewed(const tandoro::BestScoreTable& scores);

protected:
    void showEvent(QShowEvent* event) override;
    // The first one after the first activation has the store's key made, as does a closing
    // before it.
    void paintEvent(QPaintEvent* event) override;
    // Refused while the child lock is on when the window system sends it.
    void closeEvent(QCloseEvent* event) override;
    // Enter or Return presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Every component made and placed at its designed position and size, in client pixels: the
    // one place of the window's layout (the board grid's own design is BoardView's).
    void BuildComponents();
    void FormCreate();
    // Once, when the window is first shown, whether or not the platform activates it.
    void FormActivate();
    // storeKeyDue, after the first activation, once.
    void CreateStoreKey();
    // F11 allowed unless the child lock is on or the computer fixes full screen.
    void AllowFullScreenKey();
    // The events of play, each in one place; the tick judges, these show. After any change of
    // the model, the squares whose look changed are repainted and nothing else of the board.
    void ShowBoardChanges();
    // A pick uncovered a square and counted a try, once per pick; the next tick judges it.
    void TryCounted();
    // The target was found: the count and the cleared square. Then NewTarget, or AllFound
    // after the last.
    void TargetFound();
    // A new thing to find, after a find that was not the last.
    void NewTarget();
    // The end of a game, all found: the final count painted, then FinishGame.
    void AllFound();
    // A square that is not the target stays uncovered; at every tick until it is covered again.
    // The outcome says whether the best is still within reach, and stops a must-win game.
    void WrongCellShown(JudgeOutcome outcome);
    // After the last find: the game finished on that board with that many tries said to the
    // store, which judges its score; its dialogs and the next game follow the outcome.
    void FinishGame(const Settings& settings, std::int32_t tries);
    void ShowScoresAfterNewBest();
    // The finished game's last step: its end said, the next game dealt.
    void EndFinishedGame(bool newBest);
    void ShowTarget();
    // The whole design at the scale, its top-left corner at the origin: the controls, the hand
    // cursor, the Find box's picture and the counters.
    void ShowDesignAt(qreal scale, const QPoint& origin);
    void LoadHandCursor(qreal scale);
    void FullScreenToggled(bool on);
    void SetTriesColor(TColor color);
    // Scanning and dwell over the board and the controls, and the playtime limit: made at the
    // first activation.
    void MakeAccess();
    // The words announced and said as the highlight moves, said as the markup unless it is empty.
    void SayAccess(const QString& words, const std::string& markup = {});
    // Playtime is over: the resting picture over everything, no input of the child's but the
    // program's own shortcut, no more games.
    void Rest();
    void Cue(SoundEvent event);
    // The target as the Find box shows it, in words.
    QString TargetWords() const;
    // The settings' picture set, read on a thread once the first frame is painted and after
    // each Setup OK that chose another; the game's own pictures show until it is read.
    void LoadPictureSet();
    void ShowPictureSet(std::shared_ptr<const LoadedSet> set);
    // The set's words, while its pictures show.
    const PictureWordList* SetWords() const;

    // Before the view, which draws its board.
    GamePlay m_play;
    BoardPictures m_pictures;
    BoardView m_view;
    CursorTable m_cursors;
    GameDialogs m_dialogs;
    Announcer* m_announcer = nullptr;
    bool m_firstFramePainted = false;
    FullScreen* m_fullScreen = nullptr;
    bool m_fullScreenAtStart = false;
    bool m_fullScreenFixed = false;
    // The boxes the first load asks for, shown over the first game.
    std::string m_loadWrongTypes;
    std::string m_loadNotice;
    std::function<int()> m_screenWidth;
    bool m_activated = false;
    bool m_childLock = false;
    // Between the first activation's read of the store and the first paint after it.
    bool m_storeKeyPending = false;
    bool m_finishing = false;
    std::optional<PlayerId> m_player;
    SteadyClock m_steadyClock;
    const Clock* m_clock = &m_steadyClock;
    SwitchAccess* m_access = nullptr;
    std::unique_ptr<PlayLimit> m_limit;
    TRestPicture* m_rest = nullptr;
    SetLoader* m_setLoader = nullptr;
};

}  // namespace tandoro
