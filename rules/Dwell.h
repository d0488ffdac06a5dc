// Picking by resting the pointer: for a head or eye pointer, which moves but cannot click.
#pragma once

#include "rules/Clock.h"

#include <cstdint>

namespace tandoro {

// A target is anything the window can pick by the pointer (a square, a button), named by a
// number of the window's own; NoTarget is the pointer over nothing that can be picked. Resting
// on one target for the dwell time (0.5 to 3 s) picks it; moving to another, or off, starts the
// wait again. A target just picked is not picked again while the pointer stays on it: only
// after the pointer has been somewhere else.
class Dwell {
public:
    static constexpr int NoTarget = -1;
    static constexpr std::int64_t MinDwellMs = 500;
    static constexpr std::int64_t MaxDwellMs = 3000;

    // The clock must outlive the dwell.
    explicit Dwell(const Clock& clock) : m_clock(clock) {}

    // Brought into MinDwellMs..MaxDwellMs.
    void SetTime(std::int64_t ms);
    std::int64_t timeMs() const { return m_timeMs; }

    // Where the pointer is now; the same target again changes nothing.
    void PointerOver(int target);
    // The clock read: the target picked now, or NoTarget.
    int Tick();
    // Forgets the pointer, as when the window stops listening: the next target waits anew.
    void Reset();

    int target() const { return m_target; }
    // How much of the wait has passed, 0 to 1; 0 over no target or over the one just picked.
    double Filled() const;

private:
    const Clock& m_clock;
    std::int64_t m_timeMs = 1000;
    int m_target = NoTarget;
    // When the pointer came to the target.
    std::int64_t m_since = 0;
    // The target picked and not left since.
    bool m_spent = false;
};

}  // namespace tandoro
