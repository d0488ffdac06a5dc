// The player's store over the computer's file: a default reaching a fresh player, a player's
// value beating a default, a policy beating the player's value and never written, a damaged
// computer's file ignored.
#include "StoreTestSupport.h"
#include "rules/SearchChoices.h"
#include "rules/SettingsTable.h"
#include "store/MachineFile.h"
#include "store/RegistryReader.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A computer's file of one policy, and a player's store with the values given, in a folder.
class OnePolicy {
public:
    OnePolicy(const std::string& policies, const std::string& playerValues)
    {
        const auto machine = m_folder / "xdg" / "Tandoro" / "Tandoro.reg";
        std::filesystem::create_directories(machine.parent_path());
        test::WriteBytes(machine, std::string(Header) + policies);
        m_machine = MachineFile(machine);
        std::filesystem::create_directories(player().parent_path());
        test::WriteBytes(player(), std::string(Header) + playerValues);
    }
    std::filesystem::path player() const { return m_folder / "Tandoro" / "Tandoro.reg"; }
    const MachineFile& machine() const { return m_machine; }

private:
    test::TempFolder m_folder;
    MachineFile m_machine;
};

std::string PolicyKey(std::string_view section)
{
    return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\" + std::string(section) + "]\n";
}

// Every value the setup dialog sets, fixed by a text policy to a value other than the game's own
// default: loaded as fixed, kept through Setup OK that chose another, and never written into
// the player's file. The first and the last item of a colour list stand for the rest.
TEST(MachineStoreTest, EveryValueTheSetupDialogSetsCanBeFixedAsTextAndSetupOkNeverWritesIt)
{
    for (const SettingRow& row : SettingsTable()) {
        if (!row.SetsBy(BySetupDialog))
            continue;
        for (const int item : {0, row.Items - 1}) {
            const std::string name = row.ValueName(item);
            std::int32_t fixed = 0;
            std::int32_t chosen = 0;
            switch (row.Type) {
            case SettingType::Flag:
                fixed = row.DefaultOf(item) == 0 ? 1 : 0;
                chosen = 1 - fixed;
                break;
            case SettingType::Number:
                fixed = row.Id == SettingId::Styles ? bsBDiagonal
                    : row.Id == SettingId::Colors   ? 255
                    : row.InRange(1)                ? 1
                                                    : row.Min + 1;
                chosen = row.Id == SettingId::Styles ? bsSolid : row.Id == SettingId::Colors ? 0 : 3;
                break;
            case SettingType::Text: break;
            }
            const OnePolicy files(
                PolicyKey(row.Section) + "\"" + name + "\"=\"" + std::to_string(fixed) + "\"\n", "");
            ASSERT_TRUE(files.machine().Problems().empty()) << name << ": " << files.machine().Problems()[0];
            EXPECT_TRUE(files.machine().Fixed().Has(row.Id, item)) << name;
            SettingsStore store(files.player(), files.machine());
            Settings settings;
            BestScoreTable scores;
            EXPECT_TRUE(store.LoadSettings(settings, scores).empty()) << name;
            EXPECT_EQ(row.Get(settings, item), fixed) << name << " as loaded";

            row.Set(settings, item, chosen);
            ASSERT_TRUE(store.SaveSettings(settings).Ok) << name;
            EXPECT_EQ(row.Get(settings, item), fixed) << name << " after Setup OK";
            const RegistryTree saved = ParseRegFile(test::ReadBytes(files.player())).Tree;
            EXPECT_FALSE(test::StoredText(saved, row.Section, name).has_value()) << name << " written";
        }
    }
}

// The player's record of the four choices (as Setup OK or a hand edit left it) under a policy on
// one of them: what the player chose stands wherever the policy allows it.
TEST(MachineStoreTest, ASearchChoicePolicyKeepsThePlayersOtherChoicesWhereverItAllowsThem)
{
    struct Case {
        SearchChoices player;
        const char* policy;  // value name, then "0" or "1"
        bool on;
        SearchChoices loaded;
    };
    const Case cases[] = {
        {sfNumbers | sfPictures, "ShowPictures", false, sfNumbers},
        {sfPictures, "ShowPictures", false, sfColors},
        {sfColors, "ShowColors", false, sfPictures},
        {sfLetters, "ShowColors", true, sfColors | sfLetters},
        {sfPictures, "ShowNumbers", true, sfNumbers},
        {sfColors | sfLetters, "ShowPictures", true, sfColors | sfPictures},
        {sfLetters | sfPictures, "ShowLetters", true, sfLetters},
        {sfColors | sfNumbers | sfLetters, "ShowLetters", false, sfColors | sfNumbers},
        {sfNumbers | sfLetters, "ShowNumbers", false, sfLetters},
    };
    for (const Case& c : cases) {
        const auto flag = [&](const char* name, SearchChoices choice) {
            return "\"" + std::string(name) + "\"=\"" + ((c.player & choice) != 0 ? "1" : "0") + "\"\n";
        };
        const OnePolicy files(PolicyKey("Settings") + "\"" + c.policy + "\"=\"" + (c.on ? "1" : "0") + "\"\n",
                              "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n" + flag("ShowColors", sfColors)
                                  + flag("ShowNumbers", sfNumbers) + flag("ShowLetters", sfLetters)
                                  + flag("ShowPictures", sfPictures));
        SettingsStore store(files.player(), files.machine());
        Settings settings;
        BestScoreTable scores;
        store.LoadSettings(settings, scores);
        EXPECT_EQ(static_cast<int>(SearchChoicesOf(settings)), static_cast<int>(c.loaded))
            << static_cast<int>(c.player) << " with " << c.policy << " " << c.on;
    }
}

}  // namespace
}  // namespace tandoro
