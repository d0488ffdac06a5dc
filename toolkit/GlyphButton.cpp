// Glyph buttons: the placement of glyph and caption, and the painting around the style's bevel.
#include "toolkit/GlyphButton.h"

#include <QFontMetrics>
#include <QIcon>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tandoro {

// Works out where a button's glyph and caption go and paints them there. PlaceGlyph is plain
// arithmetic on sizes; TGlyphButton feeds it the icon, the measured text, the margin and the
// spacing through placementIn, which serves both placement() and paintEvent. Nothing is cached, so
// the setters need only store their value and ask for a repaint.
GlyphPlacement PlaceGlyph(const QRect& button, const QSize& glyph, const QSize& caption, int margin,
                          int spacing)
{
    const auto centredTop = [&button](int height) { return button.top() + (button.height() - height) / 2; };
    if (glyph.isEmpty()) {
        const int left = button.left() + (button.width() - caption.width()) / 2;
        return {QRect(), QRect(QPoint(left, centredTop(caption.height())), caption)};
    }
    const int contentWidth = glyph.width() + caption.width();
    if (margin < 0 && spacing < 0) {
        // A button 100 wide with a 16-pixel glyph and a 54-pixel caption has 30 free: margin and
        // spacing become 10 each, leaving 10 after the caption.
        margin = (button.width() - contentWidth) / 3;
        spacing = margin;
    } else if (margin < 0) {
        // With the same sizes and a spacing of 4, the margin is (100 - 70 - 4) / 2 = 13.
        margin = (button.width() - contentWidth - spacing) / 2;
    } else if (spacing < 0) {
        spacing = (button.width() - margin - contentWidth) / 2;
    }
    const QRect glyphRect(QPoint(button.left() + margin, centredTop(glyph.height())), glyph);
    // right() is the glyph's last pixel, hence the 1: a 16-pixel glyph at 13 ends at 28, and with
    // spacing 4 the caption starts at 33.
    const QRect captionRect(QPoint(glyphRect.right() + 1 + spacing, centredTop(caption.height())), caption);
    return {glyphRect, captionRect};
}

TGlyphButton::TGlyphButton(QWidget* parent) : QPushButton(parent) {}

void TGlyphButton::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void TGlyphButton::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

GlyphPlacement TGlyphButton::placement() const
{
    return placementIn(rect());
}

GlyphPlacement TGlyphButton::placementIn(const QRect& rect) const
{
    // The default QSize counts as empty, which makes PlaceGlyph centre the caption and return the
    // null glyph rectangle that paintEvent tests.
    const QSize glyph = icon().isNull() ? QSize() : iconSize();
    // Measured with the mnemonic flag used in painting, so the ampersand takes no width.
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return PlaceGlyph(rect, glyph, caption, m_margin, m_spacing);
}

void TGlyphButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = rect();
    // A pressed or checked button moves its contents by the style's shift while the bevel stays
    // put.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    const GlyphPlacement place = placementIn(area);
    if (!place.Glyph.isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        painter.drawPixmap(place.Glyph.topLeft(), icon().pixmap(iconSize(), devicePixelRatio(), mode));
    }
    painter.drawItemText(place.Caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         text(), QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Replaces the rectangle copied from the button's option, which covers the whole button.
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace tandoro
