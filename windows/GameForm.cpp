// The game window's components and handlers.
#include "windows/GameForm.h"

#include "rules/AccessWords.h"
#include "rules/ItemWords.h"
#include "rules/SettingsTable.h"
#include "toolkit/Announcer.h"
#include "toolkit/Canvas.h"
#include "toolkit/DesignScale.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/Fit.h"
#include "toolkit/Forms.h"
#include "toolkit/GroupBox.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/PixelArt.h"
#include "toolkit/Resources.h"
#include "toolkit/ShownChildren.h"
#include "windows/AskAgain.h"
#include "windows/AskName.h"
#include "windows/FullScreen.h"
#include "windows/Language.h"
#include "windows/RestPicture.h"
#include "windows/SetLoader.h"
#include "windows/SetNotices.h"
#include "windows/SetupDialog.h"
#include "windows/SwitchAccess.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tandoro {

namespace {

constexpr int ClientWidth = 600;
constexpr int ClientHeight = 450;
// A screen this wide or narrower has the window maximised at its first activation, counted in
// the screen's own pixels: at a scale of 2 a screen 1024 pixels wide, 512 of the window's, keeps
// the window at its size with its top-left corner on the screen.
constexpr int SmallScreenWidth = 640;
constexpr int TickMilliseconds = 250;
// The counters' height; their width follows their text.
constexpr int CounterHeight = 16;
// A caption that grows leftwards for a longer translation stops this far inside its box.
constexpr int CaptionMinLeft = 6;
// The hand, in the cursor table's slot 1.
constexpr int HandCursor = 1;

// Each text is marked here and translated where it is shown, in the game window's context.
const char* const AllDoneText = QT_TRANSLATE_NOOP("tandoro::TGameForm", "All done!");
const char* const GameStoppedText =
    QT_TRANSLATE_NOOP("tandoro::TGameForm", "Game stopped! \r\nSorry, but you cannot beat the best score!");
const char* const ExitText = QT_TRANSLATE_NOOP("tandoro::TGameForm", "Exit Tandoro?");

// For assistive technology only; nothing of this shows.
const char* const BoardName = QT_TRANSLATE_NOOP("tandoro::TGameForm", "Board");
const char* const BoardHelp =
    QT_TRANSLATE_NOOP("tandoro::TGameForm",
                      "The arrow keys, Home, End, Page Up and Page Down move to a "
                      "square and uncover it; Space turns over the square you are on.");
const char* const OutOfReachText =
    QT_TRANSLATE_NOOP("tandoro::TGameForm", "The best score can no longer be beaten.");

QLabel* Caption(QWidget* parent, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

QLabel* Counter(QWidget* parent, const QPoint& at, TColor color)
{
    auto* label = new QLabel(parent);
    label->move(at);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(ArialFont(13, true));
    SetTextColor(*label, ColorOf(color));
    return label;
}

// Qt tells readers of every name or description set, changed or not; the timer would have them
// hear the same words four times a second.
void SetAccessibleName(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

void SetAccessibleDescription(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

// Shows the number and fits the label's width to it; a reader hears it with its caption.
void SetCounter(QLabel& label, const QLabel& caption, std::int32_t value)
{
    const QString text = QString::number(value);
    label.setText(text);
    SetDesignSize(label, QSize(QFontMetrics(DesignFont(label)).horizontalAdvance(text), CounterHeight));
    // At a scale the text can come out a pixel wider than its width scaled.
    if (const int shown = label.fontMetrics().horizontalAdvance(text); label.width() < shown)
        label.resize(shown, label.height());
    SetAccessibleName(label, caption.text() + QLatin1Char(' ') + text);
}

QPushButton* Button(QWidget* parent, const QRect& geometry, const QString& caption, const char* glyph,
                    const QSize& glyphSize)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    if (glyph != nullptr) {
        button->setIcon(LoadGlyph(QString::fromLatin1(glyph)));
        button->setIconSize(glyphSize);
    }
    return button;
}

}  // namespace

TGameForm::TGameForm(std::unique_ptr<Random> generator, QWidget* parent)
    : QWidget(parent), m_play(std::move(generator)), m_view(m_play.model, m_pictures)
{
    // A plain widget reads to assistive technology as a filler, even as a window; the game
    // window reads as the program's frame, as its dialogs do as dialogs, without the buttons
    // the child lock hides.
    ListShownChildrenOnly(*this, QAccessible::Window);
    BuildComponents();
    FormCreate();
    m_fullScreen = new FullScreen(*this, QSize(ClientWidth, ClientHeight),
                                  [this](qreal scale, const QPoint& origin) { ShowDesignAt(scale, origin); });
    connect(m_fullScreen, &FullScreen::toggled, this, &TGameForm::FullScreenToggled);
}

void TGameForm::SetFullScreenFixed(bool fixed)
{
    m_fullScreenFixed = fixed;
    AllowFullScreenKey();
}

void TGameForm::AllowFullScreenKey()
{
    // A parent starts a locked game full screen with --fullscreen or the stored value.
    m_fullScreen->SetKeyAllowed(!m_childLock && !m_fullScreenFixed);
}

void TGameForm::BuildComponents()
{
    setWindowTitle(QStringLiteral("Tandoro"));
    resize(ClientWidth, ClientHeight);
    setFont(ArialFont(13));
    UseGamePalette(*this);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadIcon(QStringLiteral("MAINICON")).image())));

    GameGrid = new TDrawGrid(this);
    m_view.DesignBoardGrid(*GameGrid);
    GameGrid->setOnSelectCell([this](int col, int row) { return GameGridSelectCell(col, row); });
    GameGrid->setOnCellName([this](int col, int row) {
        return QString::fromStdString(SquareWords(m_play.model, col, row, SetWords()));
    });
    GameGrid->setAccessibleName(tr(BoardName));
    GameGrid->setAccessibleDescription(tr(BoardHelp));

    grpFind = new TGroupBox(tr("Find:"), this);
    grpFind->setGeometry(448, 8, 137, 73);
    Target = new TPixelImage(grpFind);
    Target->setGeometry(56, 16, BoardView::TargetWidth, BoardView::TargetHeight);
    // Made after Target, so its frame lies over the picture's edge.
    bvlTarget = new QFrame(grpFind);
    bvlTarget->setGeometry(56, 16, BoardView::TargetWidth, BoardView::TargetHeight);
    bvlTarget->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bvlTarget->setLineWidth(1);
    new AskAgain(*grpFind, *bvlTarget, [this] { Cue(SoundEvent::FindAsked); });

    grpScore = new TGroupBox(tr("Score"), this);
    grpScore->setGeometry(448, 88, 137, 89);
    lblFoundCaption = Caption(grpScore, QRect(44, 17, 40, 16), tr("Found:"));
    lblFound = Counter(grpScore, QPoint(98, 17), clBlue);
    lblTriesCaption = Caption(grpScore, QRect(52, 45, 32, 16), tr("Tries:"));
    lblTries = Counter(grpScore, QPoint(98, 45), clGreen);
    lblBestScoreCaption = Caption(grpScore, QRect(17, 65, 67, 16), tr("Best score:"));
    lblBestScore = Counter(grpScore, QPoint(98, 65), clBlack);
    for (QLabel* caption : {lblFoundCaption, lblTriesCaption, lblBestScoreCaption})
        WidenLeftwards(*caption, CaptionWidth(*caption), CaptionMinLeft);
    SetCounter(*lblFound, *lblFoundCaption, 0);
    SetCounter(*lblTries, *lblTriesCaption, 0);
    SetCounter(*lblBestScore, *lblBestScoreCaption, 0);

    btnNewGame = Button(this, QRect(448, 184, 137, 41), tr("New game"), "GLYPH_NEWGAME", QSize(25, 25));
    btnAbout = Button(this, QRect(448, 232, 137, 41), tr("About..."), "GLYPH_ABOUT", QSize(16, 16));
    btnSetup = Button(this, QRect(448, 279, 137, 41), tr("Setup..."), "GLYPH_SETUP", QSize(32, 32));
    btnScores = Button(this, QRect(448, 327, 137, 41), tr("Scores..."), nullptr, QSize());
    btnExit = Button(this, QRect(448, 374, 137, 41), tr("Exit"), "GLYPH_EXIT", QSize(18, 18));
    // The one free strip of the window: under Exit, beside the board's bottom edge, so that
    // every other control keeps its place. Hidden until a roster of two or more is known.
    btnPlayers = Button(this, QRect(448, 420, 137, 26), tr("Players"), "GLYPH_PLAYERS", QSize(16, 16));
    btnPlayers->hide();
    connect(btnNewGame, &QPushButton::clicked, this, &TGameForm::btnNewGameClick);
    connect(btnAbout, &QPushButton::clicked, this, &TGameForm::btnAboutClick);
    connect(btnSetup, &QPushButton::clicked, this, &TGameForm::btnSetupClick);
    connect(btnScores, &QPushButton::clicked, this, &TGameForm::btnScoresClick);
    connect(btnExit, &QPushButton::clicked, this, &TGameForm::btnExitClick);
    connect(btnPlayers, &QPushButton::clicked, this, &TGameForm::btnPlayersClick);
    ExitShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q), this);
    connect(ExitShortcut, &QShortcut::activated, this, &TGameForm::btnExitClick);

    // The Find box takes the focus to be pressed; the score box holds nothing that does.
    setTabOrder(GameGrid, grpFind);
    setTabOrder(grpFind, btnNewGame);
    setTabOrder(btnNewGame, btnAbout);
    setTabOrder(btnAbout, btnSetup);
    setTabOrder(btnSetup, btnScores);
    setTabOrder(btnScores, btnExit);
    setTabOrder(btnExit, btnPlayers);
    GameGrid->setFocus();

    m_announcer = new Announcer(this);

    Timer = new QTimer(this);
    Timer->setInterval(TickMilliseconds);
    connect(Timer, &QTimer::timeout, this, &TGameForm::TimerTimer);
    Timer->start();
}

void TGameForm::FormCreate()
{
    LoadHandCursor(1.0);
    // The view holds a reference to m_pictures, which keeps its place when assigned.
    m_pictures = LoadBoardPictures();
}

void TGameForm::LoadHandCursor(qreal scale)
{
    // At a scale the hand grows with the design, its fingertip still the point that clicks.
    if (const std::optional<QCursor> hand =
            LoadCursor(QStringLiteral("HANDCURSOR"), devicePixelRatio() * scale))
        m_cursors.set(HandCursor, *hand);
    for (QWidget* widget : std::initializer_list<QWidget*>{GameGrid, grpFind, btnNewGame, btnAbout, btnSetup,
                                                           btnScores, btnExit, btnPlayers})
        widget->setCursor(m_cursors.cursor(HandCursor));
}

void TGameForm::ShowDesignAt(qreal scale, const QPoint& origin)
{
    ShowDesignAtScale(*this, scale, origin);
    LoadHandCursor(scale);
    // Painted anew at the screen's pixels, so its text is sharp and its picture pixel art.
    m_view.SetTargetRatio(scale == 1.0 ? 1.0 : devicePixelRatio() * scale);
    if (m_activated)
        ShowTarget();
    SetCounter(*lblFound, *lblFoundCaption, m_play.model.Found);
    SetCounter(*lblTries, *lblTriesCaption, m_play.model.Tries);
    SetCounter(*lblBestScore, *lblBestScoreCaption, m_play.model.BestForBoard);
}

void TGameForm::FullScreenToggled(bool on)
{
    m_play.settings.FullScreen = on;
    // The one value alone, kept after the new frame; the board in play keeps the settings it
    // was dealt with.
    emit fullScreenChosen(m_play.settings);
}

void TGameForm::ShowFullScreenSaved(const StoreSaveResult& saved)
{
    if (!saved.Ok)
        MessageDlg(QString::fromStdString(saved.Message), mtError, mbOK);
}

void TGameForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    tandoro::CentreOnScreen(*this);
    KeepFrameOnScreenWhilePlaced(*this);
    FormActivate();
}

void TGameForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_firstFramePainted) {
        m_firstFramePainted = true;
        QTimer::singleShot(0, this, [this] {
            emit firstFramePainted();
            LoadPictureSet();
        });
    }
    if (!m_storeKeyPending)
        return;
    // Once the frame this paint belongs to is on its way to the screen.
    QTimer::singleShot(0, this, [this] { CreateStoreKey(); });
}

void TGameForm::SetChildLock(bool on)
{
    m_childLock = on;
    // Hidden, not disabled: out of sight, out of the focus chain and out of what a screen
    // reader lists. Nothing else moves.
    btnSetup->setVisible(!on);
    btnExit->setVisible(!on);
    m_fullScreen->SetLeaveAllowed(!on);
    AllowFullScreenKey();
}

void TGameForm::closeEvent(QCloseEvent* event)
{
    // A close the window system sends is the player's (the close box, Alt+F4, the taskbar's
    // menu); the program's own closing is not spontaneous.
    if ((m_childLock || m_rest != nullptr) && event->spontaneous()) {
        event->ignore();
        return;
    }
    // A run closed before its first frame still leaves the key behind it.
    CreateStoreKey();
    QWidget::closeEvent(event);
}

void TGameForm::CreateStoreKey()
{
    if (!m_storeKeyPending)
        return;
    m_storeKeyPending = false;
    emit storeKeyDue();
}

void TGameForm::FormActivate()
{
    const int screenWidth =
        m_screenWidth ? m_screenWidth() : qRound(screen()->geometry().width() * screen()->devicePixelRatio());
    if (screenWidth <= SmallScreenWidth)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Only read: on a first run the key is made after the first frame, since writing it waits
    // for the disk (see paintEvent).
    emit firstActivated();
    m_storeKeyPending = true;
    // The grid is still at its laid-out 420 × 409: maximising does not resize it, and full
    // screen only shows it larger.
    m_view.SetUpBoard(*GameGrid);
    MakeAccess();
    NewGame();
    // Centred first, so that leaving full screen puts the window where it would have opened.
    if (m_fullScreenAtStart || m_play.settings.FullScreen)
        m_fullScreen->Enter();
    // Values of the wrong type have taken their defaults; the player is told once, over the
    // board of the first game, which plays on after the box. So is a store that could not be
    // read and was reset.
    if (!m_loadWrongTypes.empty()) {
        const QString text = QString::fromStdString(m_loadWrongTypes);
        QTimer::singleShot(0, this, [text] { MessageDlg(text, mtError, mbOK); });
    }
    if (!m_loadNotice.empty()) {
        const QString text = QString::fromStdString(m_loadNotice);
        QTimer::singleShot(0, this, [text] { MessageDlg(text, mtInformation, mbOK); });
    }
}

void TGameForm::ShowLoaded(const StoreLoad& load)
{
    m_play.settings = load.Loaded;
    m_play.scores = load.Scores;
    m_loadWrongTypes = load.WrongTypes;
    m_loadNotice = load.Notice;
}

void TGameForm::NewGame()
{
    if (m_limit != nullptr) {
        m_limit->SetLimits(m_play.settings.GameLimit, m_play.settings.TimeLimit);
        // A game without a try was no game: Setup OK at once, New game pressed again.
        m_limit->GameDealt(m_play.model.Tries > 0);
    }
    if (m_rest != nullptr || (m_limit != nullptr && m_limit->resting())) {
        Rest();
        return;
    }
    BoardModel& model = m_play.model;
    // A set with fewer pictures than the board has squares plays the largest board it fills.
    if (const QImage* first = m_pictures.SetPicture(0); first != nullptr && m_play.settings.ShowPictures) {
        const BoardSides sides =
            FitBoardToPictures(m_play.settings.Cols, m_play.settings.Rows, m_pictures.Set->Images.size());
        m_play.settings.Cols = sides.Cols;
        m_play.settings.Rows = sides.Rows;
    }
    model.NewGame([this] { m_view.LayOutBoard(*GameGrid); });
    ShowBoardChanges();
    SetCounter(*lblBestScore, *lblBestScoreCaption, model.BestForBoard);
    SetCounter(*lblTries, *lblTriesCaption, model.Tries);
    SetTriesColor(clGreen);
    SetCounter(*lblFound, *lblFoundCaption, model.Found);
    ShowTarget();
    const Settings& settings = m_play.settings;
    const QString target = TargetWords();
    //: Said when a game begins: the board's columns and rows
    const QString news = target.isEmpty()
        ? tr("New game, %1 by %2.").arg(settings.Cols + 1).arg(settings.Rows + 1)
        //: Said when a game begins: the board's columns and rows, the thing to find
        : tr("New game, %1 by %2. Find %3.").arg(settings.Cols + 1).arg(settings.Rows + 1).arg(target);
    // From the top of the new board, before the news, which is said over the highlight's words.
    if (m_access != nullptr)
        m_access->Apply(settings);
    const bool last = m_limit != nullptr && m_limit->TellLastGame();
    const QString lastWords = QString::fromStdString(LastGameWords());
    m_announcer->announce(last ? news + QLatin1Char(' ') + lastWords : news);
    Cue(SoundEvent::GameStarted);
    // Said in one with what to find, which would otherwise cut it off.
    if (last)
        emit accessSpoken(settings,
                          EscapeMarkup(lastWords.toStdString()) + " "
                              + FindPhrase(settings, model.TargetItem()).Markup);
}

void TGameForm::MakeAccess()
{
    if (m_access != nullptr)
        return;
    m_limit = std::make_unique<PlayLimit>(*m_clock);
    const auto buttonWords = [](const QPushButton* button) {
        return [button] { return button->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")); };
    };
    std::vector<SwitchAccess::Control> controls;
    // The Find box says what to find, as a press on it does.
    controls.push_back({grpFind, [this] { Cue(SoundEvent::FindAsked); },
                        [this] {
                            const Phrase find = FindPhrase(m_play.settings, m_play.model.TargetItem());
                            return find.Text.empty() ? grpFind->title() : QString::fromStdString(find.Text);
                        },
                        [this] { return FindPhrase(m_play.settings, m_play.model.TargetItem()).Markup; }});
    // Players last, as it stands; scanned while it shows, with a roster of two or more.
    for (QPushButton* button : {btnNewGame, btnAbout, btnSetup, btnScores, btnExit, btnPlayers})
        controls.push_back({button, [button] { button->click(); }, buttonWords(button), {}});
    SwitchAccess::Board board;
    board.Grid = GameGrid;
    board.Pickable = [this](int col, int row) {
        const BoardModel& model = m_play.model;
        const std::int32_t cell = model.CellIndex(col, row);
        return cell >= 0 && cell <= model.LastCell
            && model.CellState[static_cast<std::size_t>(cell)] != CellStatus::Cleared;
    };
    board.Pick = [this](int col, int row) {
        if (!m_finishing && m_rest == nullptr)
            GameGridSelectCell(col, row);
    };
    m_access = new SwitchAccess(*this, std::move(board), std::move(controls), *m_clock);
    connect(m_access, &SwitchAccess::spotReached, this, &TGameForm::SayAccess);
}

void TGameForm::SayAccess(const QString& words, const std::string& markup)
{
    m_announcer->announce(words);
    emit accessSpoken(m_play.settings, markup.empty() ? EscapeMarkup(words.toStdString()) : markup);
}

void TGameForm::Rest()
{
    if (m_rest != nullptr)
        return;
    if (m_access != nullptr)
        m_access->Stop();
    // Out of reach of the pointer, the keys and a screen reader's actions alike.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_announcer)
            child->setEnabled(false);
    }
    m_fullScreen->SetKeyAllowed(false);
    m_fullScreen->SetLeaveAllowed(false);
    const QString words = QString::fromStdString(RestWords());
    m_rest = new TRestPicture(*this, words);
    m_announcer->announce(words);
    emit accessSpoken(m_play.settings, EscapeMarkup(words.toStdString()));
}

void TGameForm::ShowBoardChanges()
{
    m_view.InvalidateChangedCells(*GameGrid);
    GameGrid->updateAccessibleNames();
}

bool TGameForm::GameGridSelectCell(int col, int row)
{
    const bool inPlace = col == GameGrid->col() && row == GameGrid->row();
    if (m_play.model.PickCell(col, row))
        TryCounted();
    ShowBoardChanges();
    // A pick that moves the focus is read out where the focus lands; one that turns over the
    // square the focus is on moves nothing a reader follows, and readers take no notice of a
    // table cell's new name.
    if (inPlace && GameGrid->hasFocus())
        m_announcer->announce(QString::fromStdString(SquareWords(m_play.model, col, row, SetWords())));
    return true;
}

void TGameForm::TryCounted()
{
    const BoardModel& model = m_play.model;
    SetCounter(*lblTries, *lblTriesCaption, model.Tries);
    if (std::int32_t shown = 0; model.FindShownCell(shown) && shown == model.TargetCell)
        emit findUncovered(UncoveredFindEvent(model.Found, model.LastCell, model.Tries, model.BestForBoard),
                           m_play.settings);
}

void TGameForm::TimerTimer()
{
    // The minutes have run out during this game, which is played to its end.
    if (m_limit != nullptr && m_rest == nullptr && m_limit->TellLastGame())
        SayAccess(QString::fromStdString(LastGameWords()));
    switch (const JudgeOutcome outcome = m_play.model.JudgeShownCell()) {
    case JudgeOutcome::NothingShown: break;
    case JudgeOutcome::TargetFound:
        TargetFound();
        NewTarget();
        break;
    case JudgeOutcome::AllFound:
        TargetFound();
        AllFound();
        break;
    case JudgeOutcome::WrongCell:
    case JudgeOutcome::BestOutOfReach:
    case JudgeOutcome::GameStopped: WrongCellShown(outcome); break;
    }
}

void TGameForm::TargetFound()
{
    SetCounter(*lblFound, *lblFoundCaption, m_play.model.Found);
    // A dialog's loop may already have painted the square face up.
    ShowBoardChanges();
}

void TGameForm::NewTarget()
{
    ShowTarget();
    Cue(SoundEvent::TargetFound);
    const QString target = TargetWords();
    m_announcer->announce(target.isEmpty() ? tr("Found it!") : tr("Found it! Now find %1.").arg(target));
}

void TGameForm::AllFound()
{
    const BoardModel& model = m_play.model;
    Cue(LastFindEvent(model.Tries, model.BestForBoard));
    m_announcer->announce(tr("All found in %n tries.", nullptr, model.Tries));
    // What is processed next could deal a new game before the best-score test, which is
    // therefore given the finished game's board and tries as they are now.
    const Settings finished = m_play.settings;
    const std::int32_t tries = model.Tries;
    // Paints the final count and the cleared square before any box opens; input waits for
    // the box.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FinishGame(finished, tries);
}

void TGameForm::WrongCellShown(JudgeOutcome outcome)
{
    switch (outcome) {
    case JudgeOutcome::BestOutOfReach:
        // Said once, as the counter turns red; it stays red for the rest of the game.
        if (lblTries->accessibleDescription().isEmpty())
            m_announcer->announce(tr(OutOfReachText));
        SetTriesColor(clRed);
        break;
    case JudgeOutcome::GameStopped:
        SetTriesColor(clRed);
        // Kept in the history as stopped, with the tries it had come to.
        emit gameStopped(m_play.settings, m_play.model.Tries);
        // The shown cell would be judged again at every tick inside the box.
        Timer->stop();
        Cue(SoundEvent::GameStopped);
        MessageDlg(tr(GameStoppedText), mtError, mbOK);
        NewGame();
        Timer->start();
        break;
    default: SetTriesColor(clGreen); break;
    }
}

void TGameForm::FinishGame(const Settings& settings, std::int32_t tries)
{
    // Judged against the file, so another game's better score counts. The score is saved
    // before the name is asked, the name after, on that very entry only; the prompt is asked
    // for only when there is a new best, so a game that ends without one never makes it. The
    // board stays as it is, painted and answering, while the store waits for its lock.
    m_finishing = true;
    emit gameFinished(settings, tries, m_play.scores);
}

void TGameForm::ShowScoreRecorded(const RecordedScore& score, const BestScoreTable& scores)
{
    m_play.scores = scores;
    // Said at once: the score's save may have waited for another program's lock.
    if (!score.Saved.Ok)
        MessageDlg(QString::fromStdString(score.Saved.Message), mtError, mbOK);
    if (!score.NewBest) {
        EndFinishedGame(false);
        return;
    }
    if (m_player) {
        // No name to type: the child's own, said aloud.
        //: Said and shown when a player has a new best score: the player's name
        const QString praise = tr("That is a new best, %1!").arg(QString::fromStdString(m_player->Name));
        m_announcer->announce(praise);
        emit sayAloud(praise, m_play.settings);
        if (score.SharedBest) {
            ShowScoresAfterNewBest();
        } else {
            MessageDlg(praise, mtInformation, mbOK);
        }
        m_finishing = false;
        NewGame();
        return;
    }
    TdlgAskName* const askName = DialogOf(m_dialogs.dlgAskName);
    const std::string name = askName != nullptr ? askName->AskPlayerName() : std::string();
    emit nameGiven(score, name, m_play.scores);
}

void TGameForm::ShowGameKept(const StoreSaveResult& kept)
{
    if (!kept.Ok)
        MessageDlg(QString::fromStdString(kept.Message), mtError, mbOK);
}

void TGameForm::ShowNameRecorded(const StoreSaveResult& named, const BestScoreTable& scores)
{
    m_play.scores = scores;
    if (!named.Ok)
        MessageDlg(QString::fromStdString(named.Message), mtError, mbOK);
    EndFinishedGame(true);
}

void TGameForm::EndFinishedGame(bool newBest)
{
    if (newBest)
        ShowScoresAfterNewBest();
    else
        MessageDlg(tr(AllDoneText), mtInformation, mbOK);
    m_finishing = false;
    NewGame();
}

void TGameForm::ShowScoresAfterNewBest()
{
    QDialog* scores = DialogOf(m_dialogs.dlgScores);
    if (scores == nullptr)
        return;
    // The game can end by a tick inside the scores dialog that the Scores button opened.
    if (scores->isVisible()) {
        if (m_dialogs.FillScoreGrid)
            m_dialogs.FillScoreGrid(m_play.scores);
        return;
    }
    scores->exec();
}

void TGameForm::ShowTarget()
{
    m_view.PaintTarget(m_play.model.TargetItem());
    Target->setPixmap(QPixmap::fromImage(m_view.TargetPicture()));
    SetAccessibleName(*Target, grpFind->title() + QLatin1Char(' ') + TargetWords());
}

QString TGameForm::TargetWords() const
{
    const std::int32_t item = m_play.model.TargetItem();
    if (item < 0 || item >= ItemCount)
        return QString();
    return QString::fromStdString(ItemWords(m_play.settings, item, SetWords()));
}

const PictureWordList* TGameForm::SetWords() const
{
    return m_play.settings.ShowPictures ? m_pictures.SetWords() : nullptr;
}

void TGameForm::LoadPictureSet()
{
    const std::string& name = m_play.settings.PictureSet;
    if (m_pictures.Set != nullptr && m_pictures.Set->Name == name)
        return;
    // The set that was in play goes at once: the next game shows the game's own pictures
    // until the new set is read.
    if (m_pictures.Set != nullptr) {
        m_pictures.Set.reset();
        emit pictureSetShown(nullptr);
    }
    if (name.empty())
        return;
    if (m_setLoader == nullptr)
        m_setLoader = new SetLoader(
            [this](std::shared_ptr<const LoadedSet> set) { ShowPictureSet(std::move(set)); }, this);
    m_setLoader->Load(name, LoadedLanguage().toStdString(), ItemCount);
}

void TGameForm::ShowPictureSet(std::shared_ptr<const LoadedSet> set)
{
    // A set chosen since this one was asked for is read next.
    if (set->Name != m_play.settings.PictureSet)
        return;
    m_pictures.Set = set;
    emit pictureSetShown(set->Unusable ? nullptr : std::shared_ptr<const SetInLanguage>(set, &set->Shown));
    // Every picture on the board and in the Find box is another now: a game not yet begun is
    // dealt again on the set, a game in play repainted.
    if (m_activated && !m_finishing) {
        if (m_play.model.Tries == 0) {
            NewGame();
        } else {
            GameGrid->update();
            GameGrid->updateAccessibleNames();
            ShowTarget();
        }
    }
    if (!set->Notices.empty())
        MessageDlg(NoticesText(set->Notices), mtInformation, mbOK);
}

void TGameForm::Cue(SoundEvent event)
{
    emit gameEvent(event, m_play.settings, m_play.model.TargetItem());
}

void TGameForm::SetTriesColor(TColor color)
{
    SetTextColor(*lblTries, ColorOf(color));
    // What the red tells the eye.
    SetAccessibleDescription(*lblTries, color == clRed ? tr(OutOfReachText) : QString());
}

void TGameForm::keyPressEvent(QKeyEvent* event)
{
    // A button leaves Enter to its window unless it is a dialog's; here it presses the button.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && button != nullptr && !event->isAutoRepeat()) {
        event->accept();
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TGameForm::btnNewGameClick()
{
    // The finished game deals the next one itself once its score and name are kept.
    if (m_finishing)
        return;
    NewGame();
}

void TGameForm::btnAboutClick()
{
    if (QDialog* about = DialogOf(m_dialogs.AboutBox))
        about->exec();
}

void TGameForm::btnSetupClick()
{
    if (m_finishing)
        return;
    TdlgSetup* setup = DialogOf(m_dialogs.dlgSetup);
    if (setup == nullptr)
        return;
    if (const std::optional<Settings> chosen = setup->Edit(m_play.settings))
        emit setupChosen(*chosen);
}

void TGameForm::ShowSetupSaved(const Settings& settings, const StoreSaveResult& saved)
{
    m_play.settings = settings;
    if (m_firstFramePainted)
        LoadPictureSet();
    if (!saved.Ok)
        MessageDlg(QString::fromStdString(saved.Message), mtError, mbOK);
    NewGame();
}

void TGameForm::btnScoresClick()
{
    if (QDialog* scores = DialogOf(m_dialogs.dlgScores))
        scores->exec();
    // The player may have cleared the table, in the file.
    emit scoresViewed(m_play.scores);
}

void TGameForm::ShowScoresCleared(const BestScoreTable& scores)
{
    // A reset clears the shared table; a child's own stays, read again when the dialog closes.
    if (m_player)
        return;
    ShowStoredScores(scores);
}

void TGameForm::ShowStoredScores(const BestScoreTable& scores)
{
    m_play.scores = scores;
    m_play.model.RefreshBestForBoard();
    SetCounter(*lblBestScore, *lblBestScoreCaption, m_play.model.BestForBoard);
}

void TGameForm::ChoosePlayer(std::optional<PlayerId> player)
{
    m_player = std::move(player);
    // Before the first showing, its first read is the player's.
    if (m_activated)
        emit playerLoadWanted();
}

void TGameForm::ShowPlayerLoaded(const StoreLoad& load)
{
    // Full screen is the window's, whoever plays.
    const bool fullScreen = m_play.settings.FullScreen;
    m_play.settings = load.Loaded;
    m_play.settings.FullScreen = fullScreen;
    m_play.scores = load.Scores;
    NewGame();
}

void TGameForm::SetPlayersShown(bool shown)
{
    if (shown == !btnPlayers->isHidden())
        return;
    btnPlayers->setVisible(shown);
    // The highlight must not step onto a button gone, nor miss one come.
    if (m_access != nullptr)
        m_access->Restart();
}

void TGameForm::btnPlayersClick()
{
    // The resting picture is left by a grown-up only, never by changing player.
    if (m_finishing || m_rest != nullptr)
        return;
    emit playersAsked();
}

void TGameForm::btnExitClick()
{
    if (MessageDlg(tr(ExitText), mtConfirmation, mbYes | mbNo) == mrYes)
        close();
}

}  // namespace tandoro
