// The program's windows as start-up wires them, over a store in a folder of the test's own.
#pragma once

#include "HeldClock.h"
#include "ScriptedRandom.h"
#include "SettleStore.h"
#include "StoreAndPlay.h"
#include "shell/ProgramWindows.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace tandoro::test {

// Every draw 0: cell i holds item i and the target is always the lowest cell not yet found.
class ProgramRig {
public:
    ProgramRig() : ProgramRig(MachineFile()) {}
    // Under a computer's file, as the program reads it.
    explicit ProgramRig(const MachineFile& machine)
        : shellStore(File(), machine),
          windows(shellStore, std::make_unique<ScriptedRandom>()),
          state(shellStore, windows.GameForm->play())
    {
        HoldTheClock(*windows.GameForm->Timer);
    }

    std::filesystem::path File() const { return dir.filePath("Tandoro.reg").toStdString(); }
    SettingsStore store() const { return SettingsStore(File()); }

    // A 2 × 2 board in the store, for the game window to load when it is first shown.
    void StoreTwoByTwo() const
    {
        Settings board = Settings::Defaults();
        board.Cols = 1;
        board.Rows = 1;
        ASSERT_TRUE(store().SaveSettings(board).Ok);
    }

    // One tick of the game window's timer; a tick that ends a game returns once the game's
    // operations on the store have ended and what they opened has closed.
    void Tick()
    {
        windows.GameForm->TimerTimer();
        Settle();
    }
    void Settle() const { SettleStore(windows.Operations); }

    QTemporaryDir dir;
    SettingsStore shellStore;  // the shell's in the program
    ProgramWindows windows;
    StoreAndPlay state;
};

}  // namespace tandoro::test
