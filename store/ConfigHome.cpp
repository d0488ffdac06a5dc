// The user's configuration folder from the environment.
#include "store/ConfigHome.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tandoro {
namespace {

std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An empty or relative value counts as unset, so the result is either empty or absolute.
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

std::filesystem::path HomeFolder()
{
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty())
        return home;
    // getpwuid_r puts the entry's strings in this buffer. The folder's name is copied into the
    // returned path before the buffer goes.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    // Still absolute, so UserConfigHome then gives "/.config" rather than a path that depends on
    // the working folder.
    return "/";
}

}  // namespace

std::filesystem::path UserConfigHome()
{
    std::filesystem::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (!config.empty())
        return config;
    return HomeFolder() / ".config";
}

}  // namespace tandoro
