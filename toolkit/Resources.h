// Pictures, icons, cursors and button glyphs looked up by resource name in the program's data.
#pragma once

#include "toolkit/Icon.h"

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace tandoro {

// Every named resource is built into the program at ":/tandoro/<name>", with no extension; the
// picture's format is told by its content. A name that is missing or does not decode is not an
// error: each loader gives its empty result and nothing else happens.

QString ResourcePath(const QString& name);

// Null when missing.
QImage LoadPicture(const QString& name);

// Empty when missing.
TIcon LoadIcon(const QString& name);
// The same icon, read when it is first drawn or looked at.
TIcon LoadIconOnFirstUse(const QString& name);

// The cursor with the hot spot written in its text, magnified without smoothing to a screen of
// the given device pixel ratio, its hot spot with it: on the screen it is as large as on one of
// ratio 1, and its hot spot is in the magnified picture's pixels, as the window systems take
// it. None when missing.
std::optional<QCursor> LoadCursor(const QString& name, qreal devicePixelRatio = 1.0);

// The hot spot of an XPM picture: the fifth and sixth numbers of its values line
// ("32 32 3 1 11 0": width, height, colours, characters per pixel, hot spot x, y), which image
// readers ignore. None when the text is no XPM or its values line carries no hot spot.
std::optional<QPoint> XpmHotSpot(const QByteArray& text);

// A button glyph: one image, or two side by side, the normal one on the left and the disabled
// one on the right. Every pixel of the colour of the bottom-left pixel is transparent.
// numGlyphs 0 takes two images when the picture is twice as wide as high, else one. Null when
// missing. Magnified without smoothing to whatever size and device pixel ratio it is shown at.
QIcon LoadGlyph(const QString& name, int numGlyphs = 0);

}  // namespace tandoro
