// Making the program's windows and handing the dialogs to the game window.
#include "shell/ProgramWindows.h"

#include "windows/GameState.h"

namespace tandoro {

ProgramWindows::ProgramWindows(GameState& state)
    : GameForm(std::make_unique<TGameForm>(state)),
      AboutBox(std::make_unique<TAboutBox>(GameForm.get())),
      dlgSetup(std::make_unique<TdlgSetup>(state.settings, GameForm->pictures(), GameForm.get())),
      dlgScores(std::make_unique<TdlgScores>(state.scores, state.store, GameForm.get())),
      dlgAskName(std::make_unique<TdlgAskName>(GameForm.get()))
{
    GameDialogs dialogs;
    dialogs.AboutBox = AboutBox.get();
    dialogs.dlgSetup = dlgSetup.get();
    dialogs.dlgScores = dlgScores.get();
    dialogs.dlgAskName = dlgAskName.get();
    dialogs.FillScoreGrid = [scores = dlgScores.get()] { scores->FillScoreGrid(); };
    GameForm->setDialogs(dialogs);
}

}  // namespace tandoro
