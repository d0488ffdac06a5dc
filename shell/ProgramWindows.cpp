// Making the program's windows and handing the dialogs to the game window.
#include "shell/ProgramWindows.h"

#include "game/GameState.h"

namespace tandoro {

ProgramWindows::ProgramWindows(GameState& state) : GameForm(std::make_unique<TGameForm>(state))
{
    GameDialogs dialogs;
    dialogs.AboutBox = AboutBox.get();
    dialogs.dlgColors = dlgColors.get();
    dialogs.dlgScores = dlgScores.get();
    GameForm->setDialogs(dialogs);
}

}  // namespace tandoro
