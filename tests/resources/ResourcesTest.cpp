// Tests of the built-in pictures: each name resolves, at its size, in its colours, with the
// transparency the board, the buttons and the cursor rely on.
#include "toolkit/Resources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Decodes the built-in pictures from Qt's resource system and checks them pixel by pixel. load()
// brings a picture to 32-bit ARGB first, so that the helpers and tests compare plain 0xAARRGGBB
// values whatever format is stored. Two tables feed the parameterised tests, allPictures() for
// what holds for the whole list and Glyphs for the button pictures, while the other tests fetch
// pictures by name. A picture that fails to load comes back null, so the tests rule that out
// before they read pixels.
enum class Depth { Standard16, Colours256, TrueColour };

// The name serves as the resource name below :/tandoro/ and as part of the test's name, so it may
// hold only letters, digits and underscores. TrueColour sets no limit on the colours; the other
// two depths are checked.
struct Picture {
    std::string name;
    int width;
    int height;
    Depth depth;
};

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures;
    for (int i = 1; i <= 25; ++i)
        pictures.push_back({"PICICON" + std::to_string(i), 32, 32, Depth::Standard16});
    const std::vector<Picture> others = {
        {"LOGOICON", 32, 32, Depth::Standard16},     {"MAINICON", 32, 32, Depth::Standard16},
        {"HANDCURSOR", 32, 32, Depth::Standard16},   {"GLYPH_NEWGAME", 25, 25, Depth::Standard16},
        {"GLYPH_ABOUT", 32, 16, Depth::Standard16},  {"GLYPH_SETUP", 32, 32, Depth::Standard16},
        {"GLYPH_EXIT", 36, 18, Depth::TrueColour},   {"GLYPH_CLOSE", 36, 18, Depth::Colours256},
        {"GLYPH_OK", 36, 18, Depth::Standard16},     {"GLYPH_CANCEL", 36, 18, Depth::Standard16},
        {"IMAGE_WIDTH", 161, 11, Depth::Standard16}, {"IMAGE_HEIGHT", 11, 161, Depth::Standard16},
        {"IMAGE_COLORS", 31, 8, Depth::Standard16},  {"ABOUT_PHOTO", 294, 366, Depth::Colours256},
    };
    pictures.insert(pictures.end(), others.begin(), others.end());
    return pictures;
}

// A missing resource gives a null image, which stays null through the conversion, so callers can
// test isNull() on the result.
QImage load(const std::string& name)
{
    return QImage(QStringLiteral(":/tandoro/") + QString::fromStdString(name))
        .convertToFormat(QImage::Format_ARGB32);
}

const QSet<QRgb>& standardPalette()
{
    static const QSet<QRgb> palette = {
        0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
        0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
    };
    return palette;
}

bool opaque(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

// A null image has no pixels and would count 0, so the caller must rule it out first or a missing
// picture would pass.
int transparentCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += opaque(image, x, y) ? 0 : 1;
    return count;
}

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.name;
}

// Two tests use this fixture, the second near the end of the namespace; the single instantiation
// below runs both for each picture.
class ResourcesTestEveryPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(ResourcesTestEveryPicture, LoadsAtItsSizeInItsColoursWithAOneBitMask)
{
    const Picture& picture = GetParam();
    const QImage image = load(picture.name);
    ASSERT_FALSE(image.isNull()) << ":/tandoro/" << picture.name << " is missing";
    EXPECT_EQ(image.width(), picture.width);
    EXPECT_EQ(image.height(), picture.height);

    // Gathers the distinct opaque colours only: the colour left under a transparent pixel is not
    // seen and must not count towards the limits.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255)
                << "partly transparent pixel at " << x << ", " << y;
            if (qAlpha(p) == 255)
                colours.insert(p);
        }
    if (picture.depth == Depth::Standard16) {
        for (QRgb c : colours)
            EXPECT_TRUE(standardPalette().contains(c))
                << QString::number(c & 0xFFFFFF, 16).toStdString() << " is not a standard colour";
    }
    if (picture.depth == Depth::Colours256) {
        EXPECT_LE(colours.size(), 256);
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, ResourcesTestEveryPicture, ::testing::ValuesIn(allPictures()),
                         [](const ::testing::TestParamInfo<Picture>& info) { return info.param.name; });

TEST(ResourcesTest, CheckerboardAndWindowBitmapsAreFullyOpaque)
{
    for (const char* name : {"PICICON24", "IMAGE_WIDTH", "IMAGE_HEIGHT", "IMAGE_COLORS", "ABOUT_PHOTO"}) {
        const QImage image = load(name);
        // Reports and goes on, where an ASSERT would leave the test and the names after this one
        // unchecked.
        if (image.isNull()) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        EXPECT_EQ(transparentCount(image), 0) << name;
    }
}

TEST(ResourcesTest, WalkingFigureIsOpaqueButForFourColumnsAtEachSide)
{
    const QImage image = load("PICICON13");
    ASSERT_FALSE(image.isNull());
    for (int x = 0; x < image.width(); ++x) {
        // In a picture 32 wide the clear columns are 0 to 3 and 28 to 31, and columns 4 to 27 must
        // be opaque over their full height.
        const bool clear = x < 4 || x >= image.width() - 4;
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(opaque(image, x, y), !clear) << "at " << x << ", " << y;
    }
}

// The opaque part of the program icon: the smallest rectangle holding every opaque pixel.
QRect opaqueBounds(const QImage& image)
{
    // Starts as a null rectangle, which |= replaces by the other operand, so the first opaque
    // pixel sets the bounds and later ones widen them. With no opaque pixel the result stays null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(ResourcesTest, SolidPanelInsideAClearMarginOfThreeToFourPixels)
{
    const QImage image = load("MAINICON");
    ASSERT_FALSE(image.isNull());
    const QRect panel = opaqueBounds(image);
    // QRect::right() and bottom() are the last column and row inside, hence the 1 taken off: a
    // panel over columns 4 to 27 of 32 leaves 4 on the left and 32 - 1 - 27 = 4 on the right.
    for (int margin : {panel.left(), panel.top(), image.width() - 1 - panel.right(),
                       image.height() - 1 - panel.bottom()}) {
        EXPECT_GE(margin, 3);
        EXPECT_LE(margin, 4);
    }
    int holes = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x)
            holes += opaque(image, x, y) ? 0 : 1;
    EXPECT_EQ(holes, 0);
}

TEST(ResourcesTest, SquaresRunRowByRowInPaletteOrder)
{
    const QImage image = load("MAINICON");
    ASSERT_FALSE(image.isNull());
    const QRgb order[16] = {
        0xFF008000, 0xFFFFFFFF, 0xFF808000, 0xFFFF0000,  // green, white, olive, red
        0xFFFFFF00, 0xFF000000, 0xFF00FF00, 0xFF000080,  // yellow, black, lime, navy
        0xFF800000, 0xFFFF0000, 0xFF808080, 0xFFFF00FF,  // maroon, red, grey, fuchsia
        0xFF008080, 0xFF00FFFF, 0xFF0000FF, 0xFF800080,  // teal, aqua, blue, purple
    };
    const QRect panel = opaqueBounds(image);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Samples the middle of each square, away from the borders. In a panel 24 wide the
            // columns fall at offsets 3, 9, 15 and 21.
            const int x = panel.left() + int(panel.width() * (col + 0.5) / 4);
            const int y = panel.top() + int(panel.height() * (row + 0.5) / 4);
            EXPECT_EQ(image.pixel(x, y), order[row * 4 + col]) << "square " << row << ", " << col;
        }
}

// The numbers of an XPM values line, the first quoted string of the file:
// width, height, colours, characters per pixel and, for a cursor, the hot spot.
std::vector<int> xpmValues(const QString& resource)
{
    QFile file(resource);
    // An unreadable file gives no values, and so does a file without a quoted string; the caller's
    // check of the count then fails before an index can run off the end.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    const auto match = QRegularExpression(QStringLiteral("\"([^\"]*)\"")).match(text);
    std::vector<int> values;
    for (const QString& field : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values.push_back(field.toInt());
    return values;
}

TEST(ResourcesTest, HotSpotIsTheFingertipAndTheHandIsBlackAndWhite)
{
    const std::vector<int> values = xpmValues(QStringLiteral(":/tandoro/HANDCURSOR"));
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[4], 11);
    EXPECT_EQ(values[5], 0);

    const QImage image = load("HANDCURSOR");
    ASSERT_FALSE(image.isNull());
    // The tip is the topmost opaque pixel, and the outline there is black.
    EXPECT_EQ(image.pixel(11, 0), 0xFF000000u);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(image, x, y)) {
                EXPECT_TRUE(image.pixel(x, y) == 0xFF000000 || image.pixel(x, y) == 0xFFFFFFFF)
                    << "at " << x << ", " << y;
            }
}

struct Glyph {
    const char* name;
    int images;
};

void PrintTo(const Glyph& glyph, std::ostream* out)
{
    *out << glyph.name;
}

// The order matters: the two-image suite starts at the third entry, so the one-image glyphs must
// stay in front and the offset there must match their number.
const Glyph Glyphs[] = {
    {"GLYPH_NEWGAME", 1}, {"GLYPH_SETUP", 1}, {"GLYPH_ABOUT", 2},  {"GLYPH_EXIT", 2},
    {"GLYPH_CLOSE", 2},   {"GLYPH_OK", 2},    {"GLYPH_CANCEL", 2},
};

std::string glyphName(const ::testing::TestParamInfo<Glyph>& info)
{
    return info.param.name;
}

class ResourcesTestEveryGlyph : public ::testing::TestWithParam<Glyph> {};
// An instantiation belongs to a fixture class, so the test that needs a second image has its own
// class and a shorter list of glyphs.
class ResourcesTestEveryTwoImageGlyph : public ::testing::TestWithParam<Glyph> {};

// A button makes every pixel of the bottom-left colour transparent, so that colour must be
// background only: every pixel of it joined to the image's edge through pixels of it.
int keyPixelsInsideTheDrawing(const QImage& image, const QRect& half, QRgb key)
{
    // One flag for each pixel of the half, row by row and counted from its own corner: in a half
    // 18 wide that starts at column 18, pixel (20, 1) has the index 18 + 20 - 18 = 20.
    std::vector<bool> reached(std::size_t(half.width() * half.height()), false);
    std::vector<QPoint> todo;
    // Takes a pixel only if it lies in the half and has the key colour, and marks it before it is
    // queued, so none is queued twice and the fill ends.
    auto visit = [&](int x, int y) {
        if (!half.contains(x, y) || image.pixel(x, y) != key)
            return;
        const std::size_t i = std::size_t((y - half.top()) * half.width() + x - half.left());
        if (!reached[i]) {
            reached[i] = true;
            todo.push_back({x, y});
        }
    };
    // The fill starts from the key pixels on the four sides. The corners are visited twice, which
    // the flags make harmless.
    for (int x = half.left(); x <= half.right(); ++x) {
        visit(x, half.top());
        visit(x, half.bottom());
    }
    for (int y = half.top(); y <= half.bottom(); ++y) {
        visit(half.left(), y);
        visit(half.right(), y);
    }
    // Spreads to the four direct neighbours. Key pixels that touch the background only at a corner
    // are therefore counted as inside.
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    int inside = 0;
    for (int y = half.top(); y <= half.bottom(); ++y)
        for (int x = half.left(); x <= half.right(); ++x)
            if (image.pixel(x, y) == key
                && !reached[std::size_t((y - half.top()) * half.width() + x - half.left())])
                ++inside;
    return inside;
}

TEST_P(ResourcesTestEveryGlyph, HalvesAreSquareAndTheBottomLeftColourIsOnlyBackground)
{
    const Glyph& glyph = GetParam();
    const QImage image = load(glyph.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), glyph.images * image.height());

    // Read once from the whole picture, so the second image has to use the same background colour
    // as the first.
    const QRgb key = image.pixel(0, image.height() - 1);
    ASSERT_EQ(qAlpha(key), 255) << "the bottom-left pixel must be a solid colour";
    const int side = image.height();
    for (int i = 0; i < glyph.images; ++i)
        EXPECT_EQ(keyPixelsInsideTheDrawing(image, QRect(i * side, 0, side, side), key), 0) << "image " << i;
}

INSTANTIATE_TEST_SUITE_P(Resources, ResourcesTestEveryGlyph, ::testing::ValuesIn(Glyphs), glyphName);

TEST_P(ResourcesTestEveryTwoImageGlyph, DisabledImageOnTheRightIsGreyedAndTheNormalOneIsNot)
{
    const Glyph& glyph = GetParam();
    const QImage image = load(glyph.name);
    ASSERT_FALSE(image.isNull());
    const QRgb key = image.pixel(0, image.height() - 1);
    const int side = image.height();
    bool normalHasColour = false;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The background is left out, since a coloured key would otherwise pass for colour in
            // the drawing. One coloured pixel is enough.
            normalHasColour |= image.pixel(x, y) != key && !isGrey(image.pixel(x, y));
            const QRgb disabled = image.pixel(side + x, y);
            EXPECT_TRUE(disabled == key || isGrey(disabled)) << "at " << side + x << ", " << y;
        }
    EXPECT_TRUE(normalHasColour);
}

INSTANTIATE_TEST_SUITE_P(Resources, ResourcesTestEveryTwoImageGlyph,
                         ::testing::ValuesIn(Glyphs + 2, std::end(Glyphs)), glyphName);

// The loader reads the program's own XPM pictures itself; it reads each as Qt's reader does.
TEST_P(ResourcesTestEveryPicture, TheLoaderReadsItAsQtsReaderDoes)
{
    const std::string& name = GetParam().name;
    const QImage loaded = tandoro::LoadPicture(QString::fromStdString(name));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32), load(name));
    // Asked of the pictures as read, because an image converted to ARGB32 has an alpha channel in
    // any case.
    EXPECT_EQ(loaded.hasAlphaChannel(),
              QImage(QStringLiteral(":/tandoro/") + QString::fromStdString(name)).hasAlphaChannel());
}

}  // namespace
