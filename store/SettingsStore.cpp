// The store's layout: sections, value names, kinds and defaults of every setting and score.
#include "store/SettingsStore.h"

#include "rules/BestScores.h"
#include "rules/PlayerName.h"
#include "rules/SearchChoices.h"
#include "rules/Settings.h"
#include "rules/Words.h"
#include "store/ConfigHome.h"
#include "store/GameValues.h"
#include "store/Players.h"
#include "store/TRegIniFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <string_view>
#include <unistd.h>

namespace tandoro {
namespace {

// The product name, which is also the application's title.
constexpr std::string_view KeyName = "Tandoro";

// The context the store's messages are marked in, for the translators.
const char* const WordsContext = "SettingsStore";

std::string Numbered(std::string_view name, int n)
{
    return std::string(name) + std::to_string(n);
}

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

// The settings as the store holds them now, under the computer's file, from builtin up.
Settings SettingsOf(const TRegIniFile& store, const MachineFile& machine, const Settings& builtin,
                    std::vector<std::string>& errors, SettingIds* held,
                    const std::optional<PlayerPlace>& player = std::nullopt)
{
    SettingSlots slots;
    Settings settings = LayeredSettings(PlayerSettingsValues(store, machine, player), machine, builtin,
                                        errors, held != nullptr ? &slots : nullptr);
    if (held != nullptr) {
        held->reset();
        for (const SettingRow& row : SettingsTable())
            held->set(static_cast<std::size_t>(row.Id), slots.Any(row.Id));
    }
    return settings;
}

// Sets the chosen settings' values as settings holds them, each as text; a value the computer
// fixes is never written, so the player's own stays as the file has it. A text the file does
// not hold is written only when it differs from what its absence gives (absent), so that a file
// of the game before the text existed stays as it was.
void WriteSettingsValues(TRegIniFile& store, const Settings& settings, SettingIds values,
                         const SettingSlots& fixed, const Settings& absent)
{
    for (const SettingRow& row : SettingsTable()) {
        if (!values.test(static_cast<std::size_t>(row.Id)))
            continue;
        for (int item = 0; item < row.Items; ++item) {
            if (fixed.Has(row.Id, item))
                continue;
            const std::string name = row.ValueName(item);
            switch (row.Type) {
            case SettingType::Number: store.WriteInteger(row.Section, name, row.Get(settings, item)); break;
            case SettingType::Flag: store.WriteBool(row.Section, name, row.Get(settings, item) != 0); break;
            case SettingType::Text:
                if (row.Text(settings) != row.Text(absent) || store.ReadValue(row.Section, name))
                    store.WriteString(row.Section, name, row.Text(settings));
                break;
            }
        }
    }
}

// The shared table, or a player's own (section "Players\\3\\Scores").
void ReadScoresValues(const TRegIniFile& store, BestScoreTable& scores, std::vector<std::string>& errors,
                      std::string_view section = ScoresSection)
{
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const std::int32_t score = ReadOr<std::int32_t>(
            errors, 0, [&] { return store.ReadInteger(section, Numbered(ScoreValue, n), 0); });
        std::string name = ReadOr<std::string>(
            errors, {}, [&] { return store.ReadString(section, Numbered(NameValue, n), {}); });
        scores.SetEntry(n, score, std::move(name));
    }
}

BestScoreTable ScoresOf(const TRegIniFile& store, std::string_view section = ScoresSection)
{
    BestScoreTable scores;
    std::vector<std::string> ignored;
    ReadScoresValues(store, scores, ignored, section);
    return scores;
}

std::optional<PlayerPlace> PlaceOf(const TRegIniFile& store, const MachineFile& machine,
                                   const PlayerId* player)
{
    return player != nullptr ? FindPlayer(store, machine, *player) : std::nullopt;
}

// A player's own table: the entries as the player's Scores hold them, named for the player.
BestScoreTable PlayerScoresOf(const TRegIniFile& store, const PlayerPlace& place, const std::string& name)
{
    BestScoreTable scores = ScoresOf(store, PlayerSection(place.Number, ScoresSection));
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
        scores.SetEntry(n, scores.Entry(n).Score, name);
    return scores;
}

void WriteEntry(TRegIniFile& store, int squares, const ScoreEntry& entry)
{
    store.WriteInteger(ScoresSection, Numbered(ScoreValue, squares), entry.Score);
    store.WriteString(ScoresSection, Numbered(NameValue, squares), entry.Name);
}

// The value beside a score that says a game is asking its player's name: "NameAsked16" for
// "Score16". Its text is this game's own, so that the name lands only on the entry this very
// game wrote, whatever other games wrote since; it goes when the name lands or the table is
// reset.
std::string ClaimName(int squares)
{
    return Numbered(NameAskedValue, squares);
}

// Plain to a parent reading the file, and no other game's: the process, the time to the
// nanosecond, a count within the process and a random number.
std::string NewClaim()
{
    static std::uint64_t count = 0;
    std::random_device device;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char when[32] = {};
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() % 1000000000;
    char text[128] = {};
    std::snprintf(text, sizeof text, "game %ld of %s.%09lld asks the name (%llu-%08x)",
                  static_cast<long>(::getpid()), when, static_cast<long long>(nanoseconds),
                  static_cast<unsigned long long>(++count), device());
    return text;
}

//: %1 is the file, %2 why the scores could not be saved ("the file could not be locked (...)")
const char* const ScoresFailure =
    TANDORO_WORDS("SettingsStore", "Could not save the best scores to \"%1\": %2.");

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
                                                     const Settings& defaults, SettingIds* held)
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
                                                     const Settings& defaults, SettingIds* held,
                                                     const PlayerId* player)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::ReadOnly);
    return ReadFrom(store, settings, scores, defaults, held, player);
}

std::vector<std::string> SettingsStore::ReadFrom(TRegIniFile& store, Settings& settings,
                                                 BestScoreTable& scores, const Settings& defaults,
                                                 SettingIds* held, const PlayerId* player)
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
    m_builtin = defaults;
    const std::optional<PlayerPlace> place = PlaceOf(store, m_machine, player);
    settings = SettingsOf(store, m_machine, m_builtin, errors, held, place);
    if (place)
        scores = PlayerScoresOf(store, *place, player->Name);
    else
        ReadScoresValues(store, scores, errors);
    return errors;
}

std::string SettingsStore::WrongTypeMessage(const std::vector<std::string>& errors) const
{
    std::string text;
    for (const std::string& error : errors)
        text += error + "\n";
    return text + WrongTypeNote(m_file);
}

StoreSaveResult SettingsStore::SaveSettings(Settings& settings, SettingIds values, const PlayerId* player)
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    Settings result;
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        const std::optional<PlayerPlace> place = PlaceOf(now, m_machine, player);
        SettingIds shared = values;
        if (place) {
            for (const SettingRow& row : SettingsTable()) {
                if (row.PerPlayer)
                    shared.reset(static_cast<std::size_t>(row.Id));
            }
        }
        WriteSettingsValues(now, settings, shared, m_machine.Fixed(), m_machine.Defaults(m_builtin));
        std::vector<std::string> ignored;
        if (place) {
            // A player's value is kept only where it differs from the shared one, so that a
            // change of the shared settings still reaches every value the player never chose.
            const Settings sharedNow = SettingsOf(now, m_machine, m_builtin, ignored, nullptr);
            for (const SettingRow& row : SettingsTable()) {
                if (!row.PerPlayer || !values.test(static_cast<std::size_t>(row.Id)))
                    continue;
                for (int item = 0; item < row.Items; ++item) {
                    if (m_machine.Fixed().Has(row.Id, item))
                        continue;
                    const std::string section = PlayerSection(place->Number, row.Section);
                    const std::string name = row.ValueName(item);
                    const bool text = row.Type == SettingType::Text;
                    const std::int32_t chosen = text ? 0 : row.Get(settings, item);
                    const bool differs =
                        text ? row.Text(settings) != row.Text(sharedNow) : chosen != row.Get(sharedNow, item);
                    if (differs || place->Source != RosterSource::User) {
                        // A player of the computer's roster keeps every choice, since the
                        // computer's own value for the player would otherwise come back.
                        if (text)
                            now.WriteString(section, name, row.Text(settings));
                        else if (row.Type == SettingType::Flag)
                            now.WriteBool(section, name, chosen != 0);
                        else
                            now.WriteInteger(section, name, chosen);
                    } else if (now.ReadValue(section, name)) {
                        now.DeleteValue(section, name);
                    }
                }
            }
        }
        result = SettingsOf(now, m_machine, m_builtin, ignored, nullptr, place);
    });
    if (write.Ok)
        settings = result;
    //: %1 is the file, %2 why the settings could not be saved ("the file could not be locked (...)")
    return Outcome(write, TANDORO_WORDS("SettingsStore", "Could not save the settings to \"%1\": %2."),
                   m_file);
}

void SettingsStore::ReadScores(BestScoreTable& scores, const PlayerId* player) const
{
    const TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::ReadOnly);
    if (store.LoadError() != 0)
        return;
    if (const std::optional<PlayerPlace> place = PlaceOf(store, m_machine, player))
        scores = PlayerScoresOf(store, *place, player->Name);
    else
        scores = ScoresOf(store);
}

StoreSaveResult SettingsStore::ClearScores(BestScoreTable& scores) const
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    BestScoreTable result;
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        // An entry that reads as empty already is left as the file has it, missing or not.
        const BestScoreTable held = ScoresOf(now);
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
            if (held.Entry(n).Score != 0 || !held.Entry(n).Name.empty())
                WriteEntry(now, n, ScoreEntry{});
            if (now.ReadValue(ScoresSection, ClaimName(n)))
                now.DeleteValue(ScoresSection, ClaimName(n));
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

StoreSaveResult SettingsStore::SaveScores(const BestScoreTable& scores) const
{
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
            WriteEntry(now, n, scores.Entry(n));
    });
    return Outcome(write, ScoresFailure, m_file);
}

RecordedScore SettingsStore::RecordScore(BestScoreTable& scores, const Settings& settings, std::int32_t tries,
                                         const PlayerId* player)
{
    if (player != nullptr)
        return RecordPlayerScore(scores, settings, tries, *player);
    RecordedScore score;
    score.Squares = settings.SquareCount();
    score.Tries = tries;
    if (!BestScoreTable::HasEntry(score.Squares))
        return score;
    const std::string claim = NewClaim();
    bool judged = false;
    BestScoreTable result;
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    // The table's rule judges the score and gives the entry; the store writes what it gave.
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        result = ScoresOf(now);
        judged = true;
        score.NewBest = result.RecordBestScore(settings, score.Tries, {});
        if (!score.NewBest)
            return;
        WriteEntry(now, score.Squares, result.Entry(score.Squares));
        now.WriteString(ScoresSection, ClaimName(score.Squares), claim);
    });
    //: %1 is the file, %2 why the score could not be saved ("another program kept the file locked")
    score.Saved = Outcome(write,
                          TANDORO_WORDS("SettingsStore",
                                        "Could not save the new best score to \"%1\": %2. It is not "
                                        "kept, nor the name given for it."),
                          m_file);
    if (!judged) {
        // The file could not be locked: judged against the file as a reader sees it.
        result = scores;
        ReadScores(result);
        score.NewBest = result.RecordBestScore(settings, score.Tries, {});
    }
    if (score.Saved.Ok && score.NewBest)
        score.Claim = claim;
    scores = result;
    return score;
}

RecordedScore SettingsStore::RecordPlayerScore(BestScoreTable& scores, const Settings& settings,
                                               std::int32_t tries, const PlayerId& player)
{
    RecordedScore score;
    score.Squares = settings.SquareCount();
    score.Tries = tries;
    if (!BestScoreTable::HasEntry(score.Squares))
        return score;
    BestScoreTable result = scores;
    bool judged = false;
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        judged = true;
        BestScoreTable shared = ScoresOf(now);
        score.SharedBest = shared.RecordBestScore(settings, tries, [&] { return player.Name; });
        if (score.SharedBest) {
            WriteEntry(now, score.Squares, shared.Entry(score.Squares));
            // Another game asking its player's name for the entry beaten is too late now.
            if (now.ReadValue(ScoresSection, ClaimName(score.Squares)))
                now.DeleteValue(ScoresSection, ClaimName(score.Squares));
        }
        // A player taken out meanwhile has no table of their own any more: the shared table
        // alone keeps the game.
        const std::optional<PlayerPlace> place = FindPlayer(now, m_machine, player);
        if (!place) {
            score.NewBest = score.SharedBest;
            result = shared;
            return;
        }
        result = PlayerScoresOf(now, *place, player.Name);
        score.NewBest = result.RecordBestScore(settings, tries, {});
        if (score.NewBest)
            now.WriteInteger(PlayerSection(place->Number, ScoresSection), Numbered(ScoreValue, score.Squares),
                             tries);
    });
    score.Saved = Outcome(write, ScoresFailure, m_file);
    if (!judged) {
        result = scores;
        ReadScores(result, &player);
        score.NewBest = result.RecordBestScore(settings, tries, {});
    }
    scores = result;
    return score;
}

StoreSaveResult SettingsStore::RecordName(BestScoreTable& scores, const RecordedScore& score,
                                          const std::string& name)
{
    if (!score.NewBest)
        return {};
    const int squares = score.Squares;
    const std::string entered = EnteredName(name);
    // A score that could not be saved is never saved later, nor its name: another game may have
    // reset the table or saved a better score since, and the player has been told. Nor does the
    // name wait for the lock a second time.
    if (score.Claim.empty()) {
        scores.SetEntry(squares, score.Tries, entered);
        return {};
    }
    BestScoreTable result;
    TRegIniFile store(KeyName, m_file, TRegIniFile::Opening::Deferred);
    const RegistryWrite write = store.Update([&](TRegIniFile& now) {
        const RegValueRef claim = now.ReadValue(ScoresSection, ClaimName(squares));
        const std::optional<std::string> claimText = claim ? ValueText(*claim) : std::nullopt;
        const bool ours = claimText == score.Claim && ScoresOf(now).Entry(squares).Score == score.Tries;
        if (ours) {
            now.WriteString(ScoresSection, Numbered(NameValue, squares), entered);
            now.DeleteValue(ScoresSection, ClaimName(squares));
        }
        result = ScoresOf(now);
    });
    if (write.Ok) {
        scores = result;
        return {};
    }
    // Shown with the name as given, though not saved; the message says so.
    scores.SetEntry(squares, score.Tries, entered);
    return Outcome(write, ScoresFailure, m_file);
}

}  // namespace tandoro
