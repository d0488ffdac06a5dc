// Icon objects.
#include "toolkit/Icon.h"

#include <QPainter>

namespace tandoro {

TIcon::TIcon(const QImage& picture)
{
    if (picture.isNull())
        return;
    QImage image = picture.size() == QSize(Size, Size)
        ? picture
        : picture.scaled(Size, Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TIcon::draw(QPainter& canvas, const QPoint& topLeft) const
{
    if (isEmpty())
        return;
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Magnified to a screen's device pixels by nearest neighbour, as pixel art.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.drawImage(QRect(topLeft, QSize(Size, Size)), m_image);
    canvas.restore();
}

}  // namespace tandoro
