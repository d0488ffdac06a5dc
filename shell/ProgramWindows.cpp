// Making the program's windows and handing the dialogs to the game window.
#include "shell/ProgramWindows.h"

#include "windows/GameState.h"

namespace tandoro {

ProgramWindows::ProgramWindows(GameState& state)
    : GameForm(std::make_unique<TGameForm>(state)),
      AboutBox([this] { return std::make_unique<TAboutBox>(GameForm.get()); }),
      dlgSetup([this, &state] {
          auto setup = std::make_unique<TdlgSetup>(GameForm->pictures(), GameForm.get());
          setup->SetFixed(state.store.Machine().Fixed());
          return setup;
      }),
      dlgScores([this, &state] {
          auto scores = std::make_unique<TdlgScores>(state.store, GameForm.get());
          scores->SetChildLock(GameForm->childLock());
          Operations.Serve(*scores);
          return scores;
      }),
      dlgAskName([this] { return std::make_unique<TdlgAskName>(GameForm.get()); }),
      Operations(state.store)
{
    Operations.Serve(*GameForm);
    GameDialogs dialogs;
    dialogs.AboutBox = [this] { return AboutBox.get(); };
    dialogs.dlgSetup = [this] { return dlgSetup.get(); };
    dialogs.dlgScores = [this] { return dlgScores.get(); };
    dialogs.dlgAskName = [this] { return dlgAskName.get(); };
    // Called only while the scores dialog is open, so it is made by then.
    dialogs.FillScoreGrid = [this](const BestScoreTable& scores) { dlgScores->FillScoreGrid(scores); };
    GameForm->setDialogs(dialogs);
}

}  // namespace tandoro
