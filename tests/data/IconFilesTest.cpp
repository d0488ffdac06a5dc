// Tests of the icon files the desktop shows: the built-in program icon at every size, each pixel
// magnified to a block of its colour and transparency.
#include "IconMagnify.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace tandoro {
namespace {

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(IconFilesTest, EachSizeIsTheBuiltInIconMagnifiedWithoutSmoothing)
{
    const QImage builtIn = Argb(QImage(QStringLiteral(":/tandoro/MAINICON")));
    ASSERT_EQ(builtIn.size(), QSize(32, 32));
    ASSERT_EQ(qAlpha(builtIn.pixel(0, 0)), 0) << "the icon's margin is transparent, and must stay so";
    for (int size : {32, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QString path = QStringLiteral(TANDORO_ICON_DIR "/%1x%1/org.tandoro.Tandoro.png").arg(size);
        const QImage file = Argb(QImage(path));
        ASSERT_EQ(file.size(), QSize(size, size)) << path.toStdString();
        const int factor = size / 32;
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                wrong += file.pixel(x, y) != builtIn.pixel(x / factor, y / factor);
        EXPECT_EQ(wrong, 0) << "pixels that differ from the built-in icon's";
    }
}

TEST(IconFilesTest, MagnifyingRefusesWhatWouldNotGiveWholeSquarePixels)
{
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::red);
    QImage wide(32, 16, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    const struct {
        const QImage* picture;
        int size;
    } refused[] = {{&square, 48}, {&square, 16}, {&square, 0}, {&square, -32}, {&wide, 64}};
    for (const auto& c : refused)
        EXPECT_TRUE(MagnifyIcon(*c.picture, c.size).isNull())
            << c.picture->width() << " × " << c.picture->height() << " to " << c.size;
    EXPECT_TRUE(MagnifyIcon(QImage(), 32).isNull());
    EXPECT_EQ(MagnifyIcon(square, 96).size(), QSize(96, 96));
}

}  // namespace
}  // namespace tandoro
