// The program's state for the run.
#include "windows/GameState.h"

#include <utility>

namespace tandoro {

GameState::GameState(std::unique_ptr<Random> generator, SettingsStore settingsStore)
    : store(std::move(settingsStore)), random(std::move(generator)), model(settings, scores, *random)
{
}

}  // namespace tandoro
