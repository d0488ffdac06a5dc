// Who plays: the first window a roster of children opens on, and changing player in the run.
#pragma once

#include "store/Players.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace tandoro {

class SettingsStore;
class TdlgPlayers;
class TRosterForm;
struct ProgramWindows;

// Shows "Who is playing?" in the game window's place when the store's roster has two or more
// players, and the game window, for the child chosen, in the roster's; the game window's
// Players button goes back. The setup dialog's "Players..." opens the Players dialog, after
// which the game plays on for the same child wherever a change took them (the shared game
// when the child was removed). With no player or one, the game is as it always was.
class PlayerChoice : public QObject {
    Q_OBJECT

public:
    // The windows and the store must outlive this.
    PlayerChoice(ProgramWindows& windows, SettingsStore& store);
    ~PlayerChoice() override;

    // Shows the first window: the game of the player named (--player), else the roster when
    // it has two or more players, else the game. Returns the line for standard error, ending
    // in a line break, when no player has that name; the roster or the game shows then.
    // fullScreen: the game would start full screen.
    QString Start(const QString& playerName, bool fullScreen);

    // Made at the first Start or Players button.
    TRosterForm& roster();

signals:
    // A sentence the roster says, with whether the settings' voice is on.
    void sayAloud(const QString& sentence, bool voice);
    // The roster's first frame is on its way to the screen.
    void firstFramePainted();

private:
    PlayerRoster Read() const;
    void ShowRoster();
    void Choose(const PlayerId& player);
    void EditPlayers();

    ProgramWindows& m_windows;
    SettingsStore& m_store;
    std::unique_ptr<TRosterForm> m_roster;
    // A child of the setup dialog, made when first asked for.
    QPointer<TdlgPlayers> m_players;
    bool m_gameShown = false;
    // The shared settings' voice, for the roster, which no game's settings reach.
    bool m_voice = false;
};

}  // namespace tandoro
