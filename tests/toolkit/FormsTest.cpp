// Where a window goes on the screen, and the game's palette.
#include "toolkit/Forms.h"

#include "Contrast.h"

#include <gtest/gtest.h>

#include <vector>

namespace tandoro {
namespace {

// Only the size of the outer rectangle counts, not its position, and the size is kept. Each axis
// is placed by itself: half the free space, truncated, is added to the area's corner, and where
// there is no free space the window starts at that corner.
TEST(FormsTest, AWindowIsCentredAndOneTooLargeKeepsItsTopLeftCornerOnTheArea)
{
    struct Case {
        const char* what;
        QRect outer;
        QRect area;
        QPoint topLeft;
    };
    // For the area below a panel, x is (1024 - 600) / 2 = 212 and y is 32 + (736 - 450) / 2 = 175.
    // The last case shows that a window too large is held at its own area's corner, not at 0, 0.
    const std::vector<Case> cases = {
        {"fits: centred", {0, 0, 600, 450}, {0, 0, 1024, 768}, {212, 159}},
        {"fits, halves truncated", {0, 0, 601, 451}, {0, 0, 1024, 768}, {211, 158}},
        {"an area below a top panel", {5, 5, 600, 450}, {0, 32, 1024, 736}, {212, 175}},
        // 1200 × 900 at scale 2 on a 1024 × 768 screen would start at (-88, -66).
        {"too wide and too high", {0, 0, 1200, 900}, {0, 0, 1024, 768}, {0, 0}},
        {"too high only", {0, 0, 600, 900}, {0, 0, 1024, 768}, {212, 0}},
        {"too wide only", {0, 0, 1200, 450}, {0, 0, 1024, 768}, {0, 159}},
        {"too large on a second screen", {0, 0, 1200, 900}, {1024, 40, 800, 560}, {1024, 40}},
    };
    for (const Case& c : cases) {
        const QRect placed = CentredOnArea(c.outer, c.area);
        EXPECT_EQ(placed.topLeft(), c.topLeft) << c.what;
        EXPECT_EQ(placed.size(), c.outer.size()) << c.what;
    }
}

TEST(FormsTest, TheGamesPaletteIsLightInEveryGroupAndItsTextsRead)
{
    const QPalette palette = GamePalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Adds the colour group to any failure message, which otherwise names only the role.
        SCOPED_TRACE(group);
        for (const QPalette::ColorRole face : {QPalette::Window, QPalette::Button, QPalette::Base})
            EXPECT_GT(test::Luminance(palette.color(group, face).rgb()), 0.8) << face;
    }
    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base},
                 {QPalette::HighlightedText, QPalette::Highlight},
                 {QPalette::ToolTipText, QPalette::ToolTipBase}};
    // color() with a role alone reads the palette's current group, so the pairs are compared in
    // that one, while the faces above are looked up in all three.
    for (const auto& p : pairs)
        EXPECT_GE(test::ContrastRatio(palette.color(p.text).rgb(), palette.color(p.background).rgb()), 4.5)
            << p.text << " on " << p.background;
}

}  // namespace
}  // namespace tandoro
