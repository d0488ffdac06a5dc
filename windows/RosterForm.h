// "Who is playing?": the window of the children's pictures that a game of two or more players
// opens on, and that the game window's Players button comes back to.
#pragma once

#include "rules/Settings.h"
#include "store/Players.h"

#include <QString>
#include <QWidget>

#include <array>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace tandoro {

class Announcer;
class Clock;
class FullScreen;
class SwitchAccess;
struct BoardPictures;

// The roster shown a page at a time, each player a large button of their picture with the name
// under it, named by the name for assistive technology. A tap, a click, Enter or Space on a
// button chooses that player; the arrow keys move between the buttons and on to the next or the
// previous page, Page Up and Page Down turn the pages. Its design is the game window's size,
// so that it stands in the game window's place; full screen it is scaled as the game window is.
// With scanning or dwell on it is played as the game window is (SwitchAccess.h): the highlight
// steps through the pictures shown, then the page buttons that can be pressed, each said by
// its name; a press of the switch, or the pointer resting on one, picks it.
class TRosterForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int Columns = 4;
    static constexpr int RowsPerPage = 2;
    static constexpr int PlayersPerPage = Columns * RowsPerPage;

    // The pictures and the clock, which scanning and dwell read, must outlive the window.
    TRosterForm(const BoardPictures& pictures, const Clock& clock, QWidget* parent = nullptr);

    // Scanning and dwell from the settings (the shared ones: the roster is no child's), the
    // highlight on the first picture; made at the first call that turns either on.
    void ApplyAccess(const Settings& settings);
    // Null until scanning or dwell were first on.
    SwitchAccess* access() const { return m_access; }
    // Where the window's announcements to assistive technology go.
    const Announcer& announcer() const { return *m_announcer; }

    // The players to show, from the first page; the button of chosen, when it is among them,
    // gets the focus.
    void SetRoster(const PlayerRoster& roster, const PlayerId* chosen = nullptr);
    const PlayerRoster& roster() const { return m_roster; }
    int page() const { return m_page; }
    int pageCount() const;
    void ShowPage(int page);

    // Shows the window in window's place and size, full screen when window is, and says "Who
    // is playing?".
    void ShowInPlaceOf(const QWidget& window, bool fullScreen);
    FullScreen& fullScreen() const { return *m_fullScreen; }
    // The child lock: the window system's close does nothing, nor does F11 leave full screen.
    void SetChildLock(bool on);

    QLabel* lblWhoIsPlaying = nullptr;
    std::array<QToolButton*, PlayersPerPage> btnPlayers{};
    QPushButton* btnPreviousPage = nullptr;
    QPushButton* btnNextPage = nullptr;
    QLabel* lblPage = nullptr;

signals:
    void playerChosen(const tandoro::PlayerId& player);
    // A sentence for the game's voice, which a screen reader hears from the window instead.
    void sayAloud(const QString& sentence);
    // Once, when the first frame is on its way to the screen.
    void firstFramePainted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildComponents();
    void ShowDesignAt(qreal scale, const QPoint& origin);
    // The place of a button among btnPlayers, or -1.
    int PlaceOf(const QObject* button) const;
    // Moves the focus to the player at index of the whole roster, turning the page as needed.
    void FocusPlayer(int index);
    void Say(const QString& sentence);

    const BoardPictures& m_pictures;
    const Clock& m_clock;
    SwitchAccess* m_access = nullptr;
    PlayerRoster m_roster;
    int m_page = 0;
    Announcer* m_announcer = nullptr;
    FullScreen* m_fullScreen = nullptr;
    bool m_childLock = false;
    bool m_painted = false;
};

}  // namespace tandoro
