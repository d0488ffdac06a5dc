// The names of the values the game keeps, by section.
#include "store/GameValues.h"

#include "rules/BestScores.h"
#include "rules/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tandoro {
namespace {

// Every value of the Settings section that some part of the game reads.
constexpr std::array<std::string_view, 12> SettingNames = {
    "Rows",    "Cols",   "ShowNumbers", "ShowLetters", "ShowColors", "ShowPictures",
    "MustWin", "Sounds", "Voice",       "FullScreen",  "ChildLock",  "Language",
};

constexpr std::array<std::string_view, 4> GameSections = {"Settings", "Colors", "Styles", "Scores"};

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
    if (SameFolded(section, "Settings"))
        return std::ranges::any_of(SettingNames,
                                   [&](std::string_view known) { return SameFolded(name, known); });
    if (SameFolded(section, "Colors"))
        return IsNumbered(name, "Color", 0, ItemCount - 1);
    if (SameFolded(section, "Styles"))
        return IsNumbered(name, "Style", 0, ItemCount - 1);
    if (SameFolded(section, "Scores"))
        return IsNumbered(name, "Score", BestScoreTable::MinSquares, BestScoreTable::MaxSquares)
            || IsNumbered(name, "Name", BestScoreTable::MinSquares, BestScoreTable::MaxSquares);
    return false;
}

RegSchema PlayerSchema()
{
    return RegSchema{{"HKEY_CURRENT_USER\\Tandoro"}, IsGameValue, {GameSections.begin(), GameSections.end()}};
}

RegSchema MachineSchema()
{
    return RegSchema{
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro"},
        IsGameValue,
        {GameSections.begin(), GameSections.end()}};
}

}  // namespace tandoro
