// Icons, cursors and glyphs by resource name, from pictures built into this test.
#include "toolkit/Resources.h"

#include "toolkit/CursorTable.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <optional>
#include <vector>

namespace tandoro {
namespace {

// Loads pictures by resource name and checks the icons, cursors and button glyphs made from them,
// pixel by pixel. Icons are drawn on a canvas of this one grey, so a pixel that is still grey was
// transparent or outside the icon. Names without a usable picture must give empty results and not
// an error. The lazy icons are compared with ones loaded at once, and the hot spot parser is
// tested on raw XPM text before cursors that depend on it.
const QRgb Grey = qRgb(0x80, 0x80, 0x80);

// Format_RGB32 has no alpha, so pixels read back compare directly with qRgb values.
QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Grey);
    return image;
}

TEST(ResourcesTest, AMissingOrUndecodableNameGivesEmptyResultsAndDrawsNothing)
{
    for (const char* name : {"NO_SUCH_PICTURE", "TEST_BROKEN", ""}) {
        const TIcon icon = LoadIcon(QString::fromLatin1(name));
        EXPECT_TRUE(icon.isEmpty()) << name;
        // Even an empty icon reports the system size of 32 × 32, so layout code gets a usable size
        // from it.
        EXPECT_EQ(icon.width(), 32);
        EXPECT_EQ(icon.height(), 32);
        EXPECT_FALSE(LoadCursor(QString::fromLatin1(name)).has_value()) << name;
        EXPECT_TRUE(LoadGlyph(QString::fromLatin1(name)).isNull()) << name;
        EXPECT_TRUE(LoadPicture(QString::fromLatin1(name)).isNull()) << name;

        QImage image = Canvas(40, 40);
        // QImage shares its data until one side is written, so this copy keeps the state before
        // drawing.
        const QImage before = image;
        QPainter canvas(&image);
        icon.draw(canvas, QPoint(4, 4));
        // The painter has to finish before the image is read or compared.
        canvas.end();
        EXPECT_EQ(image, before) << name;
    }
}

TEST(ResourcesTest, AnIconDrawsAtItsOwnSizeWithItsTransparency)
{
    const TIcon icon = LoadIcon(QStringLiteral("TEST_ICON"));
    ASSERT_FALSE(icon.isEmpty());
    // Drawn at 3, 5 on a 50 × 50 grey canvas, a target rectangle of no concern to the icon.
    QImage image = Canvas(50, 50);
    QPainter canvas(&image);
    icon.draw(canvas, QPoint(3, 5));
    canvas.end();
    struct Pixel {
        const char* what;
        int x;
        int y;
        QRgb color;
    };
    // Icon pixels run from 0 to 31, so with the origin at 3, 5 the last one lands on 34, 36 and
    // the pixel at 35, 37 must be untouched grey.
    const std::vector<Pixel> pixels = {
        {"top-left block", 3, 5, qRgb(255, 0, 0)},
        {"block's last pixel", 6, 8, qRgb(255, 0, 0)},
        {"transparent beside it", 7, 5, Grey},
        {"middle", 3 + 16, 5 + 16, qRgb(0, 255, 0)},
        {"bottom right", 3 + 31, 5 + 31, qRgb(0, 0, 255)},
        {"past the icon", 3 + 32, 5 + 32, Grey},
        {"transparent inside", 3 + 20, 5 + 10, Grey},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.what;
}

TEST(ResourcesTest, AnIconOfAnotherSizeIsScaledToTheSystemSizeOnLoading)
{
    const TIcon icon = LoadIcon(QStringLiteral("TEST_SMALLICON"));
    ASSERT_EQ(icon.image().size(), QSize(32, 32));
    // Full transparency at 1, 1 and pure red at its diagonal neighbour 2, 0 leave no blended edge
    // between them, so the enlargement has to keep colours exact.
    EXPECT_EQ(qAlpha(icon.image().pixel(1, 1)), 0);
    EXPECT_EQ(icon.image().pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(icon.image().pixel(31, 31), qRgb(255, 0, 0));
}

// Read at first use: not before, once for the icon and its copies, and then the same icon as
// one read at once, missing and scaled pictures included.
TEST(ResourcesTest, AnIconReadOnFirstUseIsReadOnceWhenFirstLookedAtAsIfReadAtOnce)
{
    for (const char* name : {"TEST_ICON", "TEST_SMALLICON", "NO_SUCH_PICTURE"}) {
        SCOPED_TRACE(name);
        int reads = 0;
        // The reader counts its calls through a reference to a local, so icon and copy must not be
        // used for a first read after this loop pass.
        const TIcon icon = TIcon::OnFirstUse([&reads, name] {
            ++reads;
            return LoadPicture(QString::fromLatin1(name));
        });
        // Copied before the first read, so a single read later proves that the copies share the
        // result.
        const TIcon copy = icon;
        EXPECT_EQ(reads, 0);
        const TIcon atOnce = LoadIcon(QString::fromLatin1(name));
        // Asking the copy whether it is empty triggers the read; the original's image then comes
        // from the same read, and the count stays at 1.
        EXPECT_EQ(copy.isEmpty(), atOnce.isEmpty());
        EXPECT_EQ(icon.image(), atOnce.image());
        EXPECT_EQ(reads, 1);

        QImage drawn = Canvas(40, 40);
        QImage expected = drawn;
        QPainter canvas(&drawn);
        icon.draw(canvas, QPoint(4, 4));
        canvas.end();
        QPainter reference(&expected);
        atOnce.draw(reference, QPoint(4, 4));
        reference.end();
        // Drawing is compared as well, since it is another way to reach the picture and must not
        // read it again.
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(reads, 1);
    }
    EXPECT_TRUE(LoadIconOnFirstUse(QStringLiteral("NO_SUCH_PICTURE")).isEmpty());
    EXPECT_EQ(LoadIconOnFirstUse(QStringLiteral("TEST_ICON")).image(),
              LoadIcon(QStringLiteral("TEST_ICON")).image());
}

TEST(ResourcesTest, AnXpmOfAnotherFormIsReadByQtsReader)
{
    // Converted to ARGB32 so that colour and alpha can be checked alike whatever format the reader
    // chose.
    const QImage picture =
        LoadPicture(QStringLiteral("TEST_XPM_OTHER")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 1)), 0);
    EXPECT_EQ(picture.pixel(2, 1), qRgb(255, 0, 0));
}

TEST(ResourcesTest, TheHotSpotComesFromTheValuesLine)
{
    // An absent hot spot is nullopt and not 0, 0, which would be a valid position.
    struct Case {
        const char* what;
        QByteArray text;
        std::optional<QPoint> hotSpot;
    };
    // The values line holds width, height, colours and characters per pixel, then optionally the
    // hot spot. In "32 32 3 1 11 0" the fifth and sixth numbers give 11, 0. Both must be present
    // and numeric, inside a closed string after the brace; otherwise there is no hot spot.
    const std::vector<Case> cases = {
        {"hot spot", "/* XPM */\nstatic char *c[] = {\n\"32 32 3 1 11 0\",\n\". c None\",", QPoint(11, 0)},
        {"extension after it", "/* XPM */ static char *c[] = {\"8 8 2 1 3 4 XPMEXT\",", QPoint(3, 4)},
        {"a comment first", "/* XPM */ static char *c[] = { /* values */ \"8 8 2 1 7 6\",", QPoint(7, 6)},
        {"spacing", "/* XPM */ static char *c[]={\"  8   8 2 1   2\t5 \"};", QPoint(2, 5)},
        {"no hot spot", "/* XPM */ static char *c[] = {\"32 32 3 1\",", std::nullopt},
        {"one number only", "/* XPM */ static char *c[] = {\"32 32 3 1 11\",", std::nullopt},
        {"not numbers", "/* XPM */ static char *c[] = {\"32 32 3 1 a b\",", std::nullopt},
        {"not an XPM", "\x89PNG\r\n\x1a\n", std::nullopt},
        {"no brace", "/* XPM */ \"32 32 3 1 11 0\"", std::nullopt},
        {"unterminated", "/* XPM */ static char *c[] = {\"32 32 3 1 11 0", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XpmHotSpot(c.text), c.hotSpot) << c.what;
}

TEST(ResourcesTest, ACursorKeepsItsHotSpotOrFallsBackToTheCorner)
{
    struct Case {
        const char* name;
        QPoint hotSpot;
    };
    // The pictures are 8 × 8. A hot spot that is absent or lies off the picture gives 0, 0, and
    // the cursor itself still loads.
    for (const Case& c : std::vector<Case>{{"TEST_CURSOR", {5, 2}},
                                           {"TEST_CURSOR_NOHOTSPOT", {0, 0}},
                                           {"TEST_CURSOR_OFFPICTURE", {0, 0}}}) {
        const std::optional<QCursor> cursor = LoadCursor(QString::fromLatin1(c.name));
        // Stops here on failure, because the lines below dereference the optional.
        ASSERT_TRUE(cursor.has_value()) << c.name;
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot) << c.name;
        EXPECT_EQ(cursor->pixmap().size(), QSize(8, 8)) << c.name;
    }
}

TEST(ResourcesTest, AnEmptyCursorSlotGivesTheArrow)
{
    CursorTable cursors;
    EXPECT_FALSE(cursors.has(1));
    EXPECT_EQ(cursors.cursor(1).shape(), Qt::ArrowCursor);
    // Filling slot 1 must change that slot alone: slot 2 still answers with the arrow afterwards.
    cursors.set(1, *LoadCursor(QStringLiteral("TEST_CURSOR")));
    EXPECT_TRUE(cursors.has(1));
    EXPECT_EQ(cursors.cursor(1).shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursors.cursor(1).hotSpot(), QPoint(5, 2));
    EXPECT_EQ(cursors.cursor(2).shape(), Qt::ArrowCursor);
}

TEST(ResourcesTest, AGlyphOfTwoImagesIsNormalLeftAndDisabledRightOverItsTransparentColour)
{
    const QIcon glyph = LoadGlyph(QStringLiteral("TEST_GLYPH"));
    ASSERT_FALSE(glyph.isNull());
    // The icon is asked for one 4 × 4 image per mode. The size check below guards the pixel reads,
    // which would be out of range on a smaller image.
    const QImage normal = glyph.pixmap(QSize(4, 4), QIcon::Normal).toImage();
    const QImage disabled = glyph.pixmap(QSize(4, 4), QIcon::Disabled).toImage();
    ASSERT_EQ(normal.size(), QSize(4, 4));
    ASSERT_EQ(disabled.size(), QSize(4, 4));
    EXPECT_EQ(normal.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(disabled.pixel(1, 1), qRgb(0x80, 0x80, 0x80));
    for (const QImage& image : {normal, disabled}) {
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(3, 3)), 0);
    }
}

TEST(ResourcesTest, AGlyphOfOneImageLosesEveryPixelOfItsBottomLeftColour)
{
    const QIcon glyph = LoadGlyph(QStringLiteral("TEST_GLYPH_ONE"));
    const QImage normal = glyph.pixmap(QSize(4, 4), QIcon::Normal).toImage();
    ASSERT_EQ(normal.size(), QSize(4, 4));
    // The pixel at 0, 3 is the bottom-left corner that sets the transparent colour. The one at 1,
    // 1 shares it and vanishes too, while red at 0, 0 survives.
    EXPECT_EQ(qAlpha(normal.pixel(0, 3)), 0);
    EXPECT_EQ(qAlpha(normal.pixel(1, 1)), 0) << "the same colour inside the picture";
    EXPECT_EQ(normal.pixel(0, 0), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace tandoro
