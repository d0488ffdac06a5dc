// The program's five windows, made once at start-up in a fixed order and kept for the run.
#pragma once

#include <QDialog>

#include <memory>

#include "game/GameForm.h"

namespace tandoro {

struct GameState;

// The game window comes first, so it is the main window: closing it ends the program. The
// dialogs follow in the order about box, setup dialog, scores dialog, name prompt; each is
// handed to the game window here. A dialog not made leaves its button doing nothing.
// Members are destroyed in reverse order, the dialogs before the game window.
struct ProgramWindows {
    // The state must outlive the windows.
    explicit ProgramWindows(GameState& state);

    std::unique_ptr<TGameForm> GameForm;
    std::unique_ptr<QDialog> AboutBox;
    std::unique_ptr<QDialog> dlgColors;
    std::unique_ptr<QDialog> dlgScores;
    std::unique_ptr<QDialog> dlgAskName;
};

}  // namespace tandoro
