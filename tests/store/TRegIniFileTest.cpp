// TRegIniFile over a registry file: the key made on opening, typed reads, writes and commits.
#include "store/TRegIniFile.h"

#include "StoreTestSupport.h"
#include "store/RegistryReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tandoro {
namespace {

// Checks TRegIniFile against the exact bytes and values of a registry file: what opening writes,
// how value types read, and what Commit changes. Each test works in its own TempFolder, fills the
// file with WriteBytes or through TRegIniFile itself, and compares the result by ReadBytes or a
// reader. Writes are committed before the file is looked at. Tests with made-up section names pass
// AnyValue as the schema.
constexpr std::string_view Header = "Windows Registry Editor Version 5.00\n";

// Gives 0 when stat fails, so two equal results mean an untouched file only if the file exists,
// which the byte comparison before the first call has shown.
ino_t Inode(const std::filesystem::path& file)
{
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(TRegIniFileTest, OpeningCreatesTheKeyAndNothingElse)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro" / "Tandoro.reg";
    {
        // The object is const and never commits, so the key, and the Tandoro folder that is
        // missing too, must come from the constructor.
        const TRegIniFile ini("Tandoro", file);
        EXPECT_EQ(ini.ReadInteger("Settings", "Rows", 2), 2);
    }
    EXPECT_EQ(test::ReadBytes(file), std::string(Header) + "\n[HKEY_CURRENT_USER\\Tandoro]\n");
    // Opening again, or reading a missing section, writes nothing more.
    const ino_t before = Inode(file);  // every write puts a new file in place
    const TRegIniFile again("Tandoro", file);
    EXPECT_EQ(again.ReadString("Scores", "Name4", "none"), "none");
    EXPECT_EQ(Inode(file), before);
    // A single key means that the reads of Settings and Scores added no section.
    EXPECT_EQ(ParseRegFile(test::ReadBytes(file)).Tree.Keys().size(), 1u);
}

TEST(TRegIniFileTest, ReadStringByValueType)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    test::WriteBytes(file, std::string(Header) + R"(
[HKEY_CURRENT_USER\Tandoro\S]
"Sz"="plain"
"NulInside"=hex(1):41,00,00,00,42,00,00,00
"Expand"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00
"EmptyDword"=hex(4):
"EmptyBinary"=hex:
"EmptySz"=""
"Dword"=dword:00000003
"Binary"=hex:33,00
"Multi"=hex(7):33,00,00,00,00,00
)");
    const TRegIniFile ini("Tandoro", file, TRegIniFile::Opening::CreateKey, test::AnyValue());
    struct Case {
        std::string_view name;
        std::optional<std::string> text;  // none: the read fails with the type message
    };
    // {} leaves text unset and so expects an error, while "" expects a successful read of empty
    // text. EmptyDword, with no bytes, gives "", yet Dword, which holds 3, fails.
    for (const Case& c : std::vector<Case>{{"Sz", "plain"},
                                           {"NulInside", "A"},
                                           {"Expand", "%HOME%"},
                                           {"EmptyDword", ""},
                                           {"EmptyBinary", ""},
                                           {"EmptySz", ""},
                                           {"Missing", "default"},
                                           {"Dword", {}},
                                           {"Binary", {}},
                                           {"Multi", {}}}) {
        if (c.text) {
            EXPECT_EQ(ini.ReadString("S", c.name, "default"), *c.text) << c.name;
            continue;
        }
        try {
            ini.ReadString("S", c.name, "default");
            ADD_FAILURE() << c.name << " read without an error";
        } catch (const RegistryTypeError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid data type for '" + std::string(c.name) + "'");
        }
        // Integers are kept as text, so even a dword of 3 is refused here.
        EXPECT_THROW(ini.ReadInteger("S", c.name, 0), RegistryTypeError) << c.name;
    }
    // An empty value of any type is empty text, which is no integer: the default.
    EXPECT_EQ(ini.ReadInteger("S", "EmptyDword", 9), 9);
}

TEST(TRegIniFileTest, NamesCompareWithoutCaseAndWritesKeepTheStoredSpelling)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    test::WriteBytes(file,
                     std::string(Header) + "\n[HKEY_CURRENT_USER\\TANDORO\\settings]\n\"ROWS\"=\"4\"\n");
    TRegIniFile ini("Tandoro", file);
    EXPECT_EQ(ini.ReadInteger("Settings", "Rows", 2), 4);
    // A third spelling: the file has ROWS and the read above asked for Rows, and all of them must
    // meet in one value.
    ini.WriteInteger("Settings", "rows", 3);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Rows", 2), 3);  // seen before the commit
    ASSERT_TRUE(ini.Commit().Ok);
    // Comparing the whole file also shows that no second key or value was added beside the old
    // ones.
    EXPECT_EQ(test::ReadBytes(file),
              std::string(Header) + "\n[HKEY_CURRENT_USER\\TANDORO\\settings]\n\"ROWS\"=\"3\"\n");
}

TEST(TRegIniFileTest, CommitChangesOnlyTheValuesWrittenInTheFileAsItIsNow)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    TRegIniFile first("Tandoro", file, TRegIniFile::Opening::CreateKey, test::AnyValue());
    // Both objects open before either writes, so neither has seen the other's values. Writing back
    // a whole stale copy would lose them: second has not read A\x when it commits, nor has first
    // read B\y at its second commit.
    TRegIniFile second("Tandoro", file, TRegIniFile::Opening::CreateKey, test::AnyValue());
    first.WriteString("A", "x", "from first");
    ASSERT_TRUE(first.Commit().Ok);
    second.WriteString("B", "y", "from second");
    ASSERT_TRUE(second.Commit().Ok);
    first.WriteBool("A", "flag", true);
    ASSERT_TRUE(first.Commit().Ok);

    const TRegIniFile reader("Tandoro", file, TRegIniFile::Opening::CreateKey, test::AnyValue());
    EXPECT_EQ(reader.ReadString("A", "x", ""), "from first");
    EXPECT_EQ(reader.ReadString("B", "y", ""), "from second");
    EXPECT_EQ(reader.ReadString("A", "flag", ""), "1");
}

TEST(TRegIniFileTest, TextThatNoLineCanHoldIsWrittenAsBytesAndReadBack)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    TRegIniFile ini("Tandoro", file, TRegIniFile::Opening::CreateKey, test::AnyValue());
    const std::string awkward = "line one\nline \"two\"\t\\ end";
    ini.WriteString("S", "Name", awkward);
    // The length is given, 6 + 1 + 5 = 12, as the string would otherwise end at the zero
    // character.
    ini.WriteString("S", "Nul", std::string("before\0after", 12));
    ASSERT_TRUE(ini.Commit().Ok);
    EXPECT_EQ(test::ReadBytes(file).find("line one\n"), std::string::npos);
    const TRegIniFile reader("Tandoro", file, TRegIniFile::Opening::CreateKey, test::AnyValue());
    EXPECT_EQ(reader.ReadString("S", "Name", ""), awkward);
    // Reading stops at the first zero character, as for NulInside above.
    EXPECT_EQ(reader.ReadString("S", "Nul", ""), "before");
}

}  // namespace
}  // namespace tandoro
