// Fonts, text colours and centring for the windows.
#include "toolkit/Forms.h"

#include "toolkit/FrameExtents.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tandoro {

// Builds the font and light palette that windows take on, and computes where a window goes on its
// screen. Placement works on the outer rectangle: the client geometry is grown by the frame's
// margins, moved within the screen's available area, and the shift is applied back to the window.
// Centring needs the window's final size beforehand and may have to borrow or ask for a frame not
// yet known. A short-lived event filter then repeats the on-screen correction whenever the window
// system moves a newly shown window.
QFont ArialFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Pixels rather than points, so the height does not follow the desktop's font resolution. Qt
    // ignores a size of zero or less.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont GameFont()
{
    return ArialFont(13);
}

void UseGameFont(QWidget& window)
{
    window.setFont(GameFont());
}

QPalette GamePalette()
{
    // The face is the lightest grey desktops use for theirs: on it black reads at 18:1, the
    // blue counter at 7.5:1 and the green one at 4.5:1.
    const QColor face(0xF0, 0xF0, 0xF0);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor grey(0x80, 0x80, 0x80);
    // Roles not set in the loop stay as a default-constructed palette has them.
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        // A disabled field takes the face colour, so it blends into the window around it.
        palette.setColor(group, QPalette::Base, disabled ? face : white);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        palette.setColor(group, QPalette::WindowText, disabled ? grey : black);
        palette.setColor(group, QPalette::ButtonText, disabled ? grey : black);
        palette.setColor(group, QPalette::Text, disabled ? grey : black);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::PlaceholderText, grey);
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
        palette.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        palette.setColor(group, QPalette::Dark, grey);
        palette.setColor(group, QPalette::Shadow, QColor(0x40, 0x40, 0x40));
        palette.setColor(group, QPalette::Highlight, disabled ? grey : QColor(0x00, 0x50, 0xA0));
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xC0));
        palette.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, black);
    }
    return palette;
}

void UseGamePalette(QWidget& window)
{
    window.setPalette(GamePalette());
}

void SetTextColor(QWidget& widget, const QColor& color, QPalette::ColorRole role)
{
    QPalette palette = widget.palette();
    // Without a colour group this sets the role in all of them, so the text keeps this colour when
    // the widget is disabled instead of turning grey.
    palette.setColor(role, color);
    widget.setPalette(palette);
}

// Before framing both rectangles are equal, which gives the null margins that CentreOnScreen tests
// for.
QMargins FrameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QRect CentredOnArea(const QRect& outer, const QRect& area)
{
    QRect placed = outer;
    placed.moveCenter(area.center());
    // On an area from 0 to 99, a rectangle 120 wide centres at -10 and is brought back to 0,
    // running 20 pixels off the right.
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    return placed;
}

void CentreOnScreen(QWidget& window)
{
    // The parent may be a control deep inside a window, so its top-level window is the one whose
    // screen and frame count.
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : window.screen();
    if (screen == nullptr)
        return;
    QMargins frame = FrameMargins(window);
    if (frame.isNull() && owner != nullptr)
        frame = FrameMargins(*owner);
    else if (frame.isNull())
        frame = RequestFrameExtents(window).value_or(QMargins());
    // The same margins are added and then removed, so the client area keeps its size and only its
    // place changes.
    const QRect outer = CentredOnArea(window.geometry().marginsAdded(frame), screen->availableGeometry());
    window.setGeometry(outer.marginsRemoved(frame));
}

namespace {

// How long a new window's placing by the window manager is watched, in milliseconds: it takes
// a few.
constexpr int PlacingMilliseconds = 1500;

// Owned by the window it watches, and deletes itself once the placing time is over.
class FrameOnScreen final : public QObject {
public:
    explicit FrameOnScreen(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
        QTimer::singleShot(PlacingMilliseconds, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // After the move has been delivered, not inside it.
        if (event->type() == QEvent::Move && event->spontaneous())
            QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(m_window); });
        // The event is only observed; the window still receives it.
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

void KeepFrameOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr || window.isFullScreen() || window.isMaximized())
        return;
    const QMargins frame = FrameMargins(window);
    const QRect area = screen->availableGeometry();
    const QRect outer = window.geometry().marginsAdded(frame);
    // Only a frame past the right or bottom edge comes back: while the window manager frames
    // a window, Qt may report it for a moment at its frame's origin, past the top-left.
    if (outer.right() <= area.right() && outer.bottom() <= area.bottom())
        return;
    QRect placed = outer;
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    // The inner minimum keeps a window that already began left of the area from being pushed
    // right. On an area from 0 to 1919, a frame 2000 wide at 100 first goes to -80, then back to
    // 0; one at -30 ends at -30 again.
    placed.moveLeft(std::max(placed.left(), std::min(outer.left(), area.left())));
    placed.moveTop(std::max(placed.top(), std::min(outer.top(), area.top())));
    if (placed != outer)
        window.move(window.pos() + placed.topLeft() - outer.topLeft());
}

void KeepFrameOnScreenWhilePlaced(QWidget& window)
{
    new FrameOnScreen(window);
}

}  // namespace tandoro
