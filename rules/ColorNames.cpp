// The colour names and the nearest-name rule.
#include "rules/ColorNames.h"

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
    {clWhite, "white"},
    {clYellow, "yellow"},
    {clRed, "red"},
    {clBlue, "blue"},
    {clGreen, "green"},
    {clFuchsia, "pink"},
    {clAqua, "light blue"},
    {clLime, "bright green"},
    {RGB(0, 64, 128), "dark blue"},
    {clBlack, "black"},
    {RGB(127, 0, 0), "dark red"},
    {RGB(127, 0, 127), "purple"},
    {RGB(0, 127, 127), "teal"},
    {clOlive, "olive green"},
    {RGB(128, 128, 192), "gray blue"},
    {RGB(196, 189, 196), "light gray"},
    {RGB(124, 124, 124), "gray"},
    {RGB(206, 206, 0), "dark yellow"},
    {RGB(146, 201, 201), "sea green"},
    {RGB(179, 179, 255), "lavender"},
    {RGB(0, 128, 192), "ocean blue"},
    {RGB(255, 255, 198), "cream"},
    {RGB(255, 189, 123), "light orange"},
    {RGB(149, 255, 202), "mint green"},
    {RGB(255, 202, 202), "light pink"},
    {RGB(255, 128, 0), "orange"},
    {RGB(128, 64, 0), "brown"},
    {RGB(0, 64, 0), "dark green"},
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
    case bsSolid: return "solid";
    case 1: return "clear";
    default: return "hatched";
    }
}

}  // namespace tandoro
