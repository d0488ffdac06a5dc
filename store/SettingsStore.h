// Keeps the settings and the best scores from one run to the next, in the user's registry file.
#pragma once

#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "rules/SettingsTable.h"
#include "store/MachineFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tandoro {

class TRegIniFile;
struct PlayerId;

// Every setting the setup dialog shows, and so every one its OK sets: all but full screen,
// which F11 sets on its own, and those only read at start.
inline const SettingIds SetupValues = SetupIds();

// The outcome of a save: Ok, or one message naming the file and the reason, for an error box.
struct StoreSaveResult {
    bool Ok = true;
    std::string Message;  // UTF-8; empty when Ok
};

// The store's first read at start-up, as the game window shows it: the settings and the table
// loaded, and the texts of the boxes that say what went wrong (each empty when nothing did).
struct StoreLoad {
    Settings Loaded;
    BestScoreTable Scores;
    std::string WrongTypes;  // WrongTypeMessage's text, for an error box
    std::string Notice;      // LoadNotice's text, for an information box
};

// What a finished game's score did: whether it made a new best, and which entry it became.
struct RecordedScore {
    // A new best of the shared table; for a player's game, of the player's own table.
    bool NewBest = false;
    // A player's game: its score went into the shared table too, with the player's name, as
    // the best of everyone's (no name is asked then).
    bool SharedBest = false;
    StoreSaveResult Saved;
    // The entry: the board's square count and the tries, and the text that marks it as this
    // game's in the file until the name lands (empty when the score could not be saved).
    int Squares = 0;
    std::int32_t Tries = 0;
    std::string Claim;
};

// Each thing the player does is one operation, applied under the lock to the file as it is
// now and written only when the result differs from what the file holds (by value, so an
// untouched hand-made file keeps its bytes): Setup OK sets the settings the dialog showed, a
// finished game records its score and then its name, a confirmed Reset clears the table.
// Nothing else writes. After each operation the game's settings and table are the file's, so
// another game's changes show and the next start deals the board this game plays now.
class SettingsStore {
public:
    // The user's store: $XDG_CONFIG_HOME/Tandoro/Tandoro.reg (see UserConfigHome).
    SettingsStore();
    explicit SettingsStore(std::filesystem::path file);
    // Over the computer's file: its defaults lie under the player's values at every load, and
    // its policies over them; a policy's value is never written to the player's file.
    SettingsStore(std::filesystem::path file, MachineFile machine);

    static std::filesystem::path DefaultFilePath();
    const std::filesystem::path& FilePath() const { return m_file; }
    const MachineFile& Machine() const { return m_machine; }

    // Assigns every field of settings and every entry 4..25 of scores, from the store or from
    // defaults (scores 0, names empty). The four search choices are repaired
    // (RepairSearchChoices); no other range is checked. A value of a type other than text
    // takes its default and loading goes on; the messages of all such values come back in
    // load order ("Invalid data type for 'Rows'"), for one error box (see WrongTypeMessage).
    // held, when given, receives the settings the file holds a value for (of any type). A
    // file that cannot be read loads as an empty one and is left as it is; a damaged one is
    // kept aside and replaced by what could be read of it. Either way LoadNotice says so.
    // The program's own load in one call: ReadSettings, then CreateKey.
    std::vector<std::string> LoadSettings(Settings& settings, BestScoreTable& scores,
                                          const Settings& defaults = Settings::Defaults(),
                                          SettingIds* held = nullptr);
    // LoadSettings without making the key: on a first run it writes nothing, so it never waits
    // for the disk, and CreateKey afterwards completes it (the game window reads before its first
    // frame and makes the key after it). A damaged file is still kept aside and replaced here.
    // With a player, the settings are the player's (see PlayerSettingsValues) and the table
    // the player's own.
    std::vector<std::string> ReadSettings(Settings& settings, BestScoreTable& scores,
                                          const Settings& defaults = Settings::Defaults(),
                                          SettingIds* held = nullptr, const PlayerId* player = nullptr);
    // Makes the key when it is missing, as opening the store for any operation does, and removes
    // the temporary files of saves killed before they ended (RemoveLeftoverTemporaries).
    void CreateKey() const;

    // After LoadSettings: empty when the file was read whole (or was missing), else one message
    // for an information box, naming the file, what was done and the copy kept, if any.
    const std::string& LoadNotice() const { return m_loadNotice; }
    // The error box's text for LoadSettings's messages: them, then the file and that the
    // defaults were used.
    std::string WrongTypeMessage(const std::vector<std::string>& errors) const;

    // Setup OK (every setting, SetupValues) or any other choice of settings: sets those values
    // as settings holds them, whatever the file holds (another game's value, a value of the
    // wrong type, none). Then settings is the file's, other games' values of the rest
    // included, read over the defaults the last load started from. On failure settings stays as the player
    // chose it and the file is unchanged.
    // With a player, each setting of a row marked PerPlayer is kept in the player's own
    // Settings where it differs from the shared value, and taken out of them where it does
    // not; settings then holds the player's settings.
    StoreSaveResult SaveSettings(Settings& settings, SettingIds values = SetupValues,
                                 const PlayerId* player = nullptr);

    // The table as the file holds it now, for the scores dialog and a game's judging; a file
    // that cannot be read leaves scores as it is.
    // With a player, the player's own table.
    void ReadScores(BestScoreTable& scores, const PlayerId* player = nullptr) const;

    // A finished game, first its score: recorded if it is strictly better than the file's for
    // the board (a tie is none), judged against the file, not this game's copy, with an empty
    // name and, beside it, a text value that says a game is asking its player's name. scores
    // ends as the file's table, or with the new best shown when it could not be saved, which
    // the failure's message says is not kept.
    // A player's game is judged against the player's own table and recorded there, and in
    // the same operation into the shared table with the player's name when it beats that one
    // too, with no claim: no name is asked. scores is then the player's table.
    RecordedScore RecordScore(BestScoreTable& scores, const Settings& settings, std::int32_t tries,
                              const PlayerId* player = nullptr);
    // Then the name the player gave for it, written on that entry only if the entry is still the
    // very one this game wrote, known by the claim, not by its value: a reset or a better score
    // saved meanwhile wins, and the name is dropped. The claim goes with it. A score that could
    // not be saved is never saved later, nor its name, and the file is not opened for it: the
    // table shows them until the next read. Otherwise scores ends as the file's table.
    StoreSaveResult RecordName(BestScoreTable& scores, const RecordedScore& score, const std::string& name);

    // A confirmed Reset: every entry of the file as it is now cleared. A failed reset is
    // reported and forgotten, never replayed over bests saved later. scores ends as the
    // file's table.
    StoreSaveResult ClearScores(BestScoreTable& scores) const;

    // Sets every entry of the file to scores: for preparing a store (tests, benchmarks); the
    // game itself never writes its table whole.
    StoreSaveResult SaveScores(const BestScoreTable& scores) const;

private:
    // Reads the settings and scores from the store as opened, and what the load found of the file.
    std::vector<std::string> ReadFrom(TRegIniFile& store, Settings& settings, BestScoreTable& scores,
                                      const Settings& defaults, SettingIds* held, const PlayerId* player);

    RecordedScore RecordPlayerScore(BestScoreTable& scores, const Settings& settings, std::int32_t tries,
                                    const PlayerId& player);

    std::filesystem::path m_file;
    MachineFile m_machine;
    Settings m_builtin = Settings::Defaults();  // as the last load was given them
    std::string m_loadNotice;
};

}  // namespace tandoro
