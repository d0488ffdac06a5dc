// Painting the group box's etched frame and caption.
#include "toolkit/GroupBox.h"

#include "toolkit/DesignScale.h"

#include <QPainter>

namespace tandoro {

// Paints a group box by hand, an etched frame with the caption set into its top edge. The frame is
// drawn first, so that filling the caption's rectangle can wipe out the line behind the text.
TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int TGroupBox::frameTop() const
{
    // Puts the line at about half the caption's height: a font 16 pixels high gives 7.
    return fontMetrics().height() / 2 - 1;
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame(0, frameTop(), width() - 1, height() - frameTop() - 1);
    painter.setPen(palette().color(QPalette::Light));
    // Light goes first, one pixel right and down, and the dark rectangle over it completes the
    // groove.
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    const QRect caption(qRound(CaptionLeft * DesignScale(*this)), 0, fontMetrics().horizontalAdvance(title()),
                        fontMetrics().height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace tandoro
