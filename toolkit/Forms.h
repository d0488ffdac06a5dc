// What every window shares: the fonts it asks for by name, its text colours, its place on the screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QRect>

class QWidget;

namespace tandoro {

// "Arial" (fontconfig gives Liberation Sans, with the same metrics) at a height in pixels.
QFont ArialFont(int pixelSize, bool bold = false);

// The game's own font, every window's: Arial with characters 13 pixels high.
QFont GameFont();

// Gives the window the game's font, and through it every control it holds that has no font of
// its own. Windows do not take their parent's font, nor message boxes and menus Qt makes, which
// would otherwise take the desktop's (a desktop font of 12 points grows a question box by a
// quarter), so each takes it itself.
void UseGameFont(QWidget& window);

// The game's own light palette: black text on the light grey face of the windows, white fields
// and a dark blue selection. Every window of the game takes it, whatever the desktop's colour
// scheme, so the design's fixed colours (black text, the blue, green and red counters, the
// board's greys) always stand on the background they were chosen for. Active, inactive and
// disabled alike but for the disabled texts, which are grey.
QPalette GamePalette();

// Gives the window the game's palette, and through it every control it holds. Windows do not
// inherit their parent's palette, so each window, menu and dialog takes it itself.
void UseGamePalette(QWidget& window);

// The colour of a widget's text in the given role, for it and its children.
void SetTextColor(QWidget& widget, const QColor& color, QPalette::ColorRole role = QPalette::WindowText);

// How far the window manager's frame reaches out of the window's client area on each side;
// nothing until the window has been framed.
QMargins FrameMargins(const QWidget& window);

// Where a window's outer rectangle goes on an area of the screen: centred, halves truncated;
// where it is wider or higher than the area, its left or top edge on the area's, so that its
// title bar and top-left corner stay on the screen and the rest runs off to the right or below.
QRect CentredOnArea(const QRect& outer, const QRect& area);

// Centres the window, frame and all, on the available area of its screen, as CentredOnArea.
// Until a window has been framed once its frame is unknown; the frame of its parent's window,
// drawn by the same window manager, stands in, so the first showing lands where the later
// ones do. A window with no parent asks the window manager for its frame (RequestFrameExtents);
// where none says, it is placed as a window without a frame. Placing the client area means
// the same whether the frame is known yet or not.
void CentreOnScreen(QWidget& window);

// Moves the window, frame and all, left and up as little as brings its frame's right and bottom
// edges onto the available area of its screen, its top-left corner going no further than the
// area's (a window larger than the area runs off to the right or below, as CentredOnArea).
void KeepFrameOnScreen(QWidget& window);

// For a window about to be shown for the first time: KeepFrameOnScreen each time the window
// system moves it in the first moments, while the window manager frames and places it. Qt
// places a window by a place counted from the right or bottom edge (-geometry -0-0) without
// its frame, which it does not know yet; this brings the frame back onto the screen.
void KeepFrameOnScreenWhilePlaced(QWidget& window);

}  // namespace tandoro
