// Text colour over a fill, the text of an item, and rounding.
#include "rules/ItemLook.h"

#include "rules/Round.h"

#include <gtest/gtest.h>

#include <vector>

namespace tandoro {
namespace {

// Runs tables of cases through ContrastColor, ItemText and Round, and compares each result with
// the value in its row. Each test builds its own table and shares no state with the others, so
// they can run in any order. A failing row is reported with its label or input, and the loop goes
// on to the next row.
TEST(ItemLookTest, ContrastColorIsAPlainMeanWithTheThresholdAt382)
{
    struct Case {
        const char* what;
        TColor color;
        std::uint8_t style;
        TColor text;
    };
    // A solid fill sums its red, green and blue: 128 + 127 + 127 = 382 still takes white text, 383
    // takes black. The channels count equally, so pure green, with a sum of 255, gets white
    // however bright it looks. Any style other than bsSolid swaps the two answers. The value
    // -2147483643 is 0x80000005, whose low three bytes sum to 5, hence white.
    const std::vector<Case> cases = {
        {"sum 382", RGB(128, 127, 127), bsSolid, clWhite},
        {"sum 383", RGB(128, 128, 127), bsSolid, clBlack},
        {"pure red", clRed, bsSolid, clWhite},
        {"pure green", clLime, bsSolid, clWhite},
        {"pure blue", clBlue, bsSolid, clWhite},
        {"yellow", clYellow, bsSolid, clBlack},
        {"aqua", clAqua, bsSolid, clBlack},
        {"magenta", clFuchsia, bsSolid, clBlack},
        {"grey 124", RGB(124, 124, 124), bsSolid, clWhite},
        {"sum 448", RGB(128, 128, 192), bsSolid, clBlack},
        {"black", clBlack, bsSolid, clWhite},
        {"white", clWhite, bsSolid, clBlack},
        {"hatched red", clRed, bsBDiagonal, clBlack},
        {"hatched white", clWhite, bsBDiagonal, clWhite},
        {"hatched sum 382", RGB(128, 127, 127), bsBDiagonal, clBlack},
        {"hatched sum 383", RGB(128, 128, 127), bsBDiagonal, clWhite},
        {"any other style inverts", clYellow, 2, clWhite},
        // The top byte is not painted, so it is not judged: the colour is its low three bytes.
        {"top byte 1 over black", 0x01000000, bsSolid, clWhite},
        {"top byte 0x80 over black", static_cast<TColor>(0x80000000u), bsSolid, clWhite},
        {"a system colour as a store holds it, -2147483643", -2147483643, bsSolid, clWhite},
        {"top byte 0x80 over white", static_cast<TColor>(0x80FFFFFFu), bsSolid, clBlack},
        {"hatched, top byte 0x80 over black", static_cast<TColor>(0x80000000u), bsBDiagonal, clBlack},
        {"every bit set", -1, bsSolid, clBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContrastColor(c.color, c.style), c.text) << c.what;
}

TEST(ItemLookTest, TextIsTheLetterThenTheNumber)
{
    struct Case {
        int item;
        bool letters;
        bool numbers;
        const char* text;
    };
    // The letter counts from A at item 0, so 24 gives Y, and the number is the item itself,
    // unpadded and starting at 0.
    const std::vector<Case> cases = {
        {12, true, true, "M12"}, {12, true, false, "M"},  {12, false, true, "12"},
        {12, false, false, ""},  {0, true, true, "A0"},   {24, true, true, "Y24"},
        {9, false, true, "9"},   {10, false, true, "10"}, {24, true, false, "Y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemText(c.item, c.letters, c.numbers), c.text) << c.item;
}

TEST(ItemLookTest, RoundTakesHalvesToTheEvenNeighbour)
{
    struct Case {
        double x;
        std::int32_t rounded;
    };
    // Only exact halves go to the even side: 208.5 gives 208 and 209.5 gives 210, where std::round
    // would give 209 and 210. The loop keeps the temporary vector alive until it ends.
    for (const Case& c : std::vector<Case>{{208.5, 208},
                                           {209.5, 210},
                                           {0.5, 0},
                                           {1.5, 2},
                                           {-2.5, -2},
                                           {-3.5, -4},
                                           {138.67, 139},
                                           {80.6, 81},
                                           {103.75, 104},
                                           {-0.4, 0},
                                           {6.0, 6}})
        EXPECT_EQ(Round(c.x), c.rounded) << c.x;
}

}  // namespace
}  // namespace tandoro
