// Keeps the settings and the best scores from one run to the next, in the user's registry file.
#pragma once

#include "rules/BestScores.h"
#include "rules/Settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tandoro {

class TRegIniFile;

// The outcome of a save: Ok, or one message naming the file and the reason, for an error box.
struct StoreSaveResult {
    bool Ok = true;
    std::string Message;  // UTF-8; empty when Ok
};

// Each operation opens the file, reads or writes, and is done. The store remembers what it last
// read or wrote, so that a save writes only what this game changed since then and two games on
// one file lose nothing of each other's.
class SettingsStore {
public:
    // The user's store: $XDG_CONFIG_HOME/Tandoro/Tandoro.reg (see UserConfigHome).
    SettingsStore();
    explicit SettingsStore(std::filesystem::path file);

    static std::filesystem::path DefaultFilePath();
    const std::filesystem::path& FilePath() const { return m_file; }

    // Assigns every field of settings and every entry 4..25 of scores, from the store or from
    // the defaults of Settings::Defaults() (scores 0, names empty). The four search choices are
    // repaired (RepairSearchChoices); no other range is checked. A value of a type other than
    // text takes its default and loading goes on; the messages of all such values come back in
    // load order ("Invalid data type for 'Rows'"), for one error box (see
    // WrongTypeMessage). A file that cannot be read loads as an empty one and is left as it is;
    // a damaged one is kept aside and replaced by what could be read of it. Either way
    // LoadNotice says so. The program's own load in one call: ReadSettings, then CreateKey.
    std::vector<std::string> LoadSettings(Settings& settings, BestScoreTable& scores);
    // LoadSettings without making the key: on a first run it writes nothing, so it never waits
    // for the disk, and CreateKey afterwards completes it (the game window reads before its first
    // frame and makes the key after it). A damaged file is still kept aside and replaced here.
    std::vector<std::string> ReadSettings(Settings& settings, BestScoreTable& scores);
    // Makes the key when it is missing, as opening the store for any operation does.
    void CreateKey() const;

    // After LoadSettings: empty when the file was read whole (or was missing), else one message
    // for an information box, naming the file, what was done and the copy kept, if any.
    const std::string& LoadNotice() const { return m_loadNotice; }
    // The error box's text for LoadSettings's messages: them, then the file and that the
    // defaults were used.
    std::string WrongTypeMessage(const std::vector<std::string>& errors) const;

    // Under the lock, merged with the file as it is now: the sections Settings, Colors and
    // Styles get the values of settings that differ from what the store last read or wrote
    // (every value before anything was read); the rest stay as the file has them, other games'
    // changes included, and settings is brought up to the result. Other values are kept.
    StoreSaveResult SaveSettings(Settings& settings);

    // Under the lock, merged with the file as it is now, entry by entry: one this game left as
    // it last read it takes the file's; one this game changed is written when the file's is
    // still what this game last read, when this game's is 0 (cleared), or when this game's is
    // the better score (the file's is 0 or greater); else the file's better score stands.
    // cleared: the player confirmed a reset since the last save, so every score in the file is
    // cleared, also one another game recorded meanwhile; it holds until a save succeeds.
    // scores is brought up to the result. Before anything was read every entry is written.
    StoreSaveResult SaveScores(BestScoreTable& scores, bool cleared = false);

    // The table's rule for a finished game (BestScoreTable::RecordBestScore), judged against
    // the scores as the store holds them now, so a better score another game saved counts. A
    // new best is saved at once, its score without a name while askName runs and then with
    // the name, so neither waits for the scores dialog to close or is lost with the session;
    // another game's better score saved meanwhile stands, and takes the name's place. A save
    // that fails here is left for the dialog's closing to retry and report.
    bool RecordBestScore(BestScoreTable& scores, const Settings& settings, std::int32_t tries,
                         const NameSource& askName);

private:
    // Reads the settings and scores from the store as opened, and what the load found of the file.
    std::vector<std::string> ReadFrom(TRegIniFile& store, Settings& settings, BestScoreTable& scores);

    std::filesystem::path m_file;
    std::optional<Settings> m_settingsRead;      // as last read or written
    std::optional<BestScoreTable> m_scoresRead;  // as last read or written
    bool m_clearPending = false;
    std::string m_loadNotice;
};

}  // namespace tandoro
