// Canvas operations over a QPainter: colour values and brush styles, filling, text and its extent.
#pragma once

#include <QBrush>
#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace tandoro {

// A colour value 0x00BBGGRR. The top byte names no colour of its own and is ignored.
QColor ColorOf(std::int32_t value);
// The colour value of a Qt colour; its alpha is dropped.
std::int32_t ColorValue(const QColor& color);

// A brush of the colour in a brush style: 0 solid, 1 clear (paints nothing), 2 horizontal,
// 3 vertical, 4 forward diagonal, 5 back diagonal (rising from lower left to upper right),
// 6 cross, 7 diagonal cross. Hatches paint only their lines. Styles above 7 name no pattern and
// are painted as the back-diagonal hatch, the one hatch the game offers.
QBrush BrushOf(std::int32_t color, std::uint8_t style);

// Fills the rectangle with the brush; the gaps of a hatch keep what was there.
void FillRect(QPainter& canvas, const QRect& rect, std::int32_t color, std::uint8_t style);

// The advance width of the text and the full height of the font's character cell, in the
// canvas's current font.
int TextWidth(const QPainter& canvas, const QString& text);
int TextHeight(const QPainter& canvas);
// Draws the text in the pen's colour with its cell's top-left corner at the point and no
// background box.
void TextOut(QPainter& canvas, const QPoint& topLeft, const QString& text);

// Where something of the size goes to be centred in the rectangle: the difference halved with
// truncation toward zero, so a size larger than the rectangle overhangs it evenly, the odd
// pixel on the right or bottom (a difference of -5 gives -2).
QPoint CentredIn(const QRect& rect, const QSize& size);

}  // namespace tandoro
