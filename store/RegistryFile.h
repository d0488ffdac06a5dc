// The registry file on disk: reading it, and changing it under a lock without tearing it.
#pragma once

#include "store/RegistryTree.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tandoro {

struct RegistryLoad {
    RegistryTree Tree;
    bool Damaged = false;  // see ParsedRegFile
    int Error = 0;         // errno of a file that exists but cannot be read; a missing file is 0
};

// Reads without the lock: a writer replaces the file in one step, so any read sees a whole file.
RegistryLoad LoadRegistryFile(const std::filesystem::path& file);

struct RegistryWrite {
    bool Ok = true;
    std::string Reason;  // why the file is unchanged, for a person to read; empty when Ok
};

// Under the lock file beside it (file + ".lock"), re-reads the file as it is now, applies change
// to what it holds and writes the result in its place, so values that change leaves alone
// survive whatever another process wrote meanwhile. The folder is made (mode 0700) when
// missing. A damaged file is first copied aside as file + ".corrupt-<local time>"; a file that
// exists but cannot be read is never replaced. On failure nothing on disk has changed.
RegistryWrite UpdateRegistryFile(const std::filesystem::path& file,
                                 const std::function<void(RegistryTree&)>& change);

}  // namespace tandoro
