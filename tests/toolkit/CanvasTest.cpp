// Colour values, brush styles and centring on the canvas.
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace tandoro {
namespace {

// ColorOf takes red from the lowest byte, green from the next and blue from the third, so
// 0x00123456 is red 0x56, green 0x34 and blue 0x12. ColorValue packs a colour back in the same
// order.
TEST(CanvasTest, ColourValuesAreRedGreenBlueFromTheLowByte)
{
    EXPECT_EQ(ColorOf(0x00FFFF00), QColor(0, 255, 255));
    EXPECT_EQ(ColorOf(0x00123456), QColor(0x56, 0x34, 0x12));
    // The fourth byte is not part of the colour: 0x80 on top leaves plain silver. The cast is
    // needed because the value is too large for a positive int32_t, so this case also covers a
    // negative argument.
    EXPECT_EQ(ColorOf(static_cast<std::int32_t>(0x80C0C0C0u)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(ColorValue(QColor(0x56, 0x34, 0x12)), 0x00123456);
    // An alpha of 7 is dropped, not packed into the top byte.
    EXPECT_EQ(ColorValue(QColor(0x56, 0x34, 0x12, 7)), 0x00123456);
}

TEST(CanvasTest, BrushStylesMapToTheirPatterns)
{
    struct Case {
        int style;
        Qt::BrushStyle pattern;
    };
    // Styles past 7 fall back to the pattern of style 5. The list tries 8, the first of them, and
    // 255, the largest a uint8_t holds.
    for (const Case& c : std::vector<Case>{{0, Qt::SolidPattern},
                                           {1, Qt::NoBrush},
                                           {2, Qt::HorPattern},
                                           {3, Qt::VerPattern},
                                           {4, Qt::FDiagPattern},
                                           {5, Qt::BDiagPattern},
                                           {6, Qt::CrossPattern},
                                           {7, Qt::DiagCrossPattern},
                                           {8, Qt::BDiagPattern},
                                           {255, Qt::BDiagPattern}})
        EXPECT_EQ(BrushOf(0x00FFFF00, static_cast<std::uint8_t>(c.style)).style(), c.pattern) << c.style;
}

TEST(CanvasTest, AHatchPaintsOnlyItsLinesEvenInOpaqueBackgroundMode)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    // In this mode QPainter fills the gaps of a hatch with the background brush. With black set
    // here, gaps painted by FillRect would turn black, and the sum of red and white pixels below
    // would fall short of 256.
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(Qt::black);
    FillRect(canvas, image.rect(), 0x000000FF, 5);
    canvas.end();
    int red = 0;
    int white = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb p = image.pixel(x, y);
            red += p == qRgb(255, 0, 0);
            white += p == qRgb(255, 255, 255);
            // Lines rise from lower left to upper right.
            if (p == qRgb(255, 0, 0) && x + 1 < 16 && y > 0) {
                EXPECT_EQ(image.pixel(x + 1, y - 1), qRgb(255, 0, 0)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(white, red) << "thin lines, the gaps keep what was there";
    EXPECT_EQ(red + white, 16 * 16);
}

TEST(CanvasTest, CentringTruncatesTowardZero)
{
    struct Case {
        QRect rect;
        QSize size;
        QPoint at;
    };
    // Half the difference in size is truncated first, then added to the rectangle's origin. In the
    // last case (21 - 40) / 2 is -9 and 100 - 9 gives 91, whereas halving the sum, (200 + 21 - 40)
    // / 2, would give 90.
    const std::vector<Case> cases = {
        {QRect(0, 0, 82, 80), {32, 32}, {25, 24}},
        {QRect(10, 20, 57, 49), {32, 32}, {22, 28}},
        {QRect(0, 0, 33, 33), {32, 32}, {0, 0}},
        {QRect(0, 0, 27, 27), {32, 32}, {-2, -2}},  // -5 halves to -2, not -3
        {QRect(100, 0, 21, 10), {40, 21}, {91, -5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredIn(c.rect, c.size), c.at) << c.rect.width() << " × " << c.rect.height();
}

}  // namespace
}  // namespace tandoro
