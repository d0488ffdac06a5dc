// The folders of the computer's settings, outside a Flatpak sandbox and inside one under a fake
// root, and a school's file on the host read through the sandbox's view of it.
#include "store/SystemConfigDirs.h"

#include "StoreTestSupport.h"
#include "rules/Settings.h"
#include "store/MachineFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandoro {
namespace {

using Folders = std::vector<std::filesystem::path>;

TEST(SystemConfigDirsTest, TheHostsEtcXdgComesFirstOnlyInsideASandbox)
{
    test::TempFolder root;
    const std::filesystem::path host = root / "run" / "host" / "etc" / "xdg";
    struct Case {
        const char* XdgConfigDirs;
        bool InSandbox;
        Folders Expected;
    };
    const Case cases[] = {
        {nullptr, false, {"/etc/xdg"}},
        {"", false, {"/etc/xdg"}},
        {"relative:/a::/b:", false, {"/a", "/b"}},
        // What Flatpak sets inside the sandbox: the app's folder and the runtime's.
        {"/app/etc/xdg:/etc/xdg", true, {host, "/app/etc/xdg", "/etc/xdg"}},
        {nullptr, true, {host, "/etc/xdg"}},
        {"relative", true, {host, "/etc/xdg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.XdgConfigDirs != nullptr ? c.XdgConfigDirs : "(unset)")
                     + (c.InSandbox ? " in a sandbox" : ""));
        if (c.InSandbox)
            test::WriteBytes(root / ".flatpak-info", "[Application]\nname=org.tandoro.Tandoro\n");
        else
            std::filesystem::remove(root / ".flatpak-info");
        EXPECT_EQ(SystemConfigDirs(c.XdgConfigDirs, root.Path()), c.Expected);
    }
}

TEST(SystemConfigDirsTest, ASchoolsFileOnTheHostIsReadInsideTheSandboxBeforeTheSandboxsOwn)
{
    // The fake root is the sandbox's view: its marker, and the host's /etc shared read-only
    // under run/host. The sandbox's own settings folder holds a file of its own, which must lose.
    test::TempFolder root;
    test::WriteBytes(root / ".flatpak-info", "[Application]\nname=org.tandoro.Tandoro\n");
    const std::filesystem::path school = root / "run" / "host" / "etc" / "xdg" / "Tandoro" / "Tandoro.reg";
    std::filesystem::create_directories(school.parent_path());
    std::filesystem::copy_file(std::filesystem::path(STORE_FIXTURES) / "machine-school.reg", school);
    const std::filesystem::path sandboxOwn = root / "sandbox-etc-xdg";
    std::filesystem::create_directories(sandboxOwn / "Tandoro");
    test::WriteBytes(sandboxOwn / "Tandoro" / "Tandoro.reg", "Windows Registry Editor Version 5.00\n");

    const Folders folders = SystemConfigDirs(sandboxOwn.c_str(), root.Path());
    ASSERT_EQ(folders.size(), 2u);
    std::filesystem::path found;
    for (const std::filesystem::path& folder : folders) {
        if (std::filesystem::exists(folder / "Tandoro" / "Tandoro.reg")) {
            found = folder / "Tandoro" / "Tandoro.reg";
            break;
        }
    }
    EXPECT_EQ(found, school);
    // The school fixes must-win, which the game's own settings leave off.
    Settings settings = Settings::Defaults();
    ASSERT_FALSE(settings.MustWin);
    MachineFile(found).ApplyPolicies(settings);
    EXPECT_TRUE(settings.MustWin);
}

}  // namespace
}  // namespace tandoro
