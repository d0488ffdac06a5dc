// Icon objects.
#include "toolkit/Icon.h"

#include "toolkit/Canvas.h"

#include <QPainter>

#include <utility>

namespace tandoro {

// Keeps an icon as a finished 32 × 32 image or behind a source that runs on demand. Both ways pass
// through AtIconSize, so a stored image is either null or exactly 32 × 32 in premultiplied ARGB.
// isEmpty and draw reach the picture through image(), so even asking whether a pending icon is
// empty runs its source.
QImage TIcon::AtIconSize(const QImage& picture)
{
    if (picture.isNull())
        return QImage();
    const QImage image = picture.size() == QSize(Size, Size)
        ? picture
        : picture.scaled(Size, Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TIcon::TIcon(const QImage& picture) : m_image(AtIconSize(picture)) {}

TIcon TIcon::OnFirstUse(std::function<QImage()> source)
{
    TIcon icon;
    if (source)
        icon.m_pending = std::make_shared<Pending>(Pending{std::move(source), QImage()});
    return icon;
}

const QImage& TIcon::image() const
{
    if (!m_pending)
        return m_image;
    // The source is swapped for null before it is called, so a source that gives a null image is
    // not tried again.
    if (m_pending->source)
        m_pending->image = AtIconSize(std::exchange(m_pending->source, nullptr)());
    return m_pending->image;
}

void TIcon::draw(QPainter& canvas, const QPoint& topLeft) const
{
    if (isEmpty())
        return;
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Magnified to a screen's device pixels by nearest neighbour, as pixel art.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.drawImage(QRect(topLeft, QSize(Size, Size)), image());
    canvas.restore();
}

void TIcon::drawCentred(QPainter& canvas, const QRect& rect) const
{
    draw(canvas, CentredIn(rect, QSize(Size, Size)));
}

}  // namespace tandoro
