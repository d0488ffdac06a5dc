// The band and the ring over the game window.
#include "windows/AccessMarks.h"

#include "toolkit/DesignScale.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace tandoro {

// A child of the window that covers all of it, so window coordinates are also this widget's own
// and the marks need no mapping.
AccessMarks::AccessMarks(QWidget& window) : QWidget(&window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window.rect());
    // Follows the window's size: full screen, maximised.
    window.installEventFilter(this);
    // Siblings made later would lie above, so ShowBand and ShowRing raise it again.
    raise();
}

void AccessMarks::ShowBand(const QRect& windowRect)
{
    if (windowRect == m_band)
        return;
    // Both the old and the new place are marked for repainting; without the first, the old band
    // would stay on screen.
    update(m_band.adjusted(-64, -64, 64, 64));
    m_band = windowRect;
    update(m_band.adjusted(-64, -64, 64, 64));
    raise();
}

void AccessMarks::ShowRing(const QPointF& windowPoint, double filled)
{
    if (windowPoint == m_ringAt && filled == m_filled)
        return;
    // Covers the ring's outer edge and 2 pixels to spare: at scale 1, 18 + 4 + 2 = 24.
    const int reach = static_cast<int>(std::ceil((RingRadius + BandWidth) * DesignScale(*this))) + 2;
    update(QRect(m_ringAt.toPoint(), QSize()).adjusted(-reach, -reach, reach, reach));
    m_ringAt = windowPoint;
    m_filled = filled;
    update(QRect(m_ringAt.toPoint(), QSize()).adjusted(-reach, -reach, reach, reach));
    raise();
}

void AccessMarks::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal scale = DesignScale(*this);
    // At least one pixel, so the marks survive a very small scale.
    const int band = std::max(1, static_cast<int>(std::lround(BandWidth * scale)));
    if (!m_band.isEmpty()) {
        // Black outside, white inside, each `band` pixels, the white just inside the rectangle.
        const QRect white = m_band.adjusted(band, band, -band, -band);
        QPen pen(Qt::black, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        // A pen straddles its line, so each line is drawn half a width inwards. With a band of 4,
        // black fills pixels 0 to 3 from the edge and white 4 to 7.
        const qreal half = band / 2.0;
        painter.drawRect(QRectF(m_band).adjusted(half, half, -half, -half));
        pen.setColor(Qt::white);
        painter.setPen(pen);
        painter.drawRect(QRectF(white).adjusted(half, half, -half, -half));
    }
    if (m_filled > 0.0) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const qreal radius = RingRadius * scale;
        const QRectF circle(m_ringAt.x() - radius, m_ringAt.y() - radius, 2 * radius, 2 * radius);
        // Twice the arc's width, leaving white on both sides of the black. The arc's flat caps
        // keep it from reaching past its angle: 0.25 filled gives -1440, a quarter turn ending at
        // three o'clock.
        painter.setPen(QPen(Qt::white, band * 2.0));
        painter.drawEllipse(circle);
        painter.setPen(QPen(Qt::black, band, Qt::SolidLine, Qt::FlatCap));
        // Qt's angles are sixteenths of a degree, counter-clockwise from three o'clock.
        painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(m_filled * 360 * 16)));
    }
}

// Only watches: the base class returns false, so the window still handles its own resize.
bool AccessMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace tandoro
