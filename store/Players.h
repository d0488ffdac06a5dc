// The players who share the store: each child's name, picture, own settings and own best scores.
#pragma once

#include "rules/BestScores.h"
#include "store/MachineFile.h"
#include "store/RegistryTree.h"
#include "store/SettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

class TRegIniFile;

// The largest picture number: a player's picture is one of the game's own 25, in the order of
// the setup dialog's items.
constexpr int MaxPlayerPicture = 24;

// Who plays: the player's number and name, as the roster gave them when the child was chosen.
// Another game may move or rename players meanwhile, so the store finds the player by both:
// the key of that number if it still holds that name, else the key that does.
struct PlayerId {
    int Number = 0;    // 1..
    std::string Name;  // UTF-8
    bool operator==(const PlayerId&) const = default;
};

// One value of a player's own sections, as the store holds it ("Settings", "Cols").
struct PlayerSetting {
    std::string Section;
    RegValue Value;
};

struct Player {
    int Number = 0;    // 1.., the key's: Players\<Number>
    std::string Name;  // UTF-8, kept whole as given
    int Picture = 0;   // 0..MaxPlayerPicture
    // The values where this child differs from the shared settings, of the table's rows marked
    // PerPlayer only, as the player's Settings key holds them.
    std::vector<PlayerSetting> Settings;
    BestScoreTable Scores;

    PlayerId Id() const { return {Number, Name}; }
};

// Where the roster comes from: the user's store, or with none there the computer's file, as
// defaults the user's store may take over, or fixed for every user.
enum class RosterSource : std::uint8_t { User, ComputerDefault, ComputerPolicy };

struct PlayerRoster {
    // In the order of their numbers.
    std::vector<Player> Players;
    RosterSource Source = RosterSource::User;
    // One sentence for each player key that could not be read whole (a number that is no
    // number, a name that is not text or empty, a picture out of range): a key without a name
    // is not listed, one with a bad picture is, with the first picture. The key is left as it is.
    std::vector<std::string> Problems;

    bool Fixed() const { return Source == RosterSource::ComputerPolicy; }
    // The player of that name (compared byte for byte), if any.
    const Player* Find(std::string_view name) const;
    // The player a PlayerId names, by number and name, else by name alone.
    const Player* Find(const PlayerId& id) const;
};

// The section of a player's key below the game's key: "Players\3". Whatever a player keeps
// goes below it ("Players\3\Scores").
std::string PlayerKey(int number);

// The roster as the store holds it now: the user's players, or when the user's store names
// none, the computer's (its policies over its defaults). A file that cannot be read gives none.
PlayerRoster ReadPlayers(const std::filesystem::path& file, const MachineFile& machine);
// The same from a view of the store already open (inside an operation: the file as it is).
PlayerRoster ReadPlayers(const TRegIniFile& store, const MachineFile& machine);

// Where the player id names is in the store as it is: the key of id's number when its Name is
// id's name, else the first key that has that name, in the roster of the source read. None
// when no player has that name.
struct PlayerPlace {
    int Number = 0;
    RosterSource Source = RosterSource::User;
};
std::optional<PlayerPlace> FindPlayer(const TRegIniFile& store, const MachineFile& machine,
                                      const PlayerId& id);

// The values of the store for the settings of the player at place (none: the shared ones): of
// a row marked PerPlayer, the player's own value where there is one, in the user's store, then
// in the computer's roster when the player is the computer's; every other value the shared one.
PlayerValues PlayerSettingsValues(const TRegIniFile& store, const MachineFile& machine,
                                  const std::optional<PlayerPlace>& place);
// Whether a value of the shared sections is one of a row marked PerPlayer.
bool IsPlayerSetting(std::string_view section, std::string_view name);
// The section below the game's key that holds the player's own values of section:
// "Players\3\Settings".
std::string PlayerSection(int number, std::string_view section);

// The message of a change refused because the player id names is no longer in file's roster.
std::string PlayerGoneMessage(const PlayerId& id, const std::filesystem::path& file);

// What one change of the roster did: saved or why not, and the roster after it (the file's,
// or as it was when nothing could be saved).
struct PlayerChange {
    StoreSaveResult Saved;
    PlayerRoster Roster;
    // The player changed or added; 0 when none.
    int Number = 0;
};

// Each change of a player is one operation under the lock on the file as it is now, so that
// two games lose nothing of each other's. A player is named by id (see PlayerId); one that is
// no longer there is not changed, and the message says so. A roster the computer fixes is
// never changed; one the computer gives as defaults is first copied into the user's store,
// numbers and all, so that the scores its children played keep their keys.
// A new player, under the next number after every player key of the file (a removed player's
// number is not given again while a key of it stays). name is kept as EnteredName cleans it;
// an empty one is refused, as is a picture outside 0..MaxPlayerPicture.
PlayerChange AddPlayer(const std::filesystem::path& file, const MachineFile& machine, const std::string& name,
                       int picture);
PlayerChange RenamePlayer(const std::filesystem::path& file, const MachineFile& machine, const PlayerId& id,
                          const std::string& name);
PlayerChange SetPlayerPicture(const std::filesystem::path& file, const MachineFile& machine,
                              const PlayerId& id, int picture);
// The player's key goes, with everything below it (its settings, its scores).
PlayerChange RemovePlayer(const std::filesystem::path& file, const MachineFile& machine, const PlayerId& id);
// Swaps the player with the one before (by -1) or after (by +1) in the roster, keys and all, so
// that each child keeps what is theirs under the other number.
PlayerChange MovePlayer(const std::filesystem::path& file, const MachineFile& machine, const PlayerId& id,
                        int by);

}  // namespace tandoro
