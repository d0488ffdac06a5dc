// The program's state for the run: settings, best scores, the store, the generator and the board.
#pragma once

#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/Random.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"

#include <memory>

namespace tandoro {

// Exists once, from start-up to exit; the windows hold references into it. The settings keep
// their start values and the table is empty until the game window's first activation loads
// them from the store.
struct GameState {
    // The program passes a ClockRandom, a test a scripted generator. Precondition: generator is set.
    GameState(std::unique_ptr<Random> generator, SettingsStore settingsStore);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    Settings settings;
    BestScoreTable scores;
    SettingsStore store;
    std::unique_ptr<Random> random;
    // Refers to the members above, so it is declared after them.
    BoardModel model;
};

}  // namespace tandoro
