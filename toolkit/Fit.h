// Room for translated captions: a control whose caption is wider than it was laid out for
// grows towards the side away from its alignment, and only as far as its neighbours allow.
#pragma once

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

namespace tandoro {

// The width, in pixels, that the control's caption needs on one line: a label's text, a check
// box's or button's text with its indicator or glyph and the style's margins, a group box's
// title with the room the frame leaves it.
int CaptionWidth(const QLabel& label);
int CaptionWidth(const QAbstractButton& button);
int CaptionWidth(const QGroupBox& box);

// When the control is narrower than `needed`, widens it keeping its right edge, its left edge
// going no further left than `minLeft` (in its parent's coordinates): for right-aligned
// captions. A control wide enough keeps its place and size exactly.
void WidenLeftwards(QWidget& control, int needed, int minLeft);

// The same keeping its left edge, its right edge going no further right than `maxRight`: for
// left-aligned captions and check boxes.
void WidenRightwards(QWidget& control, int needed, int maxRight);

}  // namespace tandoro
