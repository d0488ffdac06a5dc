// The folders of the computer's settings: $XDG_CONFIG_DIRS, and the host's /etc/xdg in a sandbox.
#include "store/SystemConfigDirs.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace tandoro {

std::vector<std::filesystem::path> SystemConfigDirs(const char* xdgConfigDirs,
                                                    const std::filesystem::path& root)
{
    std::vector<std::filesystem::path> folders;
    // A marker that cannot be looked at counts as absent: the program then reads the folders
    // it would read outside a sandbox, which at worst hold nothing of the game's.
    std::error_code error;
    if (std::filesystem::exists(root / ".flatpak-info", error))
        folders.push_back(root / "run" / "host" / "etc" / "xdg");

    const std::string_view list = xdgConfigDirs != nullptr ? xdgConfigDirs : "";
    std::vector<std::filesystem::path> listed;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        if (!entry.empty() && entry.front() == '/')
            listed.emplace_back(entry);
        start = end + 1;
    }
    if (listed.empty())
        listed.emplace_back("/etc/xdg");
    folders.insert(folders.end(), listed.begin(), listed.end());
    return folders;
}

}  // namespace tandoro
