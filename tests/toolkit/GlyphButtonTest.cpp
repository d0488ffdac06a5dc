// Glyph buttons: where glyph and caption go for each margin and spacing, and what is painted.
#include "toolkit/GlyphButton.h"

#include "toolkit/Resources.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace tandoro {
namespace {

// A margin of -1 centres the glyph and caption, and a spacing of -1 shares out the free width.
// Both are centred vertically: (33 - 18) / 2 = 7 and (33 - 14) / 2 = 9.
TEST(GlyphButtonTest, GlyphAndCaptionArePlacedByMarginAndSpacing)
{
    struct Case {
        const char* what;
        QRect button;
        QSize glyph;
        int margin;
        int spacing;
        QRect expectedGlyph;
        QPoint expectedCaption;
    };
    const QSize caption(36, 14);
    // In the first case the caption has the 77 pixels right of the glyph: 20 + (77 - 36) / 2 = 40.
    // Centred with a spacing of 4, the group is 58 wide and starts at (97 - 58) / 2 = 19. With
    // both at -1, the 43 free pixels give gaps of 14.
    const std::vector<Case> cases = {
        {"margin, caption centred right of the glyph",
         {0, 0, 97, 33},
         {18, 18},
         2,
         -1,
         {2, 7, 18, 18},
         {40, 9}},
        {"margin and spacing", {0, 0, 97, 33}, {18, 18}, 2, 4, {2, 7, 18, 18}, {24, 9}},
        {"centred together with a spacing", {0, 0, 97, 33}, {18, 18}, -1, 4, {19, 7, 18, 18}, {41, 9}},
        {"centred, free width in three", {0, 0, 97, 33}, {18, 18}, -1, -1, {14, 7, 18, 18}, {46, 9}},
        {"no glyph: caption centred", {0, 0, 97, 33}, {}, 2, -1, {}, {30, 9}},
        {"a button not at the origin", {10, 20, 97, 33}, {18, 18}, 2, -1, {12, 27, 18, 18}, {50, 29}},
    };
    for (const Case& c : cases) {
        const GlyphPlacement place = PlaceGlyph(c.button, c.glyph, caption, c.margin, c.spacing);
        EXPECT_EQ(place.Glyph, c.expectedGlyph) << c.what;
        EXPECT_EQ(place.Caption, QRect(c.expectedCaption, caption)) << c.what;
    }
}

TEST(GlyphButtonTest, PaintsTheGlyphWhereItIsPlacedAndTheDisabledImageWhenDisabled)
{
    // TEST_GLYPH: two 4 × 4 images, each a 2 × 2 block at 1, 1 on the transparent olive; red in
    // the normal image, grey in the disabled one.
    TGlyphButton button;
    button.setIcon(LoadGlyph(QStringLiteral("TEST_GLYPH")));
    ASSERT_FALSE(button.icon().isNull());
    // The same size as the images, so nothing is scaled and single pixels keep their exact
    // colours.
    button.setIconSize(QSize(4, 4));
    button.setText(QStringLiteral("Go"));
    button.setMargin(2);
    button.setSpacing(-1);
    button.resize(60, 24);

    const QRect glyph = button.placement().Glyph;
    // The margin gives x = 2 and (24 - 4) / 2 gives y = 10. The pixels checked below are counted
    // from here.
    ASSERT_EQ(glyph, QRect(2, 10, 4, 4));
    const QPoint block = glyph.topLeft() + QPoint(1, 1);
    // The glyph's corner lies outside the block, so the button's own face has to show there and
    // not the olive.
    const QPoint background = glyph.topLeft();

    const QImage normal = button.grab().toImage();
    EXPECT_EQ(normal.pixel(block), qRgb(0xFF, 0x00, 0x00));
    EXPECT_NE(normal.pixel(background), qRgb(0x80, 0x80, 0x00));

    // The exact grey proves that the second image is used, not a dimmed form of the red one made
    // by the style.
    button.setEnabled(false);
    const QImage disabled = button.grab().toImage();
    EXPECT_EQ(disabled.pixel(block), qRgb(0x80, 0x80, 0x80));
}

}  // namespace
}  // namespace tandoro
