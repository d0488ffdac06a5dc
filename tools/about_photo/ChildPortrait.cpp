// Paints the about box's portrait of a smiling child.
// Soft layers, back to front: backdrop, hair behind the head, shirt, neck, face, features,
// fringe. Light falls from the upper left. Coordinates are pixels of the 294 × 366 picture; the
// face is centred on x 147.
#include "ChildPortrait.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>

namespace tandoro {

namespace {

constexpr double CentreX = PortraitWidth / 2.0;

// A fixed-seed generator for the hair strands, so every build paints the same picture.
class StrandNoise {
public:
    // A value in [0, 1).
    double next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return double((m_state >> 8) & 0xFFFFu) / 65536.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t m_state = 20250101u;
};

// Fills path with gradient g, its colours given as (position 0..1, colour) stops.
void FillPath(QPainter& p, const QPainterPath& path, QGradient g, const QGradientStops& stops)
{
    g.setStops(stops);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// A blurred blob: colour at the centre fading to nothing at radius.
void SoftSpot(QPainter& p, QPointF centre, double rx, double ry, QColor colour)
{
    p.save();
    p.translate(centre);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(0.0, colour);
    g.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

void PaintBackdrop(QPainter& p)
{
    QPainterPath all;
    all.addRect(QRectF(0, 0, PortraitWidth, PortraitHeight));
    FillPath(p, all, QRadialGradient(QPointF(CentreX - 30, 120), 330),
             {{0.0, QColor(196, 218, 236)}, {0.55, QColor(140, 174, 206)}, {1.0, QColor(70, 104, 146)}});
}

void PaintShirt(QPainter& p)
{
    QPainterPath shirt;
    shirt.moveTo(-10, PortraitHeight + 10);
    shirt.cubicTo(-4, 318, 40, 296, 102, 288);
    shirt.lineTo(192, 288);
    shirt.cubicTo(254, 296, 298, 318, 304, PortraitHeight + 10);
    shirt.closeSubpath();
    FillPath(p, shirt, QLinearGradient(QPointF(40, 290), QPointF(260, 366)),
             {{0.0, QColor(236, 84, 64)}, {1.0, QColor(156, 36, 34)}});

    // Folds and the round collar's rim.
    SoftSpot(p, QPointF(70, 356), 70, 30, QColor(120, 20, 24, 70));
    SoftSpot(p, QPointF(232, 352), 80, 34, QColor(110, 18, 22, 90));
    QPainterPath collar;
    collar.moveTo(100, 290);
    collar.cubicTo(116, 326, 178, 326, 194, 290);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 214, 96), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(collar);
}

void PaintNeck(QPainter& p)
{
    QPainterPath neck;
    neck.moveTo(114, 240);
    neck.lineTo(114, 292);
    neck.cubicTo(128, 318, 166, 318, 180, 292);
    neck.lineTo(180, 240);
    neck.closeSubpath();
    FillPath(p, neck, QLinearGradient(QPointF(114, 0), QPointF(180, 0)),
             {{0.0, QColor(226, 170, 138)}, {1.0, QColor(188, 128, 100)}});
    // The chin's shadow on the neck.
    SoftSpot(p, QPointF(CentreX, 272), 44, 20, QColor(140, 80, 60, 190));
}

// A ragged edge of hair tips from one point to another: tips hang down by about depth, with
// the generator's jitter so no two are alike.
void RaggedEdge(QPainterPath& path, QPointF from, QPointF to, int tips, double depth, StrandNoise& noise)
{
    const QPointF step = (to - from) / tips;
    for (int i = 0; i < tips; ++i) {
        const QPointF start = from + step * i;
        const QPointF notch = from + step * (i + 1);
        const double drop = depth * noise.between(0.4, 1.3);
        const QPointF tip = start + step * noise.between(0.4, 0.6) + QPointF(0, drop);
        const QPointF side = step * 0.18;
        path.cubicTo(start + QPointF(0, drop * 0.7), tip - side, tip);
        path.cubicTo(tip + side, notch + QPointF(0, drop * 0.7), notch);
    }
}

// Hair: a bob that frames the face, its ends turned in under the jaw.
QPainterPath HairMass()
{
    StrandNoise noise;
    QPainterPath hair;
    hair.moveTo(CentreX, 34);
    hair.cubicTo(236, 34, 270, 104, 262, 188);
    hair.cubicTo(259, 222, 254, 246, 244, 260);
    RaggedEdge(hair, QPointF(244, 260), QPointF(184, 250), 6, 10, noise);
    hair.lineTo(110, 250);
    RaggedEdge(hair, QPointF(110, 250), QPointF(50, 260), 6, 10, noise);
    hair.cubicTo(40, 246, 35, 222, 32, 188);
    hair.cubicTo(24, 104, 58, 34, CentreX, 34);
    hair.closeSubpath();
    return hair;
}

QPainterPath FaceOutline()
{
    QPainterPath face;
    face.moveTo(CentreX, 66);
    face.cubicTo(206, 66, 236, 114, 236, 178);
    face.cubicTo(236, 234, 198, 276, CentreX, 276);
    face.cubicTo(96, 276, 58, 234, 58, 178);
    face.cubicTo(58, 114, 88, 66, CentreX, 66);
    face.closeSubpath();
    return face;
}

// The fringe: the hair over the forehead, ending in uneven tips above the brows.
QPainterPath Fringe()
{
    StrandNoise noise;
    QPainterPath f;
    f.moveTo(46, 196);
    f.cubicTo(38, 100, 80, 46, CentreX, 46);
    f.cubicTo(214, 46, 256, 100, 248, 196);
    f.cubicTo(242, 168, 236, 146, 226, 128);
    RaggedEdge(f, QPointF(226, 126), QPointF(68, 126), 11, 12, noise);
    f.cubicTo(60, 146, 52, 168, 46, 196);
    f.closeSubpath();
    return f;
}

void PaintStrands(QPainter& p, const QPainterPath& area, QPointF crown, int count)
{
    StrandNoise noise;
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    const QRectF box = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const double x = noise.between(box.left(), box.right());
        const double end = noise.between(box.bottom() - 20, box.bottom() + 10);
        const double bend = (x - crown.x()) * 0.35;
        QPainterPath strand;
        strand.moveTo(crown + QPointF(noise.between(-10, 10), noise.between(-4, 4)));
        strand.cubicTo(QPointF(x - bend * 0.2, crown.y() + 10), QPointF(x + bend * 0.3, end - 60),
                       QPointF(x + bend * 0.1, end));
        const bool light = noise.next() < 0.4;
        const QColor colour = light ? QColor(150, 96, 54, 70) : QColor(40, 20, 10, 80);
        p.setPen(QPen(colour, noise.between(0.8, 2.2), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
    }
    p.restore();
}

void PaintHairBehind(QPainter& p)
{
    const QPainterPath hair = HairMass();
    FillPath(p, hair, QRadialGradient(QPointF(110, 90), 220),
             {{0.0, QColor(122, 74, 40)}, {0.6, QColor(84, 48, 24)}, {1.0, QColor(46, 24, 12)}});
    PaintStrands(p, hair, QPointF(CentreX, 40), 260);
}

void PaintFace(QPainter& p)
{
    const QPainterPath face = FaceOutline();
    FillPath(p, face, QRadialGradient(QPointF(124, 150), 170),
             {{0.0, QColor(252, 218, 192)}, {0.55, QColor(240, 190, 158)}, {1.0, QColor(198, 134, 104)}});

    p.save();
    p.setClipPath(face);
    // The jaw turning away from the light, and the cheeks' colour.
    SoftSpot(p, QPointF(224, 210), 40, 80, QColor(170, 102, 76, 120));
    SoftSpot(p, QPointF(CentreX, 290), 90, 30, QColor(170, 100, 74, 110));
    SoftSpot(p, QPointF(98, 222), 30, 22, QColor(240, 122, 120, 120));
    SoftSpot(p, QPointF(196, 222), 30, 22, QColor(230, 110, 110, 120));
    // Where the light catches: forehead, cheekbone, chin.
    SoftSpot(p, QPointF(124, 150), 34, 14, QColor(255, 236, 220, 110));
    SoftSpot(p, QPointF(100, 206), 16, 10, QColor(255, 232, 216, 120));
    SoftSpot(p, QPointF(CentreX - 6, 262), 14, 6, QColor(255, 230, 214, 90));
    // The hair's shadow along the temples and on the forehead.
    SoftSpot(p, QPointF(62, 190), 16, 60, QColor(150, 86, 60, 140));
    SoftSpot(p, QPointF(232, 190), 18, 60, QColor(130, 72, 50, 160));
    // The fringe's shadow on the forehead.
    SoftSpot(p, QPointF(CentreX, 138), 96, 16, QColor(150, 90, 66, 120));
    p.restore();
}

void PaintEye(QPainter& p, double cx, double cy, bool left)
{
    QPainterPath eye;
    eye.moveTo(cx - 19, cy + 1);
    eye.cubicTo(cx - 12, cy - 14, cx + 12, cy - 14, cx + 19, cy + 1);
    eye.cubicTo(cx + 12, cy + 10, cx - 12, cy + 10, cx - 19, cy + 1);
    eye.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 244, 240));
    p.drawPath(eye);

    p.save();
    p.setClipPath(eye);
    // Looking a little to the viewer's left, into the light.
    const QPointF iris(cx - 1, cy - 1);
    QRadialGradient g(iris, 11.5);
    g.setColorAt(0.0, QColor(150, 96, 52));
    g.setColorAt(0.7, QColor(104, 62, 30));
    g.setColorAt(1.0, QColor(52, 30, 14));
    p.setBrush(g);
    p.drawEllipse(iris, 11.5, 11.5);
    p.setBrush(QColor(18, 10, 6));
    p.drawEllipse(iris, 5.2, 5.2);
    // The upper lid's shadow on the eyeball.
    SoftSpot(p, QPointF(cx, cy - 10), 22, 8, QColor(120, 80, 60, 150));
    p.restore();

    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(cx - 5, cy - 5), 3.2, 3.2);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(cx + 3, cy + 3), 1.4, 1.4);

    // Upper lid line with a few lashes, heavier at the outer corner.
    QPainterPath lid;
    lid.moveTo(cx - 20, cy + 2);
    lid.cubicTo(cx - 12, cy - 15, cx + 12, cy - 15, cx + 20, cy + 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 28, 18), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lid);
    const double outer = left ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) {
        const double t = 0.62 + 0.14 * i;
        const QPointF root = lid.pointAtPercent(outer > 0 ? t : 1 - t);
        p.drawLine(root, root + QPointF(outer * (2 + i), -3 - i * 0.5));
    }
    // Lower lid: a faint line.
    QPainterPath lower;
    lower.moveTo(cx - 16, cy + 4);
    lower.cubicTo(cx - 8, cy + 11, cx + 8, cy + 11, cx + 16, cy + 4);
    p.setPen(QPen(QColor(170, 110, 90, 120), 1.4));
    p.drawPath(lower);

    // The eyebrow, soft and high.
    QPainterPath brow;
    brow.moveTo(cx - 20, cy - 22);
    brow.cubicTo(cx - 10, cy - 32, cx + 10, cy - 32, cx + 22, cy - 24);
    p.setPen(QPen(QColor(96, 58, 34, 160), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
}

void PaintNose(QPainter& p)
{
    SoftSpot(p, QPointF(CentreX + 4, 206), 12, 20, QColor(190, 120, 92, 80));
    SoftSpot(p, QPointF(CentreX, 222), 18, 8, QColor(170, 100, 76, 130));
    SoftSpot(p, QPointF(CentreX - 3, 212), 7, 6, QColor(255, 236, 220, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 80, 64, 200));
    p.drawEllipse(QPointF(CentreX - 8, 222), 3.6, 2.2);
    p.drawEllipse(QPointF(CentreX + 8, 222), 3.6, 2.2);
}

void PaintSmile(QPainter& p)
{
    QPainterPath mouth;
    mouth.moveTo(114, 238);
    mouth.cubicTo(130, 246, 164, 246, 180, 238);
    mouth.cubicTo(172, 268, 122, 268, 114, 238);
    mouth.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 34, 40));
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    // Teeth along the top, the tongue at the bottom.
    p.setBrush(QColor(250, 248, 240));
    p.drawRoundedRect(QRectF(120, 236, 54, 12), 4, 4);
    p.setBrush(QColor(220, 96, 104));
    p.drawEllipse(QPointF(CentreX + 2, 264), 20, 10);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(204, 104, 104), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
    // Dimples at the corners, and the lower lip's light.
    SoftSpot(p, QPointF(110, 240), 6, 8, QColor(170, 96, 80, 110));
    SoftSpot(p, QPointF(184, 240), 6, 8, QColor(170, 96, 80, 110));
    SoftSpot(p, QPointF(CentreX, 266), 16, 4, QColor(255, 210, 200, 130));
}

void PaintFringe(QPainter& p)
{
    const QPainterPath f = Fringe();
    FillPath(p, f, QLinearGradient(QPointF(0, 46), QPointF(0, 140)),
             {{0.0, QColor(116, 70, 36)}, {1.0, QColor(70, 40, 20)}});
    PaintStrands(p, f, QPointF(CentreX, 40), 180);
    // The sheen where the light meets the crown.
    p.save();
    p.setClipPath(f);
    SoftSpot(p, QPointF(112, 78), 46, 16, QColor(196, 146, 96, 120));
    p.restore();
}

}  // namespace

QImage PaintChildPortrait()
{
    QImage image(PortraitWidth, PortraitHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintBackdrop(p);
    PaintHairBehind(p);
    PaintShirt(p);
    PaintNeck(p);
    PaintFace(p);
    PaintEye(p, 111, 182, true);
    PaintEye(p, 183, 182, false);
    PaintNose(p);
    PaintSmile(p);
    PaintFringe(p);
    // A gentle vignette, as a lens gives.
    QRadialGradient vignette(QPointF(CentreX, 170), 260);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(image.rect(), vignette);
    p.end();
    return image;
}

}  // namespace tandoro
