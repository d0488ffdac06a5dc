// The dialogs the game window opens, handed to it by start-up once they exist.
#pragma once

#include <functional>

class QDialog;

namespace tandoro {

class TdlgAskName;

// Every dialog is created once for the run and shown modally with exec(). A missing dialog
// makes its button do nothing; the dialogs must outlive the game window's use of them.
struct GameDialogs {
    QDialog* AboutBox = nullptr;
    // Accepted means OK: the choices are already in the settings.
    QDialog* dlgSetup = nullptr;
    // Saves the table with the store each time it closes.
    QDialog* dlgScores = nullptr;
    // Asked for the name of a new best's holder; without it the best is recorded with no name.
    TdlgAskName* dlgAskName = nullptr;
    // The scores dialog's FillScoreGrid: refills its grid from the table while it is open.
    std::function<void()> FillScoreGrid;
};

}  // namespace tandoro
