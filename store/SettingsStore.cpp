// The store's layout: sections, value names, kinds and defaults of every setting and score.
#include "store/SettingsStore.h"

#include "rules/BestScores.h"
#include "rules/SearchChoices.h"
#include "rules/Settings.h"
#include "rules/Words.h"
#include "store/ConfigHome.h"
#include "store/TRegIniFile.h"

#include <array>
#include <cerrno>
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

// The context the store's messages are marked in, for the translators.
const char* const WordsContext = "SettingsStore";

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

std::string WrongTypeNote(const std::filesystem::path& file)
{
    return Fill(Words(WordsContext,
                      TANDORO_WORDS("SettingsStore",
                                    "These values in \"%1\" are not text, so their defaults were used.")),
                {file.string()});
}

void ReadSettingsValues(const TRegIniFile& store, Settings& settings, std::vector<std::string>& errors)
{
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

bool SameEntry(const ScoreEntry& a, const ScoreEntry& b)
{
    return a.Score == b.Score && a.Name == b.Name;
}

// Writes mine's field into store and result when it differs from what was read (or nothing was).
template <typename T>
void MergeField(const T& mine, const T* read, T& result, const std::function<void()>& write)
{
    if (read == nullptr || mine != *read) {
        result = mine;
        write();
    }
}

}  // namespace

SettingsStore::SettingsStore() : m_file(DefaultFilePath()) {}

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path SettingsStore::DefaultFilePath()
{
    return UserConfigHome() / "Tandoro" / "Tandoro.reg";
}

std::vector<std::string> SettingsStore::LoadSettings(Settings& settings, BestScoreTable& scores)
{
    // The steps the game window takes, with nothing between them, so that whatever loads the
    // store (the tests, the tools) goes the program's way.
    std::vector<std::string> errors = ReadSettings(settings, scores);
    CreateKey();
    return errors;
}

void SettingsStore::CreateKey() const
{
    const TRegIniFile opened(KeyName, m_file);
}

std::vector<std::string> SettingsStore::ReadSettings(Settings& settings, BestScoreTable& scores)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::ReadOnly);
    return ReadFrom(store, settings, scores);
}

std::vector<std::string> SettingsStore::ReadFrom(TRegIniFile& store, Settings& settings,
                                                 BestScoreTable& scores)
{
    std::vector<std::string> errors;
    m_loadNotice.clear();
    // A folder that is missing or no folder is no unreadable file: the first save reports it.
    if (store.LoadError() != 0 && store.LoadError() != ENOTDIR) {
        m_loadNotice = UnreadableNotice(m_file, RegistryReadErrorText(store.LoadError()));
    } else if (store.LoadDamaged()) {
        // Kept aside and replaced now, while the player is told, not at some later save; opening
        // the store to make its key has done so already.
        std::filesystem::path copy = store.KeptAside();
        if (copy.empty())
            copy = store.Update({}).KeptAside;
        m_loadNotice = DamagedNotice(m_file, copy);
    }
    ReadSettingsValues(store, settings, errors);
    ReadScoresValues(store, scores, errors);
    m_settingsRead = settings;
    m_scoresRead = scores;
    m_clearPending = false;
    return errors;
}

std::string SettingsStore::WrongTypeMessage(const std::vector<std::string>& errors) const
{
    std::string text;
    for (const std::string& error : errors)
        text += error + "\n";
    return text + WrongTypeNote(m_file);
}

StoreSaveResult SettingsStore::SaveSettings(Settings& settings)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    const Settings* read = m_settingsRead ? &*m_settingsRead : nullptr;
    Settings merged;
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        std::vector<std::string> ignored;
        ReadSettingsValues(now, merged, ignored);
        const auto integer = [&](std::string_view section, const std::string& name, std::int32_t mine,
                                 const std::int32_t* was, std::int32_t& result) {
            MergeField<std::int32_t>(mine, was, result, [&] { now.WriteInteger(section, name, mine); });
        };
        integer(SettingsSection, "Rows", settings.Rows, read ? &read->Rows : nullptr, merged.Rows);
        integer(SettingsSection, "Cols", settings.Cols, read ? &read->Cols : nullptr, merged.Cols);
        for (const Flag& flag : Flags) {
            const bool mine = settings.*flag.Field;
            MergeField<bool>(mine, read ? &(read->*flag.Field) : nullptr, merged.*flag.Field,
                             [&] { now.WriteBool(SettingsSection, flag.Name, mine); });
        }
        for (int i = 0; i < ItemCount; ++i) {
            integer(ColorsSection, Numbered("Color", i), settings.Colors[i],
                    read ? &read->Colors[i] : nullptr, merged.Colors[i]);
        }
        for (int i = 0; i < ItemCount; ++i) {
            const std::uint8_t mine = settings.Styles[i];
            MergeField<std::uint8_t>(mine, read ? &read->Styles[i] : nullptr, merged.Styles[i],
                                     [&] { now.WriteInteger(StylesSection, Numbered("Style", i), mine); });
        }
    });
    if (write.Ok) {
        // Values kept from the file and values of this game's together may make a combination
        // the setup dialog never makes.
        RepairSearchChoices(merged);
        settings = merged;
        m_settingsRead = merged;
    }
    //: %1 is the file, %2 why the settings could not be saved ("the file could not be locked (...)")
    return Outcome(write, TANDORO_WORDS("SettingsStore", "Could not save the settings to \"%1\": %2."),
                   m_file);
}

StoreSaveResult SettingsStore::SaveScores(BestScoreTable& scores, bool cleared)
{
    m_clearPending = m_clearPending || cleared;
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    BestScoreTable merged;
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        std::vector<std::string> ignored;
        BestScoreTable onDisk;
        ReadScoresValues(now, onDisk, ignored);
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
            const ScoreEntry& mine = scores.Entry(n);
            const ScoreEntry theirs = m_clearPending ? ScoreEntry{} : onDisk.Entry(n);
            bool take = true;
            if (m_scoresRead) {
                const ScoreEntry& read = m_scoresRead->Entry(n);
                take = !SameEntry(mine, read)
                    && (SameEntry(onDisk.Entry(n), read) || mine.Score == 0 || theirs.Score == 0
                        || mine.Score < theirs.Score);
            }
            const ScoreEntry& result = take ? mine : theirs;
            if (take || m_clearPending) {
                now.WriteInteger(ScoresSection, Numbered("Score", n), result.Score);
                now.WriteString(ScoresSection, Numbered("Name", n), result.Name);
            }
            merged.SetEntry(n, result.Score, result.Name);
        }
    });
    if (write.Ok) {
        scores = merged;
        m_scoresRead = merged;
        m_clearPending = false;
    }
    //: %1 is the file, %2 why the scores could not be saved ("the file could not be locked (...)")
    return Outcome(write, TANDORO_WORDS("SettingsStore", "Could not save the best scores to \"%1\": %2."),
                   m_file);
}

bool SettingsStore::RecordBestScore(BestScoreTable& scores, const Settings& settings, std::int32_t tries,
                                    const NameSource& askName)
{
    SaveScores(scores);
    const int squares = settings.SquareCount();
    std::optional<BestScoreTable> stored;  // the store's table once the bare score was saved
    const NameSource saveThenAsk = [&] {
        // The table is brought up to the store only after the name is given, so the name can
        // never land on another game's score.
        BestScoreTable table = scores;
        table.SetEntry(squares, tries, {});
        if (SaveScores(table).Ok)
            stored = std::move(table);
        return askName();
    };
    if (!scores.RecordBestScore(settings, tries, saveThenAsk))
        return false;
    if (stored) {
        const ScoreEntry mine = scores.Entry(squares);
        const ScoreEntry& kept = stored->Entry(squares);
        const bool ours = kept.Score == tries && kept.Name.empty();
        scores = *stored;
        if (ours)
            scores.SetEntry(squares, mine.Score, mine.Name);
    }
    SaveScores(scores);
    return true;
}

}  // namespace tandoro
