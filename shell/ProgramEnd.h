// Ending the program from outside (a termination signal) as the player would end it.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace tandoro {

// Closes the windows one at a time from the event loop, innermost first: an open popup menu,
// then each modal window as its close box closes it (a dialog ends rejected; the scores dialog
// saves its table then), then the main window, whose closing ends the program. A window the
// program opens meanwhile, such as the scores dialog after the name prompt, is closed in turn.
class ProgramEnd final : public QObject {
public:
    // The main window must outlive this.
    explicit ProgramEnd(QWidget& mainWindow);

    // Starts ending the program; a second call changes nothing.
    void Begin();

private:
    void closeInnermost();

    QWidget& m_mainWindow;
    QTimer m_step;
};

}  // namespace tandoro
