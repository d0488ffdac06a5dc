// Scanning's order and timing.
#include "rules/SwitchScan.h"

#include <algorithm>
#include <utility>

namespace tandoro {

// Keeps one highlight spot and moves it through rows, a row's squares and controls. Start must
// come first, as it stores the sizes, the pickable test and the first spot. After that, Tick (one
// switch, by the clock) or Step (two switches, by a press) moves the spot through Advance, while
// Pick enters a row or returns a choice. The pickable test is asked afresh at each move, so
// squares may leave the board between calls.
ScanMode ScanModeOf(std::int32_t stored)
{
    switch (stored) {
    case 1: return ScanMode::OneSwitch;
    case 2: return ScanMode::TwoSwitches;
    default: return ScanMode::Off;
    }
}

void SwitchScan::Start(ScanMode mode, std::int64_t stepMs, int cols, int rows, int controls,
                       Pickable pickable)
{
    m_mode = mode;
    m_stepMs = std::clamp(stepMs, MinStepMs, MaxStepMs);
    m_cols = std::max(cols, 1);
    m_rows = std::max(rows, 0);
    m_controls = std::max(controls, 0);
    m_pickable = std::move(pickable);
    // Comes after the fields above, since the search reads the rows, the controls and the test.
    ToTopFrom(0);
    m_since = m_clock.Milliseconds();
}

bool SwitchScan::Tick()
{
    if (m_mode != ScanMode::OneSwitch)
        return false;
    const std::int64_t now = m_clock.Milliseconds();
    if (now - m_since < m_stepMs)
        return false;
    // One step however late the tick: a highlight that jumps on is lost to the eye.
    m_since = now;
    // Compared afterwards because Advance can come round to the same spot when nothing else can be
    // stepped on.
    const ScanSpot before = m_spot;
    Advance();
    return m_spot != before;
}

bool SwitchScan::Step()
{
    if (m_mode != ScanMode::TwoSwitches)
        return false;
    const ScanSpot before = m_spot;
    Advance();
    return m_spot != before;
}

ScanPick SwitchScan::Pick()
{
    if (m_mode == ScanMode::Off)
        return {};
    // Even a press that only enters a row restarts the wait, so its first square gets a full step
    // time.
    m_since = m_clock.Milliseconds();
    ScanPick pick;
    switch (m_spot.What) {
    case ScanSpot::Kind::Row:
        // No board and no controls: nothing to pick.
        if (m_spot.Row >= m_rows)
            return {};
        for (int col = 0; col < m_cols; ++col) {
            if (SquarePickable(col, m_spot.Row)) {
                m_spot = {ScanSpot::Kind::Square, m_spot.Row, col, 0};
                return {};
            }
        }
        // The row was emptied since the highlight came to it.
        Advance();
        return {};
    case ScanSpot::Kind::Square: pick = {ScanPick::Kind::Square, m_spot.Col, m_spot.Row, 0}; break;
    case ScanSpot::Kind::Control: pick = {ScanPick::Kind::Control, 0, 0, m_spot.Control}; break;
    }
    ToTopFrom(0);
    return pick;
}

void SwitchScan::Advance()
{
    if (m_spot.What == ScanSpot::Kind::Square) {
        for (int col = m_spot.Col + 1; col < m_cols; ++col) {
            if (SquarePickable(col, m_spot.Row)) {
                m_spot.Col = col;
                return;
            }
        }
        m_spot = {ScanSpot::Kind::Row, m_spot.Row, 0, 0};
        return;
    }
    // Rows and controls share one numbering, controls after rows: with 3 rows and 2 controls,
    // control 1 is 4, and the next is (4 + 1) % 5 = 0, the top row.
    const int here = m_spot.What == ScanSpot::Kind::Row ? m_spot.Row : m_rows + m_spot.Control;
    const int count = m_rows + m_controls;
    // Running up to count tries the current spot last; a count of 0 skips the loop, and so the
    // division by it.
    for (int i = 1; i <= count; ++i) {
        const int next = (here + i) % count;
        if (next >= m_rows) {
            m_spot = {ScanSpot::Kind::Control, 0, 0, next - m_rows};
            return;
        }
        if (RowHasPickable(next)) {
            m_spot = {ScanSpot::Kind::Row, next, 0, 0};
            return;
        }
    }
}

void SwitchScan::ToTopFrom(int row)
{
    for (int r = row; r < m_rows; ++r) {
        if (RowHasPickable(r)) {
            m_spot = {ScanSpot::Kind::Row, r, 0, 0};
            return;
        }
    }
    // Nothing on the board to pick; a board with no controls keeps the first row.
    m_spot = m_controls > 0 ? ScanSpot{ScanSpot::Kind::Control, 0, 0, 0} : ScanSpot{};
}

bool SwitchScan::RowHasPickable(int row) const
{
    for (int col = 0; col < m_cols; ++col) {
        if (SquarePickable(col, row))
            return true;
    }
    return false;
}

bool SwitchScan::SquarePickable(int col, int row) const
{
    // An empty std::function throws when called, so it is checked first.
    return !m_pickable || m_pickable(col, row);
}

}  // namespace tandoro
