// Ending the program from outside (a termination signal) as the player would end it.
#include "shell/ProgramEnd.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace tandoro {

ProgramEnd::ProgramEnd(QWidget& mainWindow) : m_mainWindow(mainWindow)
{
    // One window per turn of whichever event loop runs, so that the code that opened a modal
    // window goes on once it has closed, and may open the next.
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &ProgramEnd::closeInnermost);
}

void ProgramEnd::Begin()
{
    if (!m_step.isActive())
        m_step.start();
}

void ProgramEnd::closeInnermost()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        // done() ends any dialog; close() would leave a message box open that has no button
        // to escape with.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    } else if (m_mainWindow.isVisible()) {
        m_mainWindow.close();
    }
    // The step keeps running until the loop ends: a window may still open while the nested
    // loops unwind after the main window has closed.
}

}  // namespace tandoro
