// Dwell's wait.
#include "rules/Dwell.h"

#include <algorithm>

namespace tandoro {

void Dwell::SetTime(std::int64_t ms)
{
    m_timeMs = std::clamp(ms, MinDwellMs, MaxDwellMs);
}

void Dwell::PointerOver(int target)
{
    // Returning early keeps m_since, so small movements inside one target do not restart its wait.
    if (target == m_target)
        return;
    m_target = target;
    m_since = m_clock.Milliseconds();
    m_spent = false;
}

int Dwell::Tick()
{
    // Reached at 5000 with a time of 1000, a target is not yet picked at 5999 but is at 6000.
    if (m_target == NoTarget || m_spent || m_clock.Milliseconds() - m_since < m_timeMs)
        return NoTarget;
    m_spent = true;
    return m_target;
}

void Dwell::Reset()
{
    m_target = NoTarget;
    m_spent = false;
}

double Dwell::Filled() const
{
    if (m_target == NoTarget || m_spent)
        return 0.0;
    const auto waited = static_cast<double>(m_clock.Milliseconds() - m_since);
    return std::clamp(waited / static_cast<double>(m_timeMs), 0.0, 1.0);
}

}  // namespace tandoro
