// Whole-file reads and atomic replacement on POSIX.
#include "store/AtomicFile.h"

#include "rules/Words.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tandoro {
namespace {

// Holds SIGXFSZ blocked for this thread, so that a write past RLIMIT_FSIZE fails with EFBIG
// rather than ending the game; a signal raised meanwhile is taken off before the mask returns.
class FileSizeSignalBlock {
public:
    FileSizeSignalBlock()
    {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGXFSZ);
        // True only when this object did the blocking. If the thread had SIGXFSZ blocked already,
        // the destructor leaves both the mask and a pending signal alone.
        m_active = pthread_sigmask(SIG_BLOCK, &m_set, &m_old) == 0 && !sigismember(&m_old, SIGXFSZ);
    }
    FileSizeSignalBlock(const FileSizeSignalBlock&) = delete;
    FileSizeSignalBlock& operator=(const FileSizeSignalBlock&) = delete;
    ~FileSizeSignalBlock()
    {
        if (!m_active)
            return;
        sigset_t pending;
        // Unblocking with the signal still pending would deliver it at once, and its default
        // action ends the process. The zero timeout lets sigtimedwait take it without waiting.
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ)) {
            const timespec now{0, 0};
            sigtimedwait(&m_set, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }

private:
    sigset_t m_set;
    sigset_t m_old;
    bool m_active = false;
};

// Gives 0 or an errno. A write may take less than it was offered, so the loop goes on with the
// rest: of 10000 bytes with 4096 taken, the next call offers 5904. Empty contents succeed without
// a write.
int WriteAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing sets no errno, and trying again could loop for ever.
        if (written == 0)
            return EIO;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Writes, flushes and closes fd; closes it also on failure.
int FinishFile(int fd, std::string_view contents)
{
    int error = WriteAll(fd, contents);
    // Flushed before the caller gives the file its final name; otherwise a power loss could leave
    // that name on missing data.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Some file systems report a failed write only at close. An earlier error is kept, as it is
    // nearer the cause.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

}  // namespace

int ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t limit)
{
    contents.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    // Asked of the open descriptor rather than the path, so the file checked is the one read even
    // if another is renamed over path meanwhile.
    if (::fstat(fd, &info) != 0) {
        // Kept aside because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return error;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return NotARegularFile;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        ::close(fd);
        return EFBIG;
    }
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    int error = 0;
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        // The file may grow while it is read.
        if (contents.size() + static_cast<std::size_t>(got) > limit) {
            // With a limit of 100 and 90 bytes held, 10 more still fit and 11 end the read here.
            error = EFBIG;
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (error != 0)
        contents.clear();
    return error;
}

std::string ReadErrorText(int error, std::size_t limit)
{
    // This value is -1 and no errno, so it is answered before the system's messages are asked.
    if (error == NotARegularFile)
        return Words("AtomicFile", TANDORO_WORDS("AtomicFile", "it is not a regular file"));
    // The limit has to be the one ReadWholeFile was given. It is shown in whole MiB, rounded down:
    // 1572864 bytes read as 1.
    if (error == EFBIG)
        return Fill(Words("AtomicFile", TANDORO_WORDS("AtomicFile", "it is larger than %1 MiB")),
                    {std::to_string(limit / (1024 * 1024))});
    return std::generic_category().message(error);
}

std::string TemporaryNamePrefix(const std::filesystem::path& path)
{
    return path.filename().string() + ".tmp-";
}

FileError ReplaceFile(const std::filesystem::path& path, std::string_view contents)
{
    const FileSizeSignalBlock signalBlock;
    // mkostemp overwrites the six X in place, so this string then holds the real name for rename
    // and unlink. The file lies in path's own folder because rename cannot cross file systems.
    std::string temporary = (path.parent_path() / (TemporaryNamePrefix(path) + "XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return FileError{errno, FileError::Step::Write};
    if (const int error = FinishFile(fd, contents); error != 0) {
        ::unlink(temporary.c_str());
        return FileError{error, FileError::Step::Write};
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return FileError{error, FileError::Step::Replace};
    }
    // The new file is in place; a folder that cannot be flushed leaves it there all the same.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // The renamed entry is part of the folder's own data, which the flush of the file did not
    // cover.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return FileError{};
}

int WriteNewFile(const std::filesystem::path& path, std::string_view contents,
                 std::string_view temporaryPrefix)
{
    const FileSizeSignalBlock signalBlock;
    std::string temporary = (path.parent_path() / (std::string(temporaryPrefix) + "XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    // On success link gives the finished file a second name, so removing the temporary one
    // afterwards leaves the contents under path. On failure the same unlink clears up.
    int error = FinishFile(fd, contents);
    // link fails with EEXIST rather than replace a file already at path.
    if (error == 0 && ::link(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    ::unlink(temporary.c_str());
    if (error == 0) {
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return error;
}

}  // namespace tandoro
