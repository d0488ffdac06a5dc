// A board, its view and pictures of the test's own, and helpers that look at painted pixels.
#pragma once

#include "BoardFixture.h"
#include "ImageCompare.h"
#include "ScriptedRandom.h"
#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "toolkit/Canvas.h"
#include "view/BoardPictures.h"
#include "view/BoardView.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>

namespace tandoro::test {

const QRgb Gray = qRgb(0x80, 0x80, 0x80);
const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb Aqua = qRgb(0x00, 0xFF, 0xFF);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0x00, 0x00, 0x00);
const QRgb LogoInk = qRgb(0x00, 0x00, 0x80);
// What an image holds before anything is painted on it.
const QRgb Untouched = qRgb(0x12, 0x34, 0x56);

// Transparent but for the corners and a 4 × 4 block in the middle: enough to see where it lies.
inline QImage LogoPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const QPoint& p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        image.setPixel(p, LogoInk);
    for (int y = 14; y < 18; ++y)
        for (int x = 14; x < 18; ++x)
            image.setPixel(x, y, LogoInk);
    return image;
}

// The colour of item i's picture: distinct for each item, none of them a fill the tests use.
inline QRgb PictureInk(int item)
{
    return qRgb(0x40 + item, 0x10, 0x90);
}

// Transparent but for its top-left pixel and an opaque 8 × 8 block in the middle.
inline QImage ItemPicture(int item)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, PictureInk(item));
    for (int y = 12; y < 20; ++y)
        for (int x = 12; x < 20; ++x)
            image.setPixel(x, y, PictureInk(item));
    return image;
}

inline BoardPictures TestPictures()
{
    BoardPictures pictures;
    pictures.LogoIcon = TIcon(LogoPicture());
    for (int i = 0; i < ItemCount; ++i)
        pictures.Pictures[i] = TIcon(ItemPicture(i));
    return pictures;
}

// Arial by its pixel height: 27 on the board, 19 in the Find box.
inline QFont Arial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

inline QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

// The item's look drawn straight from the rules, independently of the view: the fill, the text
// with its top-left corner at the rectangle's centre less half the text's extent (truncated),
// then the picture centred likewise.
inline QImage Reference(QImage image, const QRect& rect, const QFont& font, QRgb fill, const QString& text,
                        QRgb ink, const QImage* picture)
{
    QPainter canvas(&image);
    canvas.fillRect(rect, QColor(fill));
    canvas.setFont(font);
    const QFontMetrics metrics = canvas.fontMetrics();
    const int x = rect.left() + (rect.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = rect.top() + (rect.height() - metrics.height()) / 2;
    canvas.setPen(QColor(ink));
    canvas.drawText(x, y + metrics.ascent(), text);
    if (picture != nullptr)
        canvas.drawImage(rect.left() + (rect.width() - 32) / 2, rect.top() + (rect.height() - 32) / 2,
                         *picture);
    return image;
}

// A 5 × 5 board dealt in order (cell i holds item i), all face down, nothing shown on the items
// until a test turns it on, and its view.
class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        settings.Cols = 4;
        settings.Rows = 4;
        settings.ShowPictures = false;
        model.NewGame();
        for (int i = 0; i < ItemCount; ++i)
            model.CellItem[i] = i;
    }

    // Paints one cell into rect on the image, in the board font.
    QImage PaintCell(int col, int row, const QRect& rect, QImage image)
    {
        QPainter canvas(&image);
        canvas.setFont(Arial(27));
        view.GameGridDrawCell(canvas, col, row, rect);
        return image;
    }

    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    ScriptedRandom random;
    BoardModel model{settings, scores, random};
    BoardPictures pictures = TestPictures();
    BoardView view{model, pictures};
};

}  // namespace tandoro::test
