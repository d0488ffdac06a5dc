// The store's layout: sections, value names, kinds and defaults of every setting and score.
#include "store/SettingsStore.h"

#include "rules/BestScores.h"
#include "rules/PlayerName.h"
#include "rules/SearchChoices.h"
#include "rules/Settings.h"
#include "rules/Words.h"
#include "store/ConfigHome.h"
#include "store/TRegIniFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <functional>
#include <random>
#include <string_view>
#include <unistd.h>

namespace tandoro {
namespace {

// The product name, which is also the application's title.
constexpr std::string_view KeyName = "Tandoro";

constexpr std::string_view SettingsSection = "Settings";
constexpr std::string_view ColorsSection = "Colors";
constexpr std::string_view StylesSection = "Styles";
constexpr std::string_view ScoresSection = "Scores";

// The context the store's messages are marked in, for the translators.
const char* const WordsContext = "SettingsStore";

std::string Numbered(std::string_view name, int n)
{
    return std::string(name) + std::to_string(n);
}

// The flags in the order they are read and written. A new flag is a row here.
struct Flag {
    std::string_view Name;
    bool Settings::*Field;
    SettingValue Value;
    bool FixedSettings::*Fixed;
};
constexpr std::array<Flag, 8> Flags = {{
    {"ShowNumbers", &Settings::ShowNumbers, SettingValue::ShowNumbers, &FixedSettings::ShowNumbers},
    {"ShowLetters", &Settings::ShowLetters, SettingValue::ShowLetters, &FixedSettings::ShowLetters},
    {"ShowColors", &Settings::ShowColors, SettingValue::ShowColors, &FixedSettings::ShowColors},
    {"ShowPictures", &Settings::ShowPictures, SettingValue::ShowPictures, &FixedSettings::ShowPictures},
    {"MustWin", &Settings::MustWin, SettingValue::MustWin, &FixedSettings::MustWin},
    {"Sounds", &Settings::Sounds, SettingValue::Sounds, &FixedSettings::Sounds},
    {"Voice", &Settings::Voice, SettingValue::Voice, &FixedSettings::Voice},
    {"FullScreen", &Settings::FullScreen, SettingValue::FullScreen, &FixedSettings::FullScreen},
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

// failure is a sentence marked in the store's context, with the file for %1 and why for %2: one
// for each thing saved, so that a language can say each as its grammar wants.
StoreSaveResult Outcome(const RegistryWrite& write, const char* failure, const std::filesystem::path& file)
{
    if (write.Ok)
        return StoreSaveResult{};
    return StoreSaveResult{false, Fill(Words(WordsContext, failure), {file.string(), write.Reason})};
}

// The store's messages to the player, in one place.
std::string UnreadableNotice(const std::filesystem::path& file, const std::string& reason)
{
    //: %1 is the file, %2 why it could not be read ("it is not a regular file")
    return Fill(Words(WordsContext,
                      TANDORO_WORDS("SettingsStore",
                                    "The settings and best scores in \"%1\" could not be read "
                                    "(%2), so the defaults are used. The file is left as it is.")),
                {file.string(), reason});
}

std::string DamagedNotice(const std::filesystem::path& file, const std::filesystem::path& copy)
{
    std::string text = Fill(Words(WordsContext,
                                  TANDORO_WORDS("SettingsStore",
                                                "The settings and best scores in \"%1\" could "
                                                "not all be read, so those that could not be "
                                                "read were reset to their defaults.")),
                            {file.string()});
    if (!copy.empty())
        text += " "
            + Fill(Words(WordsContext,
                         TANDORO_WORDS("SettingsStore", "The file as it was is kept as \"%1\".")),
                   {copy.string()});
    return text;
}

std::string DamagedLeftNotice(const std::filesystem::path& file)
{
    return Fill(Words(WordsContext,
                      TANDORO_WORDS("SettingsStore",
                                    "The settings and best scores in \"%1\" could not all be read, so "
                                    "those that could not be read take their defaults. The file is left "
                                    "as it is for now; the next save keeps a copy of it.")),
                {file.string()});
}

std::string WrongTypeNote(const std::filesystem::path& file)
{
    return Fill(Words(WordsContext,
                      TANDORO_WORDS("SettingsStore",
                                    "These values in \"%1\" are not text, so their defaults were used.")),
                {file.string()});
}

// Whether the file holds a value for each setting (of any type).
SettingValues HeldValues(const TRegIniFile& store)
{
    SettingValues held;
    const auto has = [&](std::string_view section, std::string_view name) {
        return static_cast<bool>(store.ReadValue(section, name));
    };
    held[static_cast<std::size_t>(SettingValue::Rows)] = has(SettingsSection, "Rows");
    held[static_cast<std::size_t>(SettingValue::Cols)] = has(SettingsSection, "Cols");
    for (const Flag& flag : Flags)
        held[static_cast<std::size_t>(flag.Value)] = has(SettingsSection, flag.Name);
    for (int i = 0; i < ItemCount; ++i) {
        if (has(ColorsSection, Numbered("Color", i)))
            held.set(static_cast<std::size_t>(SettingValue::Colors));
        if (has(StylesSection, Numbered("Style", i)))
            held.set(static_cast<std::size_t>(SettingValue::Styles));
    }
    return held;
}

void ReadSettingsValues(const TRegIniFile& store, Settings& settings, const Settings& defaults,
                        std::vector<std::string>& errors)
{
    const auto integer = [&](std::string_view section, const std::string& name, std::int32_t def) {
        return ReadOr<std::int32_t>(errors, def, [&] { return store.ReadInteger(section, name, def); });
    };
    settings.Rows = integer(SettingsSection, "Rows", defaults.Rows);
    settings.Cols = integer(SettingsSection, "Cols", defaults.Cols);
    for (const Flag& flag : Flags) {
        const bool def = defaults.*flag.Field;
        settings.*flag.Field =
            ReadOr<bool>(errors, def, [&] { return store.ReadBool(SettingsSection, flag.Name, def); });
    }
    // A store edited by hand may hold choices the setup dialog never makes; with all four off
    // every square would be the same plain aqua. What is stored stays until the next save.
    RepairSearchChoices(settings);
    for (int i = 0; i < ItemCount; ++i) {
        settings.Colors[i] = integer(ColorsSection, Numbered("Color", i), defaults.Colors[i]);
        settings.Styles[i] = static_cast<std::uint8_t>(
            integer(StylesSection, Numbered("Style", i), defaults.Styles[i]) & 0xFF);
    }
}

// Sets the chosen settings' values as settings holds them, each as text; a value the computer
// fixes is never written, so the player's own stays as the file has it.
void WriteSettingsValues(TRegIniFile& store, const Settings& settings, SettingValues values,
                         const FixedSettings& fixed)
{
    const auto chosen = [&](SettingValue value) { return values.test(static_cast<std::size_t>(value)); };
    if (chosen(SettingValue::Rows) && !fixed.Rows)
        store.WriteInteger(SettingsSection, "Rows", settings.Rows);
    if (chosen(SettingValue::Cols) && !fixed.Cols)
        store.WriteInteger(SettingsSection, "Cols", settings.Cols);
    for (const Flag& flag : Flags) {
        if (chosen(flag.Value) && !(fixed.*flag.Fixed))
            store.WriteBool(SettingsSection, flag.Name, settings.*flag.Field);
    }
    for (int i = 0; i < ItemCount; ++i) {
        if (chosen(SettingValue::Colors) && !fixed.Colors[i])
            store.WriteInteger(ColorsSection, Numbered("Color", i), settings.Colors[i]);
        if (chosen(SettingValue::Styles) && !fixed.Styles[i])
            store.WriteInteger(StylesSection, Numbered("Style", i), settings.Styles[i]);
    }
}

void ReadScoresValues(const TRegIniFile& store, BestScoreTable& scores, std::vector<std::string>& errors)
{
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const std::int32_t score = ReadOr<std::int32_t>(
            errors, 0, [&] { return store.ReadInteger(ScoresSection, Numbered("Score", n), 0); });
        std::string name = ReadOr<std::string>(
            errors, {}, [&] { return store.ReadString(ScoresSection, Numbered("Name", n), {}); });
        scores.SetEntry(n, score, std::move(name));
    }
}

BestScoreTable ScoresOf(const TRegIniFile& store)
{
    BestScoreTable scores;
    std::vector<std::string> ignored;
    ReadScoresValues(store, scores, ignored);
    return scores;
}

void WriteEntry(TRegIniFile& store, int squares, const ScoreEntry& entry)
{
    store.WriteInteger(ScoresSection, Numbered("Score", squares), entry.Score);
    store.WriteString(ScoresSection, Numbered("Name", squares), entry.Name);
}

// The name a game writes with its new score until the player has given one: empty text to
// every reader (text ends at its first NUL), followed by bytes no other game writes, so that
// the name lands only on the entry this very game wrote, whatever other games wrote since.
RegValue PendingNameMark(int squares)
{
    static std::uint64_t count = 0;
    std::random_device device;
    const std::uint64_t parts[] = {
        static_cast<std::uint64_t>(::getpid()),
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
        ++count,
        (static_cast<std::uint64_t>(device()) << 32) | device(),
    };
    std::vector<std::uint8_t> data = {0, 0};
    for (std::uint64_t part : parts) {
        for (int k = 0; k < 8; ++k)
            data.push_back(static_cast<std::uint8_t>(part >> (8 * k)));
    }
    return RegValue{Numbered("Name", squares), REG_SZ, std::move(data)};
}

bool IsMark(const RegValueRef& value, const RegValue& mark)
{
    return value && value->Type == mark.Type && std::ranges::equal(value->Data, mark.Data);
}

}  // namespace

SettingsStore::SettingsStore() : m_file(DefaultFilePath()) {}

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

SettingsStore::SettingsStore(std::filesystem::path file, MachineFile machine)
    : m_file(std::move(file)), m_machine(std::move(machine))
{
}

std::filesystem::path SettingsStore::DefaultFilePath()
{
    return UserConfigHome() / "Tandoro" / "Tandoro.reg";
}

std::vector<std::string> SettingsStore::LoadSettings(Settings& settings, BestScoreTable& scores,
                                                     const Settings& defaults, SettingValues* held)
{
    // The steps the game window takes, with nothing between them, so that whatever loads the
    // store (the tests, the tools) goes the program's way.
    std::vector<std::string> errors = ReadSettings(settings, scores, defaults, held);
    CreateKey();
    return errors;
}

void SettingsStore::CreateKey() const
{
    const TRegIniFile opened(KeyName, m_file);
    // A save killed before its rename left its temporary file, as large as the store.
    RemoveLeftoverTemporaries(m_file);
}

std::vector<std::string> SettingsStore::ReadSettings(Settings& settings, BestScoreTable& scores,
                                                     const Settings& defaults, SettingValues* held)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::ReadOnly);
    return ReadFrom(store, settings, scores, defaults, held);
}

std::vector<std::string> SettingsStore::ReadFrom(TRegIniFile& store, Settings& settings,
                                                 BestScoreTable& scores, const Settings& defaults,
                                                 SettingValues* held)
{
    std::vector<std::string> errors;
    m_loadNotice.clear();
    // A folder that is missing or no folder is no unreadable file: the first save reports it.
    if (store.LoadError() != 0 && store.LoadError() != ENOTDIR) {
        m_loadNotice = UnreadableNotice(m_file, RegistryReadErrorText(store.LoadError()));
    } else if (store.LoadDamaged()) {
        // Kept aside and replaced now, while the player is told, not at some later save; opening
        // the store to make its key has done so already. A lock another game holds is not
        // waited for before the first window: the next save then keeps the copy.
        std::filesystem::path copy = store.KeptAside();
        bool replaced = !copy.empty();
        if (!replaced) {
            const RegistryWrite write = UpdateRegistryFile(
                m_file, [](RegistryTree&) { return false; }, nullptr, PlayerSchema(), 0);
            replaced = write.Ok;
            copy = write.KeptAside;
        }
        m_loadNotice = replaced ? DamagedNotice(m_file, copy) : DamagedLeftNotice(m_file);
    }
    // The computer's defaults over those given, the player's values over both, the computer's
    // policies over everything.
    m_defaults = m_machine.Defaults(defaults);
    ReadSettingsValues(store, settings, m_defaults, errors);
    m_machine.ApplyPolicies(settings);
    ReadScoresValues(store, scores, errors);
    if (held != nullptr)
        *held = HeldValues(store);
    return errors;
}

std::string SettingsStore::WrongTypeMessage(const std::vector<std::string>& errors) const
{
    std::string text;
    for (const std::string& error : errors)
        text += error + "\n";
    return text + WrongTypeNote(m_file);
}

StoreSaveResult SettingsStore::SaveSettings(Settings& settings, SettingValues values)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    Settings result;
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        WriteSettingsValues(now, settings, values, m_machine.Fixed());
        std::vector<std::string> ignored;
        ReadSettingsValues(now, result, m_defaults, ignored);
        m_machine.ApplyPolicies(result);
    });
    if (write.Ok)
        settings = result;
    //: %1 is the file, %2 why the settings could not be saved ("the file could not be locked (...)")
    return Outcome(write, TANDORO_WORDS("SettingsStore", "Could not save the settings to \"%1\": %2."),
                   m_file);
}

void SettingsStore::ReadScores(BestScoreTable& scores) const
{
    const TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::ReadOnly);
    if (store.LoadError() == 0)
        scores = ScoresOf(store);
}

StoreSaveResult SettingsStore::ClearScores(BestScoreTable& scores)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    BestScoreTable result;
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        // An entry that reads as empty already is left as the file has it, missing or not.
        const BestScoreTable held = ScoresOf(now);
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
            if (held.Entry(n).Score != 0 || !held.Entry(n).Name.empty())
                WriteEntry(now, n, ScoreEntry{});
        }
        result = ScoresOf(now);
    });
    if (write.Ok)
        scores = result;
    else
        ReadScores(scores);
    //: %1 is the file, %2 why the scores could not be cleared ("the file could not be locked (...)")
    return Outcome(write, TANDORO_WORDS("SettingsStore", "Could not clear the best scores in \"%1\": %2."),
                   m_file);
}

StoreSaveResult SettingsStore::SaveScores(const BestScoreTable& scores)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
            WriteEntry(now, n, scores.Entry(n));
    });
    //: %1 is the file, %2 why the scores could not be saved ("the file could not be locked (...)")
    return Outcome(write, TANDORO_WORDS("SettingsStore", "Could not save the best scores to \"%1\": %2."),
                   m_file);
}

RecordedGame SettingsStore::RecordBestScore(BestScoreTable& scores, const Settings& settings,
                                            std::int32_t tries, const NameSource& askName)
{
    //: %1 is the file, %2 why the scores could not be saved ("the file could not be locked (...)")
    const char* const failure =
        TANDORO_WORDS("SettingsStore", "Could not save the best scores to \"%1\": %2.");
    const int squares = settings.SquareCount();
    RecordedGame game;
    if (!BestScoreTable::HasEntry(squares))
        return game;
    const RegValue mark = PendingNameMark(squares);
    const auto isNewBest = [&](const BestScoreTable& table) {
        BestScoreTable judged = table;
        return judged.RecordBestScore(settings, tries, {});
    };

    // The score, judged against the file as it is under the lock.
    bool judged = false;
    BestScoreTable result;
    {
        TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
        const RegistryWrite write = store.Update([&](TRegIniFile& now) {
            result = ScoresOf(now);
            judged = true;
            game.NewBest = isNewBest(result);
            if (!game.NewBest)
                return;
            now.WriteInteger(ScoresSection, Numbered("Score", squares), tries);
            now.WriteValue(ScoresSection, mark);
            result.SetEntry(squares, tries, {});
        });
        game.Saved = Outcome(write, failure, m_file);
    }
    if (!judged) {
        // The file could not be locked: judged against the file as a reader sees it.
        result = scores;
        ReadScores(result);
        game.NewBest = isNewBest(result);
        if (game.NewBest)
            result.SetEntry(squares, tries, {});
    }
    const bool scoreSaved = game.Saved.Ok;
    scores = result;
    if (!game.NewBest)
        return game;

    const std::string name = EnteredName(askName ? askName() : std::string());
    // The name: on the entry this game wrote, or with the score when that could not be saved.
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        const bool ours = scoreSaved && IsMark(now.ReadValue(ScoresSection, Numbered("Name", squares)), mark)
            && ScoresOf(now).Entry(squares).Score == tries;
        if (ours)
            now.WriteString(ScoresSection, Numbered("Name", squares), name);
        else if (!scoreSaved && isNewBest(ScoresOf(now)))
            WriteEntry(now, squares, ScoreEntry{tries, name});
        result = ScoresOf(now);
    });
    if (write.Ok) {
        scores = result;
    } else {
        // Shown with the name as given, though not saved; the message says so.
        scores.SetEntry(squares, tries, name);
        if (game.Saved.Ok)
            game.Saved = Outcome(write, failure, m_file);
    }
    return game;
}

}  // namespace tandoro
