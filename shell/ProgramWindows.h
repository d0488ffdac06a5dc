// The program's five windows, made once at start-up in a fixed order and kept for the run.
#pragma once

#include "windows/About.h"
#include "windows/AskName.h"
#include "windows/GameForm.h"
#include "windows/Scores.h"
#include "windows/SetupDialog.h"

#include <memory>

namespace tandoro {

struct GameState;

// The game window comes first, so it is the main window: closing it ends the program. The
// dialogs follow in the order about box, setup dialog, scores dialog, name prompt, each a
// child of the game window, and are handed to it here. Members are destroyed in reverse
// order, the dialogs before the game window.
struct ProgramWindows {
    // The state must outlive the windows.
    explicit ProgramWindows(GameState& state);

    std::unique_ptr<TGameForm> GameForm;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TdlgSetup> dlgSetup;
    std::unique_ptr<TdlgScores> dlgScores;
    std::unique_ptr<TdlgAskName> dlgAskName;
};

}  // namespace tandoro
