// The player's store over the computer's file: a default reaching a fresh player, a player's
// value beating a default, a policy beating the player's value and never written, a damaged
// computer's file ignored.
#include "StoreTestSupport.h"
#include "rules/SearchChoices.h"
#include "store/MachineFile.h"
#include "store/RegistryReader.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tandoro {
namespace {

const std::filesystem::path Fixtures = STORE_FIXTURES;
constexpr std::string_view Header = "Windows Registry Editor Version 5.00\n\n";

struct Case {
    const char* what;
    const char* machine;       // a fixture, or none
    const char* playerValues;  // the player's [HKEY_CURRENT_USER\Tandoro\Settings] and Colors
    // As loaded:
    std::int32_t cols;
    std::int32_t rows;
    bool mustWin;
    TColor color0;
    SearchChoices choices;
    // In the player's file after Setup OK with MustWin off and Color0 black, Cols 4 (5 columns):
    std::optional<std::string> storedMustWin;
    std::optional<std::string> storedColor0;
    bool mustWinAfterOk;
};

TEST(MachineStoreTest, DefaultsLieUnderThePlayersValuesAndPoliciesOverThemNeverWritten)
{
    const Settings builtin = Settings::Defaults();
    const Case cases[] = {
        {"no computer's file", nullptr, "", builtin.Cols, builtin.Rows, false, DefaultColors[0], sfPictures,
         "0", "0", false},
        // The school fixes Rows as a dword: 4, whatever the player's or the default.
        {"a default reaching a fresh player", "machine-school.reg", "", 3, 4, true, RGB(255, 0, 0),
         sfColors | sfLetters, std::nullopt, std::nullopt, true},
        {"a player's value beating a default", "machine-school.reg",
         "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Rows\"=\"4\"\n\"ShowPictures\"=\"1\"\n", 3, 4, true,
         RGB(255, 0, 0), sfColors | sfPictures, std::nullopt, std::nullopt, true},
        {"a policy beating the player's value", "machine-school.reg",
         "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"MustWin\"=\"0\"\n"
         "[HKEY_CURRENT_USER\\Tandoro\\Colors]\n\"Color0\"=\"123\"\n",
         3, 4, true, RGB(255, 0, 0), sfColors | sfLetters, "0", "123", true},
        {"a damaged computer's file", "machine-damaged.reg",
         "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"MustWin\"=\"1\"\n", builtin.Cols, builtin.Rows, true,
         DefaultColors[0], sfPictures, "0", "0", false},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        std::string machineBytes;
        MachineFile machine;
        if (c.machine != nullptr) {
            const auto file = folder / "xdg" / "Tandoro" / "Tandoro.reg";
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::copy_file(Fixtures / c.machine, file);
            machineBytes = test::ReadBytes(file);
            machine = MachineFile(file);
        }
        const auto player = folder / "Tandoro" / "Tandoro.reg";
        std::filesystem::create_directories(player.parent_path());
        test::WriteBytes(player, std::string(Header) + c.playerValues);
        SettingsStore store(player, machine);

        Settings settings;
        BestScoreTable scores;
        EXPECT_TRUE(store.LoadSettings(settings, scores).empty()) << c.what;
        EXPECT_EQ(settings.Cols, c.cols) << c.what;
        EXPECT_EQ(settings.Rows, c.rows) << c.what;
        EXPECT_EQ(settings.MustWin, c.mustWin) << c.what;
        EXPECT_EQ(settings.Colors[0], c.color0) << c.what;
        EXPECT_EQ(SearchChoicesOf(settings), c.choices) << c.what;
        // Loading copies nothing of the computer's into the player's file.
        const RegistryTree loaded = ParseRegFile(test::ReadBytes(player)).Tree;
        if (std::string_view(c.playerValues).empty()) {
            EXPECT_FALSE(test::StoredText(loaded, "Settings", "Cols").has_value()) << c.what;
        }

        // Setup OK, with the player's choices where the dialog lets them change.
        settings.MustWin = false;
        settings.Colors[0] = clBlack;
        settings.Cols = 4;
        ASSERT_TRUE(store.SaveSettings(settings).Ok) << c.what;
        const RegistryTree saved = ParseRegFile(test::ReadBytes(player)).Tree;
        EXPECT_EQ(test::StoredText(saved, "Settings", "MustWin"), c.storedMustWin) << c.what;
        EXPECT_EQ(test::StoredText(saved, "Colors", "Color0"), c.storedColor0) << c.what;
        EXPECT_EQ(test::StoredText(saved, "Settings", "Cols"), std::optional<std::string>("4")) << c.what;
        // The game goes on with what is fixed.
        EXPECT_EQ(settings.MustWin, c.mustWinAfterOk) << c.what;
        EXPECT_EQ(settings.Cols, 4) << c.what;
        // The computer's file is only ever read.
        if (c.machine != nullptr) {
            EXPECT_EQ(test::ReadBytes(folder / "xdg" / "Tandoro" / "Tandoro.reg"), machineBytes) << c.what;
            EXPECT_EQ(test::FilesStartingWith(folder / "xdg" / "Tandoro", "").size(), 1u) << c.what;
        }
    }
}

}  // namespace
}  // namespace tandoro
