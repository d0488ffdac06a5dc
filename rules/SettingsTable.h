// The table of settings: every value the game keeps, where it is kept, how it reads, and who
// may set it. The store, the computer's file, the setup dialog and the command line read it.
#pragma once

#include "rules/Settings.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tandoro {

// One per row of the table, in the table's order, which is also the order the store writes
// them in.
enum class SettingId : std::uint8_t {
    Rows,
    Cols,
    ShowNumbers,
    ShowLetters,
    ShowColors,
    ShowPictures,
    MustWin,
    Sounds,
    Voice,
    ChildLock,
    Language,
    FullScreen,
    Colors,
    Styles,
    // Playing by switch and by looking, and playtime's limit.
    Scanning,
    ScanTime,
    Dwell,
    DwellTime,
    GameLimit,
    TimeLimit,
    // The family's own pictures.
    PictureSet,
};
constexpr std::size_t SettingCount = static_cast<std::size_t>(SettingId::PictureSet) + 1;

// How a value is kept as text: a number by the integer rule, a flag (a number, on when not 0),
// or text as it stands.
enum class SettingType : std::uint8_t { Number, Flag, Text };

// What is done with a value the store holds that is out of its range.
enum class SettingRepair : std::uint8_t {
    None,          // any value stands
    BoardSide,     // each new game brings it into Min..Max
    SearchChoice,  // the four choices together are brought to their rule (RepairSearchChoices)
    LowByte,       // only its lowest 8 bits count
    Language,      // one the game does not speak gives the desktop's language
};

// Ways a player sets a value, besides the store's file itself.
enum SetBy : std::uint8_t {
    ByFileOnly = 0,
    BySetupDialog = 1,  // a control of the setup dialog shows it; its OK sets it
    ByF11 = 2,          // F11 turns it over and keeps the choice
    ByOption = 4,       // a command-line option sets it for one run, keeping nothing
};

struct SettingRow {
    SettingId Id;
    // The value's name; for a value per item the name its item number follows ("Color" for
    // "Color0" ... "Color24").
    std::string_view Name;
    std::string_view Section;
    SettingType Type;
    // 1, or ItemCount for a value per item.
    int Items;
    // What a first run has, where neither file gives the value; a colour list's is
    // DefaultColors.
    std::int32_t Default;
    // The range a number is used in; the repair says what happens to one outside it.
    std::int32_t Min;
    std::int32_t Max;
    SettingRepair Repair;
    // SetBy bits.
    std::uint8_t SetBy;
    // The computer's file may give it as a default, and fix it as a policy.
    bool MachineDefault;
    bool MachinePolicy;
    // The command-line option, its long name, when SetBy has ByOption; a flag's option turns
    // it on, and one with a value name takes the value as the setting's text.
    std::string_view Option;
    // Marked in the command line's context, for its help; null when there is no option.
    const char* OptionHelp;
    const char* OptionValueName;
    // What standard error says when a policy beats the option, likewise marked; null when no
    // policy can.
    const char* OptionRefused;
    // Whether the option may still turn the flag on when a policy fixes it off: a lock only
    // makes the game stricter.
    bool OptionOverridesPolicyOff;
    // A player's own: a player's Settings may hold a value of it, which counts for that player
    // over the shared one (the board's size and what the squares show, so that each child plays
    // a board of their own). The setup dialog's OK keeps it for the player who plays.
    bool PerPlayer = false;

    // The value's name for an item, 0 <= item < Items.
    std::string ValueName(int item) const;
    bool SetsBy(std::uint8_t way) const { return (SetBy & way) != 0; }
    // The settings record's field for the row's item, 0 <= item < Items; for a number or flag.
    std::int32_t Get(const Settings& settings, int item) const;
    void Set(Settings& settings, int item, std::int32_t value) const;
    // The record's field for a text row.
    const std::string& Text(const Settings& settings) const;
    void SetText(Settings& settings, std::string value) const;
    // The default for the item: Default, or the item's default colour.
    std::int32_t DefaultOf(int item) const;
    // Whether a number is in Min..Max.
    bool InRange(std::int32_t value) const { return value >= Min && value <= Max; }
};

// Every row, in the order of SettingId.
const std::array<SettingRow, SettingCount>& SettingsTable();
const SettingRow& RowOf(SettingId id);

// Which settings, each as a whole (all 25 items of a colour list), for what an operation sets.
using SettingIds = std::bitset<SettingCount>;
inline SettingIds Only(SettingId id)
{
    return SettingIds().set(static_cast<std::size_t>(id));
}
// The settings the setup dialog shows, and so every one its OK sets.
SettingIds SetupIds();

// Which values, each item of a list on its own: what the computer fixes, what a file holds.
class SettingSlots {
public:
    bool Has(SettingId id, int item = 0) const { return m_bits.test(Slot(id, item)); }
    // Any of the row's items.
    bool Any(SettingId id) const;
    bool None() const { return m_bits.none(); }
    void Set(SettingId id, int item = 0, bool on = true) { m_bits.set(Slot(id, item), on); }
    SettingSlots& operator|=(const SettingSlots& other)
    {
        m_bits |= other.m_bits;
        return *this;
    }
    bool operator==(const SettingSlots&) const = default;

private:
    // One slot a row, and ItemCount for each of the two colour lists.
    static constexpr std::size_t Count = SettingCount + 2 * (ItemCount - 1);
    static std::size_t Slot(SettingId id, int item);
    std::bitset<Count> m_bits;
};

// The search choices among slots.
std::uint8_t SearchChoicesIn(const SettingSlots& slots);

// An option given on the command line for a row that has one, applied over settings that hold
// the policies already: the option's value in the field, unless the computer fixes it (fixed)
// and the row's option cannot override that. Returns whether it was applied.
bool ApplyOption(Settings& settings, SettingId id, std::string_view value, const SettingSlots& fixed);

}  // namespace tandoro
