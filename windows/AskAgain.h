// The Find box as something to press: a click, a tap, Space or Enter on it asks to hear the
// thing to find again.
#pragma once

#include <QObject>

#include <functional>

class QFrame;
class QWidget;

namespace tandoro {

// Makes box take the focus by Tab and by click, marks frame while it has it, and calls asked
// for each press. Owned by box.
class AskAgain : public QObject {
    Q_OBJECT

public:
    AskAgain(QWidget& box, QFrame& frame, std::function<void()> asked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFocus(bool focused);

    QWidget& m_box;
    QFrame& m_frame;
    std::function<void()> m_asked;
    int m_frameStyle;
    int m_lineWidth;
};

}  // namespace tandoro
