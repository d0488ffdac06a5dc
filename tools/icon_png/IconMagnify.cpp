// The program's icon at the larger sizes desktops ask for, magnified without smoothing.
#include "IconMagnify.h"

namespace tandoro {

QImage MagnifyIcon(const QImage& picture, int size)
{
    const int side = picture.width();
    if (picture.isNull() || picture.height() != side || size < side || size % side != 0)
        return {};
    const int factor = size / side;
    // The indexed form an XPM loads as keeps its transparency only through the colour table.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage magnified(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            magnified.setPixel(x, y, source.pixel(x / factor, y / factor));
    return magnified;
}

}  // namespace tandoro
