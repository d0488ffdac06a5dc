// The registry file format: the reader's cases from small fixture files, and the writer's text.
#include "StoreTestSupport.h"
#include "store/RegistryReader.h"
#include "store/RegistryWriter.h"
#include "store/TextCodec.h"

#include <gtest/gtest.h>

namespace tandoro {
namespace {

using Bytes = std::vector<std::uint8_t>;

ParsedRegFile ParseFixture(std::string_view name)
{
    return ParseRegFile(test::ReadBytes(std::filesystem::path(STORE_FIXTURES) / name), test::AnyValue());
}

RegValueRef Value(const ParsedRegFile& file, std::string_view key, std::string_view name)
{
    const RegKey* k = file.Tree.FindKey("HKEY_CURRENT_USER\\Tandoro\\" + std::string(key));
    return k == nullptr ? RegValueRef() : k->FindValue(name);
}

// The data of a value found, to compare.
Bytes DataOf(const RegValueRef& value)
{
    return value ? Bytes(value->Data.begin(), value->Data.end()) : Bytes{};
}

Bytes Text(std::string_view utf8)
{
    Bytes data = EncodeUtf16Le(utf8);
    data.insert(data.end(), {0, 0});
    return data;
}

// Every (key, name) of the fixture, with the type and data it must read as; a type of -1 says
// the value must be missing.
struct Expected {
    std::string_view Key;
    std::string_view Name;
    std::int64_t Type;
    Bytes Data;
};

void ExpectValues(const ParsedRegFile& file, const std::vector<Expected>& expected)
{
    for (const Expected& e : expected) {
        const RegValueRef v = Value(file, e.Key, e.Name);
        if (e.Type < 0) {
            EXPECT_FALSE(v) << e.Key << "/" << e.Name << " should be missing";
            continue;
        }
        ASSERT_TRUE(v) << e.Key << "/" << e.Name;
        EXPECT_EQ(v->Type, e.Type) << e.Name;
        EXPECT_EQ(DataOf(v), e.Data) << e.Name;
    }
}

TEST(RegFileFormatTestReading, FixtureFilesReadAsTheFormatSays)
{
    Bytes counting(32);
    for (std::uint8_t i = 0; i < 32; ++i)
        counting[i] = i;
    struct Case {
        std::string_view fixture;
        std::vector<Expected> values;
    };
    const std::vector<Case> cases = {
        {"continuations.reg",
         {
             {"Extra", "Long", REG_BINARY, counting},
             {"Extra", "Path", REG_EXPAND_SZ, Text("%HOME%")},
             {"Extra", "Spaced", REG_BINARY, {0x0a, 0x0b, 0x0c}},
             // Its continuation is no byte list: the value is lost (the file is kept aside), the
             // line after it is not.
             {"Extra", "Broken", -1, {}},
             {"Extra", "After", REG_SZ, Text("kept")},
         }},
        {"escapes.reg",
         {
             {"Scores", "Name4", REG_SZ, Text("Say \"hi\"")},
             {"Scores", "Name5", REG_SZ, Text("C:\\Games\\Tandoro")},
             {"Scores", "Name6", REG_SZ, Text("back\\slash")},  // a lone backslash stands for itself
             {"Scores", "Na\"me7", REG_SZ, Text("quoted name")},
             {"Scores", "", REG_SZ, Text("default")},
         }},
        {"utf16le.reg",
         {
             {"Scores", "Name4", REG_SZ, Text("Zo\xC3\xAB")},
             {"Scores", "Score4", REG_SZ, Text("7")},
             {"Scores", "Name5", REG_EXPAND_SZ, Text("%USER%")},
         }},
        {"comments.reg",
         {
             {"Settings", "Rows", REG_SZ, Text("4")},
             {"Settings", "Cols", REG_DWORD, {3, 0, 0, 0}},
             {"Settings", "MustWin", REG_SZ, Text("1")},
             {"Settings", "ShowColors", -1, {}},  // text after the closing quote
         }},
        {"bad-line.reg",
         {
             {"Settings", "Rows", REG_SZ, Text("4")},
             {"Settings", "Cols", -1, {}},  // unterminated text
             {"Settings", "ShowColors", REG_SZ, Text("1")},
             {"Settings", "MustWin", -1, {}},  // nine dword digits
             {"Settings", "ShowLetters", REG_SZ, Text("1")},
             // The unreadable key line's value goes to no key, not to the key before it.
             {"Settings", "Color0", -1, {}},
             {"Colors", "Color0", -1, {}},
             {"Styles", "Style0", REG_SZ, Text("5")},
         }},
        {"regedit4.reg",
         {
             {"Scores", "Name4", REG_SZ, Text("Ann")},
             // One byte per character in this format, kept as the registry keeps text.
             {"Scores", "Name5", REG_EXPAND_SZ, Text("%HOME%")},
             {"Scores", "Name6", -1, {}},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const ParsedRegFile file = ParseFixture(c.fixture);
        // A key line that cannot be read leaves its values to no key, a byte list broken off
        // could read whole once written again, and a deletion of a section would take values
        // unseen: each way the file is kept aside.
        EXPECT_EQ(file.Damaged,
                  c.fixture == std::string_view("bad-line.reg")
                      || c.fixture == std::string_view("continuations.reg")
                      || c.fixture == std::string_view("regedit4.reg"));
        ExpectValues(file, c.values);
    }
}

TEST(RegFileFormatTestReading, BadHeaderReadsNothingAndMarksTheFileDamaged)
{
    const ParsedRegFile file = ParseFixture("bad-header.reg");
    EXPECT_TRUE(file.Damaged);
    EXPECT_TRUE(file.Tree.Keys().empty());
}

TEST(RegFileFormatTestReading, UndecodableBytesMarkTheFileDamagedAndTheRestIsRead)
{
    const std::string body = "Windows Registry Editor Version 5.00\n[K]\n\"Name\"=\"Caf";
    const auto utf16 = [](std::string_view utf8) {
        const Bytes units = EncodeUtf16Le(utf8);
        return std::string(units.begin(), units.end());
    };
    struct Case {
        std::string_view what;
        std::string bytes;
    };
    for (const Case& c : std::vector<Case>{
             {"a byte Windows-1252 leaves unassigned in a line that is no UTF-8",
              body + "\xE9\x81\"\n\"Rows\"=\"4\"\n"},
             {"a lone surrogate in UTF-16LE",
              "\xFF\xFE" + utf16(body) + std::string("\x00\xD8", 2) + utf16("\"\n\"Rows\"=\"4\"\n")},
             {"an odd UTF-16LE length", "\xFF\xFE" + utf16(body + "\"\n\"Rows\"=\"4\"\n") + "!"},
         }) {
        const ParsedRegFile file = ParseRegFile(c.bytes, test::AnyValue("K"));
        EXPECT_TRUE(file.Damaged) << c.what;
        const RegKey* key = file.Tree.FindKey("k");
        ASSERT_NE(key, nullptr) << c.what;
        ASSERT_TRUE(key->FindValue("ROWS")) << c.what;
        EXPECT_EQ(DataOf(key->FindValue("rows")), Text("4")) << c.what;
    }
}

// A value read again is the line that set it last; the lines before stay, as text.
TEST(RegFileFormatTestReading, DeletedAndSetAgainValuesAreTheirLastLinesAndAreFoundByAnyCase)
{
    const std::string text = "Windows Registry Editor Version 5.00\n[K]\n\"a\"=\"1\"\n"
                             "\"B\"=\"2\"\n\"c\"=\"3\"\n\"A\"=-\n\"d\"=\"4\"\n\"b\"=\"5\"\n"
                             "\"a\"=\"6\"\n\"C\"=-\n";
    const ParsedRegFile file = ParseRegFile(text, test::AnyValue("K"));
    EXPECT_EQ(FormatRegFile(file.Tree), text);
    const RegKey* key = file.Tree.FindKey("k");
    ASSERT_NE(key, nullptr);
    std::vector<std::string> names;
    for (std::size_t k = 0; k < key->LineCount(); ++k) {
        if (const RegLine line = key->LineAt(k); line.What == RegLine::Kind::Value)
            names.emplace_back(line.Value.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"d", "b", "a"}));
    for (const auto& [name, text] :
         std::vector<std::pair<std::string, std::string>>{{"b", "5"}, {"D", "4"}, {"A", "6"}}) {
        ASSERT_TRUE(key->FindValue(name)) << name;
        EXPECT_EQ(DataOf(key->FindValue(name)), Text(text)) << name;
    }
    EXPECT_FALSE(key->FindValue("c"));
}

TEST(RegFileFormatTestReading, LinesThatAreNotUtf8AreReadAsWindows1252)
{
    struct Case {
        std::string_view what;
        std::string line;
        std::string utf8;
    };
    for (const Case& c : std::vector<Case>{
             {"an accented letter", "Ren\xE9\x65", "Ren\xC3\xA9\x65"},
             {"the euro sign and quotes of 80..9F", "\x80 \x93x\x94 \x9F",
              "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xB8"},
             {"a valid UTF-8 line beside it is read as UTF-8", "Zo\xC3\xAB", "Zo\xC3\xAB"},
         }) {
        for (const std::string_view header : {"REGEDIT4", "Windows Registry Editor Version 5.00"}) {
            const ParsedRegFile file = ParseRegFile(
                std::string(header) + "\r\n[K]\r\n\"Other\"=\"\xE9\"\r\n\"Name\"=\"" + c.line + "\"\r\n",
                test::AnyValue("K"));
            EXPECT_FALSE(file.Damaged) << c.what;
            const RegKey* key = file.Tree.FindKey("K");
            ASSERT_NE(key, nullptr) << c.what;
            ASSERT_TRUE(key->FindValue("Name")) << c.what;
            EXPECT_EQ(DataOf(key->FindValue("Name")), Text(c.utf8)) << c.what << ", " << header;
        }
    }
}

TEST(RegFileFormatTestReading, EmptyOrBlankFileIsAnEmptyStoreNotDamaged)
{
    for (const std::string_view bytes : {"", "\n\r\n  \n", "\xEF\xBB\xBF"}) {
        const ParsedRegFile file = ParseRegFile(bytes);
        EXPECT_FALSE(file.Damaged) << '"' << bytes << '"';
        EXPECT_TRUE(file.Tree.Keys().empty());
    }
}

// A deletion of a section, whatever its case, would take its values unseen: the file counts as
// damaged, and the deletion and the lines after it are left out of what is written in its place.
// A deletion of a key the game does not parse is text like any other.
TEST(RegFileFormatTestReading, DeletingASectionMakesTheFileDamagedAndDeletingAnotherKeyIsText)
{
    const ParsedRegFile file = ParseFixture("regedit4.reg");
    EXPECT_TRUE(file.Damaged);
    EXPECT_NE(file.Tree.FindKey("HKEY_CURRENT_USER\\Tandoro\\Old"), nullptr);
    EXPECT_NE(file.Tree.FindKey("hkey_current_user\\tandoro\\scores"), nullptr);
    const std::string written = FormatRegFile(file.Tree);
    EXPECT_EQ(written.find("OLD]"), std::string::npos) << written;
    EXPECT_EQ(written.find("lost with"), std::string::npos) << written;
    EXPECT_NE(written.find("\"Y\"=\"2\""), std::string::npos) << written;

    const std::string other =
        "Windows Registry Editor Version 5.00\n\n[-HKEY_CURRENT_USER\\Tandoro\\Old\\Sub]\n"
        "[-HKEY_CURRENT_USER\\Other]\n\"Z\"=\"1\"\n";
    const ParsedRegFile kept = ParseRegFile(other);
    EXPECT_FALSE(kept.Damaged);
    EXPECT_EQ(FormatRegFile(kept.Tree), other);
}

// Lines kept as they stand come back as they were, at each reading and writing again (inputs the
// fuzzer found).
TEST(RegFileFormatTestWriting, KeptLinesReadBackKept)
{
    for (const std::string body : {
             "[K]\n\"a\"=hex:25,0\r\r\r\n\"b\"=\"1\"\n",  // carriage returns at the end
             "; before any key\n[K]\n; within\n\"a\"=\"1\n",

         }) {
        const ParsedRegFile first =
            ParseRegFile("Windows Registry Editor Version 5.00\n\n" + body, test::AnyValue("K"));
        const std::string written = FormatRegFile(first.Tree);
        const ParsedRegFile second = ParseRegFile(written, test::AnyValue("K"));
        EXPECT_FALSE(first.Damaged);
        EXPECT_TRUE(second.Tree == first.Tree) << written;
        EXPECT_EQ(FormatRegFile(second.Tree), written);
    }
}

TEST(RegFileFormatTestWriting, WritesTheCanonicalFormBackUnchanged)
{
    // The fixture holds every form the writer produces: quoted text with escapes, text with a
    // control character or without its NUL as hex(1), dword, a wrapped byte list, and other types.
    const std::string canonical = test::ReadBytes(std::filesystem::path(STORE_FIXTURES) / "canonical.reg");
    ParsedRegFile file = ParseRegFile(canonical, test::AnyValue());
    EXPECT_FALSE(file.Damaged);
    EXPECT_EQ(FormatRegFile(file.Tree), canonical);
    // Every value set to other data and back is written anew, in the same form.
    RegKey* extra = file.Tree.FindKey("HKEY_CURRENT_USER\\Tandoro\\Extra");
    ASSERT_NE(extra, nullptr);
    std::vector<RegValue> values;
    for (std::size_t k = 0; k < extra->LineCount(); ++k) {
        if (const RegLine line = extra->LineAt(k); line.What == RegLine::Kind::Value)
            values.push_back({std::string(line.Value.Name),
                              line.Value.Type,
                              {line.Value.Data.begin(), line.Value.Data.end()}});
    }
    ASSERT_EQ(values.size(), 10U);
    for (const RegValue& value : values) {
        ASSERT_TRUE(extra->SetValue({value.Name, value.Type, {0x7F}}));
        ASSERT_TRUE(extra->SetValue(value));
    }
    EXPECT_EQ(FormatRegFile(file.Tree), canonical);
    ExpectValues(file,
                 {
                     {"Extra", "Quote \"and\" backslash \\", REG_SZ, Text("C:\\Games\\\"x\"")},
                     {"Extra", "Tab", REG_SZ, Text("A\tB")},
                     {"Extra", "ShortDword", REG_DWORD, {1, 2}},
                     {"Extra", "NoNul", REG_SZ, {0x41, 0}},
                     {"Extra", "Empty", REG_NONE, {}},
                 });
}

// A value set keeps its line's comment and the file's line breaks; a new value goes after the
// key's last line, a new key at the end of the file, after one blank line.
TEST(RegFileFormatTestWriting, ChangesStayInTheirLinesAndNewLinesTakeTheFilesLineBreaks)
{
    const std::string before = "Windows Registry Editor Version 5.00\r\n\r\n"
                               "[HKEY_CURRENT_USER\\Tandoro\\Settings] ; the board\r\n"
                               "\"Rows\" = \"2\" ; two rows for Mia\r\n"
                               "; Cols next\r\n\r\n"
                               "[HKEY_CURRENT_USER\\Other]\r\n\"Rows\"=\"9\"";
    ParsedRegFile file = ParseRegFile(before);
    ASSERT_FALSE(file.Damaged);
    RegKey* settings = file.Tree.FindKey("HKEY_CURRENT_USER\\Tandoro\\Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->SetValue({"rows", REG_SZ, Text("3")}));
    EXPECT_TRUE(settings->SetValue({"Cols", REG_SZ, Text("4")}));
    file.Tree.CreateKey("HKEY_CURRENT_USER\\Tandoro\\Scores").SetValue({"Name4", REG_SZ, Text("A\tB")});
    EXPECT_EQ(FormatRegFile(file.Tree),
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_CURRENT_USER\\Tandoro\\Settings] ; the board\r\n"
              "\"Rows\" = \"3\" ; two rows for Mia\r\n"
              "; Cols next\r\n\r\n"
              "\"Cols\"=\"4\"\r\n"
              "[HKEY_CURRENT_USER\\Other]\r\n\"Rows\"=\"9\"\r\n"
              "\r\n[HKEY_CURRENT_USER\\Tandoro\\Scores]\r\n"
              "\"Name4\"=hex(1):41,00,09,00,42,00,00,00\r\n");
}

}  // namespace
}  // namespace tandoro
