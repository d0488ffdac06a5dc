// The roster window and the Players dialog, handed between the game window and the store.
#include "shell/PlayerChoice.h"

#include "shell/ProgramWindows.h"
#include "store/SettingsStore.h"
#include "toolkit/Forms.h"
#include "toolkit/MessageDlg.h"
#include "windows/FullScreen.h"
#include "windows/PlayersDialog.h"
#include "windows/RosterForm.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

namespace tandoro {

// Decides whether the roster or the game window is on the screen and carries the chosen child
// between them. Start picks the first window; after that the game's signal leads to ShowRoster and
// the roster's to Choose, each showing its own window before hiding the other. The paths that need
// the player list read it afresh from the store through Read, which also sets whether the game
// offers its Players button. m_gameShown separates the first showing of the game from later
// returns to it.
PlayerChoice::PlayerChoice(ProgramWindows& windows, SettingsStore& store) : m_windows(windows), m_store(store)
{
    TGameForm& game = *m_windows.GameForm;
    connect(&game, &TGameForm::playersAsked, this, &PlayerChoice::ShowRoster);
    // Set before the setup dialog is first asked for, because its factory calls this once, as it
    // makes the dialog; set later, it would never run.
    m_windows.SetupMade = [this](TdlgSetup& setup) {
        connect(&setup, &TdlgSetup::playersAsked, this, &PlayerChoice::EditPlayers);
    };
}

PlayerChoice::~PlayerChoice() = default;

TRosterForm& PlayerChoice::roster()
{
    if (m_roster == nullptr) {
        m_roster = std::make_unique<TRosterForm>(m_windows.GameForm->pictures(), m_windows.GameForm->clock());
        m_roster->SetChildLock(m_windows.GameForm->childLock());
        connect(m_roster.get(), &TRosterForm::playerChosen, this, &PlayerChoice::Choose);
        // m_voice is looked up when the sentence is said, not when connected, so Start and
        // ShowRoster can change it for a roster already made.
        connect(m_roster.get(), &TRosterForm::sayAloud, this,
                [this](const QString& sentence) { emit sayAloud(sentence, m_voice); });
        connect(m_roster.get(), &TRosterForm::firstFramePainted, this, &PlayerChoice::firstFramePainted);
    }
    return *m_roster;
}

PlayerRoster PlayerChoice::Read() const
{
    PlayerRoster players = ReadPlayers(m_store.FilePath(), m_store.Machine());
    // One player leaves the button hidden and two show it, the same limit by which Start chooses
    // the roster.
    m_windows.GameForm->SetPlayersShown(players.Players.size() >= 2);
    return players;
}

QString PlayerChoice::Start(const QString& playerName, bool fullScreen)
{
    TGameForm& game = *m_windows.GameForm;
    const PlayerRoster players = Read();
    // A player key that could not be read is told once, as a damaged store is, over the first
    // window; the key stays in the file as it is.
    if (!players.Problems.empty()) {
        QString text;
        for (const std::string& problem : players.Problems)
            text += QString::fromStdString(problem) + QLatin1Char('\n');
        // Waits for the event loop, so Start has shown its window by the time the message opens.
        QTimer::singleShot(0, this, [text = text.trimmed()] { MessageDlg(text, mtInformation, mbOK); });
    }
    QString note;
    if (!playerName.isEmpty()) {
        if (const Player* player = players.Find(playerName.toStdString())) {
            game.SetPlayer(player->Id());
            game.show();
            m_gameShown = true;
            return note;
        }
        //: On standard error: --player named no player of the roster
        note = QCoreApplication::translate("tandoro::PlayerChoice", "There is no player named \"%1\".")
                   .arg(playerName)
            + QLatin1Char('\n');
    }
    // Also reached with a name that matched nobody, the note then already filled in. A single
    // player is not selected here: SetPlayer is called only for a name given or a child chosen.
    if (players.Players.size() < 2) {
        game.show();
        m_gameShown = true;
        return note;
    }
    const Settings shared = ReadStartSettings(m_store.FilePath(), m_store.Machine());
    m_voice = shared.Voice;
    TRosterForm& form = roster();
    form.SetRoster(players);
    form.ApplyAccess(shared);
    CentreOnScreen(form);
    form.show();
    if (fullScreen || game.play().settings.FullScreen || shared.FullScreen)
        form.fullScreen().Enter();
    form.ShowInPlaceOf(form, form.fullScreen().isOn());
    return note;
}

void PlayerChoice::ShowRoster()
{
    TGameForm& game = *m_windows.GameForm;
    m_voice = game.play().settings.Voice;
    TRosterForm& form = roster();
    const std::optional<PlayerId> playing = game.player();
    // The pointer is into the local copy above, so it holds only until this method returns.
    form.SetRoster(Read(), playing ? &*playing : nullptr);
    // Scanning and dwell are the shared settings', which every child's game holds.
    form.ApplyAccess(game.play().settings);
    form.ShowInPlaceOf(game, game.fullScreen().isOn());
    game.hide();
}

void PlayerChoice::Choose(const PlayerId& player)
{
    TGameForm& game = *m_windows.GameForm;
    TRosterForm& form = roster();
    const bool fullScreen = form.fullScreen().isOn();
    if (!m_gameShown) {
        // The first showing deals the first game, for this child.
        m_gameShown = true;
        game.SetPlayer(player);
        game.setFullScreenAtStart(fullScreen);
        game.show();
    } else {
        game.ChoosePlayer(player);
        // The game takes the roster's place and size only when neither is full screen; otherwise a
        // full-screen geometry could become that of an ordinary window.
        if (!fullScreen && !game.fullScreen().isOn())
            game.setGeometry(form.geometry());
        game.show();
        if (fullScreen)
            game.fullScreen().Enter();
    }
    game.raise();
    game.activateWindow();
    form.hide();
}

void PlayerChoice::EditPlayers()
{
    TGameForm& game = *m_windows.GameForm;
    if (m_players == nullptr)
        m_players = new TdlgPlayers(game.pictures(), m_store.FilePath(), m_store.Machine(),
                                    m_windows.dlgSetup.ifMade());
    // Edit works on a copy, so comparing it with the game's own player afterwards shows whether
    // the game must change player; an empty value means the shared game.
    std::optional<PlayerId> playing = game.player();
    m_players->Edit(playing);
    if (playing != game.player())
        game.ChoosePlayer(playing);
    // The result is dropped: the call is for the Players button, since the dialog may have taken
    // the roster across the limit of two.
    Read();
}

}  // namespace tandoro
