// The names of the values the game keeps, by section.
#include "store/GameValues.h"

#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "rules/SettingsTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace tandoro {
namespace {

constexpr std::array<std::string_view, 3> ScoreValueNames = {ScoreValue, NameValue, NameAskedValue};

// The sections of the table of settings, then the scores'.
std::vector<std::string> GameSections()
{
    std::vector<std::string> sections;
    for (const SettingRow& row : SettingsTable()) {
        if (std::ranges::find(sections, row.Section) == sections.end())
            sections.emplace_back(row.Section);
    }
    sections.emplace_back(ScoresSection);
    // Every player's key and the keys one level below it: a player's section the game does not
    // read yet is parsed too, its values kept as the text they are, so that it moves with its
    // player.
    sections.push_back(std::string(PlayersSection) + "\\*");
    sections.push_back(std::string(PlayersSection) + "\\*\\*");
    return sections;
}

bool SameFolded(std::string_view a, std::string_view b)
{
    return FoldCase(a) == FoldCase(b);
}

// name is prefix followed by a number from first to last, in decimal without leading zeros.
bool IsNumbered(std::string_view name, std::string_view prefix, int first, int last)
{
    if (name.size() <= prefix.size() || !SameFolded(name.substr(0, prefix.size()), prefix))
        return false;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 1 && digits.front() == '0')
        return false;
    int n = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc() && end == digits.data() + digits.size() && n >= first && n <= last;
}

}  // namespace

bool IsGameValue(std::string_view section, std::string_view name)
{
    const std::size_t below = PlayersSection.size() + 1;
    if (section.size() > below && section[PlayersSection.size()] == '\\'
        && SameFolded(section.substr(0, PlayersSection.size()), PlayersSection)) {
        const std::string_view player = section.substr(below);
        const std::size_t split = player.find('\\');
        if (split == std::string_view::npos)
            return SameFolded(name, PlayerNameValue) || SameFolded(name, PlayerPictureValue);
        const std::string_view own = player.substr(split + 1);
        return own.find('\\') == std::string_view::npos && IsGameValue(own, name);
    }
    for (const SettingRow& row : SettingsTable()) {
        if (!SameFolded(section, row.Section))
            continue;
        if (row.Items == 1 ? SameFolded(name, row.Name) : IsNumbered(name, row.Name, 0, row.Items - 1))
            return true;
    }
    if (SameFolded(section, ScoresSection)) {
        return std::ranges::any_of(ScoreValueNames, [&](std::string_view prefix) {
            return IsNumbered(name, prefix, BestScoreTable::MinSquares, BestScoreTable::MaxSquares);
        });
    }
    return false;
}

RegSchema PlayerSchema()
{
    return RegSchema{{"HKEY_CURRENT_USER\\Tandoro"}, IsGameValue, GameSections()};
}

RegSchema MachineSchema()
{
    // Only ever read, never written: every value of every key below its roots is parsed, so
    // that one the game has no setting for can be named to the administrator.
    return RegSchema{
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro"},
        [](std::string_view, std::string_view) { return true; },
        // Any section one level below, and the computer's roster of players with their own
        // sections.
        {"*", std::string(PlayersSection) + "\\*", std::string(PlayersSection) + "\\*\\*"}};
}

}  // namespace tandoro
