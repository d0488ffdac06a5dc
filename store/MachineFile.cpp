// Finding and reading the computer's files, naming what they hold that cannot be used, and laying
// their defaults and policies on the settings.
#include "store/MachineFile.h"

#include "rules/SearchChoices.h"
#include "rules/Words.h"
#include "store/GameValues.h"
#include "store/RegistryFile.h"
#include "store/RegistryInteger.h"
#include "store/SystemConfigDirs.h"
#include "store/TRegIniFile.h"
#include "store/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <system_error>

namespace tandoro {
namespace {

constexpr std::string_view DefaultsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro\\";
constexpr std::string_view PoliciesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\";
constexpr std::string_view PlayerKey = "HKEY_CURRENT_USER\\Tandoro\\";
constexpr std::string_view FileName = "Tandoro.reg";
constexpr std::string_view DropInFolder = "Tandoro.reg.d";
constexpr std::string_view DropInExtension = ".reg";

const char* const WordsContext = "MachineFile";

RegValueRef FindIn(const RegistryTree& tree, std::string_view key, std::string_view section,
                   std::string_view name)
{
    const RegKey* found = tree.FindKey(std::string(key) + std::string(section));
    return found == nullptr ? RegValueRef() : found->FindValue(name);
}

// Only a missing file or folder counts as absent. A file that stat cannot reach for another
// reason, such as a denied permission, counts as present, so the search stops at it and its
// trouble can be reported rather than hidden by a file in a later folder.
bool Present(const std::filesystem::path& file)
{
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool SameFolded(std::string_view a, std::string_view b)
{
    return FoldCase(a) == FoldCase(b);
}

// The row and item a value name of a section stands for; nullptr when the game keeps no such.
const SettingRow* RowNamed(std::string_view section, std::string_view name, int& item)
{
    for (const SettingRow& row : SettingsTable()) {
        if (!SameFolded(row.Section, section))
            continue;
        for (item = 0; item < row.Items; ++item) {
            if (SameFolded(row.ValueName(item), name))
                return &row;
        }
    }
    return nullptr;
}

// The value as the row reads it: a number, a flag (1 or 0 only) or text, from text or, for a
// number, from a dword. Otherwise nullopt, and why, a sentence with the value's name for %1 and
// the file for %2, when asked.
struct Reading {
    std::optional<std::int32_t> Number;
    std::optional<std::string> Text;
    const char* Why = nullptr;
    std::string Shown;  // the value as the file gives it, for the sentence
};

Reading ReadAs(const SettingRow& row, const RegValueView& value)
{
    Reading reading;
    const std::optional<std::string> text = ValueText(value);
    const bool dword = value.Type == REG_DWORD && value.Data.size() == 4;
    if (row.Type == SettingType::Text) {
        if (text) {
            reading.Text = *text;
        } else {
            //: %1 is the setting's name ("Language"), %2 the computer's file
            reading.Why = TANDORO_WORDS("MachineFile", "%1 in \"%2\" is not used: it is not text.");
        }
        return reading;
    }
    std::optional<std::int32_t> number;
    if (dword) {
        std::uint32_t bits = 0;
        for (int k = 3; k >= 0; --k)
            bits = (bits << 8) | value.Data[static_cast<std::size_t>(k)];
        number = static_cast<std::int32_t>(bits);
        reading.Shown = std::to_string(*number);
    } else if (text) {
        number = ParseRegInteger(*text);
        reading.Shown = *text;
    } else {
        //: %1 is the setting's name ("MustWin"), %2 the computer's file
        reading.Why =
            TANDORO_WORDS("MachineFile", "%1 in \"%2\" is not used: it is neither text nor a dword.");
        return reading;
    }
    if (row.Type == SettingType::Flag && (!number || (*number != 0 && *number != 1))) {
        //: %1 is the setting's name ("ChildLock"), %2 the computer's file, %3 the value given ("yes")
        reading.Why = TANDORO_WORDS("MachineFile", "%1 in \"%2\" is not used: \"%3\" is neither 1 nor 0.");
        return reading;
    }
    if (!number) {
        //: %1 is the setting's name ("Cols"), %2 the computer's file, %3 the value given
        reading.Why = TANDORO_WORDS("MachineFile", "%1 in \"%2\" is not used: \"%3\" is not a whole number.");
        return reading;
    }
    if (!row.InRange(*number)) {
        //: %1 is the setting's name ("Cols"), %2 the computer's file, %3 the value given, %4 and %5
        //: the smallest and the largest it may be
        reading.Why = TANDORO_WORDS("MachineFile", "%1 in \"%2\" is not used: %3 is not between %4 and %5.");
        return reading;
    }
    reading.Number = number;
    return reading;
}

// The name of a line the reader could not use, as far as it gives one ("Language"=de, MustWin="1"):
// what stands before its '=', without quotes, or the whole line; empty for a comment (';') or a
// blank line.
std::string BrokenValueName(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == ';')
        return {};
    std::string_view name = line.substr(start);
    if (name.front() == '"') {
        const std::size_t end = name.find('"', 1);
        name = end == std::string_view::npos ? name.substr(1) : name.substr(1, end - 1);
    } else {
        name = name.substr(0, name.find('='));
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r'))
        name.remove_suffix(1);
    return std::string(name.empty() ? line.substr(start) : name);
}

}  // namespace

std::optional<std::string> ValueText(const RegValueView& value)
{
    // Tested before the type, so empty data of any type reads as empty text. That is still a
    // value: an empty Language policy counts as set.
    if (value.Data.empty())
        return std::string();
    if (value.Type != REG_SZ && value.Type != REG_EXPAND_SZ)
        return std::nullopt;
    return DecodeUtf16Le(value.Data.data(), value.Data.size(), true).Utf8;
}

std::vector<std::filesystem::path> SystemConfigFolders()
{
    return SystemConfigDirs(std::getenv("XDG_CONFIG_DIRS"));
}

std::filesystem::path FindMachineFile()
{
    for (const std::filesystem::path& folder : SystemConfigFolders()) {
        const std::filesystem::path file = folder / "Tandoro" / FileName;
        if (Present(file))
            return file;
    }
    return {};
}

std::vector<std::filesystem::path> FindMachineFiles()
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::path main = FindMachineFile(); !main.empty())
        files.push_back(std::move(main));
    // Name -> file; the first folder to give a name keeps it.
    std::map<std::string, std::filesystem::path> dropIns;
    for (const std::filesystem::path& folder : SystemConfigFolders()) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder / "Tandoro" / DropInFolder, error);
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            const std::string name = entries->path().filename().string();
            if (name.size() <= DropInExtension.size() || !name.ends_with(DropInExtension)
                || name.front() == '.')
                continue;
            dropIns.emplace(name, entries->path());
        }
    }
    for (auto& [name, file] : dropIns)
        files.push_back(std::move(file));
    return files;
}

MachineFile::MachineFile(const std::filesystem::path& file)
    : MachineFile(file.empty() ? std::vector<std::filesystem::path>() : std::vector{file})
{
}

MachineFile::MachineFile(const std::vector<std::filesystem::path>& files)
{
    for (const std::filesystem::path& file : files) {
        RegistryLoad load = LoadRegistryFile(file, MachineSchema());
        if (load.Error != 0) {
            //: %1 is the file, %2 why it could not be read ("permission denied")
            m_problems.push_back({TANDORO_WORDS("MachineFile",
                                                "The settings for this computer in \"%1\" could not be "
                                                "read (%2), so they are ignored."),
                                  {file.string(), RegistryReadErrorText(load.Error)}});
            continue;
        }
        if (load.Damaged) {
            m_problems.push_back({TANDORO_WORDS("MachineFile",
                                                "The settings for this computer in \"%1\" are damaged, "
                                                "so they are ignored."),
                                  {file.string()}});
            continue;
        }
        m_reads.push_back(Read{file, std::move(load.Tree)});
        Check(m_reads.back());
    }
    for (const SettingRow& row : SettingsTable()) {
        for (int item = 0; item < row.Items; ++item) {
            const bool fixed = row.Type == SettingType::Text ? Text(true, row).has_value()
                                                             : Number(true, row, item).has_value();
            m_fixed.Set(row.Id, item, fixed && row.MachinePolicy);
        }
    }
}

// That the computer's file gives a value for which the game has no setting.
MachineFile::Problem MachineFile::NoSuchSetting(const std::string& name, const std::filesystem::path& file)
{
    //: %1 is the name the computer's file gives, %2 the file
    return Problem{TANDORO_WORDS("MachineFile", "%1 in \"%2\" is not used: Tandoro has no such setting."),
                   {name, file.string()}};
}

// A missing file reads as an empty one, so it is no problem.
void MachineFile::Check(const Read& read)
{
    for (const std::string_view key : {DefaultsKey, PoliciesKey}) {
        std::vector<std::string_view> sections;
        for (const SettingRow& row : SettingsTable()) {
            if (std::find(sections.begin(), sections.end(), row.Section) == sections.end())
                sections.push_back(row.Section);
        }
        for (const std::string_view section : sections) {
            const RegKey* found = read.Tree.FindKey(std::string(key) + std::string(section));
            if (found == nullptr)
                continue;
            for (std::size_t place = 0; place < found->LineCount(); ++place) {
                const RegLine line = found->LineAt(place);
                if (line.What == RegLine::Kind::Kept) {
                    // Lines kept together come as one text.
                    std::string_view rest = line.Text();
                    while (!rest.empty()) {
                        const std::size_t end = std::min(rest.find('\n'), rest.size());
                        if (const std::string name = BrokenValueName(rest.substr(0, end)); !name.empty()) {
                            //: %1 is the setting's name, %2 the computer's file
                            m_problems.push_back(
                                Problem{TANDORO_WORDS("MachineFile",
                                                      "%1 in \"%2\" is not used: its line cannot "
                                                      "be read (text is written in quotes, "
                                                      "such as \"1\")."),
                                        {name, read.File.string()}});
                        }
                        rest = end < rest.size() ? rest.substr(end + 1) : std::string_view();
                    }
                    continue;
                }
                if (line.What != RegLine::Kind::Value)
                    continue;
                const std::string name(line.Value.Name);
                int item = 0;
                const SettingRow* row = RowNamed(section, name, item);
                if (row == nullptr) {
                    m_problems.push_back(NoSuchSetting(name, read.File));
                    continue;
                }
                const Reading reading = ReadAs(*row, line.Value);
                if (reading.Why != nullptr)
                    m_problems.push_back(Problem{reading.Why,
                                                 {name, read.File.string(), reading.Shown,
                                                  std::to_string(row->Min), std::to_string(row->Max)}});
            }
        }
    }
    // Values where the game looks for none: on the key itself, or in a section it keeps no
    // setting in (a misspelt "Setting", or "Scores", which stay in each player's own file). Named
    // with their section, so that the administrator finds them.
    for (const auto& [path, found] : read.Tree.Keys()) {
        for (const std::string_view key : {DefaultsKey, PoliciesKey}) {
            const std::string folded = FoldCase(path);
            const std::string root = FoldCase(key);
            std::string section;
            if (folded + "\\" == root)
                section.clear();
            else if (folded.starts_with(root) && folded.find('\\', root.size()) == std::string::npos)
                section = path.substr(root.size());
            else
                continue;
            const bool known =
                std::any_of(SettingsTable().begin(), SettingsTable().end(), [&](const SettingRow& row) {
                    return FoldCase(row.Section) == FoldCase(section);
                });
            if (known)
                continue;
            for (std::size_t place = 0; place < found.LineCount(); ++place) {
                const RegLine line = found.LineAt(place);
                if (line.What == RegLine::Kind::Value) {
                    const std::string name(line.Value.Name);
                    m_problems.push_back(
                        NoSuchSetting(section.empty() ? name : section + "\\" + name, read.File));
                }
            }
        }
    }
}

std::vector<std::string> MachineFile::Problems() const
{
    std::vector<std::string> said;
    for (const Problem& problem : m_problems) {
        const std::string pattern = Words(WordsContext, problem.Text);
        std::string text;
        // Fill takes its parts as a list; a problem has two to five.
        const std::vector<std::string>& p = problem.Parts;
        const auto part = [&](std::size_t i) -> std::string_view {
            return i < p.size() ? p[i] : std::string_view();
        };
        said.push_back(Fill(pattern, {part(0), part(1), part(2), part(3), part(4)}));
    }
    return said;
}

MachineFile MachineFile::FromEnvironment()
{
    return MachineFile(FindMachineFiles());
}

std::optional<std::int32_t> MachineFile::Number(bool policy, const SettingRow& row, int item) const
{
    for (auto read = m_reads.rbegin(); read != m_reads.rend(); ++read) {
        const RegValueRef value =
            FindIn(read->Tree, policy ? PoliciesKey : DefaultsKey, row.Section, row.ValueName(item));
        if (!value)
            continue;
        if (const Reading reading = ReadAs(row, *value); reading.Number)
            return reading.Number;
    }
    return std::nullopt;
}

std::optional<std::string> MachineFile::Text(bool policy, const SettingRow& row) const
{
    for (auto read = m_reads.rbegin(); read != m_reads.rend(); ++read) {
        const RegValueRef value =
            FindIn(read->Tree, policy ? PoliciesKey : DefaultsKey, row.Section, row.ValueName(0));
        if (!value)
            continue;
        if (Reading reading = ReadAs(row, *value); reading.Text)
            return std::move(reading.Text);
    }
    return std::nullopt;
}

std::vector<std::string> MachineFile::SectionsBelow(bool policy, std::string_view section) const
{
    const std::string prefix =
        FoldCase(std::string(policy ? PoliciesKey : DefaultsKey) + std::string(section) + "\\");
    std::vector<std::string> names;
    for (const Read& read : m_reads) {
        for (const auto& [path, key] : read.Tree.Keys()) {
            if (!FoldCase(path).starts_with(prefix))
                continue;
            std::string name = path.substr(prefix.size());
            name = name.substr(0, name.find('\\'));
            if (std::ranges::none_of(
                    names, [&](const std::string& seen) { return FoldCase(seen) == FoldCase(name); }))
                names.push_back(std::move(name));
        }
    }
    return names;
}

RegValueRef MachineFile::FindValue(bool policy, std::string_view section, std::string_view name) const
{
    for (auto read = m_reads.rbegin(); read != m_reads.rend(); ++read) {
        if (RegValueRef value = FindIn(read->Tree, policy ? PoliciesKey : DefaultsKey, section, name))
            return value;
    }
    return {};
}

std::optional<std::int32_t> MachineFile::PolicyNumber(SettingId id, int item) const
{
    return RowOf(id).MachinePolicy ? Number(true, RowOf(id), item) : std::nullopt;
}

std::optional<std::string> MachineFile::PolicyText(SettingId id) const
{
    return RowOf(id).MachinePolicy ? Text(true, RowOf(id)) : std::nullopt;
}

Settings MachineFile::Defaults(const Settings& builtin) const
{
    Settings defaults = builtin;
    // The choices the files set stand; the built-in ones beside them give way.
    SettingSlots set;
    for (const SettingRow& row : SettingsTable()) {
        if (!row.MachineDefault)
            continue;
        if (row.Type == SettingType::Text) {
            if (std::optional<std::string> text = Text(false, row)) {
                row.SetText(defaults, std::move(*text));
                set.Set(row.Id);
            }
            continue;
        }
        for (int item = 0; item < row.Items; ++item) {
            if (const std::optional<std::int32_t> value = Number(false, row, item)) {
                row.Set(defaults, item, *value);
                set.Set(row.Id, item);
            }
        }
    }
    SetSearchChoices(defaults, RepairSearchChoices(SearchChoicesOf(defaults), SearchChoicesIn(set)));
    return defaults;
}

void MachineFile::ApplyPolicies(Settings& settings) const
{
    for (const SettingRow& row : SettingsTable()) {
        if (row.Type == SettingType::Text) {
            if (std::optional<std::string> text = PolicyText(row.Id))
                row.SetText(settings, std::move(*text));
            continue;
        }
        for (int item = 0; item < row.Items; ++item) {
            if (const std::optional<std::int32_t> value = PolicyNumber(row.Id, item))
                row.Set(settings, item, *value);
        }
    }
}

Settings LayeredSettings(const PlayerValues& player, const MachineFile& machine, const Settings& builtin,
                         std::vector<std::string>& errors, SettingSlots* held)
{
    Settings settings = machine.Defaults(builtin);
    for (const SettingRow& row : SettingsTable()) {
        for (int item = 0; item < row.Items; ++item) {
            const std::string name = row.ValueName(item);
            const RegValueRef value = player(row.Section, name);
            if (!value)
                continue;
            if (held != nullptr)
                held->Set(row.Id, item);
            const std::optional<std::string> text = ValueText(*value);
            if (!text) {
                errors.emplace_back(RegistryTypeError(name).what());
                continue;
            }
            if (row.Type == SettingType::Text) {
                row.SetText(settings, *text);
            } else if (const std::optional<std::int32_t> number = ParseRegInteger(*text)) {
                row.Set(settings, item, *number);
            }
        }
    }
    machine.ApplyPolicies(settings);
    // A store edited by hand may hold choices the setup dialog never makes; with all four off
    // every square would be the same plain aqua. What is stored stays until the next save.
    SetSearchChoices(settings,
                     RepairSearchChoices(SearchChoicesOf(settings), SearchChoicesIn(machine.Fixed())));
    return settings;
}

Settings ReadStartSettings(const std::filesystem::path& playerFile, const MachineFile& machine)
{
    const RegistryLoad load = LoadRegistryFile(playerFile);
    std::vector<std::string> ignored;
    return LayeredSettings([&](std::string_view section,
                               std::string_view name) { return FindIn(load.Tree, PlayerKey, section, name); },
                           machine, Settings::Defaults(), ignored);
}

}  // namespace tandoro
