// The default item colours and the loader's defaults, from the table of settings.
#include "rules/Settings.h"

#include "rules/SettingsTable.h"

namespace tandoro {

// Five items a line, as the setup grid shows them.
// Items 10, 11 and 12 use 127, not the 128 of the standard dark red, purple and teal.
// clang-format off
const std::array<TColor, ItemCount> DefaultColors = {
    clWhite,           clYellow,          clRed,             clBlue,            clGreen,
    clFuchsia,         clAqua,            clLime,            RGB(0, 64, 128),   clBlack,
    RGB(127, 0, 0),    RGB(127, 0, 127),  RGB(0, 127, 127),  clOlive,           RGB(128, 128, 192),
    RGB(196, 189, 196), RGB(124, 124, 124), RGB(206, 206, 0), RGB(146, 201, 201), RGB(179, 179, 255),
    RGB(0, 128, 192),  RGB(255, 255, 198), RGB(255, 189, 123), RGB(149, 255, 202), RGB(255, 202, 202),
};
// clang-format on

Settings Settings::Defaults()
{
    Settings s;
    for (const SettingRow& row : SettingsTable()) {
        for (int item = 0; item < row.Items; ++item)
            row.Set(s, item, row.DefaultOf(item));
    }
    return s;
}

}  // namespace tandoro
