// The colour names and the nearest-name rule.
#include "rules/ColorNames.h"

#include "rules/Words.h"

#include <array>
#include <limits>

namespace tandoro {

namespace {

// Each name is marked in the three contexts of ColorForm, which a translation may inflect; the
// English is the same in all.
struct NamedColor {
    // Red is in the low byte, green in the next and blue in the third, as Red, Green and Blue
    // below take it apart: orange, RGB(255, 128, 0), is 0x0080FF.
    TColor Color;
    // What ColorName returns. The same text is looked up under the other two contexts, so the
    // three texts of an entry must stay the same English.
    std::string_view Name;
    std::string_view OnGround;
    std::string_view OfStripes;
};

// The default item colours first, in item order, then a few everyday colours that the defaults
// lack, so that a colour the player chose is not called after a far one.
constexpr std::array<NamedColor, 28> Names = {{
    {clWhite, TANDORO_WORDS("ColorNames", "white"), TANDORO_WORDS("ColorOnGround", "white"),
     TANDORO_WORDS("ColorOfStripes", "white")},
    {clYellow, TANDORO_WORDS("ColorNames", "yellow"), TANDORO_WORDS("ColorOnGround", "yellow"),
     TANDORO_WORDS("ColorOfStripes", "yellow")},
    {clRed, TANDORO_WORDS("ColorNames", "red"), TANDORO_WORDS("ColorOnGround", "red"),
     TANDORO_WORDS("ColorOfStripes", "red")},
    {clBlue, TANDORO_WORDS("ColorNames", "blue"), TANDORO_WORDS("ColorOnGround", "blue"),
     TANDORO_WORDS("ColorOfStripes", "blue")},
    {clGreen, TANDORO_WORDS("ColorNames", "green"), TANDORO_WORDS("ColorOnGround", "green"),
     TANDORO_WORDS("ColorOfStripes", "green")},
    {clFuchsia, TANDORO_WORDS("ColorNames", "pink"), TANDORO_WORDS("ColorOnGround", "pink"),
     TANDORO_WORDS("ColorOfStripes", "pink")},
    {clAqua, TANDORO_WORDS("ColorNames", "light blue"), TANDORO_WORDS("ColorOnGround", "light blue"),
     TANDORO_WORDS("ColorOfStripes", "light blue")},
    {clLime, TANDORO_WORDS("ColorNames", "bright green"), TANDORO_WORDS("ColorOnGround", "bright green"),
     TANDORO_WORDS("ColorOfStripes", "bright green")},
    {RGB(0, 64, 128), TANDORO_WORDS("ColorNames", "dark blue"), TANDORO_WORDS("ColorOnGround", "dark blue"),
     TANDORO_WORDS("ColorOfStripes", "dark blue")},
    {clBlack, TANDORO_WORDS("ColorNames", "black"), TANDORO_WORDS("ColorOnGround", "black"),
     TANDORO_WORDS("ColorOfStripes", "black")},
    {RGB(127, 0, 0), TANDORO_WORDS("ColorNames", "dark red"), TANDORO_WORDS("ColorOnGround", "dark red"),
     TANDORO_WORDS("ColorOfStripes", "dark red")},
    {RGB(127, 0, 127), TANDORO_WORDS("ColorNames", "purple"), TANDORO_WORDS("ColorOnGround", "purple"),
     TANDORO_WORDS("ColorOfStripes", "purple")},
    {RGB(0, 127, 127), TANDORO_WORDS("ColorNames", "teal"), TANDORO_WORDS("ColorOnGround", "teal"),
     TANDORO_WORDS("ColorOfStripes", "teal")},
    {clOlive, TANDORO_WORDS("ColorNames", "olive green"), TANDORO_WORDS("ColorOnGround", "olive green"),
     TANDORO_WORDS("ColorOfStripes", "olive green")},
    {RGB(128, 128, 192), TANDORO_WORDS("ColorNames", "gray blue"),
     TANDORO_WORDS("ColorOnGround", "gray blue"), TANDORO_WORDS("ColorOfStripes", "gray blue")},
    {RGB(196, 189, 196), TANDORO_WORDS("ColorNames", "light gray"),
     TANDORO_WORDS("ColorOnGround", "light gray"), TANDORO_WORDS("ColorOfStripes", "light gray")},
    {RGB(124, 124, 124), TANDORO_WORDS("ColorNames", "gray"), TANDORO_WORDS("ColorOnGround", "gray"),
     TANDORO_WORDS("ColorOfStripes", "gray")},
    {RGB(206, 206, 0), TANDORO_WORDS("ColorNames", "dark yellow"),
     TANDORO_WORDS("ColorOnGround", "dark yellow"), TANDORO_WORDS("ColorOfStripes", "dark yellow")},
    {RGB(146, 201, 201), TANDORO_WORDS("ColorNames", "sea green"),
     TANDORO_WORDS("ColorOnGround", "sea green"), TANDORO_WORDS("ColorOfStripes", "sea green")},
    {RGB(179, 179, 255), TANDORO_WORDS("ColorNames", "lavender"), TANDORO_WORDS("ColorOnGround", "lavender"),
     TANDORO_WORDS("ColorOfStripes", "lavender")},
    {RGB(0, 128, 192), TANDORO_WORDS("ColorNames", "ocean blue"),
     TANDORO_WORDS("ColorOnGround", "ocean blue"), TANDORO_WORDS("ColorOfStripes", "ocean blue")},
    {RGB(255, 255, 198), TANDORO_WORDS("ColorNames", "cream"), TANDORO_WORDS("ColorOnGround", "cream"),
     TANDORO_WORDS("ColorOfStripes", "cream")},
    {RGB(255, 189, 123), TANDORO_WORDS("ColorNames", "light orange"),
     TANDORO_WORDS("ColorOnGround", "light orange"), TANDORO_WORDS("ColorOfStripes", "light orange")},
    {RGB(149, 255, 202), TANDORO_WORDS("ColorNames", "mint green"),
     TANDORO_WORDS("ColorOnGround", "mint green"), TANDORO_WORDS("ColorOfStripes", "mint green")},
    {RGB(255, 202, 202), TANDORO_WORDS("ColorNames", "light pink"),
     TANDORO_WORDS("ColorOnGround", "light pink"), TANDORO_WORDS("ColorOfStripes", "light pink")},
    {RGB(255, 128, 0), TANDORO_WORDS("ColorNames", "orange"), TANDORO_WORDS("ColorOnGround", "orange"),
     TANDORO_WORDS("ColorOfStripes", "orange")},
    {RGB(128, 64, 0), TANDORO_WORDS("ColorNames", "brown"), TANDORO_WORDS("ColorOnGround", "brown"),
     TANDORO_WORDS("ColorOfStripes", "brown")},
    {RGB(0, 64, 0), TANDORO_WORDS("ColorNames", "dark green"), TANDORO_WORDS("ColorOnGround", "dark green"),
     TANDORO_WORDS("ColorOfStripes", "dark green")},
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
    // The mask drops the top byte, so two colours that differ only there are the same to Distance
    // and get the same name.
    return (c >> 16) & 0xFF;
}

// Squared distance with the channels weighted by the mean red, which follows how far apart
// people see two colours far better than plain RGB distance does. Scaled by 256 to stay integral.
std::int64_t Distance(TColor a, TColor b)
{
    // Between 0 and 255, so red weighs 512 to 767 and blue 767 down to 512, while green stays at
    // 1024. The redder the two colours are, the less a difference in blue counts.
    const std::int64_t meanRed = (Red(a) + Red(b)) / 2;
    const std::int64_t dr = Red(a) - Red(b);
    const std::int64_t dg = Green(a) - Green(b);
    const std::int64_t db = Blue(a) - Blue(b);
    // Red, RGB(255, 0, 0), against dark red, RGB(127, 0, 0): the mean red is 191 and dr is 128, so
    // the result is 703 * 16384 = 11517952. Black against white gives 149752575. Only the order of
    // the results matters, so no root is taken.
    return (512 + meanRed) * dr * dr + 1024 * dg * dg + (767 - meanRed) * db * db;
}

}  // namespace

// Measures the colour against each entry and keeps the nearest. A colour in the table is at
// distance 0 from its own entry, so it gets its own name. The view points at text of the constant
// table and stays valid as long as the program runs.
std::string_view ColorName(TColor color)
{
    std::string_view nearest;
    // Above any distance, so the first entry is always taken and the result is never empty.
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const NamedColor& named : Names) {
        const std::int64_t distance = Distance(color, named.Color);
        // Strictly less, so on a tie the earlier entry stands: a default item colour wins over the
        // everyday ones at the end of the table.
        if (distance < best) {
            best = distance;
            nearest = named.Name;
        }
    }
    return nearest;
}

// The strings must match the contexts the table marks its names in, or the lookup of a form would
// miss its translation.
const char* ColorFormContext(ColorForm form)
{
    switch (form) {
    case ColorForm::Bare: return "ColorNames";
    case ColorForm::OnGround: return "ColorOnGround";
    case ColorForm::OfStripes: return "ColorOfStripes";
    }
    // Reached only by a value outside the enumeration, which is read as Bare. With no default case
    // above, a compiler can warn about a form added without its context.
    return "ColorNames";
}

// Gives the English text only. FillWords looks it up under ColorNames, so these words must stay
// marked in that context.
std::string_view FillName(std::uint8_t style)
{
    switch (style) {
    case bsSolid: return TANDORO_WORDS("ColorNames", "solid");
    case 1: return TANDORO_WORDS("ColorNames", "clear");
    // Every number from 2 up ends here, so a style such as 200 still gets a word.
    default: return TANDORO_WORDS("ColorNames", "hatched");
    }
}

}  // namespace tandoro
