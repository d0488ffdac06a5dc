// The history's key and its lines: read as they stand, added to and trimmed under the lock.
#include "store/History.h"

#include "rules/Words.h"
#include "store/MachineFile.h"
#include "store/RegistryFile.h"
#include "store/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace tandoro {
namespace {

constexpr std::string_view UserRoot = "HKEY_CURRENT_USER\\Tandoro";
constexpr std::string_view GamePrefix = "Game";

std::string HistoryPath(int player)
{
    return std::string(UserRoot) + "\\" + HistoryKey(player);
}

std::optional<int> Decimal(std::string_view digits)
{
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

// "Game6.17" as its board's square count and its number; none for any other name. Names compare
// without regard to case, as every value name of the file does.
struct GameName {
    int Squares = 0;
    int Number = 0;
};
std::optional<GameName> ReadGameName(std::string_view name)
{
    if (name.size() <= GamePrefix.size()
        || FoldCase(name.substr(0, GamePrefix.size())) != FoldCase(GamePrefix))
        return std::nullopt;
    const std::string_view rest = name.substr(GamePrefix.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> squares = Decimal(rest.substr(0, dot));
    const std::optional<int> number = Decimal(rest.substr(dot + 1));
    if (!squares || !number || !ShapeOf(*squares) || *number < 1)
        return std::nullopt;
    return GameName{*squares, *number};
}

// The name of a value line kept as text ("Game6.3"=dword:zz), as far as it can be read.
std::optional<GameName> KeptGameName(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos || text[start] != '"')
        return std::nullopt;
    const std::size_t end = text.find('"', start + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return ReadGameName(text.substr(start + 1, end - start - 1));
}

// Only the history's own key is parsed, and only its games' lines: everything else of the file
// is kept as the text it was.
RegSchema HistorySchema(int player)
{
    return RegSchema{{HistoryPath(player)},
                     [](std::string_view section, std::string_view name) {
                         return section.empty() && ReadGameName(name).has_value();
                     },
                     {}};
}

struct NumberedGame {
    int Number = 0;
    GameRecord Record;
};

struct KeyGames {
    std::map<int, std::vector<NumberedGame>> Boards;  // each by number, lowest first
    std::map<int, int> HighestNumber;                 // damaged lines' numbers included
    int Damaged = 0;
};

KeyGames GamesIn(const RegKey* key)
{
    KeyGames games;
    if (key == nullptr)
        return games;
    for (std::size_t place = 0; place < key->LineCount(); ++place) {
        const RegLine line = key->LineAt(place);
        if (line.What == RegLine::Kind::Kept) {
            // Kept text joins lines: each is looked at for a game's name.
            std::string_view text = line.Text();
            while (!text.empty()) {
                const std::size_t end = text.find('\n');
                if (const std::optional<GameName> name = KeptGameName(text.substr(0, end))) {
                    ++games.Damaged;
                    games.HighestNumber[name->Squares] =
                        std::max(games.HighestNumber[name->Squares], name->Number);
                }
                text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            }
            continue;
        }
        if (line.What != RegLine::Kind::Value)
            continue;
        const std::optional<GameName> name = ReadGameName(line.Value.Name);
        if (!name)
            continue;
        int& highest = games.HighestNumber[name->Squares];
        highest = std::max(highest, name->Number);
        const std::optional<std::string> text = ValueText(line.Value);
        std::optional<GameRecord> record = text ? ParseGameRecord(*text) : std::nullopt;
        // A line under another board's name is no game of this board.
        if (!record || record->Squares() != name->Squares) {
            ++games.Damaged;
            continue;
        }
        games.Boards[name->Squares].push_back(NumberedGame{name->Number, std::move(*record)});
    }
    for (auto& [squares, board] : games.Boards)
        std::ranges::stable_sort(board, {}, &NumberedGame::Number);
    return games;
}

RegValue TextValue(std::string name, std::string_view text)
{
    Utf16LeBytes bytes = EncodeUtf16Le(text);
    bytes.insert(bytes.end(), {0, 0});
    return RegValue{std::move(name), REG_SZ, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

}  // namespace

std::string HistoryKey(int player)
{
    return player <= 0 ? std::string("History") : PlayerKey(player) + "\\History";
}

std::string HistoryValueName(int squares, int number)
{
    return std::string(GamePrefix) + std::to_string(squares) + "." + std::to_string(number);
}

GameHistory ReadHistory(const std::filesystem::path& file, int player, int* error)
{
    const RegistryLoad load = LoadRegistryFile(file, HistorySchema(player));
    if (error != nullptr)
        *error = load.Error;
    const KeyGames games = GamesIn(load.Tree.FindKey(HistoryPath(player)));
    GameHistory history;
    history.Damaged = games.Damaged;
    for (const auto& [squares, board] : games.Boards) {
        std::vector<GameRecord>& kept = history.Boards[squares];
        // A file edited by hand may hold more than the bound: the newest count.
        const std::size_t first = board.size() > HistoryPerBoard ? board.size() - HistoryPerBoard : 0;
        for (std::size_t i = first; i < board.size(); ++i)
            kept.push_back(board[i].Record);
    }
    return history;
}

std::vector<HistoryPlayer> StoredPlayers(const std::filesystem::path& file, int* error)
{
    const std::string players = std::string(UserRoot) + "\\Players";
    const RegSchema schema{{players},
                           [](std::string_view section, std::string_view name) {
                               return !section.empty() && FoldCase(name) == "name";
                           },
                           {}};
    const RegistryLoad load = LoadRegistryFile(file, schema);
    if (error != nullptr)
        *error = load.Error;
    std::vector<HistoryPlayer> found;
    for (const auto& [path, key] : load.Tree.Keys()) {
        if (path.size() <= players.size() + 1 || FoldCase(path.substr(0, players.size())) != FoldCase(players)
            || path[players.size()] != '\\')
            continue;
        const std::optional<int> number = Decimal(std::string_view(path).substr(players.size() + 1));
        if (!number || *number < 1)
            continue;
        const RegValueRef name = key.FindValue("Name");
        const std::optional<std::string> text = name ? ValueText(*name) : std::nullopt;
        found.push_back(HistoryPlayer{*number, text.value_or(std::string())});
    }
    std::ranges::sort(found, {}, &HistoryPlayer::Number);
    return found;
}

std::string RecordTime(std::time_t when)
{
    std::tm local{};
    ::localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

StoreSaveResult RecordGame(const std::filesystem::path& file, int player, const GameRecord& record)
{
    // A board no setup makes (a store edited by hand) keeps no history.
    if (!ParseGameRecord(FormatGameRecord(record)))
        return {};
    const int squares = record.Squares();
    const std::string path = HistoryPath(player);
    const RegistryWrite write = UpdateRegistryFile(
        file,
        [&](RegistryTree& tree) {
            RegKey& key = tree.CreateKey(path);
            const KeyGames games = GamesIn(&key);
            const auto highest = games.HighestNumber.find(squares);
            const int number = highest == games.HighestNumber.end() ? 1 : highest->second + 1;
            key.SetValue(TextValue(HistoryValueName(squares, number), FormatGameRecord(record)));
            const auto board = games.Boards.find(squares);
            if (board != games.Boards.end()) {
                // The one just added counts toward the bound.
                const std::size_t kept = board->second.size() + 1;
                for (std::size_t i = 0; i + HistoryPerBoard < kept; ++i)
                    key.RemoveValue(HistoryValueName(squares, board->second[i].Number));
            }
            return true;
        },
        nullptr, HistorySchema(player));
    if (write.Ok)
        return {};
    //: %1 is the file, %2 why the game could not be kept ("the file could not be locked (...)")
    return StoreSaveResult{
        false,
        Fill(Words("GameHistory",
                   TANDORO_WORDS("GameHistory", "Could not keep this game in the history in \"%1\": %2.")),
             {file.string(), write.Reason})};
}

}  // namespace tandoro
