// Pressing the Find box.
#include "windows/AskAgain.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tandoro {

AskAgain::AskAgain(QWidget& box, QFrame& frame, std::function<void()> asked)
    : QObject(&box),
      m_box(box),
      m_frame(frame),
      m_asked(std::move(asked)),
      m_frameStyle(frame.frameStyle()),
      m_lineWidth(frame.lineWidth())
{
    box.setFocusPolicy(Qt::StrongFocus);
    box.installEventFilter(this);
    // A press on the picture or its frame is one on the box.
    for (QWidget* child : box.findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

bool AskAgain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_box)
        return false;
    switch (event->type()) {
    // The second press of a quick pair comes as a double-click: a child who taps again is
    // asked again.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_asked();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press =
            key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (press && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                m_asked();
            // Kept from the window, which would press the focused button on Enter.
            return true;
        }
        break;
    }
    case QEvent::FocusIn: ShowFocus(true); break;
    case QEvent::FocusOut: ShowFocus(false); break;
    default: break;
    }
    return false;
}

void AskAgain::ShowFocus(bool focused)
{
    // The raised bevel becomes a black line round the picture, as the board marks its square.
    if (focused) {
        m_frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        m_frame.setLineWidth(2);
    } else {
        m_frame.setFrameStyle(m_frameStyle);
        m_frame.setLineWidth(m_lineWidth);
    }
}

}  // namespace tandoro
