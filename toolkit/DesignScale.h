// A window's design shown at a scale: its controls keep the places, sizes and fonts they were
// laid out with, in design pixels, and are shown at `scale` window pixels for each.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tandoro {

// The scale the widget's window shows its design at: 1 unless ShowDesignAtScale gave another.
qreal DesignScale(const QWidget& widget);

// The widget's place and size in design pixels, in its parent's design coordinates (for a
// window, its client area at the origin). While its window is at scale 1 this is its geometry.
QRect DesignGeometry(const QWidget& widget);
// The font the widget was laid out with; its font while its window is at scale 1.
QFont DesignFont(const QWidget& widget);

// Places the control in design pixels, shown at its window's scale. Code that moves or resizes a
// control after its window was made does so through these, so a scaled window stays scaled.
void SetDesignGeometry(QWidget& widget, const QRect& design);
void SetDesignSize(QWidget& widget, const QSize& design);

// Marks a control that paints its design itself at its window's scale (the draw grid, the
// pixel images): its place and size are scaled, its font is kept at the design size, since it
// paints in design pixels through a scaled painter.
void PaintsOwnDesign(QWidget& widget);

// The design rectangle in window pixels at the scale, edge by edge, each rounded to the
// nearest, so that controls that meet in the design meet when scaled.
QRect ScaledRect(const QRect& design, qreal scale);
// The font at the scale: its pixel or point size times the scale, never below 1.
QFont ScaledFont(const QFont& design, qreal scale);

// Shows every control of the window (the window's own, not those of the windows it owns) at
// the scale: geometry, fonts and icon sizes, the window's own children offset by `origin`, and
// a fixed-size window's size. Controls in a layout keep to their layout, which follows their
// fonts. Scale 1 at the origin gives back the design exactly and forgets it, so that the
// design is taken afresh from the controls the next time a window is scaled.
void ShowDesignAtScale(QWidget& window, qreal scale, const QPoint& origin = QPoint());

// As ShowDesignAtScale at the origin, at the scale or, when the window would then be larger
// than the room (a screen's available area, in window pixels), at the largest scale down to 1
// at which it fits. Returns the scale it is shown at.
qreal ShowDesignWithin(QWidget& window, qreal scale, const QSize& room);

}  // namespace tandoro
