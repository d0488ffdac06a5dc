// Keeps the settings and the best scores from one run to the next, in the user's registry file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tandoro {

struct Settings;
class BestScoreTable;

// The outcome of a save: Ok, or one message naming the file and the reason, for an error box.
struct StoreSaveResult {
    bool Ok = true;
    std::string Message;  // UTF-8; empty when Ok
};

// Holds only the file's path: each operation opens the file, reads or writes, and is done.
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
    // load order ("Invalid data type for 'Rows'"), for one error box. A file that cannot be read
    // loads as an empty one; the next save reports why.
    std::vector<std::string> LoadSettings(Settings& settings, BestScoreTable& scores) const;

    // Writes the sections Settings, Colors and Styles; other values in the file are kept.
    StoreSaveResult SaveSettings(const Settings& settings) const;
    // Writes the section Scores: Score4..Score25 and Name4..Name25.
    StoreSaveResult SaveScores(const BestScoreTable& scores) const;

private:
    std::filesystem::path m_file;
};

}  // namespace tandoro
