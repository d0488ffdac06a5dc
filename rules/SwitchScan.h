// Scanning for one or two switches: which part of a window the highlight is on, when it steps
// on, and what a press of the switch picks.
#pragma once

#include "rules/Clock.h"

#include <cstdint>
#include <functional>

namespace tandoro {

// The stored values of Scanning.
enum class ScanMode : std::int32_t { Off = 0, OneSwitch = 1, TwoSwitches = 2 };

// The mode a stored value stands for; one outside 0..2 is off.
ScanMode ScanModeOf(std::int32_t stored);

// Where the highlight is.
struct ScanSpot {
    enum class Kind : std::uint8_t { Row, Square, Control };
    Kind What = Kind::Row;
    // 0 <= Row < rows for a row or a square, 0 <= Col < cols for a square.
    int Row = 0;
    int Col = 0;
    // 0 <= Control < controls, in the order the window gives them (the game window's Find box
    // and buttons, the roster's pictures and page buttons).
    int Control = 0;
    bool operator==(const ScanSpot&) const = default;
};

// What a press of the picking switch chose.
struct ScanPick {
    enum class Kind : std::uint8_t { Nothing, Square, Control };
    Kind What = Kind::Nothing;
    int Col = 0;
    int Row = 0;
    int Control = 0;
    bool operator==(const ScanPick&) const = default;
};

// The highlight first steps through the rows of the board, top to bottom, then through the
// controls, then from the top again. A pick on a row has it step through that row's squares,
// left to right; after the last of them it goes back to the rows, on the same row, so a row
// picked by mistake costs one round. A pick on a square or a control picks it, and the
// highlight starts again at the top. Only squares that can still be picked are stepped on, and
// a row with none is passed over. A window with no board (no rows) is a list of controls: the
// highlight steps through them alone, and a press picks the one it is on.
//
// With one switch the highlight steps on by itself each step time (0.5 to 5 s); a press waits a
// whole step time again before the next step. With two switches it steps only at the stepping
// switch's press.
class SwitchScan {
public:
    // A square that can be picked: one still on the board.
    using Pickable = std::function<bool(int col, int row)>;

    static constexpr std::int64_t MinStepMs = 500;
    static constexpr std::int64_t MaxStepMs = 5000;

    // The clock must outlive the scan.
    explicit SwitchScan(const Clock& clock) : m_clock(clock) {}

    // A board of cols × rows squares (cols at least 1, rows at least 0: none is no board) and
    // that many controls after it (at least 0); the highlight on the first spot, the step time
    // from now. stepMs is brought into MinStepMs..MaxStepMs. Without a pickable test every
    // square can be picked.
    void Start(ScanMode mode, std::int64_t stepMs, int cols, int rows, int controls, Pickable pickable = {});
    void Stop() { m_mode = ScanMode::Off; }
    ScanMode mode() const { return m_mode; }
    bool active() const { return m_mode != ScanMode::Off; }
    std::int64_t stepMs() const { return m_stepMs; }

    // The clock read: with one switch, the highlight steps once when a step time has passed
    // since the last step or press. Returns whether it moved.
    bool Tick();
    // The stepping switch, with two switches; with one it does nothing. Returns whether the
    // highlight moved.
    bool Step();
    // The picking switch (the only one, with one switch).
    ScanPick Pick();

    const ScanSpot& spot() const { return m_spot; }

private:
    // The spot after the current one at its level, passing over what cannot be picked.
    void Advance();
    bool RowHasPickable(int row) const;
    bool SquarePickable(int col, int row) const;
    // The first spot at the top level from the row given on, or the first control.
    void ToTopFrom(int row);

    const Clock& m_clock;
    ScanMode m_mode = ScanMode::Off;
    std::int64_t m_stepMs = 1500;
    int m_cols = 1;
    int m_rows = 1;
    int m_controls = 0;
    Pickable m_pickable;
    ScanSpot m_spot;
    // When the highlight last moved or the switch was last pressed.
    std::int64_t m_since = 0;
};

}  // namespace tandoro
