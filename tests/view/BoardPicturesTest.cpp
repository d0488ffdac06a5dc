// The board's icons by name: the logo, and item i's picture from PICICON(i + 1).
#include "view/BoardPictures.h"

#include <gtest/gtest.h>

namespace tandoro {
namespace {

// This test carries LOGOICON, PICICON1 and PICICON25 only, each with one opaque pixel.
TEST(BoardPicturesTest, ItemsTakeTheirPicturesInOrderAndMissingOnesAreEmpty)
{
    const BoardPictures pictures = LoadBoardPictures();
    ASSERT_FALSE(pictures.LogoIcon.isEmpty());
    EXPECT_EQ(pictures.LogoIcon.image().pixel(0, 0), qRgb(0, 0, 0x80));
    ASSERT_FALSE(pictures.Pictures[0].isEmpty());
    EXPECT_EQ(pictures.Pictures[0].image().pixel(1, 0), qRgb(255, 0, 0));
    ASSERT_FALSE(pictures.Pictures[24].isEmpty());
    EXPECT_EQ(pictures.Pictures[24].image().pixel(2, 0), qRgb(0, 255, 0));
    for (int i = 1; i < 24; ++i)
        EXPECT_TRUE(pictures.Pictures[i].isEmpty()) << i;
}

}  // namespace
}  // namespace tandoro
