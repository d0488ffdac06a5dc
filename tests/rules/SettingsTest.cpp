// The settings' start values against the loader's defaults, and the default colours.
#include "rules/Settings.h"

#include <gtest/gtest.h>

namespace tandoro {
namespace {

// Compares a plainly constructed Settings with the one from Settings::Defaults, which differ in
// board size, pictures, colours and sound, and then checks entries of DefaultColors against their
// red, green and blue parts. Code that needs a playable default must call Defaults and not rely on
// the constructor.
TEST(SettingsTest, StartValuesAndDefaultsDiffer)
{
    const Settings start;
    EXPECT_EQ(start.Cols, 3);
    EXPECT_EQ(start.Rows, 3);
    EXPECT_FALSE(start.ShowPictures);
    EXPECT_EQ(start.Colors[0], clBlack);
    // Nothing is heard before the store is read.
    EXPECT_FALSE(start.Sounds || start.Voice);

    const Settings defaults = Settings::Defaults();
    EXPECT_EQ(defaults.Cols, 2);
    EXPECT_EQ(defaults.Rows, 2);
    // Cols and Rows are last indexes, so 2 and 2 make (2 + 1) * (2 + 1) = 9 squares.
    EXPECT_EQ(defaults.SquareCount(), 9);
    EXPECT_TRUE(defaults.ShowPictures);
    EXPECT_FALSE(defaults.ShowColors || defaults.ShowLetters || defaults.ShowNumbers || defaults.MustWin);
    EXPECT_EQ(defaults.Colors, DefaultColors);
    EXPECT_TRUE(defaults.Sounds && defaults.Voice);
    for (int i = 0; i < ItemCount; ++i)
        EXPECT_EQ(defaults.Styles[i], bsSolid) << i;
}

TEST(SettingsTest, DefaultColorsAreRedPlusGreenAndBlueShifted)
{
    struct Case {
        int item;
        int r;
        int g;
        int b;
    };
    for (const Case& c : std::vector<Case>{{0, 255, 255, 255},
                                           {2, 255, 0, 0},
                                           {3, 0, 0, 255},
                                           {8, 0, 64, 128},
                                           {10, 127, 0, 0},
                                           {11, 127, 0, 127},
                                           {12, 0, 127, 127},
                                           {13, 128, 128, 0},
                                           {15, 196, 189, 196},
                                           {20, 0, 128, 192},
                                           {24, 255, 202, 202}}) {
        // Red is the low byte, then green, then blue. Item 8 with 0, 64, 128 is 256 * 64 + 65536 *
        // 128 = 8404992. Swapping red and blue would go unnoticed on greys but not on items 2 and
        // 3.
        EXPECT_EQ(DefaultColors[c.item], c.r + 256 * c.g + 65536 * c.b) << "item " << c.item;
    }
}

}  // namespace
}  // namespace tandoro
