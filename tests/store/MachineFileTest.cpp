// The machine's file: where it is found, its defaults and policies, and a damaged one ignored.
#include "store/MachineFile.h"

#include "StoreTestSupport.h"
#include "rules/SearchChoices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

// Samples are read from here only to be copied: Machine puts one in a temporary folder and the
// tests open that copy, so a test can look for changes to the file without risking the sample.
const std::filesystem::path Fixtures = STORE_FIXTURES;

// Sets an environment variable for one test, or unsets it for nullptr, and puts it back.
class ScopedEnvironment {
public:
    // Keeps the name pointer, not a copy of the text, so the name must outlive this object; the
    // string literals passed here do.
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied into a string before the change below, because setenv and
        // unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        // An empty m_old means the variable did not exist, which differs from one set to "": the
        // first is unset again, the second gets its empty text back.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps after another test had set it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Lays a fixture out as a machine's file below folder and returns its path. copy_file throws when
// the target exists, so each TempFolder can take one fixture only.
std::filesystem::path Machine(const test::TempFolder& folder, std::string_view fixture)
{
    const auto file = folder / "xdg" / "Tandoro" / "Tandoro.reg";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(Fixtures / fixture, file);
    return file;
}

TEST(MachineFileTest, TheFirstFolderOfXdgConfigDirsThatHoldsTheFileIsRead)
{
    test::TempFolder folder;
    for (const char* name : {"a", "b", "c"})
        std::filesystem::create_directories(folder / name / "Tandoro");
    test::WriteBytes(folder / "b" / "Tandoro" / "Tandoro.reg", "");
    test::WriteBytes(folder / "c" / "Tandoro" / "Tandoro.reg", "");
    const std::string list = "relative/c:" + (folder / "a").string() + "::" + (folder / "b").string() + ":"
        + (folder / "c").string();
    {
        const ScopedEnvironment dirs("XDG_CONFIG_DIRS", list.c_str());
        EXPECT_EQ(FindMachineFile(), folder / "b" / "Tandoro" / "Tandoro.reg");
        ASSERT_EQ(SystemConfigFolders().size(), 3u);
        EXPECT_EQ(SystemConfigFolders().front(), folder / "a");
    }
    {
        const ScopedEnvironment dirs("XDG_CONFIG_DIRS", (folder / "a").c_str());
        EXPECT_TRUE(FindMachineFile().empty());
        EXPECT_TRUE(MachineFile::FromEnvironment().Problems().empty());
    }
    for (const char* unset : {static_cast<const char*>(nullptr), "", "relative:also/relative"}) {
        const ScopedEnvironment dirs("XDG_CONFIG_DIRS", unset);
        EXPECT_EQ(SystemConfigFolders(), std::vector<std::filesystem::path>{"/etc/xdg"});
    }
}

TEST(MachineFileTest, DefaultsLieUnderThePlayerAndPoliciesOverIt)
{
    test::TempFolder folder;
    const MachineFile machine(Machine(folder, "machine-school.reg"));
    // Only the colour that is no number is named; the rest of the file counts.
    ASSERT_EQ(machine.Problems().size(), 1u);
    EXPECT_EQ(machine.Problems()[0].find("Color3"), 0u) << machine.Problems()[0];

    const Settings defaults = machine.Defaults();
    EXPECT_EQ(defaults.Cols, 3);
    EXPECT_EQ(defaults.Rows, 2);
    EXPECT_EQ(SearchChoicesOf(defaults), sfColors | sfLetters);
    EXPECT_FALSE(defaults.MustWin);  // a policy, which is no default
    EXPECT_EQ(defaults.Colors[2], RGB(0, 128, 0));
    EXPECT_EQ(defaults.Colors[3], DefaultColors[3]);  // text that is no number
    EXPECT_EQ(defaults.Colors[0], DefaultColors[0]);
    EXPECT_EQ(defaults.Styles[2], bsBDiagonal);

    Settings player = Settings::Defaults();
    player.MustWin = false;
    player.Rows = 1;
    player.Colors[0] = clBlack;
    player.Colors[1] = clBlack;
    machine.ApplyPolicies(player);
    EXPECT_TRUE(player.MustWin);
    EXPECT_EQ(player.Colors[0], RGB(255, 0, 0));
    EXPECT_EQ(player.Colors[1], clBlack);
    EXPECT_EQ(player.Rows, 4);  // a dword is taken as its number

    const SettingSlots& fixed = machine.Fixed();
    EXPECT_TRUE(fixed.Has(SettingId::MustWin));
    EXPECT_TRUE(fixed.Has(SettingId::ChildLock));
    EXPECT_TRUE(fixed.Has(SettingId::Colors, 0));
    EXPECT_TRUE(fixed.Has(SettingId::Rows));
    EXPECT_FALSE(fixed.Has(SettingId::Colors, 1) || fixed.Has(SettingId::Cols)
                 || fixed.Has(SettingId::Language));
    EXPECT_TRUE(machine.FixesAnything());
}

TEST(MachineFileTest, AFixedSearchChoiceKeepsItsStateAndTheOthersGiveWay)
{
    test::TempFolder folder;
    const MachineFile machine(Machine(folder, "machine-text-lock.reg"));
    EXPECT_EQ(SearchChoicesOf(machine.Defaults()), sfLetters);
    Settings player = Settings::Defaults();
    SetSearchChoices(player, sfColors | sfLetters);
    machine.ApplyPolicies(player);
    SetSearchChoices(player, RepairSearchChoices(SearchChoicesOf(player), SearchChoicesIn(machine.Fixed())));
    EXPECT_EQ(SearchChoicesOf(player), sfColors | sfPictures);
    EXPECT_TRUE(machine.Fixed().Has(SettingId::ShowPictures));
    EXPECT_FALSE(machine.Fixed().Has(SettingId::ChildLock));  // "yes" is no number
    EXPECT_TRUE(machine.Fixed().Has(SettingId::Language));
}

TEST(MachineFileTest, AFileThatCannotBeReadOrIsDamagedIsIgnoredWholeAndLeftAsItIs)
{
    test::TempFolder folder;
    const auto damaged = Machine(folder, "machine-damaged.reg");
    const std::string bytes = test::ReadBytes(damaged);
    const auto folderAtPath = folder / "other" / "Tandoro.reg";
    std::filesystem::create_directories(folderAtPath);
    const auto missing = folder / "missing" / "Tandoro.reg";

    struct Case {
        std::filesystem::path file;
        bool problem;
    };
    for (const Case& c :
         {Case{damaged, true}, Case{folderAtPath, true}, Case{missing, false}, Case{{}, false}}) {
        const MachineFile machine(c.file);
        EXPECT_EQ(machine.Problems().size(), c.problem ? 1u : 0u) << c.file;
        if (c.problem) {
            const std::string problem = machine.Problems()[0];
            EXPECT_NE(problem.find(c.file.string()), std::string::npos) << problem;
            EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
        }
        EXPECT_FALSE(machine.FixesAnything()) << c.file;
        Settings player = Settings::Defaults();
        player.Cols = 2;
        machine.ApplyPolicies(player);
        EXPECT_EQ(player.Cols, 2) << c.file;
        EXPECT_EQ(machine.Defaults().Cols, Settings::Defaults().Cols) << c.file;
    }
    // Neither copied aside nor replaced, as a player's damaged store is.
    EXPECT_EQ(test::ReadBytes(damaged), bytes);
    EXPECT_EQ(test::FilesStartingWith(damaged.parent_path(), "Tandoro.reg").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}

TEST(MachineFileTest, StartSettingsTakeAPolicyThenThePlayersValueThenTheMachinesDefault)
{
    test::TempFolder folder;
    const auto player = folder / "Tandoro.reg";
    const auto playerWith = [&](const std::string& values) {
        test::WriteBytes(player,
                         "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n"
                             + values);
    };
    const MachineFile none;
    const MachineFile school(Machine(folder, "machine-school.reg"));
    const test::TempFolder other;
    const MachineFile textLock(Machine(other, "machine-text-lock.reg"));

    struct Case {
        const char* playerValues;
        const MachineFile* machine;
        bool childLock;
        const char* language;
    };
    const Case cases[] = {
        {"", &none, false, ""},
        {"\"ChildLock\"=\"1\"\n\"Language\"=\"fr\"\n", &none, true, "fr"},
        {"\"ChildLock\"=\"0x0\"\n", &none, false, ""},
        {"\"ChildLock\"=dword:00000001\n", &none, false, ""},  // no text: no value
        {"", &school, true, "de"},                             // the machine's default language
        {"\"ChildLock\"=\"0\"\n\"Language\"=\"it\"\n", &school, true, "it"},  // the lock is fixed
        {"\"ChildLock\"=\"1\"\n\"Language\"=\"it\"\n", &textLock, true, ""},  // the language is fixed
    };
    for (const Case& c : cases) {
        playerWith(c.playerValues);
        const Settings options = ReadStartSettings(player, *c.machine);
        EXPECT_EQ(options.ChildLock, c.childLock) << c.playerValues;
        EXPECT_EQ(options.Language, c.language) << c.playerValues;
    }
    // A player's store that is not there reads as empty and is not made.
    std::filesystem::remove(player);
    EXPECT_TRUE(ReadStartSettings(player, school).ChildLock);
    EXPECT_FALSE(std::filesystem::exists(player));
}

// Each value the computer's file gives that the game cannot use is named once, with why, and
// the rest of the file still counts.
TEST(MachineFileTest, EachValueItCannotUseIsNamedOnceWithWhyAndTheRestStillCounts)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    struct Case {
        const char* line;
        const char* said;  // after the value's name and the file: "X in "FILE" is not used: "
    };
    const Case cases[] = {
        {"\"ChildLock\"=\"yes\"", "\"yes\" is neither 1 nor 0."},
        {"\"MustWin\"=\"2\"", "\"2\" is neither 1 nor 0."},
        {"\"Language\"=de", "its line cannot be read"},
        {"MustWin=\"1\"", "its line cannot be read"},
        {"\"Cols\"=\"9\"", "9 is not between 1 and 4."},
        {"\"Rows\"=\"three\"", "\"three\" is not a whole number."},
        {"\"Language\"=dword:00000001", "it is not text."},
        {"\"Sounds\"=hex:01", "it is neither text nor a dword."},
        {"\"Colums\"=\"3\"", "Tandoro has no such setting."},
    };
    const std::string policies = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n";
    for (const Case& c : cases) {
        test::WriteBytes(file,
                         "Windows Registry Editor Version 5.00\n\n" + policies + "; a comment is no value\n"
                             + c.line + "\n\"Voice\"=\"0\"\n" + "\"FullScreen\"=dword:00000001\n");
        const MachineFile machine(file);
        ASSERT_EQ(machine.Problems().size(), 1u) << c.line;
        const std::string problem = machine.Problems()[0];
        EXPECT_NE(problem.find(" in \"" + file.string() + "\" is not used: " + c.said), std::string::npos)
            << c.line << ": " << problem;
        const std::string line = c.line;
        const std::string name =
            line.substr(line[0] == '"' ? 1 : 0, line.find_first_of("\"=", 1) - (line[0] == '"' ? 1 : 0));
        EXPECT_EQ(problem.find(name), 0u) << problem;
        // The rest of the file counts, a dword as its number.
        EXPECT_TRUE(machine.Fixed().Has(SettingId::Voice)) << c.line;
        EXPECT_EQ(machine.PolicyNumber(SettingId::FullScreen), 1) << c.line;
        EXPECT_FALSE(machine.Fixed().Has(SettingId::ChildLock)) << c.line;
        EXPECT_FALSE(machine.Fixed().Has(SettingId::Cols)) << c.line;
    }
}

// A value where the game looks for none, in a section it keeps no setting in or on the key
// itself, is named too, with its section, and fixes nothing.
TEST(MachineFileTest, AValueOutsideTheSettingsSectionsIsNamedWithItsSection)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    struct Case {
        const char* key;
        const char* line;
        const char* named;
    };
    const Case cases[] = {
        {"Policies\\Tandoro\\Setting", "\"MustWin\"=\"1\"", "Setting\\MustWin"},
        {"Policies\\Tandoro", "\"MustWin\"=\"1\"", "MustWin"},
        {"Tandoro\\Scores", "\"Score4\"=\"3\"", "Scores\\Score4"},
    };
    for (const Case& c : cases) {
        test::WriteBytes(
            file,
            std::string("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\") + c.key
                + "]\n" + c.line + "\n");
        const MachineFile machine(file);
        ASSERT_EQ(machine.Problems().size(), 1u) << c.key;
        EXPECT_EQ(machine.Problems()[0],
                  std::string(c.named) + " in \"" + file.string()
                      + "\" is not used: Tandoro has no such setting.");
        EXPECT_FALSE(machine.Fixed().Has(SettingId::MustWin)) << c.key;
    }
}

// Besides Tandoro.reg, each role of a school's configuration tool owns one drop-in file: read
// after it in the order of their names, whatever their folders, a later one winning; of two of
// one name, the more important folder's.
TEST(MachineFileTest, DropInFilesAreReadAfterTheMainFileInNameOrderALaterOneWinning)
{
    test::TempFolder folder;
    const std::string header = "Windows Registry Editor Version 5.00\n\n";
    const std::string policies = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n";
    const std::string defaults = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro\\Settings]\n";
    const auto write = [&](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        test::WriteBytes(file, header + text);
    };
    const auto a = folder / "a" / "Tandoro";
    const auto b = folder / "b" / "Tandoro";
    write(a / "Tandoro.reg",
          policies + "\"MustWin\"=\"1\"\n\"Sounds\"=\"0\"\n" + defaults + "\"Cols\"=\"3\"\n");
    write(b / "Tandoro.reg.d" / "10-board.reg",
          policies + "\"MustWin\"=\"0\"\n" + defaults + "\"Cols\"=\"1\"\n");
    write(a / "Tandoro.reg.d" / "20-lock.reg", policies + "\"ChildLock\"=\"1\"\n");
    write(b / "Tandoro.reg.d" / "20-lock.reg", policies + "\"ChildLock\"=\"0\"\n");
    write(a / "Tandoro.reg.d" / "30-notes.txt", policies + "\"Voice\"=\"0\"\n");
    const std::string list = (folder / "a").string() + ":" + (folder / "b").string();
    const ScopedEnvironment dirs("XDG_CONFIG_DIRS", list.c_str());

    EXPECT_EQ(FindMachineFiles(),
              (std::vector<std::filesystem::path>{a / "Tandoro.reg", b / "Tandoro.reg.d" / "10-board.reg",
                                                  a / "Tandoro.reg.d" / "20-lock.reg"}));
    const MachineFile machine = MachineFile::FromEnvironment();
    EXPECT_TRUE(machine.Problems().empty());
    EXPECT_EQ(machine.PolicyNumber(SettingId::MustWin), 0);
    EXPECT_EQ(machine.PolicyNumber(SettingId::Sounds), 0);
    EXPECT_EQ(machine.PolicyNumber(SettingId::ChildLock), 1);
    EXPECT_FALSE(machine.Fixed().Has(SettingId::Voice));
    EXPECT_EQ(machine.Defaults().Cols, 1);
}

}  // namespace
}  // namespace tandoro
