// Measuring captions and widening their controls.
#include "toolkit/Fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace tandoro {

namespace {

// The title's offset from the group box's left edge and the room the frame keeps beside it.
constexpr int GroupTitleRoom = 16;

}  // namespace

int CaptionWidth(const QLabel& label)
{
    const QMargins margins = label.contentsMargins();
    return label.fontMetrics().horizontalAdvance(label.text()) + margins.left() + margins.right()
        + 2 * label.margin();
}

int CaptionWidth(const QAbstractButton& button)
{
    return button.sizeHint().width();
}

int CaptionWidth(const QGroupBox& box)
{
    return box.fontMetrics().horizontalAdvance(box.title()) + GroupTitleRoom;
}

void WidenLeftwards(QWidget& control, int needed, int minLeft)
{
    if (control.width() >= needed)
        return;
    const int right = control.x() + control.width();
    const int left = std::max(minLeft, right - needed);
    control.setGeometry(left, control.y(), right - left, control.height());
}

void WidenRightwards(QWidget& control, int needed, int maxRight)
{
    if (control.width() >= needed)
        return;
    control.resize(std::min(needed, maxRight - control.x()), control.height());
}

}  // namespace tandoro
