// The roster window's buttons, pages and keys.
#include "windows/RosterForm.h"

#include "toolkit/Announcer.h"
#include "toolkit/DesignScale.h"
#include "toolkit/Forms.h"
#include "toolkit/Resources.h"
#include "view/BoardPictures.h"
#include "windows/FullScreen.h"
#include "windows/SwitchAccess.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace tandoro {
namespace {

// The game window's design, whose place the roster takes.
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 450;
// A player's button and the picture on it, in design pixels: the game's 32-pixel pictures
// three times over, pixel for pixel, large enough for a small finger.
constexpr int ButtonWidth = 136;
// Two rows end at 48 + 168 + 8 + 168 = 392, clear of the page buttons at 408.
constexpr int ButtonHeight = 168;
constexpr int ButtonGap = 8;
constexpr int PictureSide = 96;
constexpr int FirstButtonLeft = 12;
constexpr int FirstButtonTop = 48;

// Only marked for translation here; tr looks it up at each use, for the label and for the spoken
// question.
const char* const WhoIsPlayingText = QT_TRANSLATE_NOOP("tandoro::TRosterForm", "Who is playing?");

}  // namespace

// The components come first because ShowDesignAt, which FullScreen is given to call, works on the
// buttons. Until FullScreen is made, m_fullScreen is null and ShowPage takes the scale as 1.
TRosterForm::TRosterForm(const BoardPictures& pictures, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_pictures(pictures), m_clock(clock)
{
    BuildComponents();
    m_fullScreen = new FullScreen(*this, QSize(ClientWidth, ClientHeight),
                                  [this](qreal scale, const QPoint& origin) { ShowDesignAt(scale, origin); });
}

void TRosterForm::BuildComponents()
{
    setWindowTitle(QStringLiteral("Tandoro"));
    resize(ClientWidth, ClientHeight);
    setFont(ArialFont(13));
    UseGamePalette(*this);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadIcon(QStringLiteral("MAINICON")).image())));

    lblWhoIsPlaying = new QLabel(tr(WhoIsPlayingText), this);
    lblWhoIsPlaying->setGeometry(12, 8, 576, 32);
    lblWhoIsPlaying->setAlignment(Qt::AlignCenter);
    lblWhoIsPlaying->setFont(ArialFont(27, true));

    // These eight buttons serve every page: ShowPage gives them new names and pictures, or hides
    // them. Place 6 is column 2, row 1, so it sits at x = 12 + 2 * 144 = 300 and y = 48 + 176 =
    // 224.
    for (int place = 0; place < PlayersPerPage; ++place) {
        auto* button = new QToolButton(this);
        const int col = place % Columns;
        const int row = place / Columns;
        button->setGeometry(FirstButtonLeft + col * (ButtonWidth + ButtonGap),
                            FirstButtonTop + row * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(PictureSide, PictureSide));
        button->setFont(ArialFont(19, true));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        // The form sees the button's focus and key events first, in eventFilter.
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, place] {
            // The player is worked out at the click, from the page shown then: place 3 on page 1
            // is player 11. A page of -1 wraps to a huge index, which the bounds check turns away.
            const std::size_t index = static_cast<std::size_t>(m_page * PlayersPerPage + place);
            if (index < m_roster.Players.size())
                emit playerChosen(m_roster.Players[index].Id());
        });
        // A finger on the picture says whose it is, before the game starts.
        connect(button, &QToolButton::pressed, this, [this, button] { Say(button->text()); });
        btnPlayers[static_cast<std::size_t>(place)] = button;
    }
    btnPreviousPage = new QPushButton(tr("Previous page"), this);
    btnPreviousPage->setGeometry(12, 408, 137, 34);
    btnNextPage = new QPushButton(tr("Next page"), this);
    btnNextPage->setGeometry(451, 408, 137, 34);
    lblPage = new QLabel(this);
    lblPage->setGeometry(157, 408, 286, 34);
    lblPage->setAlignment(Qt::AlignCenter);
    connect(btnPreviousPage, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(btnNextPage, &QPushButton::clicked, this, [this] { ShowPage(m_page + 1); });
    // Each call puts the second widget right after the first, so the chain is built from front to
    // back.
    for (int place = 1; place < PlayersPerPage; ++place)
        setTabOrder(btnPlayers[static_cast<std::size_t>(place - 1)],
                    btnPlayers[static_cast<std::size_t>(place)]);
    setTabOrder(btnPlayers.back(), btnPreviousPage);
    setTabOrder(btnPreviousPage, btnNextPage);

    m_announcer = new Announcer(this);
}

void TRosterForm::ApplyAccess(const Settings& settings)
{
    // While both aids are off nothing is made. Once made, the object stays, and later settings,
    // those that turn it off included, go through Apply.
    if (m_access == nullptr) {
        if (ScanModeOf(settings.Scanning) == ScanMode::Off && !settings.Dwell)
            return;
        // The pictures in their places, then the page buttons; ShownControls leaves out the
        // places a page leaves empty and a page button that cannot turn further.
        std::vector<SwitchAccess::Control> controls;
        // The text is read when asked for, not copied, so the words follow the names as pages
        // turn.
        for (QToolButton* button : btnPlayers)
            controls.push_back(
                {button, [button] { button->click(); }, [button] { return button->text(); }, {}});
        for (QPushButton* button : {btnPreviousPage, btnNextPage})
            controls.push_back(
                {button, [button] { button->click(); }, [button] { return button->text(); }, {}});
        m_access = new SwitchAccess(*this, {}, std::move(controls), m_clock);
        // Connected before Apply, so that a spot reached during that call is spoken too.
        connect(m_access, &SwitchAccess::spotReached, this, [this](const QString& words) { Say(words); });
    }
    m_access->Apply(settings);
}

// Rounds up: 8 players give 15 / 8 = 1 page, 9 give 16 / 8 = 2. An empty roster still counts as
// one page, which keeps the range that ShowPage clamps to valid.
int TRosterForm::pageCount() const
{
    const int count = static_cast<int>(m_roster.Players.size());
    return std::max(1, (count + PlayersPerPage - 1) / PlayersPerPage);
}

void TRosterForm::SetRoster(const PlayerRoster& roster, const PlayerId* chosen)
{
    m_roster = roster;
    // No page has this number, so ShowPage cannot take its early return and fills the buttons from
    // the new roster even if the page stays the same.
    m_page = -1;
    // Searched in the form's own copy, since the index below is the distance from the start of
    // that copy's array.
    const Player* player = chosen != nullptr ? m_roster.Find(*chosen) : nullptr;
    if (player != nullptr)
        FocusPlayer(static_cast<int>(player - m_roster.Players.data()));
    else
        ShowPage(0);
}

// Fills the buttons for one page. Asking for the page already shown does nothing, so a caller that
// needs a refill sets m_page to -1 first.
void TRosterForm::ShowPage(int page)
{
    page = std::clamp(page, 0, pageCount() - 1);
    if (page == m_page)
        return;
    m_page = page;
    const qreal scale = m_fullScreen != nullptr ? m_fullScreen->scale() : 1.0;
    for (int place = 0; place < PlayersPerPage; ++place) {
        QToolButton* button = btnPlayers[static_cast<std::size_t>(place)];
        const std::size_t index = static_cast<std::size_t>(page * PlayersPerPage + place);
        if (index >= m_roster.Players.size()) {
            button->hide();
            continue;
        }
        const Player& player = m_roster.Players[index];
        const QString name = QString::fromStdString(player.Name);
        button->setText(name);
        button->setAccessibleName(name);
        // Scaled to the pixels the icon covers on the screen, without smoothing: at scale 1.5 and
        // a device pixel ratio of 2 the side is 96 * 1.5 * 2 = 288.
        const QImage& picture = m_pictures.Pictures[static_cast<std::size_t>(player.Picture)].image();
        button->setIcon(QPixmap::fromImage(picture.scaled(qRound(PictureSide * scale * devicePixelRatio()),
                                                          qRound(PictureSide * scale * devicePixelRatio()),
                                                          Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        button->show();
    }
    const bool paged = pageCount() > 1;
    btnPreviousPage->setVisible(paged);
    btnNextPage->setVisible(paged);
    lblPage->setVisible(paged);
    btnPreviousPage->setEnabled(m_page > 0);
    btnNextPage->setEnabled(m_page + 1 < pageCount());
    //: The roster's page shown, of how many
    lblPage->setText(tr("Page %1 of %2").arg(m_page + 1).arg(pageCount()));
    // Other pictures, and perhaps another page button: the highlight from the first of them.
    if (m_access != nullptr)
        m_access->Restart();
}

// Out-of-range indexes are clamped, so callers can step past either end: from player 0, -1 stays
// at 0. An empty roster leaves page and focus alone.
void TRosterForm::FocusPlayer(int index)
{
    const int count = static_cast<int>(m_roster.Players.size());
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    // The page turns first, because the button wanted may be hidden until then. Player 8 is place
    // 0 of page 1.
    ShowPage(index / PlayersPerPage);
    btnPlayers[static_cast<std::size_t>(index % PlayersPerPage)]->setFocus(Qt::TabFocusReason);
}

int TRosterForm::PlaceOf(const QObject* button) const
{
    const auto found = std::ranges::find(btnPlayers, button);
    return found == btnPlayers.end() ? -1 : static_cast<int>(found - btnPlayers.begin());
}

void TRosterForm::ShowInPlaceOf(const QWidget& window, bool fullScreen)
{
    if (fullScreen) {
        show();
        m_fullScreen->Enter();
    } else {
        // Full screen is left before the geometry is set, so the size and place copied from the
        // other window are applied last.
        m_fullScreen->Leave();
        setGeometry(window.geometry());
        show();
    }
    raise();
    activateWindow();
    Say(tr(WhoIsPlayingText));
}

void TRosterForm::SetChildLock(bool on)
{
    // Read by closeEvent; the two calls below put the same lock on full screen.
    m_childLock = on;
    m_fullScreen->SetLeaveAllowed(!on);
    m_fullScreen->SetKeyAllowed(!on);
}

void TRosterForm::ShowDesignAt(qreal scale, const QPoint& origin)
{
    ShowDesignAtScale(*this, scale, origin);
    for (QToolButton* button : btnPlayers)
        button->setIconSize(QSize(qRound(PictureSide * scale), qRound(PictureSide * scale)));
    // The icons were made for the old scale. Forgetting the page makes ShowPage build them again,
    // which also restarts the scanning highlight.
    const int page = m_page;
    m_page = -1;
    ShowPage(page);
}

// Each sentence goes two ways, to the announcer for assistive technology and out as a signal for
// the voice.
void TRosterForm::Say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    m_announcer->announce(sentence);
    emit sayAloud(sentence);
}

void TRosterForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_page < 0)
        ShowPage(0);
    // The first player's button, or the one chosen last, has the focus.
    if (QWidget* focused = focusWidget(); focused == nullptr || PlaceOf(focused) < 0 || !focused->isVisible())
        FocusPlayer(m_page * PlayersPerPage);
}

void TRosterForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // The zero timer waits for the event loop, so the signal goes out after this paint has
    // returned; m_painted keeps it to one.
    QTimer::singleShot(0, this, [this] { emit firstFramePainted(); });
}

void TRosterForm::closeEvent(QCloseEvent* event)
{
    // Only a close from the window system is spontaneous; the program's own close() still works
    // under the lock.
    if (m_childLock && event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool TRosterForm::eventFilter(QObject* watched, QEvent* event)
{
    const int place = PlaceOf(watched);
    // Not consumed, so the button still handles the focus itself.
    if (place >= 0 && event->type() == QEvent::FocusIn)
        Say(btnPlayers[static_cast<std::size_t>(place)]->text());
    // Left and right count through the whole roster and so cross pages; up and down stay on the
    // page. Arrows return true even when nothing moves, which keeps the button from moving the
    // focus its own way.
    if (place >= 0 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int index = m_page * PlayersPerPage + place;
        switch (key->key()) {
        case Qt::Key_Left: FocusPlayer(index - 1); return true;
        case Qt::Key_Right: FocusPlayer(index + 1); return true;
        case Qt::Key_Up:
            if (place >= Columns)
                FocusPlayer(index - Columns);
            return true;
        case Qt::Key_Down:
            // With 6 players, down from place 1 reaches 5, but from place 2 it would reach 6,
            // which does not exist, so the focus stays.
            if (index + Columns < static_cast<int>(m_roster.Players.size())
                && place + Columns < PlayersPerPage)
                FocusPlayer(index + Columns);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key chooses once; its repeats are swallowed.
            if (!key->isAutoRepeat())
                btnPlayers[static_cast<std::size_t>(place)]->click();
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys the focused child leaves unhandled. FocusPlayer's clamp covers the ends: with 10
// players, Page Down on page 1 asks for 16 and lands on 9, the last; Page Up on page 0 asks for -8
// and lands on 0.
void TRosterForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp: FocusPlayer((m_page - 1) * PlayersPerPage); return;
    case Qt::Key_PageDown: FocusPlayer((m_page + 1) * PlayersPerPage); return;
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace tandoro
