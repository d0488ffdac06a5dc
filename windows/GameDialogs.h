// The dialogs the game window opens, handed to it by start-up.
#pragma once

#include <functional>
#include <utility>

class QDialog;

namespace tandoro {

class TdlgAskName;

// Where the game window gets one of its dialogs: a dialog that exists already, or a source
// asked at each use, which may make the dialog at the first. The game window uses it as the
// dialog's pointer, and only when it is about to show the dialog or look at it, so a dialog
// made at the first use is made exactly when it is first needed. Null when nothing is set.
template <typename Dialog> class DialogSourceOf {
public:
    DialogSourceOf() = default;
    // Implicit, so that a dialog's address can be handed over as it is.
    DialogSourceOf(Dialog* dialog) : m_dialog(dialog) {}
    // Precondition: the source gives the same dialog at every call.
    explicit DialogSourceOf(std::function<Dialog*()> source) : m_source(std::move(source)) {}

    operator Dialog*() const { return m_source ? m_source() : m_dialog; }
    Dialog* operator->() const { return *this; }

private:
    Dialog* m_dialog = nullptr;
    std::function<Dialog*()> m_source;
};

using DialogSource = DialogSourceOf<QDialog>;

// Every dialog is one for the run, hidden between showings and shown modally with exec(). A
// missing dialog makes its button do nothing; the dialogs must outlive the game window's use
// of them.
struct GameDialogs {
    DialogSource AboutBox;
    // Accepted means OK: the choices are already in the settings.
    DialogSource dlgSetup;
    // Saves the table with the store each time it closes.
    DialogSource dlgScores;
    // Asked for the name of a new best's holder; without it the best is recorded with no name.
    DialogSourceOf<TdlgAskName> dlgAskName;
    // The scores dialog's FillScoreGrid: refills its grid from the table while it is open.
    std::function<void()> FillScoreGrid;
};

}  // namespace tandoro
