// The design's scale and place in an area: the game window's 600 × 450 on the screens families have.
#include "rules/DesignFit.h"

#include <gtest/gtest.h>

namespace tandoro {
namespace {

struct FitCase {
    int areaWidth;
    int areaHeight;
    double scale;
    int left, top, width, height;
};

TEST(DesignFitTest, TheLargestScaleThatFitsCentred)
{
    const FitCase cases[] = {
        // Height decides on a wide screen, the odd pixel of the margin to the right.
        {1920, 1080, 2.4, 240, 0, 1440, 1080},
        {3840, 2160, 4.8, 480, 0, 2880, 2160},
        // Width decides on a tall one.
        {1200, 1600, 2.0, 0, 350, 1200, 900},
        // A desktop scale of 1.5 leaves 1280 × 720 of 1920 × 1080.
        {1280, 720, 1.6, 160, 0, 960, 720},
        {1366, 768, 768.0 / 450, 171, 0, 1024, 768},
        // Exactly the design: itself.
        {600, 450, 1.0, 0, 0, 600, 450},
        // Smaller than the design: shown at its own size from the top-left, never shrunk.
        {640, 400, 1.0, 20, 0, 600, 450},
        {320, 240, 1.0, 0, 0, 600, 450},
        {0, -5, 1.0, 0, 0, 600, 450},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.areaWidth) + " x " + std::to_string(c.areaHeight));
        const DesignFit fit = FitDesign(600, 450, c.areaWidth, c.areaHeight);
        EXPECT_DOUBLE_EQ(fit.Scale, c.scale);
        EXPECT_EQ(fit.Left, c.left);
        EXPECT_EQ(fit.Top, c.top);
        EXPECT_EQ(fit.Width, c.width);
        EXPECT_EQ(fit.Height, c.height);
        // Always inside the area where the area can hold the design.
        if (c.areaWidth >= 600 && c.areaHeight >= 450) {
            EXPECT_LE(fit.Left + fit.Width, c.areaWidth);
            EXPECT_LE(fit.Top + fit.Height, c.areaHeight);
        }
    }
}

TEST(DesignFitTest, EdgesRoundHalfAwayFromZero)
{
    EXPECT_EQ(ScaledEdge(7, 1.5), 11);
    EXPECT_EQ(ScaledEdge(-7, 1.5), -11);
    EXPECT_EQ(ScaledEdge(13, 2.4), 31);
    EXPECT_EQ(ScaledEdge(84, 2.4), 202);
}

}  // namespace
}  // namespace tandoro
