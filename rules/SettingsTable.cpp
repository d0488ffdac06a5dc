// The table of settings and the record's fields it reads and writes.
#include "rules/SettingsTable.h"

#include "rules/SearchChoices.h"
#include "rules/Words.h"

#include <climits>

namespace tandoro {

namespace {

// Flags and single numbers are kept in the first section; the two lists with a value per item,
// colours and fills, each have a section of their own.
constexpr std::string_view SettingsSection = "Settings";
constexpr std::string_view ColorsSection = "Colors";
constexpr std::string_view StylesSection = "Styles";

// The whole 32-bit range, so InRange holds for whatever a colour or fill row is given. A colour
// may be any bit pattern, and a fill is cut to its low byte in Set instead.
constexpr std::int32_t AnyMin = INT32_MIN;
constexpr std::int32_t AnyMax = INT32_MAX;

// The setup dialog's largest board side, less one.
constexpr std::int32_t MaxSide = 4;

// Builds a yes/no row: one item, range 0..1, no command-line option, and open to the computer's
// file both as a default and as a policy.
constexpr SettingRow Flag(SettingId id, std::string_view name, std::int32_t byDefault, SettingRepair repair,
                          std::uint8_t setBy, bool perPlayer = false)
{
    // The values go by position, in the order SettingRow declares its members, so a member added
    // or moved there must be added or moved here, in Number and in the rows written out in full.
    // PerPlayer comes last and is left out, which gives it its declared false.
    SettingRow row = {
        id,   name, SettingsSection, SettingType::Flag, 1,       byDefault, 0, 1, repair, setBy, true,
        true, {},   nullptr,         nullptr,           nullptr, false};
    row.PerPlayer = perPlayer;
    return row;
}

// A number the setup dialog sets, Min..Max in the computer's file.
constexpr SettingRow Number(SettingId id, std::string_view name, std::int32_t byDefault, std::int32_t min,
                            std::int32_t max)
{
    // PerPlayer is left to its default here too, so a number a player may have of their own, such
    // as Rows, is written out in full in the table.
    return {id,
            name,
            SettingsSection,
            SettingType::Number,
            1,
            byDefault,
            min,
            max,
            SettingRepair::None,
            BySetupDialog,
            true,
            true,
            {},
            nullptr,
            nullptr,
            nullptr,
            false};
}

// clang-format off
const std::array<SettingRow, SettingCount> Rows = {{
    {SettingId::Rows, "Rows", SettingsSection, SettingType::Number, 1, 2, 1, MaxSide, SettingRepair::BoardSide,
     BySetupDialog, true, true, {}, nullptr, nullptr, nullptr, false, true},
    {SettingId::Cols, "Cols", SettingsSection, SettingType::Number, 1, 2, 1, MaxSide, SettingRepair::BoardSide,
     BySetupDialog, true, true, {}, nullptr, nullptr, nullptr, false, true},
    Flag(SettingId::ShowNumbers, "ShowNumbers", 0, SettingRepair::SearchChoice, BySetupDialog, true),
    Flag(SettingId::ShowLetters, "ShowLetters", 0, SettingRepair::SearchChoice, BySetupDialog, true),
    Flag(SettingId::ShowColors, "ShowColors", 0, SettingRepair::SearchChoice, BySetupDialog, true),
    Flag(SettingId::ShowPictures, "ShowPictures", 1, SettingRepair::SearchChoice, BySetupDialog, true),
    Flag(SettingId::MustWin, "MustWin", 0, SettingRepair::None, BySetupDialog),
    Flag(SettingId::Sounds, "Sounds", 1, SettingRepair::None, BySetupDialog),
    Flag(SettingId::Voice, "Voice", 1, SettingRepair::None, BySetupDialog),
    {SettingId::ChildLock, "ChildLock", SettingsSection, SettingType::Flag, 1, 0, 0, 1, SettingRepair::None,
     ByOption, true, true, "child-lock",
     TANDORO_WORDS("tandoro::CommandLine",
                   "Hide Exit, Setup and the scores' Reset, and keep the window from being closed; "
                   "Ctrl+Shift+Q still ends the game."),
     nullptr, nullptr, true},
    {SettingId::Language, "Language", SettingsSection, SettingType::Text, 1, 0, 0, 0, SettingRepair::Language,
     ByOption, true, true, "language",
     TANDORO_WORDS("tandoro::CommandLine",
                   "Speak this language (de, en, es, fr, it, nl, pl or pt_BR) instead of the desktop's."),
     TANDORO_WORDS("tandoro::CommandLine", "language"),
     TANDORO_WORDS("tandoro::CommandLine", "the language is set for this computer, so --language is not used."),
     false},
    {SettingId::FullScreen, "FullScreen", SettingsSection, SettingType::Flag, 1, 0, 0, 1, SettingRepair::None,
     ByF11 | ByOption, true, true, "fullscreen",
     TANDORO_WORDS("tandoro::CommandLine",
                   "Start in full screen, the game as large as the screen allows (F11 leaves it, unless "
                   "the child lock is on or full screen is set for this computer)."),
     nullptr,
     TANDORO_WORDS("tandoro::CommandLine",
                   "full screen is set for this computer, so --fullscreen is not used."),
     false},
    {SettingId::Colors, "Color", ColorsSection, SettingType::Number, ItemCount, 0, AnyMin, AnyMax,
     SettingRepair::None, BySetupDialog, true, true, {}, nullptr, nullptr, nullptr, false},
    {SettingId::Styles, "Style", StylesSection, SettingType::Number, ItemCount, bsSolid, AnyMin, AnyMax,
     SettingRepair::LowByte, BySetupDialog, true, true, {}, nullptr, nullptr, nullptr, false},
    // Playing by switch and by looking, and playtime's limit: set in the setup dialog's Access
    // dialog, and brought into range where they are used.
    Number(SettingId::Scanning, "Scanning", 0, 0, 2),
    Number(SettingId::ScanTime, "ScanTime", 1500, 500, 5000),
    Flag(SettingId::Dwell, "Dwell", 0, SettingRepair::None, BySetupDialog),
    Number(SettingId::DwellTime, "DwellTime", 1500, 500, 3000),
    Number(SettingId::GameLimit, "GameLimit", 0, 0, 20),
    Number(SettingId::TimeLimit, "TimeLimit", 0, 0, 60),
    // The family's pictures: a set's folder name, chosen in the setup dialog's pictures; a
    // child may play a set of their own.
    {SettingId::PictureSet, "PictureSet", SettingsSection, SettingType::Text, 1, 0, 0, 0, SettingRepair::None,
     BySetupDialog, true, true, {}, nullptr, nullptr, nullptr, false, true},
}};
// clang-format on

}  // namespace

const std::array<SettingRow, SettingCount>& SettingsTable()
{
    return Rows;
}

// The enumerator's value is the index: Sounds is 7 and its row is Rows[7]. This holds only while
// the table lists its rows in the enum's order; a row out of place would make the store, the
// dialog and the options use another setting's row.
const SettingRow& RowOf(SettingId id)
{
    return Rows[static_cast<std::size_t>(id)];
}

// Picks the rows whose SetBy bits include the setup dialog. The child lock, the language and full
// screen stay out, being set by option or F11.
SettingIds SetupIds()
{
    SettingIds ids;
    for (const SettingRow& row : Rows)
        ids.set(static_cast<std::size_t>(row.Id), row.SetsBy(BySetupDialog));
    return ids;
}

// A single value goes by its bare name ("Rows"); a list's item number follows with nothing
// between, so item 7 of "Color" is "Color7".
std::string SettingRow::ValueName(int item) const
{
    return Items == 1 ? std::string(Name) : std::string(Name) + std::to_string(item);
}

// The colour row's own Default of 0 is never used: each item has its own colour in DefaultColors.
// Every fill shares the one default, solid.
std::int32_t SettingRow::DefaultOf(int item) const
{
    return Id == SettingId::Colors ? DefaultColors[static_cast<std::size_t>(item)] : Default;
}

// Flags come back as 0 or 1. The item matters only for the two lists, and it indexes their arrays
// unchecked, so it must be below Items.
std::int32_t SettingRow::Get(const Settings& settings, int item) const
{
    switch (Id) {
    case SettingId::Rows: return settings.Rows;
    case SettingId::Cols: return settings.Cols;
    case SettingId::ShowNumbers: return settings.ShowNumbers;
    case SettingId::ShowLetters: return settings.ShowLetters;
    case SettingId::ShowColors: return settings.ShowColors;
    case SettingId::ShowPictures: return settings.ShowPictures;
    case SettingId::MustWin: return settings.MustWin;
    case SettingId::Sounds: return settings.Sounds;
    case SettingId::Voice: return settings.Voice;
    case SettingId::ChildLock: return settings.ChildLock;
    case SettingId::FullScreen: return settings.FullScreen;
    case SettingId::Colors: return settings.Colors[static_cast<std::size_t>(item)];
    case SettingId::Styles: return settings.Styles[static_cast<std::size_t>(item)];
    case SettingId::Scanning: return settings.Scanning;
    case SettingId::ScanTime: return settings.ScanTime;
    case SettingId::Dwell: return settings.Dwell;
    case SettingId::DwellTime: return settings.DwellTime;
    case SettingId::GameLimit: return settings.GameLimit;
    case SettingId::TimeLimit: return settings.TimeLimit;
    // Text rows have no number and give 0; their value is read through Text.
    case SettingId::Language:
    case SettingId::PictureSet: break;
    }
    return 0;
}

// Stores a number as given, without a look at Min and Max; bringing it into range is left to where
// it is used.
void SettingRow::Set(Settings& settings, int item, std::int32_t value) const
{
    // Any value but 0 turns a flag on, so a stored 2 or -1 reads back from Get as 1.
    const bool on = value != 0;
    switch (Id) {
    case SettingId::Rows: settings.Rows = value; break;
    case SettingId::Cols: settings.Cols = value; break;
    case SettingId::ShowNumbers: settings.ShowNumbers = on; break;
    case SettingId::ShowLetters: settings.ShowLetters = on; break;
    case SettingId::ShowColors: settings.ShowColors = on; break;
    case SettingId::ShowPictures: settings.ShowPictures = on; break;
    case SettingId::MustWin: settings.MustWin = on; break;
    case SettingId::Sounds: settings.Sounds = on; break;
    case SettingId::Voice: settings.Voice = on; break;
    case SettingId::ChildLock: settings.ChildLock = on; break;
    case SettingId::FullScreen: settings.FullScreen = on; break;
    case SettingId::Colors: settings.Colors[static_cast<std::size_t>(item)] = value; break;
    case SettingId::Styles:
        // Only the low 8 bits are kept: 261 becomes 5 (hatched), 256 becomes 0 (solid) and -1
        // becomes 255.
        settings.Styles[static_cast<std::size_t>(item)] = static_cast<std::uint8_t>(value & 0xFF);
        break;
    case SettingId::Scanning: settings.Scanning = value; break;
    case SettingId::ScanTime: settings.ScanTime = value; break;
    case SettingId::Dwell: settings.Dwell = on; break;
    case SettingId::DwellTime: settings.DwellTime = value; break;
    case SettingId::GameLimit: settings.GameLimit = value; break;
    case SettingId::TimeLimit: settings.TimeLimit = value; break;
    // Must stay harmless, since Settings::Defaults calls Set for every row, text rows included;
    // their strings then stay empty.
    case SettingId::Language:
    case SettingId::PictureSet: break;
    }
}

// Every id but PictureSet gives the language, so this is for text rows only. The reference points
// into the settings passed in and must not outlive them.
const std::string& SettingRow::Text(const Settings& settings) const
{
    return Id == SettingId::PictureSet ? settings.PictureSet : settings.Language;
}

void SettingRow::SetText(Settings& settings, std::string value) const
{
    (Id == SettingId::PictureSet ? settings.PictureSet : settings.Language) = std::move(value);
}

// Lays the rows out in enum order with each list widened to 25 slots: rows before Colors keep
// their index (0..11), colours take 12..36, fills 37..61, and later rows move up by 48, so
// Scanning goes from 14 to 62 and PictureSet from 20 to 68, the last slot.
std::size_t SettingSlots::Slot(SettingId id, int item)
{
    const auto index = static_cast<std::size_t>(id);
    const auto colors = static_cast<std::size_t>(SettingId::Colors);
    // The formula needs Styles right after Colors in the enum. For single rows the item is
    // ignored.
    if (id == SettingId::Colors || id == SettingId::Styles)
        return colors + (index - colors) * ItemCount + static_cast<std::size_t>(item);
    // The rows after the two lists, past their items.
    return index < colors ? index : index + 2 * (ItemCount - 1);
}

bool SettingSlots::Any(SettingId id) const
{
    for (int item = 0; item < RowOf(id).Items; ++item) {
        if (Has(id, item))
            return true;
    }
    return false;
}

// A bit here means the choice's slot is marked, not that the choice is on. With colours and
// pictures marked the result is 1 + 8 = 9, the form RepairSearchChoices takes for its fixed
// choices.
std::uint8_t SearchChoicesIn(const SettingSlots& slots)
{
    SearchChoices choices = 0;
    if (slots.Has(SettingId::ShowColors))
        choices |= sfColors;
    if (slots.Has(SettingId::ShowNumbers))
        choices |= sfNumbers;
    if (slots.Has(SettingId::ShowLetters))
        choices |= sfLetters;
    if (slots.Has(SettingId::ShowPictures))
        choices |= sfPictures;
    return choices;
}

// Relies on the policies being in settings already: for a fixed row, the field read here is the
// policy's value. A refusal leaves settings untouched.
bool ApplyOption(Settings& settings, SettingId id, std::string_view value, const SettingSlots& fixed)
{
    const SettingRow& row = RowOf(id);
    if (row.Type == SettingType::Text) {
        // Asking for the very text the policy fixes counts as applied, so only a differing value
        // is refused.
        if (fixed.Has(id) && row.Text(settings) != value)
            return false;
        row.SetText(settings, std::string(value));
        return true;
    }
    // A flag fixed on passes, as the option asks for the same. One fixed off refuses, except the
    // child lock, whose row lets the option override.
    if (fixed.Has(id) && row.Get(settings, 0) == 0 && !row.OptionOverridesPolicyOff)
        return false;
    // A flag's option only ever turns it on, and value is not looked at.
    row.Set(settings, 0, 1);
    return true;
}

}  // namespace tandoro
