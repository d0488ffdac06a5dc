// The dialogs the game window opens, handed to it by start-up.
#pragma once

#include <functional>

class QDialog;

namespace tandoro {

class BestScoreTable;
class TdlgAskName;
class TdlgSetup;

// How the game window gets one of its dialogs: asked only when the window is about to show the
// dialog or look at it, so that a dialog made at its first use (MadeOnFirstUse) is made exactly
// when first needed. Empty when there is no such dialog; it then gives none.
template <typename Dialog> using DialogSource = std::function<Dialog*()>;

// The dialog the source gives, made now if it is made at first use; null for an empty source.
template <typename Dialog> Dialog* DialogOf(const DialogSource<Dialog>& source)
{
    return source ? source() : nullptr;
}

// Every dialog is one for the run, hidden between showings and shown modally with exec(). A
// missing dialog makes its button do nothing; the dialogs must outlive the game window's use
// of them.
struct GameDialogs {
    DialogSource<QDialog> AboutBox;
    // Gives back the settings chosen on OK (TdlgSetup::Edit).
    DialogSource<TdlgSetup> dlgSetup;
    // Reads the table from the store at each showing; closing it saves nothing.
    DialogSource<QDialog> dlgScores;
    // Asked for the name of a new best's holder; without it the best is recorded with no name.
    DialogSource<TdlgAskName> dlgAskName;
    // The scores dialog's FillScoreGrid: refills its grid from the game's table while it is open.
    std::function<void(const BestScoreTable&)> FillScoreGrid;
};

}  // namespace tandoro
