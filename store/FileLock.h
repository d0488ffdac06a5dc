// An exclusive advisory lock on a lock file, waited for with a timeout.
#pragma once

#include <chrono>
#include <filesystem>

namespace tandoro {

// The kernel drops the lock when its holder exits or is killed, so a lock left behind by a
// dead process never blocks. The lock file itself stays; removing it would race with a waiter.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Creates the lock file (mode 0600) when missing and waits at most timeout for the lock.
    // Returns 0, ETIMEDOUT, ECANCELED once AbandonWaits was called, or the errno of the
    // failed call (ENOLCK where the file system keeps no locks).
    int Acquire(const std::filesystem::path& path, std::chrono::milliseconds timeout);

    // Ends every wait, now and later, with ECANCELED. Safe in a signal handler.
    static void AbandonWaits() noexcept;

private:
    int m_fd = -1;
};

}  // namespace tandoro
