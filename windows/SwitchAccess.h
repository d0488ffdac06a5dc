// Playing by switch and by looking in a window of the game (the game window, "Who is playing?"):
// the window's input fed to scanning's and dwell's rules, and what they pick done.
#pragma once

#include "rules/Clock.h"
#include "rules/Dwell.h"
#include "rules/Settings.h"
#include "rules/SwitchScan.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QTimer;

namespace tandoro {

class AccessMarks;
class TDrawGrid;

// While scanning is on, every press of a switch on the window is the switch's and does
// nothing else: Space and Enter, any mouse button anywhere on the window, a touch anywhere
// (with two switches Space and the left button step, Enter, the other buttons and a touch
// pick); other keys keep their work. Over a dialog the game opens, the dialog's own keys
// work, and a press of the mouse or a touch away from its buttons presses its default button.
// Dwell follows the pointer over the squares and the controls, and over the buttons of a
// dialog the game opens; while a dialog is open the highlight waits. While the window is
// hidden (the game window behind the roster, the roster behind the game) it scans, says and
// picks nothing, and a pointer where its squares would be picks none of them.
//
// The rules read the clock given; the window's timer only asks them, every TickMs.
class SwitchAccess : public QObject {
    Q_OBJECT

public:
    static constexpr int TickMs = 50;

    // A control the highlight and the pointer can pick: what a pick does, and its words, with
    // their SSML content when they are more than text (SoundCues.h, Phrase::Markup).
    struct Control {
        QWidget* Widget = nullptr;
        std::function<void()> Press;
        std::function<QString()> Words;
        std::function<std::string()> Markup;
    };
    // A window without a board (a null Grid) scans its controls alone.
    struct Board {
        TDrawGrid* Grid = nullptr;
        std::function<bool(int col, int row)> Pickable;
        std::function<void(int col, int row)> Pick;
    };

    // The window and the clock must outlive this; the controls are children of the window.
    SwitchAccess(QWidget& window, Board board, std::vector<Control> controls, const Clock& clock);
    ~SwitchAccess() override;

    // Scanning's mode and step time, dwell and its time, from the settings; then Restart.
    void Apply(const Settings& settings);
    // A new board, or controls shown, hidden, enabled or disabled: the highlight from the top.
    void Restart();
    // Nothing more is scanned or dwelt on, for the rest of the run.
    void Stop();

    // The clock read, as the timer does every TickMs.
    void Tick();

    bool scanning() const { return m_scan.active(); }
    bool dwelling() const { return m_dwellOn; }
    const SwitchScan& scan() const { return m_scan; }
    const Dwell& dwell() const { return m_dwell; }
    AccessMarks* marks() const { return m_marks; }
    QTimer* timer() const { return m_timer; }

signals:
    // The highlight has come to a row, a square or a control: its words, to be announced, and
    // to be said as the markup, or as the words when it is empty.
    void spotReached(const QString& words, const std::string& markup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The switch pressed: step says the stepping switch of two.
    void SwitchPressed(bool step);
    void Picked(const ScanPick& pick);
    void SpotMoved();
    // The controls that show now.
    std::vector<const Control*> ShownControls() const;
    // Where the band goes for the spot, in the marks' pixels.
    QRect SpotRect() const;
    bool InWindow(QObject* watched) const;
    // Whether the window is where the child's input goes: shown, and not stopped.
    bool Listening() const;
    // A press on the modal dialog over the window; true when it was taken.
    bool ModalPress(QObject* watched, const QPoint& global);
    // The dwell target under the pointer, and what picking it does.
    int TargetAt(const QPoint& global, QPointF& ringAt);
    void PickTarget(int target);
    void Later(std::function<void()> act);

    QWidget& m_window;
    Board m_board;
    std::vector<Control> m_controls;
    std::vector<const Control*> m_shown;
    SwitchScan m_scan;
    Dwell m_dwell;
    bool m_dwellOn = false;
    bool m_stopped = false;
    AccessMarks* m_marks = nullptr;
    QTimer* m_timer = nullptr;
    // The pointer's last place on the screen, once it has moved.
    QPoint m_pointer;
    bool m_pointerKnown = false;
    // The system's pointer as last read.
    QPoint m_cursor;
    // The buttons of the dialog under the pointer, by the target numbers they were given.
    std::vector<QPointer<QAbstractButton>> m_dialogButtons;
    // The dialog they belong to; null over the game window.
    QPointer<QWidget> m_dialog;
    // When the last touch pressed the switch, on the clock: the mouse press Qt makes of it is
    // no second press.
    std::int64_t m_touchAt = -1000000;
    const Clock& m_clock;
};

}  // namespace tandoro
