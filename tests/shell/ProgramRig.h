// The program's windows as start-up wires them, over a store in a folder of the test's own.
#pragma once

#include "HeldClock.h"
#include "ScriptedRandom.h"
#include "shell/ProgramWindows.h"
#include "windows/GameState.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace tandoro::test {

// Every draw 0: cell i holds item i and the target is always the lowest cell not yet found.
class ProgramRig {
public:
    ProgramRig() { HoldTheClock(*windows.GameForm->Timer); }

    SettingsStore store() const { return SettingsStore(dir.filePath("Tandoro.reg").toStdString()); }

    // A 2 × 2 board in the store, for the game window to load when it is first shown.
    void StoreTwoByTwo() const
    {
        Settings board = Settings::Defaults();
        board.Cols = 1;
        board.Rows = 1;
        ASSERT_TRUE(store().SaveSettings(board).Ok);
    }

    QTemporaryDir dir;
    GameState state{std::make_unique<ScriptedRandom>(), store()};
    ProgramWindows windows{state};
};

}  // namespace tandoro::test
