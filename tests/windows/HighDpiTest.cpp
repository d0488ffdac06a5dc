// The game at a scale factor of the desktop (QT_SCALE_FACTOR, set for each run of this test): its
// pictures stay pixel art, magnified without smoothing, so every one shows only its own colours.
#include "ImageCompare.h"
#include "WindowRig.h"
#include "toolkit/PixelArt.h"
#include "toolkit/Resources.h"
#include "view/BoardPictures.h"
#include "windows/SetupDialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <set>
#include <string>

namespace tandoro {
namespace {

using test::Colors;
using test::ColorsIn;

std::string Extra(const Colors& shown, const Colors& own)
{
    std::string extra;
    int n = 0;
    for (QRgb color : shown) {
        if (own.count(color) == 0 && n++ < 8)
            extra += QColor(color).name().toStdString() + ' ';
    }
    return n == 0 ? std::string() : std::to_string(n) + " colours of its own: " + extra;
}

// The device pixels of a widget in its window's grab, less a margin of logical pixels on every
// side, and one device pixel more where a fractional ratio blends an edge.
QRect DeviceRect(const QWidget& window, const QWidget& widget, int margin, qreal ratio)
{
    const QRectF logical = QRectF(QPointF(widget.mapTo(&window, QPoint(0, 0))), QSizeF(widget.size()))
                               .adjusted(margin, margin, -margin, -margin);
    const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
    return device.toAlignedRect().adjusted(1, 1, -1, -1);
}

qreal Ratio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The offscreen platform's screen is 800 of its own pixels wide, fewer than 640 of the window's
// at a scale of 1.25 or more: too wide to have the window maximised.
TEST(HighDpiTest, TheScreenIsCountedInItsOwnPixelsForMaximisingTheWindow)
{
    ASSERT_GT(Ratio(), 1.0) << "run with QT_SCALE_FACTOR set";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NEAR(screen->geometry().width() * Ratio(), 800, Ratio());
    test::WindowRig rig;
    // The screen's own width, as the program reads it.
    rig.form.setScreenWidthSource({});
    rig.Show();
    EXPECT_FALSE(rig.form.isMaximized()) << screen->geometry().width() << " wide at " << Ratio();
    EXPECT_EQ(rig.form.size(), QSize(600, 450));
}

TEST(HighDpiTest, TheFindBoxShowsOnlyItsPicturesOwnColours)
{
    ASSERT_GT(Ratio(), 1.0) << "run with QT_SCALE_FACTOR set";
    // Every look the Find box has: the picture alone, colours with a letter and number, a hatch.
    for (const char* look : {"pictures", "letters and numbers on a colour", "hatched colour"}) {
        SCOPED_TRACE(look);
        test::WindowRig rig;
        Settings settings = Settings::Defaults();
        const std::string chosen = look;
        settings.ShowPictures = chosen == "pictures";
        settings.ShowColors = chosen != "pictures";
        settings.ShowLetters = settings.ShowNumbers = chosen == "letters and numbers on a colour";
        settings.Styles.fill(chosen == "hatched colour" ? bsBDiagonal : bsSolid);
        ASSERT_TRUE(rig.state.store.SaveSettings(settings).Ok);
        rig.Show();
        const QImage shot = rig.form.grab().toImage();
        ASSERT_EQ(shot.devicePixelRatio(), Ratio());
        const Colors own = ColorsIn(rig.form.view().TargetPicture(), rig.form.view().TargetPicture().rect());
        // Inside the raised frame that lies over the picture's edge.
        const Colors shown = ColorsIn(shot, DeviceRect(rig.form, *rig.form.Target, 1, Ratio()));
        EXPECT_EQ(Extra(shown, own), "");
    }
}

TEST(HighDpiTest, TheButtonGlyphsAndTheSetupImagesShowOnlyTheirPicturesOwnColours)
{
    ASSERT_GT(Ratio(), 1.0) << "run with QT_SCALE_FACTOR set";
    test::WindowRig rig;
    rig.Show();
    const struct {
        const QPushButton* button;
        const char* glyph;
    } buttons[] = {{rig.form.btnNewGame, "GLYPH_NEWGAME"},
                   {rig.form.btnAbout, "GLYPH_ABOUT"},
                   {rig.form.btnSetup, "GLYPH_SETUP"},
                   {rig.form.btnExit, "GLYPH_EXIT"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.glyph);
        const QPixmap shown = b.button->icon().pixmap(b.button->iconSize(), Ratio());
        EXPECT_EQ(shown.size(), b.button->iconSize() * Ratio());
        const QImage picture = LoadPicture(QString::fromLatin1(b.glyph));
        Colors own = ColorsIn(picture, picture.rect());
        const QImage glyph = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        Colors opaque;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (qAlpha(glyph.pixel(x, y)) == 255)
                    opaque.insert(glyph.pixel(x, y));
        EXPECT_EQ(Extra(opaque, own), "");
    }

    Settings settings = Settings::Defaults();
    BoardPictures pictures = LoadBoardPictures();
    TdlgSetup dialog(pictures);
    dialog.Load(settings);
    dialog.show();
    QCoreApplication::processEvents();
    const struct {
        const QLabel* image;
        const char* picture;
    } images[] = {{dialog.imgWidthArrow, "IMAGE_WIDTH"},
                  {dialog.imgHeightArrow, "IMAGE_HEIGHT"},
                  {dialog.imgColors, "IMAGE_COLORS"},
                  {dialog.imgPicture1, "PICICON1"}};
    for (const auto& i : images) {
        SCOPED_TRACE(i.picture);
        const QImage picture = LoadPicture(QString::fromLatin1(i.picture));
        Colors own = ColorsIn(picture, picture.rect());
        // The sample pictures lie on white. Each image alone: the spin edits lie over the arrows.
        own.insert(qRgb(255, 255, 255));
        QWidget& shown = *const_cast<QLabel*>(i.image);
        const QImage shot = shown.grab().toImage();
        ASSERT_EQ(shot.size(), DeviceSize(shown.size(), Ratio()));
        EXPECT_EQ(Extra(ColorsIn(shot, shot.rect()), own), "");
    }
}

TEST(HighDpiTest, TheWindowsTopLeftCornerIsOnTheScreenWhereverItFits)
{
    // The offscreen screen is 800 × 600 device pixels: at 2 and 3 the window is larger.
    test::WindowRig rig;
    rig.Show();
    const QRect area = rig.form.screen()->availableGeometry();
    const QRect outer = rig.form.frameGeometry();
    EXPECT_TRUE(area.contains(outer.topLeft())) << outer.x() << ", " << outer.y();
    if (outer.width() <= area.width() && outer.height() <= area.height()) {
        EXPECT_TRUE(area.contains(outer));
    }
}

TEST(HighDpiTest, TheHandIsMagnifiedToTheScreenWithItsHotSpot)
{
    ASSERT_GT(Ratio(), 1.0) << "run with QT_SCALE_FACTOR set";
    test::WindowRig rig;
    const QCursor hand = rig.form.GameGrid->cursor();
    ASSERT_EQ(hand.shape(), Qt::BitmapCursor);
    const QPixmap shown = hand.pixmap();
    EXPECT_EQ(shown.size(), QSize(32, 32) * Ratio());
    EXPECT_EQ(shown.devicePixelRatio(), Ratio());
    EXPECT_EQ(hand.hotSpot(), QPoint(qRound(11 * Ratio()), 0));
    const QImage picture = LoadPicture(QStringLiteral("HANDCURSOR"));
    const Colors own = ColorsIn(picture, picture.rect());
    const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    Colors opaque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                opaque.insert(image.pixel(x, y));
    EXPECT_EQ(Extra(opaque, own), "");
}

}  // namespace
}  // namespace tandoro
