// A push button that places its glyph and caption by a margin and a spacing in pixels.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QSize>

namespace tandoro {

// Where a glyph left of a caption goes in a button's rectangle. margin: pixels from the
// button's left edge to the glyph, or -1 to centre glyph and caption together. spacing: pixels
// between the glyph's right edge and the caption, or -1 to centre the caption in the space
// right of the glyph (with margin -1 as well, the free width is split in three equal parts:
// before the glyph, between, after the caption). Both are centred vertically. Without a glyph
// (an empty size) the caption is centred and margin and spacing play no part.
struct GlyphPlacement {
    QRect Glyph;
    QRect Caption;
};
GlyphPlacement PlaceGlyph(const QRect& button, const QSize& glyph, const QSize& caption, int margin,
                          int spacing);

// The glyph is the button's icon at its icon size, the disabled image while disabled; the
// bevel, the default-button frame and the focus frame are the style's, as on any push button.
class TGlyphButton : public QPushButton {
    Q_OBJECT

public:
    explicit TGlyphButton(QWidget* parent = nullptr);

    int margin() const { return m_margin; }
    void setMargin(int margin);
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);

    // The glyph's and the caption's rectangles as painted, in the button's coordinates, while
    // the button is up.
    GlyphPlacement placement() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphPlacement placementIn(const QRect& rect) const;

    int m_margin = -1;
    int m_spacing = 4;
};

}  // namespace tandoro
