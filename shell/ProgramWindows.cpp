// Making the program's windows and handing the dialogs to the game window.
#include "shell/ProgramWindows.h"

#include "rules/Random.h"
#include "store/SettingsStore.h"

#include <utility>

namespace tandoro {

ProgramWindows::ProgramWindows(SettingsStore& store, std::unique_ptr<Random> generator)
    : GameForm(std::make_unique<TGameForm>(std::move(generator))),
      AboutBox([this] { return std::make_unique<TAboutBox>(GameForm.get()); }),
      dlgSetup([this, &store] {
          auto setup = std::make_unique<TdlgSetup>(GameForm->pictures(), GameForm.get());
          setup->SetFixed(store.Machine().Fixed());
          if (SetupMade)
              SetupMade(*setup);
          return setup;
      }),
      dlgScores([this, &store] {
          auto scores = std::make_unique<TdlgScores>(store, GameForm.get());
          scores->SetChildLock(GameForm->childLock());
          Operations.Serve(*scores);
          return scores;
      }),
      dlgAskName([this] { return std::make_unique<TdlgAskName>(GameForm.get()); }),
      Operations(store)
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
