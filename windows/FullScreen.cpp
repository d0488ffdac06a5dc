// Entering and leaving full screen, and fitting the design to the window.
#include "windows/FullScreen.h"

#include "rules/DesignFit.h"
#include "toolkit/DesignScale.h"
#include "toolkit/ScaledStyle.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tandoro {

namespace {

constexpr int RestoreAttempts = 3;

// The window's own dialogs, and theirs (the colour chooser over the setup dialog); a box with
// no parent at all too, as the program has no other window.
bool OpensOver(const QWidget& dialog, const QWidget& window)
{
    if (dialog.parentWidget() == nullptr)
        return true;
    for (const QWidget* owner = dialog.parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
        if (owner == &window)
            return true;
    }
    return false;
}

}  // namespace

FullScreen::FullScreen(QWidget& window, const QSize& design, ShowDesign showDesign)
    : QObject(&window), m_window(window), m_design(design), m_showDesign(std::move(showDesign))
{
    // F11 reaches the window from whichever control has the focus, none of which takes it.
    window.installEventFilter(this);
    // The dialogs are windows of their own, made and shown at any time.
    qApp->installEventFilter(this);
    ScaleToolTips();
}

bool FullScreen::MayLeave() const
{
    return m_leaveAllowed;
}

void FullScreen::Enter()
{
    if (m_on)
        return;
    m_on = true;
    m_restoring = 0;
    m_normalGeometry = m_window.geometry();
    m_normalStates = m_window.windowState() & ~Qt::WindowFullScreen;
    m_window.setWindowState(m_normalStates | Qt::WindowFullScreen);
    Fit();
}

void FullScreen::Leave()
{
    if (!m_on || !MayLeave())
        return;
    m_on = false;
    m_window.setWindowState(m_normalStates);
    // Again as the window manager reports the window out of full screen and resizes it, as it
    // may put it back where and as large as it thinks best (a Wayland compositor rounds the
    // size at a desktop scale); a few times at most, should it insist.
    m_restoring = m_normalStates.testFlag(Qt::WindowMaximized) ? 0 : RestoreAttempts;
    if (m_restoring > 0)
        m_window.setGeometry(m_normalGeometry);
    Fit();
}

void FullScreen::Toggle()
{
    const bool was = m_on;
    if (m_on)
        Leave();
    else
        Enter();
    if (m_on != was)
        emit toggled(m_on);
}

void FullScreen::Fit()
{
    qreal scale = 1.0;
    QPoint origin;
    if (m_on && m_window.windowState().testFlag(Qt::WindowFullScreen)) {
        const DesignFit fit =
            FitDesign(m_design.width(), m_design.height(), m_window.width(), m_window.height());
        scale = fit.Scale;
        origin = QPoint(fit.Left, fit.Top);
    }
    if (scale == m_scale && origin == m_origin)
        return;
    m_scale = scale;
    m_origin = origin;
    m_showDesign(scale, origin);
}

void FullScreen::Restore()
{
    if (m_restoring == 0)
        return;
    // Maximised or minimised meanwhile, by the player or the window manager: theirs to keep.
    if ((m_window.windowState() & ~Qt::WindowActive) != (m_normalStates & ~Qt::WindowActive)) {
        m_restoring = 0;
        return;
    }
    if (m_window.geometry() == m_normalGeometry) {
        m_restoring = 0;
        return;
    }
    --m_restoring;
    m_window.setGeometry(m_normalGeometry);
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F11 && key->modifiers() == Qt::NoModifier) {
                // Held down, it would flicker in and out.
                if (!key->isAutoRepeat() && m_keyAllowed)
                    Toggle();
                return true;
            }
        }
        // A size the window system gives (not one set here, which it has yet to answer).
        if (event->type() == QEvent::Resize && event->spontaneous() && m_restoring > 0)
            Restore();
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
            Fit();
        return false;
    }
    // The window system's word that the window is out of full screen; the size it gives back
    // with it reaches the window in the same delivery, so it is judged just after.
    if (watched == m_window.windowHandle() && event->type() == QEvent::WindowStateChange
        && event->spontaneous() && m_restoring > 0
        && !m_window.windowHandle()->windowStates().testFlag(Qt::WindowFullScreen))
        QMetaObject::invokeMethod(this, &FullScreen::Restore, Qt::QueuedConnection);
    // Before the dialog's own showing, which places it by its size at the scale.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto* dialog = qobject_cast<QDialog*>(watched);
            dialog != nullptr && dialog->isWindow() && OpensOver(*dialog, m_window))
            ShowDesignWithin(*dialog, m_scale, m_window.screen()->availableGeometry().size());
    }
    return false;
}

}  // namespace tandoro
