// The play the game window shows.
#include "windows/GamePlay.h"

#include <utility>

namespace tandoro {

GamePlay::GamePlay(std::unique_ptr<Random> generator)
    : random(std::move(generator)), model(settings, scores, *random)
{
}

}  // namespace tandoro
