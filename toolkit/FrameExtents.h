// The frame a window manager on X11 will put round a window, asked of it before the window is
// shown.
#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

namespace tandoro {

// How far the frame will reach out of the window's client area on each side, in the window's
// own (device-independent) pixels, as the window manager says through _NET_FRAME_EXTENTS once
// asked with _NET_REQUEST_FRAME_EXTENTS. Asked before the window is first mapped, it is known
// before the window manager frames it, so the framed window can be placed where it is to stand.
// Nothing on any platform but X11, without a window manager that takes the request, and when
// none answers within the deadline, which a window manager that is there meets in a millisecond
// or two. Makes the window's native window if it has none.
std::optional<QMargins>
RequestFrameExtents(QWidget& window, std::chrono::milliseconds deadline = std::chrono::milliseconds(500));

}  // namespace tandoro
