// Loading and updating the registry file: folder, lock, re-read, keep-aside copy, replacement.
#include "store/RegistryFile.h"

#include "rules/Words.h"
#include "store/AtomicFile.h"
#include "store/FileLock.h"
#include "store/RegistryReader.h"
#include "store/RegistryWriter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tandoro {
namespace {

constexpr int MaxKeepAsideNames = 100;
// As the kernel's own limit on links followed in one path.
constexpr int MaxLinkHops = 40;

// The context the reasons are marked in, for the translators.
const char* const WordsContext = "RegistryFile";

// what is a reason marked in the context above; the system's own words follow it.
std::string Explain(const char* what, int error)
{
    return Words(WordsContext, what) + " (" + std::generic_category().message(error) + ")";
}

RegistryWrite Failure(std::string reason)
{
    return RegistryWrite{false, std::move(reason), {}};
}

// Makes each missing folder from the top down. A path longer than the system takes is an error
// of its own, before any folder is made.
int MakeFolder(const std::filesystem::path& folder)
{
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0)
        return 0;
    const std::string& path = folder.native();
    if (path.size() >= PATH_MAX)
        return ENAMETOOLONG;
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (end == std::string::npos)
            return 0;
    }
}

// A temporary file of this store's own writer: the prefix, then mkstemp's six letters or digits.
bool IsOwnTemporary(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
        return false;
    return std::ranges::all_of(name.substr(prefix.size()), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Leftovers of writers killed before their rename. Only the lock holder writes temporary
// files, so while the lock is held every one of them is stale. Regular files only: a link or
// folder of that name is no leftover of the writer.
void RemoveStaleTemporaries(const std::filesystem::path& file)
{
    const std::string prefix = TemporaryNamePrefix(file);
    std::error_code ignored;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    for (std::filesystem::directory_iterator it(folder, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        if (IsOwnTemporary(it->path().filename().string(), prefix) && it->is_regular_file(ignored)
            && !it->is_symlink(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

std::string LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Returns 0 or the errno that kept the copy from being made; copy names the copy made. Two
// copies made within one second get the names base, base-2, base-3, ...
int KeepAside(const std::filesystem::path& file, std::string_view contents, std::filesystem::path& copy)
{
    const std::string base = file.string() + ".corrupt-" + LocalTimeStamp();
    int error = EEXIST;
    for (int n = 1; n <= MaxKeepAsideNames && error == EEXIST; ++n) {
        copy = n == 1 ? base : base + "-" + std::to_string(n);
        error = WriteNewFile(copy, contents, TemporaryNamePrefix(file));
    }
    if (error != 0)
        copy.clear();
    return error;
}

// The file that file names once symbolic links are followed: itself when it is none, or
// missing. Returns 0 or an errno; dangling says a link leads to nothing.
int FollowLinks(const std::filesystem::path& file, std::filesystem::path& target, bool& dangling)
{
    target = file;
    dangling = false;
    for (int hops = 0; hops <= MaxLinkHops; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            dangling = errno == ENOENT && hops > 0;
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(info.st_mode))
            return 0;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error)
            return error.value();
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return ELOOP;
}

}  // namespace

RegistryLoad LoadRegistryFile(const std::filesystem::path& file, const RegSchema& schema)
{
    RegistryLoad load;
    std::string contents;
    const int error = ReadWholeFile(file, contents, MaxRegistryFileSize);
    if (error != 0 && error != ENOENT) {
        load.Error = error;
        return load;
    }
    ParsedRegFile parsed = ParseRegFile(contents, schema);
    load.Tree = std::move(parsed.Tree);
    load.Damaged = parsed.Damaged;
    return load;
}

std::string RegistryReadErrorText(int error)
{
    return ReadErrorText(error, MaxRegistryFileSize);
}

RegistryWrite UpdateRegistryFile(const std::filesystem::path& file,
                                 const std::function<bool(RegistryTree&)>& change, RegistryTree* result,
                                 const RegSchema& schema, int lockTimeoutMs)
{
    if (const int error = MakeFolder(file.parent_path()); error != 0)
        return Failure(Explain(TANDORO_WORDS("RegistryFile", "its folder could not be made"), error));

    FileLock lock;
    // Without locks the replacement still keeps the file whole; only a save of another game
    // at the same moment could be lost, which is better than saving nothing at all.
    if (const int error = lock.Acquire(file.string() + ".lock", std::chrono::milliseconds(lockTimeoutMs));
        error != 0 && error != ENOLCK) {
        if (error == ETIMEDOUT)
            return Failure(
                Words(WordsContext, TANDORO_WORDS("RegistryFile", "another program kept the file locked")));
        return Failure(Explain(TANDORO_WORDS("RegistryFile", "the file could not be locked"), error));
    }
    std::filesystem::path target;
    bool dangling = false;
    if (const int error = FollowLinks(file, target, dangling); error != 0)
        return Failure(Explain(TANDORO_WORDS("RegistryFile", "the link could not be followed"), error));
    if (dangling)
        return Failure(Fill(
            Words(WordsContext,
                  TANDORO_WORDS("RegistryFile", "it is a symbolic link to \"%1\", which does not exist")),
            {target.string()}));
    RemoveStaleTemporaries(file);
    if (target != file)
        RemoveStaleTemporaries(target);

    std::string contents;
    const int readError = ReadWholeFile(target, contents, MaxRegistryFileSize);
    if (readError != 0 && readError != ENOENT)
        return Failure(
            Fill(Words(WordsContext,
                       TANDORO_WORDS("RegistryFile", "the file as it is now could not be read (%1)")),
                 {RegistryReadErrorText(readError)}));
    ParsedRegFile parsed = ParseRegFile(contents, schema);
    const bool changed = change(parsed.Tree);
    // A file that already holds every value the change would write is left as it is: nothing
    // to flush to disk, and its bytes, mode and links stay untouched.
    if (!changed && !parsed.Damaged) {
        if (result != nullptr)
            *result = std::move(parsed.Tree);
        return RegistryWrite{true, {}, {}};
    }
    const std::string written = FormatRegFile(parsed.Tree);
    if (result != nullptr)
        *result = std::move(parsed.Tree);
    if (readError == 0 && !parsed.Damaged && written == contents)
        return RegistryWrite{true, {}, {}};
    if (written.size() > MaxRegistryFileSize)
        return Failure(Fill(Words(WordsContext,
                                  //: %1 is the largest size read, in MiB ("16")
                                  TANDORO_WORDS("RegistryFile",
                                                "the file would grow past %1 MiB, which the game cannot "
                                                "read again, so it is left as it is")),
                            {std::to_string(MaxRegistryFileSize / (1024 * 1024))}));

    std::filesystem::path copy;
    if (parsed.Damaged) {
        if (const int error = KeepAside(file, contents, copy); error != 0)
            return Failure(Explain(
                TANDORO_WORDS("RegistryFile", "a copy of the damaged file could not be kept"), error));
    }
    const FileError error = ReplaceFile(target, written);
    if (error.Error != 0) {
        if (!copy.empty())
            ::unlink(copy.c_str());
        return Failure(
            Explain(error.At == FileError::Step::Replace
                        ? TANDORO_WORDS("RegistryFile", "the new file could not be put in its place")
                        : TANDORO_WORDS("RegistryFile", "the new file could not be written"),
                    error.Error));
    }
    return RegistryWrite{true, {}, copy};
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file)
{
    FileLock lock;
    if (lock.Acquire(file.string() + ".lock", std::chrono::milliseconds(0)) != 0)
        return;
    std::filesystem::path target;
    bool dangling = false;
    RemoveStaleTemporaries(file);
    if (FollowLinks(file, target, dangling) == 0 && !dangling && target != file)
        RemoveStaleTemporaries(target);
}

void AbandonRegistryLockWaits() noexcept
{
    FileLock::AbandonWaits();
}

}  // namespace tandoro
