// What a rig reaches under one name: the store the shell owns and the play the game window owns.
#pragma once

#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"
#include "windows/GamePlay.h"

namespace tandoro::test {

// References only: the store stays the shell's (or the rig's in its place) and the play the
// window's, so a test arranges and reads each where it lives.
struct StoreAndPlay {
    StoreAndPlay(SettingsStore& shellStore, GamePlay& play)
        : store(shellStore), settings(play.settings), scores(play.scores), model(play.model)
    {
    }

    SettingsStore& store;
    Settings& settings;
    BestScoreTable& scores;
    BoardModel& model;
};

}  // namespace tandoro::test
