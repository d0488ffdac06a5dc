// Tests of the icon files the desktop shows: the program icon at every size, each a picture of it
// with each pixel magnified to a block of its colour and transparency.
#include "IconMagnify.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <vector>

namespace tandoro {
namespace {

// The tests compare the installed icon files with three source pictures of 16, 24 and 32 pixels,
// check that those pictures share their colours, and check which sizes MagnifyIcon refuses. Each
// image read from a file or resource passes through Argb first, so that pixels are compared in one
// format, transparency included.
QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(IconFilesTest, EachSizeIsItsPictureMagnifiedWithoutSmoothing)
{
    const QImage builtIn = Argb(QImage(QStringLiteral(":/tandoro/MAINICON")));
    const QImage small = Argb(QImage(QStringLiteral(TANDORO_ICON_16)));
    const QImage medium = Argb(QImage(QStringLiteral(TANDORO_ICON_24)));
    // These must be fatal: an image that failed to load has width 0, and the loop below divides by
    // the width.
    ASSERT_EQ(builtIn.size(), QSize(32, 32));
    ASSERT_EQ(small.size(), QSize(16, 16));
    ASSERT_EQ(medium.size(), QSize(24, 24));
    ASSERT_EQ(qAlpha(builtIn.pixel(0, 0)), 0) << "the icon's margin is transparent, and must stay so";
    ASSERT_EQ(qAlpha(medium.pixel(0, 0)), 0) << "the icon's margin is transparent, and must stay so";
    // Each size is a whole multiple of its picture's: 48 comes from 24, since 48 / 32 is not
    // whole.
    const struct {
        int size;
        const QImage* picture;
    } files[] = {{16, &small},   {24, &medium},   {32, &builtIn}, {48, &medium},
                 {64, &builtIn}, {128, &builtIn}, {256, &builtIn}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.size);
        const QString path = QStringLiteral(TANDORO_ICON_DIR "/%1x%1/org.tandoro.Tandoro.png").arg(f.size);
        const QImage file = Argb(QImage(path));
        ASSERT_EQ(file.size(), QSize(f.size, f.size)) << path.toStdString();
        // For 48 from 24 the factor is 2, so file pixels 46 and 47 both map to picture pixel 23,
        // the last one.
        const int factor = f.size / f.picture->width();
        // Mismatches are counted so that a wrong file gives one failure, not one for each pixel.
        int wrong = 0;
        for (int y = 0; y < f.size; ++y)
            for (int x = 0; x < f.size; ++x)
                wrong += file.pixel(x, y) != f.picture->pixel(x / factor, y / factor);
        EXPECT_EQ(wrong, 0) << "pixels that differ from the picture's";
    }
}

TEST(IconFilesTest, TheSmallIconsShowTheSamePaletteAsTheBuiltInOne)
{
    const QImage builtIn = Argb(QImage(QStringLiteral(":/tandoro/MAINICON")));
    // The middle of each of the sixteen squares: the same colours in the same order at every size.
    const auto squares = [](const QImage& picture, int first, int pitch) {
        std::vector<QRgb> colors;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                colors.push_back(picture.pixel(first + col * pitch, first + row * pitch));
        return colors;
    };
    // First and pitch follow each picture's own grid: 6, 12, 18, 24 here, 2, 5, 8, 11 at size 16
    // and 4, 9, 14, 19 at size 24.
    const std::vector<QRgb> designed = squares(builtIn, 6, 6);
    EXPECT_EQ(squares(Argb(QImage(QStringLiteral(TANDORO_ICON_16))), 2, 3), designed);
    EXPECT_EQ(squares(Argb(QImage(QStringLiteral(TANDORO_ICON_24))), 4, 5), designed);
}

TEST(IconFilesTest, MagnifyingRefusesWhatWouldNotGiveWholeSquarePixels)
{
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::red);
    QImage wide(32, 16, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    // From 32, 48 is one and a half times, 16 would shrink, and 0 and -32 are no sizes. 64 is a
    // multiple of both sides of the wide picture, which is refused for not being square.
    const struct {
        const QImage* picture;
        int size;
    } refused[] = {{&square, 48}, {&square, 16}, {&square, 0}, {&square, -32}, {&wide, 64}};
    for (const auto& c : refused)
        EXPECT_TRUE(MagnifyIcon(*c.picture, c.size).isNull())
            << c.picture->width() << " × " << c.picture->height() << " to " << c.size;
    EXPECT_TRUE(MagnifyIcon(QImage(), 32).isNull());
    // The same square is accepted at three times its size, so the refusals above come from the
    // sizes asked for.
    EXPECT_EQ(MagnifyIcon(square, 96).size(), QSize(96, 96));
}

}  // namespace
}  // namespace tandoro
