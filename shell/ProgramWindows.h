// The program's windows: the game window made at start-up, each dialog when first shown,
// all kept for the run.
#pragma once

#include "shell/MadeOnFirstUse.h"
#include "shell/StoreOperations.h"
#include "windows/About.h"
#include "windows/AskName.h"
#include "windows/GameForm.h"
#include "windows/Progress.h"
#include "windows/Scores.h"
#include "windows/SetupDialog.h"

#include <functional>
#include <memory>

namespace tandoro {

class Random;
class SettingsStore;

// The game window comes first, so it is the main window: closing it ends the program. Each
// dialog, a child of the game window, is made when the game window first asks for it, so that
// the player sees the board sooner; a dialog's state then lasts from its first showing to the
// end, as if it had been made at start-up, since nothing of it can be seen or heard before.
// Members are destroyed in reverse order, the dialogs before the game window.
struct ProgramWindows {
    // The store, the shell's for the run, must outlive the windows; the game window deals its
    // games with generator.
    ProgramWindows(SettingsStore& store, std::unique_ptr<Random> generator);
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The Progress dialog for the players there are, the one playing first, on the board in
    // play.
    void ShowProgress();

    SettingsStore& Store;

    std::unique_ptr<TGameForm> GameForm;
    MadeOnFirstUse<TAboutBox> AboutBox;
    MadeOnFirstUse<TdlgSetup> dlgSetup;
    MadeOnFirstUse<TdlgScores> dlgScores;
    MadeOnFirstUse<TdlgAskName> dlgAskName;
    // Over the scores dialog, from its Progress...
    MadeOnFirstUse<TdlgProgress> dlgProgress;
    // Called with the setup dialog when it is first made, for what is connected to it.
    std::function<void(TdlgSetup&)> SetupMade;
    // What the game window says the player did, kept in the store; last, so it ends
    // (every operation said has run) before the windows go.
    StoreOperations Operations;
};

}  // namespace tandoro
