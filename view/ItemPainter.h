// One painter for an item: the board's uncovered squares, the Find box and the setup grid.
#pragma once

#include "rules/ItemLook.h"

#include <cstdint>

class QImage;
class QPainter;
class QRect;

namespace tandoro {

class TIcon;

// What shows between the lines of a hatched fill, where the places differ.
enum class HatchGround {
    // The covered square's grey, painted first: the board and the Find box, so black and white
    // text both read on it and the look never depends on what was painted before.
    CoveredGrey,
    // Whatever the rectangle held: the setup grid, over the grid's own cell background.
    Kept,
};

// Paints the item into the rectangle: its fill (ShownFill), its text centred in the canvas's
// current font, black or white by the fill (ContrastColor), then its picture centred over
// both when pictures show. A text or picture larger than the rectangle overhangs it evenly.
// A set's photo, when given, shows in place of the icon: whole, centred and smoothed, as large
// as the rectangle holds it. Precondition: 0 <= item < 25.
void PaintItem(QPainter& canvas, const QRect& rect, std::int32_t item, const ItemShowing& showing,
               const TIcon& picture, HatchGround ground, const QImage* photo = nullptr);

// The photo scaled to fit the rectangle whole, keeping its proportions, centred and smoothed.
void DrawPhotoFitted(QPainter& canvas, const QRect& rect, const QImage& photo);

}  // namespace tandoro
