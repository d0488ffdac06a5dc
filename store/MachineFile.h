// The machine's file: the defaults and the fixed values an administrator sets for every user.
#pragma once

#include "rules/SearchChoices.h"
#include "rules/Settings.h"
#include "store/RegistryTree.h"

#include <array>
#include <filesystem>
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

// Which values the computer fixes, one flag per value of the sections Settings, Colors and
// Styles that the machine's file holds as a policy the game can read.
struct FixedSettings {
    bool Cols = false;
    bool Rows = false;
    bool ShowColors = false;
    bool ShowNumbers = false;
    bool ShowLetters = false;
    bool ShowPictures = false;
    bool MustWin = false;
    // The sound's switches are the player's alone: the computer's file fixes neither.
    bool Sounds = false;
    bool Voice = false;
    bool FullScreen = false;
    bool ChildLock = false;
    bool Language = false;
    std::array<bool, ItemCount> Colors{};
    std::array<bool, ItemCount> Styles{};
};

// The search choices the computer fixes.
SearchChoices FixedSearchChoices(const FixedSettings& fixed);

// Read once, never written, nor anything made beside it. Its keys, in the registry export
// format of the player's store:
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Tandoro\<section>]           the defaults a player starts with
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Policies\Tandoro\<section>]  values fixed for every player
// for the sections Settings, Colors and Styles. Values are read by the rules of the player's
// store (text, the integer rule, flags, styles modulo 256); one that cannot be read, or of a
// type other than text, counts as absent. A file that cannot be read or is damaged (a bad
// header, bytes no text can hold) counts as absent as a whole.
class MachineFile {
public:
    // No machine's file: no defaults and nothing fixed.
    MachineFile() = default;
    // Reads file; an empty path stands for none, and so does a file that is not there.
    explicit MachineFile(std::filesystem::path file);
    // The one FindMachineFile finds.
    static MachineFile FromEnvironment();

    const std::filesystem::path& FilePath() const { return m_file; }
    // Empty when the file was read whole or is not there; else one sentence for standard
    // error, naming the file and saying it is ignored.
    const std::string& Problem() const { return m_problem; }

    // builtin with the machine's defaults over it, the search choices repaired so that those the
    // file sets keep their state: what each setting the player's store does not hold takes.
    Settings Defaults(const Settings& builtin = Settings::Defaults()) const;
    // Puts every policy into settings, then repairs the search choices so that the fixed ones
    // keep their state.
    void ApplyPolicies(Settings& settings) const;
    const FixedSettings& Fixed() const { return m_fixed; }
    bool FixesAnything() const;

    // A value of the Settings section outside the record (ChildLock, Language): the policy's
    // text, else player's when given, else the default's; nullopt when none of them has one.
    std::optional<std::string> SettingText(std::string_view name,
                                           const std::optional<std::string>& player) const;
    // The same for a value read by the integer rule; a layer whose text breaks it has none.
    std::optional<std::int32_t> SettingInteger(std::string_view name,
                                               const std::optional<std::int32_t>& player) const;

private:
    RegValueRef Find(bool policy, std::string_view section, std::string_view name) const;

    std::filesystem::path m_file;
    std::string m_problem;
    RegistryTree m_tree;
    FixedSettings m_fixed;
};

// What start-up needs before any window: read from the player's store (without making or
// writing anything) and the machine's file, a policy first, then the player's value, then the
// machine's default. Language is empty for the desktop's language.
struct StartOptions {
    bool ChildLock = false;
    std::string Language;
};
StartOptions ReadStartOptions(const std::filesystem::path& playerFile, const MachineFile& machine);

// A stored value's text as the store reads it (up to its first NUL), nullopt when it is of a
// type other than text; data that is empty reads as empty text whatever its type.
std::optional<std::string> ValueText(const RegValueView& value);

}  // namespace tandoro
