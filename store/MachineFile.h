// The computer's files: the defaults and the fixed values an administrator sets for every user.
#pragma once

#include "rules/Settings.h"
#include "rules/SettingsTable.h"
#include "store/RegistryTree.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

// The folders SystemConfigDirs gives for this program's $XDG_CONFIG_DIRS: those of the list,
// most important first, and in a Flatpak sandbox the host's /etc/xdg before them.
std::vector<std::filesystem::path> SystemConfigFolders();

// The first <folder>/Tandoro/Tandoro.reg of SystemConfigFolders that is there (or that cannot
// be looked at, which the reading then reports); empty when there is none.
std::filesystem::path FindMachineFile();

// FindMachineFile's file, when there is one, then every <folder>/Tandoro/Tandoro.reg.d/*.reg
// of SystemConfigFolders in the order of their file names, so that each role of a school's
// configuration tool owns one file and a later one wins. Of two drop-ins of the same name,
// the more important folder's is read and the other passed over.
std::vector<std::filesystem::path> FindMachineFiles();

// Read once, never written, nor anything made beside them. Their keys, in the registry export
// format of the player's store:
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Tandoro\<section>]           the defaults a player starts with
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Policies\Tandoro\<section>]  values fixed for every player
// for the sections of the table of settings. A value is text read by the table's rules, or a
// number given as a dword; one the game cannot use counts as absent and is named in Problems,
// and the rest of its file still counts. A file that cannot be read or is damaged (a bad header,
// bytes no text can hold) counts as absent as a whole, with one problem. Of the files, a later
// one's value wins over an earlier one's.
class MachineFile {
public:
    // No computer's file: no defaults and nothing fixed.
    MachineFile() = default;
    // Reads file; an empty path stands for none, and so does a file that is not there.
    explicit MachineFile(const std::filesystem::path& file);
    explicit MachineFile(const std::vector<std::filesystem::path>& files);
    // The ones FindMachineFiles finds.
    static MachineFile FromEnvironment();

    // One sentence for standard error for each file ignored and each value that cannot be
    // used, naming the file and the value: empty when all is well. Said in the language loaded
    // when asked, which start-up settles after it has read the files.
    std::vector<std::string> Problems() const;

    // builtin with the computer's defaults over it, the search choices repaired so that those
    // the files set keep their state: what each setting the player's store does not hold takes.
    Settings Defaults(const Settings& builtin = Settings::Defaults()) const;
    // The value a policy fixes for a number or flag (its item), or for a text.
    std::optional<std::int32_t> PolicyNumber(SettingId id, int item = 0) const;
    std::optional<std::string> PolicyText(SettingId id) const;
    // Every policy put into settings, the search choices left for the caller to repair.
    void ApplyPolicies(Settings& settings) const;
    // The values the policies fix, each item of a list on its own.
    const SettingSlots& Fixed() const { return m_fixed; }
    bool FixesAnything() const { return !m_fixed.None(); }

    // The keys below the defaults' key (policy false) or the policies' (true) one level below
    // section ("Players" gives "1", "2"), of every file, each name once; and the value of a key
    // there, the newest file's. For the computer's roster of players.
    std::vector<std::string> SectionsBelow(bool policy, std::string_view section) const;
    RegValueRef FindValue(bool policy, std::string_view section, std::string_view name) const;

private:
    struct Read {
        std::filesystem::path File;
        RegistryTree Tree;
    };
    // The newest usable value of a row's item in the policies or the defaults.
    std::optional<std::int32_t> Number(bool policy, const SettingRow& row, int item) const;
    std::optional<std::string> Text(bool policy, const SettingRow& row) const;
    void Check(const Read& read);

    // A sentence marked in the computer's file's context, and its parts.
    struct Problem {
        const char* Text;
        std::vector<std::string> Parts;
    };
    static Problem NoSuchSetting(const std::string& name, const std::filesystem::path& file);

    std::vector<Read> m_reads;
    std::vector<Problem> m_problems;
    SettingSlots m_fixed;
};

// A stored value's text as the store reads it (up to its first NUL), nullopt when it is of a
// type other than text; data that is empty reads as empty text whatever its type.
std::optional<std::string> ValueText(const RegValueView& value);

// Where a value of the player's store is found, of any type; none when it has no such value.
using PlayerValues = std::function<RegValueRef(std::string_view section, std::string_view name)>;

// The settings as every layer gives them: the computer's policies over the player's values over
// the computer's defaults over builtin, the search choices repaired so that the fixed ones keep
// their state and the player's others stand wherever the policies let them. A player's value
// of a type other than text takes the layer below and its message ("Invalid data type for
// 'Rows'") is added to errors; text that breaks the integer rule takes the layer below too.
// held, when given, receives the values the player's store holds (of any type).
Settings LayeredSettings(const PlayerValues& player, const MachineFile& machine, const Settings& builtin,
                         std::vector<std::string>& errors, SettingSlots* held = nullptr);

// What start-up needs before any window, read from the player's store without making or writing
// anything, and from the computer's files: the same layers as LayeredSettings.
Settings ReadStartSettings(const std::filesystem::path& playerFile, const MachineFile& machine);

}  // namespace tandoro
