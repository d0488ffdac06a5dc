// Drives a modal dialog from inside its event loop as a person would.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tandoro::test {

// Once the dialog's modal loop runs and it is the active window, calls act. When act leaves
// the dialog open the test fails and the dialog is hidden without its own closing steps, so
// that the loop ends. Call it just before whatever shows the dialog modally.
inline void WhenShown(QDialog& dialog, const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        act(dialog);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.QDialog::done(QDialog::Rejected);
        }
    });
}

// Runs dialog.exec() while act acts on it; exec()'s result.
inline int ExecWith(QDialog& dialog, const std::function<void(QDialog&)>& act)
{
    WhenShown(dialog, act);
    return dialog.exec();
}

// Types the text into the widget key by key, letters beyond ASCII included.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

}  // namespace tandoro::test
