// POSIX signals delivered as a Qt signal on the event loop's thread.
#pragma once

#include <QObject>

#include <csignal>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace tandoro {

// A signal handler may do next to nothing, so it writes the signal's number into a pipe and the
// event loop reads it from there. One notifier at a time in a process.
class SignalNotifier final : public QObject {
    Q_OBJECT

public:
    // Catches the signals from now until destroyed, which restores their previous actions.
    explicit SignalNotifier(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalNotifier() override;

    // False when the pipe could not be made or another notifier is catching: the signals then
    // keep their previous actions.
    bool isCatching() const { return m_catching; }

signals:
    // Once for each signal caught; two of the same kind caught before the loop reads them may
    // come as one.
    void received(int signalNumber);

private:
    void readPending();

    struct Caught {
        int signalNumber;
        struct sigaction previous;
    };

    bool m_catching = false;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<Caught> m_caught;
};

}  // namespace tandoro
