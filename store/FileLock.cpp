// The lock file: flock polled until a deadline.
#include "store/FileLock.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tandoro {
namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> waitsAbandoned{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void FileLock::AbandonWaits() noexcept
{
    waitsAbandoned.store(true);
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileLock::Acquire(const std::filesystem::path& path, std::chrono::milliseconds timeout)
{
    // A lock already held is kept, whatever path is given now.
    if (m_fd >= 0)
        return 0;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // flock has no timeout of its own, so it is tried without blocking every 2 ms. The first try
    // comes before any look at the deadline or at AbandonWaits, so a free lock is taken even with
    // a timeout of 0.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (waitsAbandoned.load()) {
            ::close(fd);
            return ECANCELED;
        }
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return error == EWOULDBLOCK ? ETIMEDOUT : error;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Stored only once the lock is held; closing it in the destructor lets the lock go.
    m_fd = fd;
    return 0;
}

}  // namespace tandoro
