// What the two score dialogs share: their fixed frame, window font, centring and OK button.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace tandoro {

// A caption bar with a close box only, a client area of the given size in pixels that cannot
// be resized, the dialog font and the game's palette. Each showing centres the dialog on the
// screen, and Escape does not close it: these dialogs have no Cancel button.
void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize);

// The dialog's OK button at the geometry given in its parent's client area: "OK" beside the
// green tick, the dialog's default button, accepting the dialog when clicked.
QPushButton* AddOkButton(QDialog& dialog, const QRect& geometry);

}  // namespace tandoro
