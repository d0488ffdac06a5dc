// The item painter's one difference between places: what shows between a hatch's lines.
#include "view/ItemPainter.h"

#include "ViewFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace tandoro::test {
namespace {

// Paints single items straight onto a blank image, without the board view, and counts the colours
// that result. With a hatch, the ground argument decides whether the gaps turn grey or keep the
// untouched background; with a solid fill it makes no difference. The picture test then checks
// centring. Both rely on the pictures and counting helpers of the shared fixture.
TEST(ItemPainterTest, AHatchLiesOverTheCoveredGreyOrOverWhatTheRectangleHeld)
{
    const BoardPictures pictures = TestPictures();
    const QRect rect(4, 6, 40, 36);
    ItemShowing showing;
    showing.Colors = true;
    showing.Color = clRed;
    struct Case {
        HatchGround ground;
        std::uint8_t style;
        QRgb gap;  // 0: solid, no gaps
    };
    const Case cases[] = {
        {HatchGround::CoveredGrey, bsBDiagonal, Gray},
        {HatchGround::Kept, bsBDiagonal, Untouched},
        {HatchGround::CoveredGrey, bsSolid, 0},
        {HatchGround::Kept, bsSolid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground == HatchGround::Kept ? "kept" : "covered grey");
        showing.Style = c.style;
        QImage image = Blank(50, 50);
        QPainter canvas(&image);
        PaintItem(canvas, rect, 3, showing, pictures.Pictures[3], c.ground);
        canvas.end();
        const int red = Count(image, rect, qRgb(255, 0, 0));
        if (c.gap == 0) {
            EXPECT_EQ(red, rect.width() * rect.height());
        } else {
            EXPECT_GT(red, 0);
            // Line and gap pixels together must fill the rectangle, so no third colour can slip
            // in.
            EXPECT_EQ(red + Count(image, rect, c.gap), rect.width() * rect.height());
        }
        // Untouched pixels inside are subtracted because kept gaps have that colour too. What
        // remains must be 2500 - 1440 = 1060.
        EXPECT_EQ(Count(image, image.rect(), Untouched) - Count(image, rect, Untouched),
                  50 * 50 - rect.width() * rect.height())
            << "nothing outside the rectangle";
    }
}

TEST(ItemPainterTest, APictureIsCentredSoInACellOfItsOwnSizeItStandsAtTheCorner)
{
    const BoardPictures pictures = TestPictures();
    ItemShowing showing;
    // Colours stay off, so the fill is aqua.
    showing.Pictures = true;
    for (const QRect& rect : {QRect(3, 5, 32, 32), QRect(0, 0, 41, 38)}) {
        QImage image = Blank(50, 50);
        QPainter canvas(&image);
        PaintItem(canvas, rect, 9, showing, pictures.Pictures[9], HatchGround::Kept);
        canvas.end();
        // The picture's top-left pixel: (41 - 32) div 2 = 4, (38 - 32) div 2 = 3.
        const QPoint corner = rect.topLeft() + QPoint((rect.width() - 32) / 2, (rect.height() - 32) / 2);
        EXPECT_EQ(image.pixel(corner), PictureInk(9)) << rect.width();
        // One corner pixel and the 8 × 8 block make 65, which leaves 1024 - 65 = 959 aqua pixels
        // in the 32 × 32 cell.
        EXPECT_EQ(Count(image, rect, PictureInk(9)), 1 + 64) << rect.width();
        EXPECT_EQ(Count(image, rect, Aqua), rect.width() * rect.height() - 65) << rect.width();
    }
}

}  // namespace
}  // namespace tandoro::test
