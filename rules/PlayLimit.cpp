// The playtime limit's counting.
#include "rules/PlayLimit.h"

#include <algorithm>

namespace tandoro {

void PlayLimit::SetLimits(std::int32_t games, std::int32_t minutes)
{
    m_gameLimit = games <= 0 ? 0 : std::min(games, MaxGames);
    // Zero or less switches the limit off; otherwise 3 becomes 5 and 90 becomes 60.
    m_minutes = minutes <= 0 ? 0 : std::clamp(minutes, MinMinutes, MaxMinutes);
}

void PlayLimit::GameDealt(bool played)
{
    if (m_resting)
        return;
    m_told = false;
    if (m_games > 0 && !played)
        return;
    // Must run before the count goes up: with a limit of 2, the second deal is counted and the
    // third starts the rest.
    if (m_games > 0 && GameEnded())
        return;
    ++m_games;
}

bool PlayLimit::GameEnded()
{
    if (LastGame())
        m_resting = true;
    return m_resting;
}

bool PlayLimit::LastGame() const
{
    // Before the first deal there is no last game, even with the minutes used up.
    if (m_games == 0)
        return false;
    return (m_gameLimit > 0 && m_games >= m_gameLimit) || TimeIsUp();
}

bool PlayLimit::TellLastGame()
{
    if (m_resting || m_told || !LastGame())
        return false;
    m_told = true;
    return true;
}

bool PlayLimit::TimeIsUp() const
{
    return m_minutes > 0 && m_clock.Milliseconds() - m_start >= std::int64_t{m_minutes} * 60 * 1000;
}

}  // namespace tandoro
