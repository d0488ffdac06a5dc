// Fonts, text colours and centring for the windows.
#include "toolkit/Forms.h"

#include <QScreen>
#include <QWidget>

namespace tandoro {

QFont ArialFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetTextColor(QWidget& widget, const QColor& color, QPalette::ColorRole role)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

QMargins FrameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void CentreOnScreen(QWidget& window)
{
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : window.screen();
    if (screen == nullptr)
        return;
    QMargins frame = FrameMargins(window);
    if (frame.isNull() && owner != nullptr)
        frame = FrameMargins(*owner);
    QRect outer = window.geometry().marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    window.setGeometry(outer.marginsRemoved(frame));
}

}  // namespace tandoro
