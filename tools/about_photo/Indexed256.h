// Reduces a true-colour picture to 256 colours: a median-cut palette and error-diffusion dither.
#pragma once

#include <QImage>

namespace tandoro {

// An 8-bit indexed copy of image, at most 256 colours chosen for it, every pixel opaque.
QImage ToIndexed256(const QImage& image);

}  // namespace tandoro
