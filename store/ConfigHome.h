// Where per-user configuration files live.
#pragma once

#include <filesystem>

namespace tandoro {

// $XDG_CONFIG_HOME when it is set to an absolute path; else .config in the home folder
// ($HOME when absolute, else the user database's entry).
std::filesystem::path UserConfigHome();

}  // namespace tandoro
