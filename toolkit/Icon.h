// An icon object: empty, or a 32 × 32 picture with its transparency, drawn at its own size.
#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

namespace tandoro {

class TIcon {
public:
    // The system icon size in pixels; every icon is this size, whatever its picture was.
    static constexpr int Size = 32;

    TIcon() = default;
    // A null image gives an empty icon; a picture of another size is scaled to 32 × 32 once,
    // here, as icons are loaded at the system size.
    explicit TIcon(const QImage& picture);

    bool isEmpty() const { return m_image.isNull(); }
    int width() const { return Size; }
    int height() const { return Size; }
    // ARGB, premultiplied; transparent pixels have alpha 0. Null when empty.
    const QImage& image() const { return m_image; }

    // At 32 × 32 with its top-left corner at the point, never stretched; transparent pixels
    // leave what lies beneath. Draws nothing when empty.
    void draw(QPainter& canvas, const QPoint& topLeft) const;

private:
    QImage m_image;
};

}  // namespace tandoro
