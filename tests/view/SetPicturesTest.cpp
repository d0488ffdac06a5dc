// A picture set's pictures as the board gets them: decoded within their bounds, a file that
// cannot be used named and left out, and a photo drawn whole, centred and smoothed.
#include "view/SetPictures.h"

#include "SetFolder.h"
#include "toolkit/Icon.h"
#include "view/ItemPainter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdlib>

namespace tandoro {
namespace {

std::string Png(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& typeAndData)
{
    return BigEndian(static_cast<std::uint32_t>(typeAndData.size() - 4)) + typeAndData
        + BigEndian(Crc32(typeAndData));
}

// A PNG that claims to be width × height and holds next to no pixels: what a decoder would make
// of it is width × height × 4 bytes.
std::string HugePngHeader(std::uint32_t width, std::uint32_t height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8)
        + Chunk("IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5))
        + Chunk("IDAT" + std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + Chunk("IEND");
}

// A set's pictures against what the board gets of them: a table of files, each with what is
// decoded (its size) or why it is left out.
TEST(SetPicturesTest, EachPictureIsDecodedWithinItsBoundsOrNamedAndLeftOut)
{
    test::SetFolder folder;
    struct Case {
        std::string name;
        std::string bytes;
        QSize size;  // empty: refused
        SetNotice::Why why = SetNotice::Why::Unreadable;
    };
    const std::vector<Case> cases = {
        {"small.png", Png(40, 30, Qt::red), QSize(40, 30)},
        {"photo.png", Png(2000, 1000, Qt::blue), QSize(512, 256)},
        {"tall.png", Png(100, 1024, Qt::green), QSize(50, 512)},
        {"drawing.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"10000\"><rect width=\"20000\" "
         "height=\"10000\" fill=\"red\"/></svg>",
         QSize(512, 256)},
        {"huge.png", HugePngHeader(20000, 20000), QSize(), SetNotice::Why::TooLarge},
        {"wide.png", HugePngHeader(20000, 10), QSize(), SetNotice::Why::TooLarge},
        {"text.png", "this is no picture", QSize(), SetNotice::Why::Unreadable},
        {"empty.png", "", QSize(), SetNotice::Why::Unreadable},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = folder.Write(c.name, c.bytes);
        SetNotice::Why why = SetNotice::Why::NotSound;
        const QImage image = ReadBoundedPicture(QString::fromStdString(file.string()), MaxShownSide, &why);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.size) << c.name;
        if (c.size.isEmpty()) {
            EXPECT_EQ(why, c.why) << c.name;
        }
    }
}

// A set in the family's folder, read for the board in German: the pictures that can be shown
// stand for the items in the order of their names, with their words, and each file that cannot
// be used is in the notices; a set with fewer than four usable pictures is not used at all.
TEST(SetPicturesTest, ASetReadForTheBoardKeepsWhatCanBeShownInOrderAndNamesTheRest)
{
    test::SetFolder folder;
    ::setenv("XDG_DATA_HOME", folder.root().c_str(), 1);
    const std::filesystem::path set = folder.root() / "Tandoro" / "pictures" / "family";
    const std::array<QColor, 5> colors = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    const std::array<const char*, 5> names = {"a-grandma", "b-dog", "c-house", "d-ball", "e-cat"};
    for (std::size_t i = 0; i < names.size(); ++i)
        folder.Write(set / (std::string(names[i]) + ".png"), Png(64, 64, colors[i]));
    folder.Write(set / "a-grandma.txt", "grandma\nde=Oma\n");
    folder.Write(set / "b-bad.png", "no picture");
    folder.Write(set / "b-huge.png", HugePngHeader(20000, 20000));

    const LoadedSet loaded = LoadSetPictures("family", "de", 25);
    EXPECT_FALSE(loaded.Unusable);
    ASSERT_EQ(loaded.Images.size(), 5u);
    EXPECT_EQ(loaded.Images[1].pixelColor(10, 10), QColor(Qt::green)) << "the bad pictures take no item";
    ASSERT_EQ(loaded.Shown.Words.size(), 5u);
    EXPECT_EQ(loaded.Shown.Words[0], "Oma");
    EXPECT_EQ(loaded.Shown.Words[1], "b-dog");
    ASSERT_EQ(loaded.Notices.size(), 2u);
    EXPECT_EQ(loaded.Notices[0].File.filename(), "b-bad.png");
    EXPECT_EQ(loaded.Notices[0].Reason, SetNotice::Why::Unreadable);
    EXPECT_EQ(loaded.Notices[1].File.filename(), "b-huge.png");
    EXPECT_EQ(loaded.Notices[1].Reason, SetNotice::Why::TooLarge);

    EXPECT_EQ(LoadSetPictures("family", "de", 3).Images.size(), 3u)
        << "no more read than the board has items";
    for (const char* name : {"d-ball.png", "e-cat.png"})
        std::filesystem::remove(set / name);
    const LoadedSet small = LoadSetPictures("family", "", 25);
    EXPECT_TRUE(small.Unusable);
    EXPECT_EQ(small.Notices.back().Reason, SetNotice::Why::TooFewPictures);
    const LoadedSet missing = LoadSetPictures("../family", "", 25);
    EXPECT_TRUE(missing.Unusable);
    EXPECT_EQ(missing.Notices.back().Reason, SetNotice::Why::NoSuchSet);
}

// A photo twice as wide as high in a square: its whole width across the square, centred
// between bands of the fill above and below, its edges smoothed into the fill.
TEST(SetPicturesTest, APhotoIsDrawnWholeCentredAndSmoothedInItsSquare)
{
    QImage photo(20, 10, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::red);
    for (int x = 9; x < 20; ++x) {
        for (int y = 0; y < 10; ++y)
            photo.setPixelColor(x, y, Qt::blue);
    }
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::white);
    QPainter canvas(&square);
    ItemShowing showing;
    showing.Pictures = true;
    PaintItem(canvas, QRect(0, 0, 64, 64), 0, showing, TIcon(), HatchGround::CoveredGrey, &photo);
    canvas.end();
    const QColor aqua(0, 255, 255);
    EXPECT_EQ(square.pixelColor(32, 4), aqua) << "above the photo, the fill";
    EXPECT_EQ(square.pixelColor(32, 60), aqua) << "below the photo, the fill";
    EXPECT_EQ(square.pixelColor(2, 32), QColor(Qt::red)) << "the photo's left edge at the square's";
    EXPECT_EQ(square.pixelColor(61, 32), QColor(Qt::blue)) << "the photo's right edge at the square's";
    // Smoothed: where red meets blue, colours between them.
    bool between = false;
    for (int x = 2; x < 62; ++x) {
        const QColor c = square.pixelColor(x, 32);
        between = between || (c != QColor(Qt::red) && c != QColor(Qt::blue));
    }
    EXPECT_TRUE(between) << "no smoothing between the halves";
}

}  // namespace
}  // namespace tandoro
