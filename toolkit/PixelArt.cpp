// Magnifying pictures by nearest neighbour, as images, icons and labels.
#include "toolkit/PixelArt.h"

#include "toolkit/DesignScale.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace tandoro {

namespace {

// The picture at the size, by nearest neighbour; as it is when it has the size already.
QImage PixelsAtSize(const QImage& picture, const QSize& size)
{
    return picture.size() == size ? picture
                                  : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Makes each pixmap from the original pictures at the size asked for, so a magnified result is not
// magnified again.
class PixelArtIconEngine final : public QIconEngine {
public:
    PixelArtIconEngine(const QImage& normal, const QImage& disabled) : m_normal(normal), m_disabled(disabled)
    {
    }

    // size is in device pixels: QIcon asks for the logical size times the ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const bool dimmed = mode == QIcon::Disabled;
        const QImage& picture = dimmed && !m_disabled.isNull() ? m_disabled : m_normal;
        // An empty size has no pixels to fill, and a null picture none to give; both yield a null
        // pixmap.
        if (picture.isNull() || size.isEmpty())
            return QPixmap();
        QPixmap shown = QPixmap::fromImage(PixelsAtSize(picture, size));
        // Only the normal picture needs the style's dimming; a disabled picture of its own is
        // shown as it is.
        if (dimmed && m_disabled.isNull()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            shown = QApplication::style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
        }
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        // A 24 × 24 rectangle at ratio 1.5 asks for 36 × 36 device pixels; marking the pixmap with
        // the ratio then makes it cover 24 logical pixels again.
        QPixmap shown = pixmap(DeviceSize(rect.size(), ratio), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    // Answers with the full size asked for, so a small picture is magnified rather than held at
    // its own size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_normal.size()}; }
    QString key() const override { return QStringLiteral("TandoroPixelArt"); }
    QIconEngine* clone() const override { return new PixelArtIconEngine(m_normal, m_disabled); }

private:
    QImage m_normal;
    QImage m_disabled;
};

}  // namespace

QSize DeviceSize(const QSize& logical, qreal ratio)
{
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QImage MagnifyPixels(const QImage& picture, qreal ratio)
{
    return picture.isNull() ? picture : PixelsAtSize(picture, DeviceSize(picture.size(), ratio));
}

QPixmap PixelArtPixmap(const QImage& picture, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(MagnifyPixels(picture, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon PixelArtIcon(const QImage& normal, const QImage& disabled)
{
    if (normal.isNull())
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new PixelArtIconEngine(normal, disabled));
}

TPixelImage::TPixelImage(QWidget* parent) : QLabel(parent)
{
    PaintsOwnDesign(*this);
}

void TPixelImage::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    // In a window shown at a scale the picture grows with it, still pixel for pixel.
    const qreal scale = DesignScale(*this);
    const qreal ratio = devicePixelRatio() * scale;
    // The magnified copy is kept between paints and rebuilt when the picture or the total ratio
    // changes. The ratio starts at 0, which no real screen has, so the first paint builds it.
    if (picture.cacheKey() != m_shownKey || ratio != m_shownRatio) {
        // For a 32-pixel picture of ratio 1, on a screen of ratio 2 in a window at scale 1.5, the
        // total ratio is 3 and the copy 96 pixels wide. Marked with the screen's ratio alone, it
        // covers 48 logical pixels, the same as size below.
        m_shown = PixelArtPixmap(picture.toImage(), ratio / picture.devicePixelRatio());
        m_shown.setDevicePixelRatio(devicePixelRatio());
        m_shownKey = picture.cacheKey();
        m_shownRatio = ratio;
    }
    const QSize size = (picture.deviceIndependentSize() * scale).toSize();
    // Left and right are swapped here for a right-to-left layout. The result is marked absolute,
    // so alignedRect does not swap them back.
    const Qt::Alignment placed = QStyle::visualAlignment(layoutDirection(), alignment());
    QPainter painter(this);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), placed, size, contentsRect()).topLeft(),
                       m_shown);
}

}  // namespace tandoro
