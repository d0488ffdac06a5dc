// Making the program's windows and handing the dialogs to the game window.
#include "shell/ProgramWindows.h"

#include "rules/Random.h"
#include "store/History.h"
#include "store/Players.h"
#include "store/SettingsStore.h"

#include <utility>

namespace tandoro {

ProgramWindows::ProgramWindows(SettingsStore& store, std::unique_ptr<Random> generator)
    : Store(store),
      GameForm(std::make_unique<TGameForm>(std::move(generator))),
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
          QObject::connect(scores.get(), &TdlgScores::progressWanted, scores.get(),
                           [this] { ShowProgress(); });
          return scores;
      }),
      dlgAskName([this] { return std::make_unique<TdlgAskName>(GameForm.get()); }),
      dlgProgress([this, &store] {
          auto progress = std::make_unique<TdlgProgress>(
              [file = store.FilePath()](int player) { return ReadHistory(file, player); }, dlgScores.get());
          Operations.Serve(*progress);
          return progress;
      }),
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

void ProgramWindows::ShowProgress()
{
    // The roster's children, the one playing first; the one player of the account (number 0)
    // when there are none, or when games were kept for it before the children came.
    const std::optional<PlayerId>& playing = GameForm->player();
    QList<ProgressPlayer> players;
    for (const Player& player : ReadPlayers(Store.FilePath(), Store.Machine()).Players) {
        const ProgressPlayer shown{player.Number, QString::fromStdString(player.Name)};
        if (playing && playing->Number == player.Number)
            players.prepend(shown);
        else
            players.append(shown);
    }
    if (players.isEmpty() || !ReadHistory(Store.FilePath(), 0).Boards.empty())
        players.append(ProgressPlayer{0, QString()});
    dlgProgress->SetPlayers(players, GameForm->play().settings.SquareCount());
    dlgProgress->exec();
}

}  // namespace tandoro
