// Paints the about box's picture: a photograph-like portrait of a smiling child.
#pragma once

#include <QImage>

namespace tandoro {

// Width and height of the portrait, in pixels.
constexpr int PortraitWidth = 294;
constexpr int PortraitHeight = 366;

// The portrait in true colour, the same every time it is painted.
QImage PaintChildPortrait();

}  // namespace tandoro
