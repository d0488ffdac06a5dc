// Full screen for the game window: F11 turns it on and off, and the window's whole design is
// shown at the largest scale that fits the screen, its dialogs at the same scale.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace tandoro {

// Watches the window: whenever it is full screen, its design (design size, in design pixels)
// is shown at the largest scale that fits it, centred, the rest in the window's own colour;
// out of full screen at scale 1. Every dialog shown meanwhile opens at the same scale, or at
// the largest at which it fits the screen. Leaving full screen gives the window back its
// place, size and state from before.
class FullScreen : public QObject {
    Q_OBJECT

public:
    // Shows the window's design at the scale with its top-left corner at the origin, in window
    // pixels; scale 1 at (0, 0) is the window as designed.
    using ShowDesign = std::function<void(qreal scale, const QPoint& origin)>;

    // The window must outlive this; F11 on it toggles.
    FullScreen(QWidget& window, const QSize& design, ShowDesign showDesign);

    bool isOn() const { return m_on; }
    // The scale the design is shown at now: 1 out of full screen.
    qreal scale() const { return m_scale; }
    QPoint origin() const { return m_origin; }

    // Nothing happens when already on, or already off.
    void Enter();
    void Leave();
    // What F11 does, when the key is allowed: enter, or leave when leaving is allowed; emits
    // toggled when it changed.
    void Toggle();
    // Whether F11 does anything; the child lock and a value the computer fixes forbid it.
    // Allowed until said otherwise.
    void SetKeyAllowed(bool allowed) { m_keyAllowed = allowed; }

    // The one place that decides whether full screen may be left: every way out asks it.
    bool MayLeave() const;
    // Whether leaving is allowed at all; the child lock forbids it. Allowed until said otherwise.
    void SetLeaveAllowed(bool allowed) { m_leaveAllowed = allowed; }
    // Full screen has been left and the window system has yet to give the window back where
    // and as large as it was (it answers in its own time), or insists on another size.
    bool givingBack() const { return m_restoring > 0; }

signals:
    // After F11 has turned full screen on or off: the player's choice, to be kept.
    void toggled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The scale and origin for the window as it is now.
    void Fit();
    // Judges the window as the window system has just given it back: done when it is where
    // and as large as before, else put back again.
    void Restore();

    QWidget& m_window;
    QSize m_design;
    ShowDesign m_showDesign;
    bool m_on = false;
    bool m_leaveAllowed = true;
    bool m_keyAllowed = true;
    // The window before full screen: its client geometry and its other states (maximised).
    QRect m_normalGeometry;
    Qt::WindowStates m_normalStates;
    // How many more times the window is put back where it was, until it is there.
    int m_restoring = 0;
    qreal m_scale = 1.0;
    QPoint m_origin;
};

}  // namespace tandoro
