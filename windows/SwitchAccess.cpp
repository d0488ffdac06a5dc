// Switch and pointer input in a window of the game, fed to the rules of scanning and dwell.
#include "windows/SwitchAccess.h"

#include "rules/AccessWords.h"
#include "toolkit/DrawGrid.h"
#include "windows/AccessMarks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTouchEvent>
#include <QWindow>

#include <utility>

namespace tandoro {

namespace {

// Dwell's targets: a square is col + SquareRowStride × row, a control of the window
// ControlTargets + its place among those shown, a dialog's button DialogTargets + its place.
constexpr int SquareRowStride = 10;
// Squares must stay below this number, so columns and rows are each limited to 0 to 9, and
// controls to 100 places before the dialog numbers begin. Column 3, row 2 is 23, the third control
// shown is 102 and a dialog's first button is 200.
constexpr int ControlTargets = 100;
constexpr int DialogTargets = 200;
// A mouse press Qt makes of a touch comes at once; one this long after is a press of its own.
constexpr std::int64_t TouchEchoMs = 500;

// Enter on the number pad carries the keypad modifier, so that one is ignored. With Shift, Ctrl or
// Alt held the key is no switch and keeps its ordinary work.
bool IsSwitchKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
    return others == Qt::NoModifier
        && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

// The window may itself be the active modal one; it then does not count as a dialog over itself.
QWidget* ModalOver(const QWidget& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != &window ? modal : nullptr;
}

}  // namespace

SwitchAccess::SwitchAccess(QWidget& window, Board board, std::vector<Control> controls, const Clock& clock)
    : QObject(&window),
      m_window(window),
      m_board(std::move(board)),
      m_controls(std::move(controls)),
      m_scan(clock),
      m_dwell(clock),
      m_clock(clock)
{
    // The timer is only prepared here; Apply starts it once scanning or dwell is on.
    m_timer = new QTimer(this);
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &SwitchAccess::Tick);
    // Installed on the application, the filter also sees the input of dialogs, which a filter on
    // the window alone would miss.
    qApp->installEventFilter(this);
}

SwitchAccess::~SwitchAccess()
{
    qApp->removeEventFilter(this);
}

void SwitchAccess::Apply(const Settings& settings)
{
    if (m_stopped)
        return;
    const ScanMode mode = ScanModeOf(settings.Scanning);
    // Where the pointer happens to be when dwell comes on picks nothing until it has moved.
    if (settings.Dwell && !m_dwellOn) {
        // The present place is noted so that Tick, which compares against it, does not take an old
        // difference for a move.
        m_cursor = QCursor::pos();
        m_pointerKnown = false;
    }
    m_dwellOn = settings.Dwell;
    m_dwell.SetTime(settings.DwellTime);
    m_dwell.Reset();
    // The sizes 1, 1 and 0 are placeholders that only put the mode and step time in force;
    // Restart, at the end, starts again with the real board and controls.
    if (mode == ScanMode::Off)
        m_scan.Stop();
    else
        m_scan.Start(mode, settings.ScanTime, 1, 1, 0);
    const bool on = mode != ScanMode::Off || m_dwellOn;
    // The marks are made at first need and then kept, hidden while both ways of playing are off.
    // Whenever m_dwellOn is true they exist, which Tick and TargetAt rely on.
    if (on && m_marks == nullptr)
        m_marks = new AccessMarks(m_window);
    if (m_marks != nullptr) {
        m_marks->setVisible(on);
        m_marks->ShowBand(QRect());
        m_marks->ShowRing(QPointF(), 0.0);
    }
    if (on)
        m_timer->start();
    else
        m_timer->stop();
    Restart();
}

void SwitchAccess::Restart()
{
    // With dwell alone there is nothing to restart; TargetAt then refreshes the list of controls
    // itself.
    if (!m_scan.active() || m_stopped)
        return;
    // The scan names a control by its place in this list, so the list and the scan's count are
    // renewed together.
    m_shown = ShownControls();
    // Without a board, one column and no rows leave just the controls to scan.
    const int cols = m_board.Grid != nullptr ? m_board.Grid->colCount() : 1;
    const int rows = m_board.Grid != nullptr ? m_board.Grid->rowCount() : 0;
    m_scan.Start(m_scan.mode(), m_scan.stepMs(), cols, rows, static_cast<int>(m_shown.size()),
                 m_board.Pickable);
    SpotMoved();
}

void SwitchAccess::Stop()
{
    // The flag is not cleared again. Picks of squares and controls already queued by Later test it
    // and do nothing.
    m_stopped = true;
    m_scan.Stop();
    m_dwellOn = false;
    m_timer->stop();
    if (m_marks != nullptr)
        m_marks->hide();
}

// The pointers lead into m_controls, which is not changed after construction, so they stay valid
// for the life of this object.
std::vector<const SwitchAccess::Control*> SwitchAccess::ShownControls() const
{
    std::vector<const Control*> shown;
    for (const Control& control : m_controls) {
        // Hidden by the child lock, or not shown at all.
        if (!control.Widget->isHidden() && control.Widget->isEnabled())
            shown.push_back(&control);
    }
    return shown;
}

bool SwitchAccess::Listening() const
{
    return !m_stopped && m_window.isVisible();
}

void SwitchAccess::Tick()
{
    if (!Listening()) {
        // Back on the screen, the pointer's next target waits anew.
        m_dwell.Reset();
        return;
    }
    QWidget* const modal = ModalOver(m_window);
    // The highlight waits while a dialog is open, and is shown again on its spot when it closes.
    if (m_scan.active() && modal == nullptr && m_scan.Tick())
        SpotMoved();
    if (!m_dwellOn)
        return;
    // A pointer moved over another program's window, or by the window system alone, sends the
    // game no move: where it is now counts.
    if (const QPoint cursor = QCursor::pos(); cursor != m_cursor) {
        m_cursor = cursor;
        m_pointer = cursor;
        m_pointerKnown = true;
    }
    QPointF ringAt;
    // Until the pointer has moved since dwell came on, it counts as being over nothing.
    const int target = m_pointerKnown ? TargetAt(m_pointer, ringAt) : Dwell::NoTarget;
    // The target is reported before the clock is read, so that Tick judges the place where the
    // pointer is now.
    m_dwell.PointerOver(target);
    const int picked = m_dwell.Tick();
    // Drawn over the game window only; over a dialog the pick still comes.
    m_marks->ShowRing(ringAt, target >= DialogTargets ? 0.0 : m_dwell.Filled());
    if (picked != Dwell::NoTarget)
        PickTarget(picked);
}

void SwitchAccess::SpotMoved()
{
    if (m_marks == nullptr)
        return;
    // The band follows the spot even when there are no words to announce for it.
    m_marks->ShowBand(SpotRect());
    const ScanSpot& spot = m_scan.spot();
    QString words;
    std::string markup;
    // A list with no board and nothing on it says nothing.
    const bool onBoard = m_board.Grid != nullptr;
    switch (spot.What) {
    case ScanSpot::Kind::Row:
        if (onBoard)
            words = QString::fromStdString(ScanRowWords(spot.Row));
        break;
    case ScanSpot::Kind::Square:
        if (onBoard)
            words = QString::fromStdString(ScanSquareWords(spot.Col, spot.Row));
        break;
    case ScanSpot::Kind::Control:
        // The cast turns a negative number into a very large one, so this one test refuses both
        // ends.
        if (static_cast<std::size_t>(spot.Control) < m_shown.size()) {
            const Control& control = *m_shown[spot.Control];
            words = control.Words ? control.Words() : QString();
            markup = control.Markup ? control.Markup() : std::string();
        }
        break;
    }
    if (!words.isEmpty())
        emit spotReached(words, markup);
}

QRect SwitchAccess::SpotRect() const
{
    const ScanSpot& spot = m_scan.spot();
    // Rows and squares need the grid; this return keeps the cases below from using a null one.
    if (m_board.Grid == nullptr && spot.What != ScanSpot::Kind::Control)
        return {};
    // Null for a window without a board, which has only controls to scan.
    const TDrawGrid* const grid = m_board.Grid;
    // The rectangle is taken to the window's coordinates and then moved by the marks' own place: a
    // corner at 40, 30 with marks at 0, 20 becomes 40, 10.
    const auto toMarks = [this](const QWidget& from, const QRect& rect) {
        return QRect(from.mapTo(&m_window, rect.topLeft()), rect.size()).translated(-m_marks->pos());
    };
    switch (spot.What) {
    case ScanSpot::Kind::Row:
        if (spot.Row >= grid->rowCount())
            return {};
        // The first and the last cell joined span the whole row.
        return toMarks(
            *grid,
            grid->cellWidgetRect(0, spot.Row).united(grid->cellWidgetRect(grid->colCount() - 1, spot.Row)));
    case ScanSpot::Kind::Square:
        if (spot.Row >= grid->rowCount() || spot.Col >= grid->colCount())
            return {};
        return toMarks(*grid, grid->cellWidgetRect(spot.Col, spot.Row));
    case ScanSpot::Kind::Control:
        if (static_cast<std::size_t>(spot.Control) >= m_shown.size())
            return {};
        const QWidget& widget = *m_shown[spot.Control]->Widget;
        return toMarks(widget, widget.rect());
    }
    return {};
}

void SwitchAccess::SwitchPressed(bool step)
{
    if (!m_scan.active())
        return;
    // Only with two switches does step matter; in the other modes either kind of press goes on to
    // the pick below.
    if (step && m_scan.mode() == ScanMode::TwoSwitches) {
        if (m_scan.Step())
            SpotMoved();
        return;
    }
    // A pick can move the highlight without choosing anything, so the spot is shown afresh before
    // the result is looked at.
    const ScanPick pick = m_scan.Pick();
    SpotMoved();
    if (pick.What != ScanPick::Kind::Nothing)
        Later([this, pick] { Picked(pick); });
}

void SwitchAccess::Picked(const ScanPick& pick)
{
    // This runs from the event loop after the press, and Stop may have come in between.
    if (m_stopped)
        return;
    if (pick.What == ScanPick::Kind::Square) {
        m_board.Pick(pick.Col, pick.Row);
    } else if (static_cast<std::size_t>(pick.Control) < m_shown.size()) {
        m_shown[pick.Control]->Press();
    }
    // The board has changed under the highlight.
    if (m_marks != nullptr && m_scan.active())
        m_marks->ShowBand(SpotRect());
}

void SwitchAccess::Later(std::function<void()> act)
{
    // What a pick does may open a dialog, whose loop must not run inside an event's delivery.
    QTimer::singleShot(0, this, std::move(act));
}

bool SwitchAccess::InWindow(QObject* watched) const
{
    // Qt delivers input to the native window first and to the widget after it, so both are
    // recognised. A dialog is a window of its own, even as a child of this one, and does not
    // match.
    if (watched == m_window.windowHandle())
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && widget->window() == &m_window;
}

bool SwitchAccess::ModalPress(QObject* watched, const QPoint& global)
{
    QWidget* const modal = ModalOver(m_window);
    if (modal == nullptr)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool onModal = watched == modal->windowHandle() || (widget != nullptr && widget->window() == modal);
    if (!onModal)
        return false;
    // A press on a button is the button's.
    for (QWidget* under = modal->childAt(modal->mapFromGlobal(global)); under != nullptr;
         under = under->parentWidget()) {
        if (qobject_cast<QAbstractButton*>(under) != nullptr)
            return false;
    }
    // A message box's own default button comes first; otherwise the first visible button marked as
    // default is taken.
    QPushButton* byDefault = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        byDefault = box->defaultButton();
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
        if (byDefault == nullptr && button->isDefault() && button->isVisible())
            byDefault = button;
    }
    // With no default button the press is left to the dialog.
    if (byDefault == nullptr)
        return false;
    // The dialog may close and delete the button before the queued click runs; the guarded pointer
    // is then null.
    QPointer<QPushButton> button(byDefault);
    Later([button] {
        if (button != nullptr && button->isEnabled())
            button->click();
    });
    return true;
}

bool SwitchAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (!Listening() || (!m_scan.active() && !m_dwellOn))
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        m_pointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        m_pointerKnown = true;
        // The wait starts with the move, not at the next reading of the clock.
        if (m_dwellOn) {
            QPointF ringAt;
            m_dwell.PointerOver(TargetAt(m_pointer, ringAt));
        }
        // Moves are only observed, so hovering in the window and in dialogs works as usual.
        return false;
    }
    // Keys, presses and touches are taken for scanning alone; with only dwell on they reach the
    // widgets.
    if (!m_scan.active())
        return false;
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!InWindow(watched) || !IsSwitchKey(*key))
            return false;
        // A switch held down is one press.
        if (type == QEvent::KeyPress && !key->isAutoRepeat())
            SwitchPressed(key->key() == Qt::Key_Space);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        // The dialog is asked first, since a press on it is not in the window and would be passed
        // on by the next test.
        if (ModalPress(watched, global))
            return true;
        if (!InWindow(watched))
            return false;
        // A touch at 10000 ms followed by a synthesized press at 10040 is an echo, as 40 is under
        // 500; at 10600 it is a press. One straight from a mouse is no echo, however soon it
        // comes. An echo is taken all the same, so that no widget gets it.
        const bool echo = mouse->source() != Qt::MouseEventNotSynthesized
            && m_clock.Milliseconds() - m_touchAt < TouchEchoMs;
        if (!echo)
            SwitchPressed(mouse->button() == Qt::LeftButton);
        return true;
    }
    // The press was kept from the widgets, so its release is kept from them too.
    case QEvent::MouseButtonRelease: return InWindow(watched);
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        const QPoint global =
            touch->points().isEmpty() ? QPoint() : touch->points().first().globalPosition().toPoint();
        if (ModalPress(watched, global))
            return true;
        if (!InWindow(watched))
            return false;
        // The time is noted for the mouse press that Qt may make of this touch.
        m_touchAt = m_clock.Milliseconds();
        SwitchPressed(false);
        return true;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return InWindow(watched);
    default: return false;
    }
}

// Besides finding the target this renews m_dialogButtons or m_shown, which PickTarget reads by the
// number returned. ringAt is set only over a square or a control of the window; otherwise it stays
// as the caller gave it.
int SwitchAccess::TargetAt(const QPoint& global, QPointF& ringAt)
{
    QWidget* const modal = ModalOver(m_window);
    // Another dialog's buttons are numbered alike: its first wait starts afresh.
    if (modal != m_dialog) {
        m_dialog = modal;
        m_dwell.Reset();
    }
    if (modal != nullptr) {
        // Hidden and disabled buttons are listed too, so a button's number does not shift when
        // another is shown or enabled; they are passed over only in the search below.
        m_dialogButtons.clear();
        const QList<QAbstractButton*> buttons = modal->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons)
            m_dialogButtons.emplace_back(button);
        for (std::size_t i = 0; i < m_dialogButtons.size(); ++i) {
            QAbstractButton* button = m_dialogButtons[i];
            if (button->isVisible() && button->isEnabled()
                && button->rect().contains(button->mapFromGlobal(global)))
                return DialogTargets + static_cast<int>(i);
        }
        return Dwell::NoTarget;
    }
    const QPoint inMarks = m_marks->mapFromGlobal(global);
    if (TDrawGrid* grid = m_board.Grid; grid != nullptr && grid->isVisible()) {
        const QPoint inGrid = grid->mapFromGlobal(global);
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int col = 0; col < grid->colCount(); ++col) {
                const QRect cell = grid->cellWidgetRect(col, row);
                // A square that cannot be picked is no target, and the search goes on to the
                // controls.
                if (cell.contains(inGrid) && m_board.Pickable(col, row)) {
                    ringAt = inMarks;
                    return col + SquareRowStride * row;
                }
            }
        }
    }
    // While scanning is on, the list from Restart must stay, because the scan's control numbers
    // point into it. With dwell alone it is renewed at each look, so controls shown or hidden
    // since are taken into account.
    m_shown = m_scan.active() ? m_shown : ShownControls();
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const QWidget& widget = *m_shown[i]->Widget;
        if (widget.isVisible() && widget.rect().contains(widget.mapFromGlobal(global))) {
            ringAt = inMarks;
            return ControlTargets + static_cast<int>(i);
        }
    }
    return Dwell::NoTarget;
}

void SwitchAccess::PickTarget(int target)
{
    // The ranges are tested from the highest down, so what is left at the end is a square.
    if (target >= DialogTargets) {
        const auto index = static_cast<std::size_t>(target - DialogTargets);
        QPointer<QAbstractButton> button = index < m_dialogButtons.size() ? m_dialogButtons[index] : nullptr;
        Later([button] {
            // The button is tested again when the click runs, as it may have been deleted,
            // disabled or hidden meanwhile.
            if (button != nullptr && button->isEnabled() && button->isVisible())
                button->click();
        });
        return;
    }
    if (target >= ControlTargets) {
        const auto index = static_cast<std::size_t>(target - ControlTargets);
        if (index < m_shown.size()) {
            // The control itself is kept for later rather than its place, so a list renewed in
            // between does not change what is pressed.
            const Control* control = m_shown[index];
            Later([this, control] {
                if (!m_stopped)
                    control->Press();
            });
        }
        return;
    }
    // This undoes the numbering of TargetAt: 23 gives column 3 and row 2.
    const int col = target % SquareRowStride;
    const int row = target / SquareRowStride;
    Later([this, col, row] {
        if (!m_stopped)
            m_board.Pick(col, row);
    });
}

}  // namespace tandoro
