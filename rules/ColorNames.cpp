// The colour names and the nearest-name rule.
#include "rules/ColorNames.h"

#include "rules/Words.h"

#include <array>
#include <limits>

namespace tandoro {

namespace {

struct NamedColor {
    TColor Color;
    std::string_view Name;
};

// The default item colours first, in item order, then a few everyday colours that the defaults
// lack, so that a colour the player chose is not called after a far one.
constexpr std::array<NamedColor, 28> Names = {{
    {clWhite, TANDORO_WORDS("ColorNames", "white")},
    {clYellow, TANDORO_WORDS("ColorNames", "yellow")},
    {clRed, TANDORO_WORDS("ColorNames", "red")},
    {clBlue, TANDORO_WORDS("ColorNames", "blue")},
    {clGreen, TANDORO_WORDS("ColorNames", "green")},
    {clFuchsia, TANDORO_WORDS("ColorNames", "pink")},
    {clAqua, TANDORO_WORDS("ColorNames", "light blue")},
    {clLime, TANDORO_WORDS("ColorNames", "bright green")},
    {RGB(0, 64, 128), TANDORO_WORDS("ColorNames", "dark blue")},
    {clBlack, TANDORO_WORDS("ColorNames", "black")},
    {RGB(127, 0, 0), TANDORO_WORDS("ColorNames", "dark red")},
    {RGB(127, 0, 127), TANDORO_WORDS("ColorNames", "purple")},
    {RGB(0, 127, 127), TANDORO_WORDS("ColorNames", "teal")},
    {clOlive, TANDORO_WORDS("ColorNames", "olive green")},
    {RGB(128, 128, 192), TANDORO_WORDS("ColorNames", "gray blue")},
    {RGB(196, 189, 196), TANDORO_WORDS("ColorNames", "light gray")},
    {RGB(124, 124, 124), TANDORO_WORDS("ColorNames", "gray")},
    {RGB(206, 206, 0), TANDORO_WORDS("ColorNames", "dark yellow")},
    {RGB(146, 201, 201), TANDORO_WORDS("ColorNames", "sea green")},
    {RGB(179, 179, 255), TANDORO_WORDS("ColorNames", "lavender")},
    {RGB(0, 128, 192), TANDORO_WORDS("ColorNames", "ocean blue")},
    {RGB(255, 255, 198), TANDORO_WORDS("ColorNames", "cream")},
    {RGB(255, 189, 123), TANDORO_WORDS("ColorNames", "light orange")},
    {RGB(149, 255, 202), TANDORO_WORDS("ColorNames", "mint green")},
    {RGB(255, 202, 202), TANDORO_WORDS("ColorNames", "light pink")},
    {RGB(255, 128, 0), TANDORO_WORDS("ColorNames", "orange")},
    {RGB(128, 64, 0), TANDORO_WORDS("ColorNames", "brown")},
    {RGB(0, 64, 0), TANDORO_WORDS("ColorNames", "dark green")},
}};

int Red(TColor c)
{
    return c & 0xFF;
}
int Green(TColor c)
{
    return (c >> 8) & 0xFF;
}
int Blue(TColor c)
{
    return (c >> 16) & 0xFF;
}

// Squared distance with the channels weighted by the mean red, which follows how far apart
// people see two colours far better than plain RGB distance does. Scaled by 256 to stay integral.
std::int64_t Distance(TColor a, TColor b)
{
    const std::int64_t meanRed = (Red(a) + Red(b)) / 2;
    const std::int64_t dr = Red(a) - Red(b);
    const std::int64_t dg = Green(a) - Green(b);
    const std::int64_t db = Blue(a) - Blue(b);
    return (512 + meanRed) * dr * dr + 1024 * dg * dg + (767 - meanRed) * db * db;
}

}  // namespace

std::string_view ColorName(TColor color)
{
    std::string_view nearest;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const NamedColor& named : Names) {
        const std::int64_t distance = Distance(color, named.Color);
        if (distance < best) {
            best = distance;
            nearest = named.Name;
        }
    }
    return nearest;
}

std::string_view FillName(std::uint8_t style)
{
    switch (style) {
    case bsSolid: return TANDORO_WORDS("ColorNames", "solid");
    case 1: return TANDORO_WORDS("ColorNames", "clear");
    default: return TANDORO_WORDS("ColorNames", "hatched");
    }
}

}  // namespace tandoro
