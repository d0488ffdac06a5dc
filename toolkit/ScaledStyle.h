// Qt's own parts of a control (frames, focus frames, check marks, spin arrows, margins, menus,
// tooltips) drawn at the scale its window shows its design at.
#pragma once

class QStyle;
class QWidget;

namespace tandoro {

// The style a control of a window shown at a scale other than 1 takes: the application's style
// with every pixel metric, the spin boxes' arrows and the lines of frames, focus frames, check
// boxes and panels at the control's window's scale (DesignScale). At scale 1 it is the
// application's style exactly; a control of a window at scale 1 keeps the application's style.
// Made at first use; the application owns it.
QStyle& ScaledStyle();

// Tooltips take the font at the scale of the control they are shown for, from the next one on.
void ScaleToolTips();

}  // namespace tandoro
