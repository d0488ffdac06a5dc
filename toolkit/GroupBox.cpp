// Painting the group box's etched frame and caption.
#include "toolkit/GroupBox.h"

#include "toolkit/DesignScale.h"

#include <QPainter>

#include <algorithm>

namespace tandoro {

// Paints the whole group box itself, without calling the base class's painting. Each paint draws
// the highlight box, then the shadow box, then the caption on top, and that order decides which
// pixels stay visible. The frame's top line and the caption both follow the font's height, so they
// move together.
TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int TGroupBox::frameTop() const
{
    // Integer division: a font 16 pixels high gives 7.
    return fontMetrics().height() / 2 - 1;
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal scale = DesignScale(*this);
    if (scale == 1.0) {
        const QRect frame(0, frameTop(), width() - 1, height() - frameTop() - 1);
        painter.setPen(palette().color(QPalette::Light));
        // At width 100 the highlight's side lines fall on columns 1 and 99, the shadow's on 0 and
        // 98.
        painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    } else {
        // The same two boxes with their lines as wide as a design pixel shown, in whole pixels.
        const int line = std::max(1, qRound(scale));
        const QRect outer(0, frameTop(), width(), height() - frameTop());
        // Lines lie inside the rectangle, hence the + 1 - line at its inclusive right and bottom
        // edges.
        const auto box = [&](const QRect& r, const QColor& color) {
            painter.fillRect(r.left(), r.top(), r.width(), line, color);
            painter.fillRect(r.left(), r.bottom() + 1 - line, r.width(), line, color);
            painter.fillRect(r.left(), r.top(), line, r.height(), color);
            painter.fillRect(r.right() + 1 - line, r.top(), line, r.height(), color);
        };
        box(outer.adjusted(line, line, 0, 0), palette().color(QPalette::Light));
        box(outer.adjusted(0, 0, -line, -line), palette().color(QPalette::Dark));
    }
    if (title().isEmpty())
        return;
    const QRect caption(qRound(CaptionLeft * DesignScale(*this)), 0, fontMetrics().horizontalAdvance(title()),
                        fontMetrics().height());
    // Wipes out the frame's top line behind the text, so it must follow the frame.
    painter.fillRect(caption, palette().color(QPalette::Window));
    // Naming Active keeps an enabled caption's colour the same in an inactive window.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace tandoro
