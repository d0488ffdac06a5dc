// The program's icon at the larger sizes desktops ask for, magnified without smoothing.
#pragma once

#include <QImage>

namespace tandoro {

// The square picture magnified to size × size pixels: each source pixel becomes a block of
// size / side pixels of its colour and alpha, so the pixel art stays crisp. Null when the picture
// is null or not square, or when size is not a whole positive multiple of its side.
QImage MagnifyIcon(const QImage& picture, int size);

}  // namespace tandoro
