// A calm end to playtime: a limit of games or of minutes that never stops a game in the middle.
#pragma once

#include "rules/Clock.h"

#include <cstdint>

namespace tandoro {

// Counts from its making, the program's start: the games dealt and the minutes passed. The game
// in play is the last once it is the GameLimit-th game dealt, or once TimeLimit minutes have
// passed while it is played; the child is told so once a deal, and when that game ends, by a
// finish or any other way, it is time to rest, for the rest of the run. A limit of 0 is none; a
// stored value past its range counts as its end (1..20 games, 5..60 minutes).
class PlayLimit {
public:
    static constexpr std::int32_t MaxGames = 20;
    static constexpr std::int32_t MinMinutes = 5;
    static constexpr std::int32_t MaxMinutes = 60;

    // The clock must outlive the limit.
    explicit PlayLimit(const Clock& clock) : m_clock(clock), m_start(clock.Milliseconds()) {}

    // The limits as now set; the games and minutes counted so far still count.
    void SetLimits(std::int32_t games, std::int32_t minutes);

    // A new game has been dealt. The game that was in play has ended: when it was the last,
    // it is time to rest and no new game is counted. One in which no square was uncovered
    // (played false: a grown-up's Setup OK, New game pressed at once) was no game: the new one
    // takes its place and its number.
    void GameDealt(bool played = true);
    // The game in play has ended, finished or stopped: returns whether it is time to rest.
    bool GameEnded();
    // Whether the game in play is the last one.
    bool LastGame() const;
    // True once for the game in play, the first time it is asked after the game became the
    // last: the moment to say so.
    bool TellLastGame();
    bool resting() const { return m_resting; }
    std::int32_t gamesDealt() const { return m_games; }

private:
    bool TimeIsUp() const;

    const Clock& m_clock;
    std::int64_t m_start;
    std::int32_t m_gameLimit = 0;
    std::int32_t m_minutes = 0;
    std::int32_t m_games = 0;
    bool m_told = false;
    bool m_resting = false;
};

}  // namespace tandoro
