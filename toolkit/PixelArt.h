// Pixel art at any device pixel ratio: the program's pictures magnified by nearest neighbour,
// never smoothed, so each shows only its own colours on a high-resolution screen.
#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSize>

class QPaintEvent;

namespace tandoro {

// The device pixels a logical size covers at the ratio, rounded to the nearest.
QSize DeviceSize(const QSize& logical, qreal ratio);

// The picture at the device size of its own size at the ratio, each device pixel the colour and
// alpha of the picture's pixel under its centre. At a whole ratio every pixel becomes a square
// block; at 1.5 the blocks are one and two pixels wide by turns. The picture itself at ratio 1.
QImage MagnifyPixels(const QImage& picture, qreal ratio);

// The same, as a pixmap of that ratio: drawn at the picture's own size in logical pixels, one
// pixmap pixel to each device pixel.
QPixmap PixelArtPixmap(const QImage& picture, qreal ratio);

// An icon of one picture (and a disabled one, or the style's dimmed form of the first) that is
// magnified without smoothing to whatever size and ratio it is asked for.
QIcon PixelArtIcon(const QImage& normal, const QImage& disabled = QImage());

// A label that shows its picture at its own size in logical pixels (times its window's design
// scale), placed by its alignment, magnified to the screen's device pixels without smoothing.
class TPixelImage : public QLabel {
    Q_OBJECT

public:
    explicit TPixelImage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_shownKey = 0;
    qreal m_shownRatio = 0;
    QPixmap m_shown;
};

}  // namespace tandoro
