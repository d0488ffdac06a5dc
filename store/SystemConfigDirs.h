// The folders the computer's settings for every user are read from, in a sandbox or not.
#pragma once

#include <filesystem>
#include <vector>

namespace tandoro {

// The folders, most important first: the entries of xdgConfigDirs (the value of
// $XDG_CONFIG_DIRS, nullptr when it is not set) split at its colons, with those that are not
// absolute paths left out, and /etc/xdg when that leaves none.
//
// Inside a Flatpak sandbox, which root/.flatpak-info marks, /etc/xdg and $XDG_CONFIG_DIRS are
// the runtime's and the app's, never the computer's: the host's own /etc/xdg, which a school's
// administrator fills, is seen at root/run/host/etc/xdg when the app may read the host's /etc,
// and comes first. root is the file system's root, "/" but for the tests; the folders from
// xdgConfigDirs are paths of the running program and never lie under it.
std::vector<std::filesystem::path> SystemConfigDirs(const char* xdgConfigDirs,
                                                    const std::filesystem::path& root = "/");

}  // namespace tandoro
