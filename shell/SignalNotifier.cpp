// POSIX signals delivered as a Qt signal on the event loop's thread.
#include "shell/SignalNotifier.h"

#include "store/RegistryFile.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tandoro {

namespace {

// The write end of the active notifier's pipe, -1 when none is active.
volatile std::sig_atomic_t g_writeEnd = -1;

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    // Every signal the program catches ends it; a save waiting for another game's lock would
    // hold the loop, and the ending, until its timeout.
    AbandonRegistryLockWaits();
    const auto byte = static_cast<unsigned char>(signalNumber);
    // When the pipe is full the byte is dropped: the loop has signals to read already.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

SignalNotifier::SignalNotifier(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent)
{
    int ends[2];
    if (g_writeEnd != -1 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    g_writeEnd = m_writeEnd;
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalNotifier::readPending);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : signalNumbers) {
        Caught caught{signalNumber, {}};
        if (::sigaction(signalNumber, &action, &caught.previous) == 0)
            m_caught.push_back(caught);
    }
    m_catching = true;
}

SignalNotifier::~SignalNotifier()
{
    if (!m_catching)
        return;
    for (const Caught& caught : m_caught)
        ::sigaction(caught.signalNumber, &caught.previous, nullptr);
    g_writeEnd = -1;
    delete m_notifier;
    ::close(m_writeEnd);
    ::close(m_readEnd);
}

void SignalNotifier::readPending()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(m_readEnd, bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
}

}  // namespace tandoro
