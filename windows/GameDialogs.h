// The dialogs the game window opens, handed to it by start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

class QDialog;

namespace tandoro {

struct Settings;

// Where the game window gets one of its dialogs: a dialog that exists already, or a source
// asked at each use, which may make the dialog at the first. The game window uses it as the
// dialog's pointer, and only when it is about to show the dialog or look at it, so a dialog
// made at the first use is made exactly when it is first needed. Null when nothing is set.
class DialogSource {
public:
    DialogSource() = default;
    // Implicit, so that a dialog's address can be handed over as it is.
    DialogSource(QDialog* dialog) : m_dialog(dialog) {}
    // Precondition: the source gives the same dialog at every call.
    explicit DialogSource(std::function<QDialog*()> source) : m_source(std::move(source)) {}

    operator QDialog*() const { return m_source ? m_source() : m_dialog; }
    QDialog* operator->() const { return *this; }

private:
    QDialog* m_dialog = nullptr;
    std::function<QDialog*()> m_source;
};

// Every dialog is one for the run, hidden between showings and shown modally with exec(). A
// missing dialog makes its button do nothing; the dialogs must outlive the game window's use
// of them.
struct GameDialogs {
    DialogSource AboutBox;
    // Accepted means OK: the choices are already in the settings.
    DialogSource dlgSetup;
    // Saves the table with the store each time it closes.
    DialogSource dlgScores;
    // The scores dialog's RecordBestScore(settings, tries, name source), with the name
    // prompt's AskPlayerName as the source. Unset: the table's own rule, asking no name.
    std::function<bool(const Settings& settings, std::int32_t tries)> RecordBestScore;
    // The scores dialog's FillScoreGrid: refills its grid from the table while it is open.
    std::function<void()> FillScoreGrid;
};

}  // namespace tandoro
