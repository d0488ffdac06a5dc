// Canvas operations over a QPainter.
#include "toolkit/Canvas.h"

#include <QPainter>

namespace tandoro {

// Converts between packed colour values and Qt colours, and paints fills and text through a
// QPainter the caller supplies. The functions keep no state of their own: FillRect takes its brush
// from BrushOf, which takes its colour from ColorOf. FillRect and TextOut both leave the painter's
// background mode transparent.
QColor ColorOf(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t ColorValue(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Red takes the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 + 0 = 33023.
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

QBrush BrushOf(std::int32_t color, std::uint8_t style)
{
    static constexpr Qt::BrushStyle patterns[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
    };
    const Qt::BrushStyle pattern = style < std::size(patterns) ? patterns[style] : Qt::BDiagPattern;
    return QBrush(ColorOf(color), pattern);
}

void FillRect(QPainter& canvas, const QRect& rect, std::int32_t color, std::uint8_t style)
{
    // Qt paints a pattern's gaps only in opaque background mode.
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.fillRect(rect, BrushOf(color, style));
}

int TextWidth(const QPainter& canvas, const QString& text)
{
    return canvas.fontMetrics().horizontalAdvance(text);
}

int TextHeight(const QPainter& canvas)
{
    return canvas.fontMetrics().height();
}

void TextOut(QPainter& canvas, const QPoint& topLeft, const QString& text)
{
    canvas.setBackgroundMode(Qt::TransparentMode);
    // drawText places the baseline at its point, so the ascent is added to bring the cell's top
    // there.
    canvas.drawText(topLeft + QPoint(0, canvas.fontMetrics().ascent()), text);
}

QPoint CentredIn(const QRect& rect, const QSize& size)
{
    return QPoint(rect.left() + (rect.width() - size.width()) / 2,
                  rect.top() + (rect.height() - size.height()) / 2);
}

}  // namespace tandoro
