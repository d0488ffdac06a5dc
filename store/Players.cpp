// The players' keys in the store: reading the roster, and each change of it as one operation.
#include "store/Players.h"

#include "rules/PlayerName.h"
#include "rules/SettingsTable.h"
#include "rules/Words.h"
#include "store/GameValues.h"
#include "store/RegistryInteger.h"
#include "store/TRegIniFile.h"
#include "store/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

namespace tandoro {
namespace {

constexpr std::string_view KeyName = "Tandoro";
const char* const WordsContext = "Players";

//: %1 is the file, %2 why the players could not be saved ("the file could not be locked (...)")
const char* const SaveFailure = TANDORO_WORDS("Players", "Could not save the players to \"%1\": %2.");

// A player key's number: decimal, 1 or more, no leading zero; none for anything else.
std::optional<int> KeyNumber(std::string_view name)
{
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size() || number < 1 || name.front() == '0')
        return std::nullopt;
    return number;
}

std::string Section(int number, std::string_view own)
{
    return PlayerKey(number) + "\\" + std::string(own);
}

// A value's text as the store reads it, none when it is of another type.
std::optional<std::string> TextOf(const RegValueRef& value)
{
    return value ? ValueText(*value) : std::nullopt;
}

// Where a player's values are found: the user's store, or a section of the computer's file.
using Lookup = std::function<RegValueRef(std::string_view section, std::string_view name)>;

// The player of the key at number, read through find; none when the key names no player, with
// a problem added when it could not be read.
std::optional<Player> PlayerAt(int number, const Lookup& find, const std::filesystem::path& file,
                               std::vector<std::string>& problems)
{
    const std::string key = PlayerKey(number);
    const RegValueRef nameValue = find(key, PlayerNameValue);
    const RegValueRef pictureValue = find(key, PlayerPictureValue);
    if (!nameValue && !pictureValue)
        return std::nullopt;  // the scores of a player of the computer's roster, say
    const std::optional<std::string> name = TextOf(nameValue);
    if (!name || name->empty()) {
        //: %1 is the player's key in the file, %2 the file
        problems.push_back(Fill(Words(WordsContext,
                                      TANDORO_WORDS("Players",
                                                    "The player \"%1\" in \"%2\" is left out: "
                                                    "the name is missing, empty or not text.")),
                                {key, file.string()}));
        return std::nullopt;
    }
    Player player;
    player.Number = number;
    player.Name = *name;
    if (pictureValue) {
        const std::optional<std::string> text = TextOf(pictureValue);
        const std::optional<std::int32_t> picture = text ? ParseRegInteger(*text) : std::nullopt;
        if (picture && *picture >= 0 && *picture <= MaxPlayerPicture) {
            player.Picture = *picture;
        } else {
            //: %1 is the player's name, %2 the file
            problems.push_back(Fill(Words(WordsContext,
                                          TANDORO_WORDS("Players",
                                                        "The picture of %1 in \"%2\" cannot be "
                                                        "read, so the first picture is shown.")),
                                    {player.Name, file.string()}));
        }
    }
    for (const SettingRow& row : SettingsTable()) {
        if (!row.PerPlayer)
            continue;
        for (int item = 0; item < row.Items; ++item) {
            const std::string valueName = row.ValueName(item);
            if (const RegValueRef value = find(Section(number, row.Section), valueName))
                player.Settings.push_back(PlayerSetting{
                    std::string(row.Section),
                    RegValue{valueName, value->Type,
                             std::vector<std::uint8_t>(value->Data.begin(), value->Data.end())}});
        }
    }
    const std::string scores = Section(number, ScoresSection);
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const std::optional<std::string> text =
            TextOf(find(scores, std::string(ScoreValue) + std::to_string(n)));
        player.Scores.SetEntry(n, text ? ParseRegInteger(*text).value_or(0) : 0, player.Name);
    }
    return player;
}

std::vector<int> SortedNumbers(const std::vector<std::string>& names, const std::filesystem::path& file,
                               std::vector<std::string>* problems)
{
    std::vector<int> numbers;
    for (const std::string& name : names) {
        if (const std::optional<int> number = KeyNumber(name)) {
            numbers.push_back(*number);
        } else if (problems != nullptr) {
            //: %1 is the player's key in the file, %2 the file
            problems->push_back(Fill(Words(WordsContext,
                                           TANDORO_WORDS("Players",
                                                         "The player \"%1\" in \"%2\" is left out: "
                                                         "players are numbered from 1.")),
                                     {std::string(PlayersSection) + "\\" + name, file.string()}));
        }
    }
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::vector<Player> PlayersFrom(const std::vector<int>& numbers, const Lookup& find,
                                const std::filesystem::path& file, std::vector<std::string>& problems)
{
    std::vector<Player> players;
    for (const int number : numbers) {
        if (std::optional<Player> player = PlayerAt(number, find, file, problems))
            players.push_back(std::move(*player));
    }
    return players;
}

// The computer's roster, policy or defaults, with the scores the user's store keeps for it.
std::vector<Player> ComputerPlayers(const TRegIniFile& store, const MachineFile& machine, bool policy)
{
    std::vector<std::string> ignored;
    const std::vector<int> numbers =
        SortedNumbers(machine.SectionsBelow(policy, PlayersSection), {}, nullptr);
    std::vector<Player> players = PlayersFrom(
        numbers,
        [&](std::string_view section, std::string_view name) {
            return machine.FindValue(policy, section, name);
        },
        {}, ignored);
    for (Player& player : players) {
        const std::string scores = Section(player.Number, ScoresSection);
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
            const std::optional<std::string> text =
                TextOf(store.ReadValue(scores, std::string(ScoreValue) + std::to_string(n)));
            player.Scores.SetEntry(n, text ? ParseRegInteger(*text).value_or(0) : 0, player.Name);
        }
    }
    return players;
}

// Copies a roster the computer gives as defaults into the user's store, for a change of it.
void TakeOver(TRegIniFile& store, const PlayerRoster& roster)
{
    if (roster.Source != RosterSource::ComputerDefault)
        return;
    for (const Player& player : roster.Players) {
        const std::string key = PlayerKey(player.Number);
        store.WriteString(key, PlayerNameValue, player.Name);
        store.WriteInteger(key, PlayerPictureValue, player.Picture);
        for (const PlayerSetting& setting : player.Settings) {
            if (!store.ReadValue(Section(player.Number, setting.Section), setting.Value.Name))
                store.WriteValue(Section(player.Number, setting.Section), setting.Value);
        }
    }
}

const char* const GoneText =
    //: %1 is the player's name, %2 the file
    TANDORO_WORDS("Players",
                  "%1 is no longer among the players in \"%2\": another game may have changed them.");

// Runs one change of the roster under the lock. change is given the store as it is now and the
// roster in it, and returns a message when it refuses (a marked sentence, filled in), else
// empty. Nothing is written when it refuses.
PlayerChange Change(const std::filesystem::path& file, const MachineFile& machine,
                    const std::function<std::string(TRegIniFile&, const PlayerRoster&, int&)>& change)
{
    PlayerChange result;
    std::string refusal;
    bool ran = false;
    TRegIniFile store(KeyName, file, TRegIniFile::Opening::Deferred);
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        ran = true;
        const PlayerRoster roster = ReadPlayers(now, machine);
        if (roster.Fixed()) {
            refusal = Words(WordsContext, TANDORO_WORDS("Players", "The players are set for this computer."));
            return;
        }
        // A refusal writes nothing: the store's own pending key is already there, or made
        // harmlessly, as opening the store for any operation makes it.
        refusal = change(now, roster, result.Number);
    });
    if (!write.Ok) {
        result.Saved =
            StoreSaveResult{false, Fill(Words(WordsContext, SaveFailure), {file.string(), write.Reason})};
        result.Roster = ReadPlayers(file, machine);
        result.Number = 0;
        return result;
    }
    if (ran && !refusal.empty()) {
        result.Saved = StoreSaveResult{false, refusal};
        result.Number = 0;
    }
    result.Roster = ReadPlayers(file, machine);
    return result;
}

// The player id names in roster, or the message that it is gone.
const Player* Named(const PlayerRoster& roster, const PlayerId& id, const std::filesystem::path& file,
                    std::string& refusal)
{
    const Player* player = roster.Find(id);
    if (player == nullptr)
        refusal = PlayerGoneMessage(id, file);
    return player;
}

std::string CheckedName(const std::string& name, std::string& cleaned)
{
    cleaned = EnteredName(name);
    if (cleaned.find_first_not_of(' ') == std::string::npos)
        return Words(WordsContext, TANDORO_WORDS("Players", "A player needs a name."));
    return {};
}

std::string CheckedPicture(int picture)
{
    if (picture < 0 || picture > MaxPlayerPicture)
        return Words(WordsContext, TANDORO_WORDS("Players", "There is no such picture."));
    return {};
}

}  // namespace

const Player* PlayerRoster::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Players, name, &Player::Name);
    return found == Players.end() ? nullptr : &*found;
}

const Player* PlayerRoster::Find(const PlayerId& id) const
{
    const auto found = std::ranges::find_if(
        Players, [&](const Player& player) { return player.Number == id.Number && player.Name == id.Name; });
    return found != Players.end() ? &*found : Find(id.Name);
}

std::string PlayerGoneMessage(const PlayerId& id, const std::filesystem::path& file)
{
    return Fill(Words(WordsContext, GoneText), {id.Name, file.string()});
}

std::string PlayerKey(int number)
{
    return std::string(PlayersSection) + "\\" + std::to_string(number);
}

PlayerRoster ReadPlayers(const std::filesystem::path& file, const MachineFile& machine)
{
    const TRegIniFile store(KeyName, file, TRegIniFile::Opening::ReadOnly);
    return ReadPlayers(store, machine);
}

PlayerRoster ReadPlayers(const TRegIniFile& store, const MachineFile& machine)
{
    PlayerRoster roster;
    if (!machine.SectionsBelow(true, PlayersSection).empty()) {
        roster.Players = ComputerPlayers(store, machine, true);
        if (!roster.Players.empty()) {
            roster.Source = RosterSource::ComputerPolicy;
            return roster;
        }
    }
    const std::filesystem::path& file = store.FilePath();
    const std::vector<int> numbers =
        SortedNumbers(store.SectionsBelow(PlayersSection), file, &roster.Problems);
    roster.Players = PlayersFrom(
        numbers,
        [&](std::string_view section, std::string_view name) { return store.ReadValue(section, name); }, file,
        roster.Problems);
    if (roster.Players.empty() && !machine.SectionsBelow(false, PlayersSection).empty()) {
        roster.Players = ComputerPlayers(store, machine, false);
        roster.Source = RosterSource::ComputerDefault;
    }
    return roster;
}

std::optional<PlayerPlace> FindPlayer(const TRegIniFile& store, const MachineFile& machine,
                                      const PlayerId& id)
{
    // The key of the number first, without reading every player: the common case of a large
    // roster.
    const std::optional<std::string> held = TextOf(store.ReadValue(PlayerKey(id.Number), PlayerNameValue));
    if (held == id.Name && machine.SectionsBelow(true, PlayersSection).empty())
        return PlayerPlace{id.Number, RosterSource::User};
    const PlayerRoster roster = ReadPlayers(store, machine);
    if (const Player* player = roster.Find(id))
        return PlayerPlace{player->Number, roster.Source};
    return std::nullopt;
}

bool IsPlayerSetting(std::string_view section, std::string_view name)
{
    return std::ranges::any_of(SettingsTable(), [&](const SettingRow& row) {
        if (!row.PerPlayer || FoldCase(row.Section) != FoldCase(section))
            return false;
        for (int item = 0; item < row.Items; ++item) {
            if (FoldCase(row.ValueName(item)) == FoldCase(name))
                return true;
        }
        return false;
    });
}

std::string PlayerSection(int number, std::string_view section)
{
    return Section(number, section);
}

PlayerValues PlayerSettingsValues(const TRegIniFile& store, const MachineFile& machine,
                                  const std::optional<PlayerPlace>& place)
{
    return [&store, &machine, place](std::string_view section, std::string_view name) -> RegValueRef {
        if (place && IsPlayerSetting(section, name)) {
            const std::string own = Section(place->Number, section);
            if (RegValueRef value = store.ReadValue(own, name))
                return value;
            if (place->Source != RosterSource::User) {
                if (RegValueRef value =
                        machine.FindValue(place->Source == RosterSource::ComputerPolicy, own, name))
                    return value;
            }
        }
        return store.ReadValue(section, name);
    };
}

PlayerChange AddPlayer(const std::filesystem::path& file, const MachineFile& machine, const std::string& name,
                       int picture)
{
    return Change(file, machine, [&](TRegIniFile& now, const PlayerRoster& roster, int& number) {
        std::string cleaned;
        if (std::string refusal = CheckedName(name, cleaned); !refusal.empty())
            return refusal;
        if (std::string refusal = CheckedPicture(picture); !refusal.empty())
            return refusal;
        // After every key of a player, named or not, and the computer's roster's numbers, so
        // that no child is given the scores another child left.
        number = 0;
        for (const int n : SortedNumbers(now.SectionsBelow(PlayersSection), {}, nullptr))
            number = std::max(number, n);
        for (const Player& player : roster.Players)
            number = std::max(number, player.Number);
        ++number;
        TakeOver(now, roster);
        now.WriteString(PlayerKey(number), PlayerNameValue, cleaned);
        now.WriteInteger(PlayerKey(number), PlayerPictureValue, picture);
        return std::string();
    });
}

PlayerChange RenamePlayer(const std::filesystem::path& file, const MachineFile& machine, const PlayerId& id,
                          const std::string& name)
{
    return Change(file, machine, [&](TRegIniFile& now, const PlayerRoster& roster, int& number) {
        std::string refusal;
        const Player* player = Named(roster, id, file, refusal);
        if (player == nullptr)
            return refusal;
        std::string cleaned;
        if (refusal = CheckedName(name, cleaned); !refusal.empty())
            return refusal;
        number = player->Number;
        TakeOver(now, roster);
        now.WriteString(PlayerKey(number), PlayerNameValue, cleaned);
        return std::string();
    });
}

PlayerChange SetPlayerPicture(const std::filesystem::path& file, const MachineFile& machine,
                              const PlayerId& id, int picture)
{
    return Change(file, machine, [&](TRegIniFile& now, const PlayerRoster& roster, int& number) {
        std::string refusal;
        const Player* player = Named(roster, id, file, refusal);
        if (player == nullptr)
            return refusal;
        if (refusal = CheckedPicture(picture); !refusal.empty())
            return refusal;
        number = player->Number;
        TakeOver(now, roster);
        now.WriteInteger(PlayerKey(number), PlayerPictureValue, picture);
        return std::string();
    });
}

PlayerChange RemovePlayer(const std::filesystem::path& file, const MachineFile& machine, const PlayerId& id)
{
    return Change(file, machine, [&](TRegIniFile& now, const PlayerRoster& roster, int& number) {
        std::string refusal;
        const Player* player = Named(roster, id, file, refusal);
        if (player == nullptr)
            return refusal;
        number = player->Number;
        PlayerRoster rest = roster;
        std::erase_if(rest.Players, [&](const Player& other) { return other.Number == number; });
        // The rest of a default roster is copied first, so that taking one child out does not
        // bring the computer's whole roster back.
        TakeOver(now, rest);
        now.DeleteKey(PlayerKey(number));
        return std::string();
    });
}

PlayerChange MovePlayer(const std::filesystem::path& file, const MachineFile& machine, const PlayerId& id,
                        int by)
{
    return Change(file, machine, [&](TRegIniFile& now, const PlayerRoster& roster, int& number) {
        std::string refusal;
        const Player* player = Named(roster, id, file, refusal);
        if (player == nullptr)
            return refusal;
        const auto place = player - roster.Players.data();
        const auto other = place + (by < 0 ? -1 : 1);
        if (other < 0 || other >= static_cast<std::ptrdiff_t>(roster.Players.size()))
            return std::string();  // first or last already: nothing to do
        const int a = player->Number;
        const int b = roster.Players[static_cast<std::size_t>(other)].Number;
        TakeOver(now, roster);
        // Through a third place no player key can have, since it is no number.
        const std::string moving = std::string(PlayersSection) + "\\moving";
        now.DeleteKey(moving);
        now.RenameKey(PlayerKey(a), moving);
        now.RenameKey(PlayerKey(b), PlayerKey(a));
        now.RenameKey(moving, PlayerKey(b));
        number = b;
        return std::string();
    });
}

}  // namespace tandoro
