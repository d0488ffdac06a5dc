// Acts on the modal windows a test opens (dialogs, message boxes, popup menus), one step after
// the other, from inside their own event loops, as a person would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

namespace tandoro::test {

// Each step waits until its kind of window is the active modal widget (or, for a menu, the
// active popup) and is visible, and then acts on it from the event loop, never from inside the
// poll, so that what it does may open the next one. A script whose steps are not all met
// within its patience fails the test and closes whatever modal window is open, so that a
// broken program fails instead of hanging the suite.
class ModalScript {
public:
    explicit ModalScript(int patienceMs = 20000)
    {
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
        m_patience.setSingleShot(true);
        QObject::connect(&m_patience, &QTimer::timeout, [this] {
            if (m_next < m_steps.size()) {
                ADD_FAILURE() << "step " << m_next << " of " << m_steps.size() << " never found its window";
                m_givenUp = true;
            }
        });
        m_patience.start(patienceMs);
    }

    template <typename Window> void OnModal(std::function<void(Window&)> act)
    {
        m_steps.push_back(
            {[] { return static_cast<QWidget*>(qobject_cast<Window*>(QApplication::activeModalWidget())); },
             [act](QWidget& w) { act(static_cast<Window&>(w)); }});
    }

    void OnMenu(std::function<void(QMenu&)> act)
    {
        m_steps.push_back(
            {[] { return static_cast<QWidget*>(qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
             [act](QWidget& w) { act(static_cast<QMenu&>(w)); }});
    }

    // How many steps have found their window so far.
    std::size_t StepsMet() const { return m_next; }

private:
    struct Step {
        std::function<QWidget*()> find;
        std::function<void(QWidget&)> act;
    };

    void Poll()
    {
        if (m_givenUp) {
            if (QWidget* open = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                  : QApplication::activeModalWidget())
                open->close();
            return;
        }
        if (m_waiting || m_next == m_steps.size())
            return;
        QWidget* window = m_steps[m_next].find();
        if (window == nullptr || !window->isVisible())
            return;
        m_waiting = true;
        QTimer::singleShot(0, window, [this, window] {
            const auto act = m_steps[m_next].act;
            ++m_next;
            m_waiting = false;
            act(*window);
        });
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_waiting = false;
    bool m_givenUp = false;
    QTimer m_poll;
    QTimer m_patience;
};

}  // namespace tandoro::test
