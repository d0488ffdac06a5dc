// The store's layout: sections, value names, kinds and defaults of every setting and score.
#include "store/SettingsStore.h"

#include "rules/BestScores.h"
#include "rules/SearchChoices.h"
#include "rules/Settings.h"
#include "store/ConfigHome.h"
#include "store/TRegIniFile.h"

#include <array>
#include <functional>
#include <string_view>

namespace tandoro {
namespace {

// The product name, which is also the application's title.
constexpr std::string_view KeyName = "Tandoro";

constexpr std::string_view SettingsSection = "Settings";
constexpr std::string_view ColorsSection = "Colors";
constexpr std::string_view StylesSection = "Styles";
constexpr std::string_view ScoresSection = "Scores";

std::string Numbered(std::string_view name, int n)
{
    return std::string(name) + std::to_string(n);
}

// The flags in the order they are read and written, with their defaults.
struct Flag {
    std::string_view Name;
    bool Settings::*Field;
    bool Default;
};
constexpr std::array<Flag, 5> Flags = {{
    {"ShowNumbers", &Settings::ShowNumbers, false},
    {"ShowLetters", &Settings::ShowLetters, false},
    {"ShowColors", &Settings::ShowColors, false},
    {"ShowPictures", &Settings::ShowPictures, true},
    {"MustWin", &Settings::MustWin, false},
}};

// Runs one read; a value of the wrong type gives the default and its message is kept.
template <typename T>
T ReadOr(std::vector<std::string>& errors, T defaultValue, const std::function<T()>& read)
{
    try {
        return read();
    } catch (const RegistryTypeError& error) {
        errors.emplace_back(error.what());
        return defaultValue;
    }
}

StoreSaveResult Outcome(const RegistryWrite& write, std::string_view what, const std::filesystem::path& file)
{
    if (write.Ok)
        return StoreSaveResult{};
    return StoreSaveResult{false,
                           "Could not save the " + std::string(what) + " to \"" + file.string()
                               + "\": " + write.Reason + "."};
}

}  // namespace

SettingsStore::SettingsStore() : m_file(DefaultFilePath()) {}

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path SettingsStore::DefaultFilePath()
{
    return UserConfigHome() / "Tandoro" / "Tandoro.reg";
}

std::vector<std::string> SettingsStore::LoadSettings(Settings& settings, BestScoreTable& scores) const
{
    std::vector<std::string> errors;
    const TRegIniFile store(KeyName, m_file);
    const Settings defaults = Settings::Defaults();
    const auto integer = [&](std::string_view section, const std::string& name, std::int32_t def) {
        return ReadOr<std::int32_t>(errors, def, [&] { return store.ReadInteger(section, name, def); });
    };

    settings.Rows = integer(SettingsSection, "Rows", defaults.Rows);
    settings.Cols = integer(SettingsSection, "Cols", defaults.Cols);
    for (const Flag& flag : Flags) {
        settings.*flag.Field = ReadOr<bool>(
            errors, flag.Default, [&] { return store.ReadBool(SettingsSection, flag.Name, flag.Default); });
    }
    // A store edited by hand may hold choices the setup dialog never makes; with all four off
    // every square would be the same plain aqua. What is stored stays until the next save.
    RepairSearchChoices(settings);
    for (int i = 0; i < ItemCount; ++i) {
        settings.Colors[i] = integer(ColorsSection, Numbered("Color", i), DefaultColors[i]);
        settings.Styles[i] =
            static_cast<std::uint8_t>(integer(StylesSection, Numbered("Style", i), bsSolid) & 0xFF);
    }
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const std::int32_t score = integer(ScoresSection, Numbered("Score", n), 0);
        std::string name = ReadOr<std::string>(
            errors, {}, [&] { return store.ReadString(ScoresSection, Numbered("Name", n), {}); });
        scores.SetEntry(n, score, std::move(name));
    }
    return errors;
}

StoreSaveResult SettingsStore::SaveSettings(const Settings& settings) const
{
    TRegIniFile store(KeyName, m_file);
    store.WriteInteger(SettingsSection, "Rows", settings.Rows);
    store.WriteInteger(SettingsSection, "Cols", settings.Cols);
    for (const Flag& flag : Flags)
        store.WriteBool(SettingsSection, flag.Name, settings.*flag.Field);
    for (int i = 0; i < ItemCount; ++i)
        store.WriteInteger(ColorsSection, Numbered("Color", i), settings.Colors[i]);
    for (int i = 0; i < ItemCount; ++i)
        store.WriteInteger(StylesSection, Numbered("Style", i), settings.Styles[i]);
    return Outcome(store.Commit(), "settings", m_file);
}

StoreSaveResult SettingsStore::SaveScores(const BestScoreTable& scores) const
{
    TRegIniFile store(KeyName, m_file);
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const ScoreEntry& entry = scores.Entry(n);
        store.WriteInteger(ScoresSection, Numbered("Score", n), entry.Score);
        store.WriteString(ScoresSection, Numbered("Name", n), entry.Name);
    }
    return Outcome(store.Commit(), "best scores", m_file);
}

}  // namespace tandoro
