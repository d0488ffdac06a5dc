// The registry file on disk: reading it, and changing it under a lock without tearing it.
#pragma once

#include "store/GameValues.h"
#include "store/RegistryTree.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace tandoro {

// The largest file the store reads. Every value the game keeps, at its longest (101 values,
// names of 30 characters written as byte lists), comes to under 20 KiB; 16 MiB leaves room for
// a file that also holds other keys, such as an export of 200,000 values, while a file or a
// link at the store's path that is far larger (a sparse file, /dev/zero) costs no more than
// this in memory and time. A larger file is neither read, copied nor replaced.
constexpr std::size_t MaxRegistryFileSize = std::size_t{16} * 1024 * 1024;

// How long a save waits for another program's lock before it gives up with a notice: long
// enough for any other game's save to finish, as a save holds the lock for milliseconds, and
// short enough that a lock that stays held is reported before the child wonders.
constexpr int RegistryLockTimeoutMs = 2000;

struct RegistryLoad {
    RegistryTree Tree;
    bool Damaged = false;  // see ParsedRegFile
    // A file that exists but is not read: an errno, or ReadWholeFile's NotARegularFile or EFBIG
    // (larger than MaxRegistryFileSize); a missing file is 0. See ReadErrorText.
    int Error = 0;
};

// Reads without the lock: a writer replaces the file in one step, so any read sees a whole file.
// Opens without blocking and reads only a regular file of at most MaxRegistryFileSize bytes.
// schema says what is parsed (ParseRegFile).
RegistryLoad LoadRegistryFile(const std::filesystem::path& file, const RegSchema& schema = PlayerSchema());

// Why LoadRegistryFile gave Error, for a person to read.
std::string RegistryReadErrorText(int error);

struct RegistryWrite {
    bool Ok = true;
    std::string Reason;               // why the file is unchanged, for a person to read; empty when Ok
    std::filesystem::path KeptAside;  // the copy of a damaged file made before it was replaced
};

// Under the lock file beside it (file + ".lock"), re-reads the file as it is now, applies change
// to what it holds and writes the result in its place, so values that change leaves alone
// survive whatever another process wrote meanwhile. The folder is made (mode 0700) when
// missing. A damaged file is first copied aside as file + ".corrupt-<local time>[-n]"; a file
// that exists but cannot be read is never replaced. Where file is a symbolic link, the file it
// leads to is replaced (its temporary file beside it), so the link stays; a link that leads
// nowhere is an error. On failure nothing on disk has changed.
// change returns whether it changed any value or key; when it did not, the file is left as it
// is (a damaged file excepted, which is kept aside and replaced), so a hand-made file keeps
// its inode, comments and encoding. A file system that refuses locks (ENOLCK, as some network
// mounts do) does not stop the save: the replacement is still atomic.
// A result larger than MaxRegistryFileSize, which no reading would take, is not written: the
// save fails and the file stays as it is.
// result, when given, receives the tree as change left it, whether or not it was written; it is
// untouched when change never ran. lockTimeoutMs is how long another program's lock is waited for.
RegistryWrite UpdateRegistryFile(const std::filesystem::path& file,
                                 const std::function<bool(RegistryTree&)>& change,
                                 RegistryTree* result = nullptr, const RegSchema& schema = PlayerSchema(),
                                 int lockTimeoutMs = RegistryLockTimeoutMs);

// Removes the temporary files that writers killed before their rename left beside file (and
// beside the file a link there leads to), by the writer's own naming only, when the lock is
// free at once: with the lock held elsewhere one of them may be a save under way.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

// Gives every lock wait up at once, now and from now on: for a termination signal, whose
// handler may call it (it only sets a flag).
void AbandonRegistryLockWaits() noexcept;

}  // namespace tandoro
