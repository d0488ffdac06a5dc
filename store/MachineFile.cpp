// Finding and reading the machine's file, and laying its defaults and policies on the settings.
#include "store/MachineFile.h"

#include "rules/SearchChoices.h"
#include "rules/Words.h"
#include "store/RegistryFile.h"
#include "store/RegistryInteger.h"
#include "store/SystemConfigDirs.h"
#include "store/TextCodec.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace tandoro {
namespace {

constexpr std::string_view DefaultsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro\\";
constexpr std::string_view PoliciesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\";
constexpr std::string_view PlayerKey = "HKEY_CURRENT_USER\\Tandoro\\";

constexpr std::string_view SettingsSection = "Settings";
constexpr std::string_view ColorsSection = "Colors";
constexpr std::string_view StylesSection = "Styles";

const char* const WordsContext = "MachineFile";

enum class Kind { Integer, Flag, Style };

// One value of the record: where it is kept, how it reads, and the field it fills.
struct Slot {
    std::string_view Section;
    std::string Name;
    Kind Read;
    std::function<void(Settings&, std::int32_t)> Set;
    std::function<bool&(FixedSettings&)> Fixed;
};

template <typename T> std::function<void(Settings&, std::int32_t)> Setter(T Settings::*field)
{
    return [field](Settings& settings, std::int32_t value) {
        if constexpr (std::is_same_v<T, bool>)
            settings.*field = value != 0;
        else
            settings.*field = value;
    };
}

std::function<bool&(FixedSettings&)> FixedFlag(bool FixedSettings::*field)
{
    return [field](FixedSettings& fixed) -> bool& { return fixed.*field; };
}

// Every value of the sections Settings, Colors and Styles that the record holds.
const std::vector<Slot>& Slots()
{
    static const std::vector<Slot> slots = [] {
        std::vector<Slot> all = {
            {SettingsSection, "Rows", Kind::Integer, Setter(&Settings::Rows),
             FixedFlag(&FixedSettings::Rows)},
            {SettingsSection, "Cols", Kind::Integer, Setter(&Settings::Cols),
             FixedFlag(&FixedSettings::Cols)},
            {SettingsSection, "ShowNumbers", Kind::Flag, Setter(&Settings::ShowNumbers),
             FixedFlag(&FixedSettings::ShowNumbers)},
            {SettingsSection, "ShowLetters", Kind::Flag, Setter(&Settings::ShowLetters),
             FixedFlag(&FixedSettings::ShowLetters)},
            {SettingsSection, "ShowColors", Kind::Flag, Setter(&Settings::ShowColors),
             FixedFlag(&FixedSettings::ShowColors)},
            {SettingsSection, "ShowPictures", Kind::Flag, Setter(&Settings::ShowPictures),
             FixedFlag(&FixedSettings::ShowPictures)},
            {SettingsSection, "MustWin", Kind::Flag, Setter(&Settings::MustWin),
             FixedFlag(&FixedSettings::MustWin)},
            {SettingsSection, "FullScreen", Kind::Flag, Setter(&Settings::FullScreen),
             FixedFlag(&FixedSettings::FullScreen)},
        };
        for (int i = 0; i < ItemCount; ++i) {
            all.push_back({ColorsSection, "Color" + std::to_string(i), Kind::Integer,
                           [i](Settings& settings, std::int32_t value) { settings.Colors[i] = value; },
                           [i](FixedSettings& fixed) -> bool& { return fixed.Colors[i]; }});
        }
        for (int i = 0; i < ItemCount; ++i) {
            all.push_back({StylesSection, "Style" + std::to_string(i), Kind::Style,
                           [i](Settings& settings, std::int32_t value) {
                               settings.Styles[i] = static_cast<std::uint8_t>(value & 0xFF);
                           },
                           [i](FixedSettings& fixed) -> bool& { return fixed.Styles[i]; }});
        }
        return all;
    }();
    return slots;
}

RegValueRef FindIn(const RegistryTree& tree, std::string_view key, std::string_view section,
                   std::string_view name)
{
    const RegKey* found = tree.FindKey(std::string(key) + std::string(section));
    return found == nullptr ? RegValueRef() : found->FindValue(name);
}

std::optional<std::int32_t> IntegerOf(const RegValueRef& value)
{
    if (!value)
        return std::nullopt;
    const std::optional<std::string> text = ValueText(*value);
    return text ? ParseRegInteger(*text) : std::nullopt;
}

std::optional<std::string> TextOf(const RegValueRef& value)
{
    return value ? ValueText(*value) : std::nullopt;
}

bool Present(const std::filesystem::path& file)
{
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

}  // namespace

SearchChoices FixedSearchChoices(const FixedSettings& fixed)
{
    SearchChoices choices = 0;
    if (fixed.ShowColors)
        choices |= sfColors;
    if (fixed.ShowNumbers)
        choices |= sfNumbers;
    if (fixed.ShowLetters)
        choices |= sfLetters;
    if (fixed.ShowPictures)
        choices |= sfPictures;
    return choices;
}

std::optional<std::string> ValueText(const RegValueView& value)
{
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
        const std::filesystem::path file = folder / "Tandoro" / "Tandoro.reg";
        if (Present(file))
            return file;
    }
    return {};
}

MachineFile::MachineFile(std::filesystem::path file) : m_file(std::move(file))
{
    if (m_file.empty())
        return;
    RegistryLoad load = LoadRegistryFile(m_file, MachineSchema());
    if (load.Error != 0) {
        //: %1 is the file, %2 why it could not be read ("permission denied")
        m_problem = Fill(Words(WordsContext,
                               TANDORO_WORDS("MachineFile",
                                             "The settings for this computer in \"%1\" could not be "
                                             "read (%2), so they are ignored.")),
                         {m_file.string(), RegistryReadErrorText(load.Error)});
        return;
    }
    if (load.Damaged) {
        m_problem = Fill(Words(WordsContext,
                               TANDORO_WORDS("MachineFile",
                                             "The settings for this computer in \"%1\" are damaged, "
                                             "so they are ignored.")),
                         {m_file.string()});
        return;
    }
    m_tree = std::move(load.Tree);
    for (const Slot& slot : Slots()) {
        const RegValueRef policy = Find(true, slot.Section, slot.Name);
        slot.Fixed(m_fixed) = IntegerOf(policy).has_value();
    }
    m_fixed.ChildLock = IntegerOf(Find(true, SettingsSection, "ChildLock")).has_value();
    m_fixed.Language = TextOf(Find(true, SettingsSection, "Language")).has_value();
}

MachineFile MachineFile::FromEnvironment()
{
    return MachineFile(FindMachineFile());
}

RegValueRef MachineFile::Find(bool policy, std::string_view section, std::string_view name) const
{
    return FindIn(m_tree, policy ? PoliciesKey : DefaultsKey, section, name);
}

Settings MachineFile::Defaults(const Settings& builtin) const
{
    Settings defaults = builtin;
    // The choices the file sets stand; the built-in ones beside them give way.
    FixedSettings set;
    for (const Slot& slot : Slots()) {
        if (const std::optional<std::int32_t> value = IntegerOf(Find(false, slot.Section, slot.Name))) {
            slot.Set(defaults, *value);
            slot.Fixed(set) = true;
        }
    }
    SetSearchChoices(defaults, RepairSearchChoices(SearchChoicesOf(defaults), FixedSearchChoices(set)));
    return defaults;
}

void MachineFile::ApplyPolicies(Settings& settings) const
{
    for (const Slot& slot : Slots()) {
        if (const std::optional<std::int32_t> value = IntegerOf(Find(true, slot.Section, slot.Name)))
            slot.Set(settings, *value);
    }
    SetSearchChoices(settings, RepairSearchChoices(SearchChoicesOf(settings), FixedSearchChoices(m_fixed)));
}

bool MachineFile::FixesAnything() const
{
    const FixedSettings& f = m_fixed;
    bool any = f.Cols || f.Rows || f.ShowColors || f.ShowNumbers || f.ShowLetters || f.ShowPictures
        || f.MustWin || f.FullScreen || f.ChildLock || f.Language;
    for (int i = 0; i < ItemCount; ++i)
        any = any || f.Colors[i] || f.Styles[i];
    return any;
}

std::optional<std::string> MachineFile::SettingText(std::string_view name,
                                                    const std::optional<std::string>& player) const
{
    if (std::optional<std::string> policy = TextOf(Find(true, SettingsSection, name)))
        return policy;
    if (player)
        return player;
    return TextOf(Find(false, SettingsSection, name));
}

std::optional<std::int32_t> MachineFile::SettingInteger(std::string_view name,
                                                        const std::optional<std::int32_t>& player) const
{
    if (std::optional<std::int32_t> policy = IntegerOf(Find(true, SettingsSection, name)))
        return policy;
    if (player)
        return player;
    return IntegerOf(Find(false, SettingsSection, name));
}

StartOptions ReadStartOptions(const std::filesystem::path& playerFile, const MachineFile& machine)
{
    const RegistryLoad load = LoadRegistryFile(playerFile);
    const auto player = [&](std::string_view name) {
        return TextOf(FindIn(load.Tree, PlayerKey, SettingsSection, name));
    };
    StartOptions options;
    options.ChildLock =
        machine
            .SettingInteger("ChildLock",
                            IntegerOf(FindIn(load.Tree, PlayerKey, SettingsSection, "ChildLock")))
            .value_or(0)
        != 0;
    options.Language = machine.SettingText("Language", player("Language")).value_or(std::string());
    return options;
}

}  // namespace tandoro
