// An icon object: empty, or a 32 × 32 picture with its transparency, drawn at its own size.
#pragma once

#include <QImage>
#include <QPoint>

#include <functional>
#include <memory>

class QPainter;
class QRect;

namespace tandoro {

class TIcon {
public:
    // The system icon size in pixels; every icon is this size, whatever its picture was.
    static constexpr int Size = 32;

    TIcon() = default;
    // A null image gives an empty icon; a picture of another size is scaled to 32 × 32 once,
    // here, as icons are loaded at the system size.
    explicit TIcon(const QImage& picture);
    // An icon whose picture the source gives when the icon is first drawn or looked at, so
    // that one never shown costs nothing; from then on it is as TIcon(picture). The source runs
    // at most once for the icon and all its copies.
    static TIcon OnFirstUse(std::function<QImage()> source);

    bool isEmpty() const { return image().isNull(); }
    int width() const { return Size; }
    int height() const { return Size; }
    // ARGB, premultiplied; transparent pixels have alpha 0. Null when empty.
    const QImage& image() const;

    // At 32 × 32 with its top-left corner at the point, never stretched; transparent pixels
    // leave what lies beneath. Draws nothing when empty.
    void draw(QPainter& canvas, const QPoint& topLeft) const;
    // As draw, centred in the rectangle (CentredIn's rounding).
    void drawCentred(QPainter& canvas, const QRect& rect) const;

private:
    // The source until it has run, then its picture as an icon.
    struct Pending {
        std::function<QImage()> source;
        QImage image;
    };

    static QImage AtIconSize(const QImage& picture);

    QImage m_image;
    // Shared by the copies, so the source runs once for them all. Null for a loaded icon.
    std::shared_ptr<Pending> m_pending;
};

}  // namespace tandoro
