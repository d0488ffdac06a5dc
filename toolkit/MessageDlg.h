// The program's standard message boxes: a text, a kind that names the title, buttons, an answer.
#pragma once

#include <QFlags>
#include <QString>

#include <functional>

class QMessageBox;

namespace tandoro {

enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum MsgDlgBtn : unsigned { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgDlgButtons)

// How a modal box or dialog was closed. mrCancel also stands for a box closed by its frame.
enum ModalResult : int { mrNone = 0, mrOK = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows the box modally over the active window and returns the button pressed. The title is
// "Warning", "Error", "Information" or "Confirm" by type; the text is shown as plain text, its
// line breaks ("\r\n" or "\n") kept, a run of it without a space that is too long for a line
// (a path) shortened in its middle to "…", so that the box fits the screen. With no button
// given, the box has OK.
ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons);

// While set, MessageDlg hands the box, fully built, to the hook instead of showing it, and
// returns the hook's answer: how tests answer a box without a person. Returns the hook it
// replaces; an empty hook shows the boxes again.
using MessageDlgHook = std::function<ModalResult(QMessageBox& box)>;
MessageDlgHook SetMessageDlgHook(MessageDlgHook hook);

}  // namespace tandoro
