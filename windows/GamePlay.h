// The play the game window shows: the settings and best scores in play, the generator and the board.
#pragma once

#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/Random.h"
#include "rules/Settings.h"

#include <memory>

namespace tandoro {

// Owned by the game window alone, from its creation to its end. The settings keep their start
// values and the table is empty until the shell hands the window the store's first load; later
// the shell's answers replace them, copies of what the store holds.
struct GamePlay {
    // The program passes a ClockRandom, a test a scripted generator. Precondition: generator is set.
    explicit GamePlay(std::unique_ptr<Random> generator);
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    Settings settings;
    BestScoreTable scores;
    std::unique_ptr<Random> random;
    // Refers to the members above, so it is declared after them.
    BoardModel model;
};

}  // namespace tandoro
