// The player's operations on the store, run off the window's thread one at a time.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>

namespace tandoro {

class SettingsStore;
class TdlgProgress;
class TdlgScores;
class TGameForm;

// Hears what the game window and the scores dialog say the player did (Setup OK, F11, a
// finished game and the name for its new best, a stopped game, a confirmed Reset) and applies
// each as one operation of the store's (an ended game's history line goes with it), in the
// order said, on a thread of its own, so the window paints and answers while a save waits for
// another game's lock or for the disk. Each outcome goes back to the windows on their thread, as
// a queued call, in the same order. The store is only read on the window's thread meanwhile, and
// the settings the store keeps from its load are set before the first operation: nothing the two
// threads share is written by both.
class StoreOperations : public QObject {
    Q_OBJECT

public:
    // The store must outlive this.
    explicit StoreOperations(SettingsStore& store, QObject* parent = nullptr);
    ~StoreOperations() override;
    StoreOperations(const StoreOperations&) = delete;
    StoreOperations& operator=(const StoreOperations&) = delete;

    // Connects the window's signals to the store and its outcomes back to the window's
    // Show...(); one window at a time. An outcome that arrives after the window is gone is
    // dropped. The window's reads (its first load, the table after the scores dialog) and the
    // key its first frame leaves to be made are answered at once on the window's thread, and it
    // is told whether the computer fixes full screen.
    void Serve(TGameForm& form);
    // The same for the scores dialog's Reset: its outcome goes to the dialog, and the table
    // cleared to the window served, if any.
    void Serve(TdlgScores& dialog);
    // The Progress dialog's suggestion taken, as one operation: for the one player (0) the
    // shared Cols and Rows, for a child of the roster the child's own; when that is who plays,
    // the window served deals its next game on them.
    void Serve(TdlgProgress& dialog);

    // Operations said whose outcome has not yet been handed to the window.
    int pending() const { return m_pending; }

    // Waits until every operation said has ended, so nothing the player did is lost when the
    // program ends; the outcomes still queued are not handed on. Afterwards nothing runs.
    void Finish();

signals:
    // After an outcome has been handed to the window (and whatever it opened has closed).
    void operationEnded();

private:
    // Runs work on the store's thread, then hands its result to deliver on this one.
    template <typename Work, typename Deliver> void Run(Work work, Deliver deliver);

    SettingsStore& m_store;
    QThread m_thread;
    // Lives on m_thread: the context the work is queued to.
    QObject* m_worker = nullptr;
    QPointer<TGameForm> m_form;
    int m_pending = 0;
};

}  // namespace tandoro
