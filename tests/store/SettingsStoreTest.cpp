// The settings store: defaults, the value layout read and written, type errors, other values kept.
#include "store/SettingsStore.h"

#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/RegistryReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <sys/stat.h>

namespace tandoro {
namespace {

// Each test puts a .reg file in a temporary folder, or lets the store make one, then loads it
// through SettingsStore into a Settings and a BestScoreTable and compares the result with expected
// values. Saves are checked the other way round, by reading back the file's bytes, mode bits or
// inode. Where memory of an earlier call could hide an error, a second store object is opened on
// the same path. The two ExpectSame helpers carry the round-trip checks, and the tests share no
// files.
constexpr std::string_view Header = "Windows Registry Editor Version 5.00\n";

// Compares field by field with EXPECT, so one run shows every listed field that differs. A field
// without a line here is not compared: a new setting must be added, or the round-trip tests pass
// even if it is lost.
void ExpectSameSettings(const Settings& a, const Settings& b)
{
    EXPECT_EQ(a.Cols, b.Cols);
    EXPECT_EQ(a.Rows, b.Rows);
    EXPECT_EQ(a.ShowColors, b.ShowColors);
    EXPECT_EQ(a.ShowNumbers, b.ShowNumbers);
    EXPECT_EQ(a.ShowLetters, b.ShowLetters);
    EXPECT_EQ(a.ShowPictures, b.ShowPictures);
    EXPECT_EQ(a.MustWin, b.MustWin);
    EXPECT_EQ(a.Sounds, b.Sounds);
    EXPECT_EQ(a.Voice, b.Voice);
    EXPECT_EQ(a.Colors, b.Colors);
    EXPECT_EQ(a.Styles, b.Styles);
}

// Walks the square counts from MinSquares to MaxSquares, both ends included, and prints the count
// with a failure, since the values alone would not tell which entry differs.
void ExpectSameScores(const BestScoreTable& a, const BestScoreTable& b)
{
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        EXPECT_EQ(a.Entry(n).Score, b.Entry(n).Score) << n;
        EXPECT_EQ(a.Entry(n).Name, b.Entry(n).Name) << n;
    }
}

// The store holds the players' names: a save leaves it to its owner alone, whatever its mode was.
TEST(SettingsStoreTest, ASaveLeavesTheStoreReadableByItsOwnerOnly)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    SettingsStore store(file);
    Settings settings = Settings::Defaults();
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    // Widens the mode between two saves, so the 0600 found at the end must come from the second
    // save and not be left over from the first.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    // The value has to change: a save of the same bytes leaves the file alone, and with it the
    // 0644 just set. The default of 2 becomes 4 here; a default of 4 would become 3.
    settings.Rows = settings.Rows == 4 ? 3 : 4;
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    const std::string rows = "\"Rows\"=\"" + std::to_string(settings.Rows) + "\"";
    // Shows that the second save did write the file, without which the mode check below would
    // prove nothing about saving.
    ASSERT_NE(test::ReadBytes(file).find(rows), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SettingsStoreTest, EmptyStoreLoadsDefaultsAndASavedStoreLoadsWhatWasSaved)
{
    test::TempFolder folder;
    // Neither "config" nor "Tandoro" exists yet, so the first load has to make both levels.
    const auto file = folder / "config" / "Tandoro" / "Tandoro.reg";
    SettingsStore store(file);

    Settings settings;  // the start values, which loading must replace
    BestScoreTable scores;
    // An entry that no file holds. Loading must clear it, not merely fill in what it finds.
    scores.SetEntry(9, 5, "stale");
    // The returned vector holds messages about value types. A missing file is a first run and
    // gives none.
    EXPECT_TRUE(store.LoadSettings(settings, scores).empty());
    ExpectSameSettings(settings, Settings::Defaults());
    ExpectSameScores(scores, BestScoreTable{});
    // The key exists after the first load, in a folder of the user's own.
    EXPECT_NE(ParseRegFile(test::ReadBytes(file)).Tree.FindKey("HKEY_CURRENT_USER\\Tandoro"), nullptr);
    struct stat info {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    settings.Cols = 4;
    // A row count no board could have: neither saving nor loading checks the range, so it must
    // come back as it went in.
    settings.Rows = -7;
    settings.ShowColors = settings.ShowLetters = settings.MustWin = true;
    // Pictures go off because letters are on. Loading repairs that pair, and the reloaded settings
    // would then differ from the saved ones.
    settings.ShowPictures = false;
    settings.Sounds = false;
    settings.Colors[3] = -1;
    // The one 32-bit value that plain decimal cannot carry: the reader refuses "-2147483648", so
    // the writer needs another form for it.
    settings.Colors[4] = std::numeric_limits<std::int32_t>::min();
    settings.Colors[24] = clAqua;
    settings.Styles[0] = bsBDiagonal;
    settings.Styles[7] = 255;
    // The three names try UTF-8 beyond ASCII, the quote and backslash that a .reg string must
    // escape, and empty text beside the largest score.
    scores.SetEntry(4, 7, "Zo\xC3\xAB");
    scores.SetEntry(13, -3, "A \"quoted\" \\ name");
    scores.SetEntry(25, std::numeric_limits<std::int32_t>::max(), "");
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    // Scores are saved after settings into the same file, so this save must also keep the settings
    // just written.
    ASSERT_TRUE(store.SaveScores(scores).Ok);

    Settings reloaded;
    BestScoreTable reloadedScores;
    // A new store object, so the values can come from nowhere but the file.
    EXPECT_TRUE(SettingsStore(file).LoadSettings(reloaded, reloadedScores).empty());
    ExpectSameSettings(reloaded, settings);
    ExpectSameScores(reloadedScores, scores);
}

TEST(SettingsStoreTest, EachKindOfValueAndItsDefault)
{
    // One row sets a single value in an otherwise empty store. The field function picks the member
    // to look at and widens it to 64 bits, so integers, bytes and switches share one expected
    // column.
    struct Case {
        std::string_view section;
        std::string_view name;
        std::string_view text;
        std::function<std::int64_t(const Settings&, const BestScoreTable&)> field;
        std::int64_t expected;
    };
    const auto cols = [](const Settings& s, const BestScoreTable&) { return s.Cols; };
    const auto color5 = [](const Settings& s, const BestScoreTable&) { return s.Colors[5]; };
    const auto style2 = [](const Settings& s, const BestScoreTable&) { return s.Styles[2]; };
    const auto mustWin = [](const Settings& s, const BestScoreTable&) { return s.MustWin; };
    const auto pictures = [](const Settings& s, const BestScoreTable&) { return s.ShowPictures; };
    const auto sounds = [](const Settings& s, const BestScoreTable&) { return s.Sounds; };
    const auto voice = [](const Settings& s, const BestScoreTable&) { return s.Voice; };
    const auto score6 = [](const Settings&, const BestScoreTable& t) { return t.Entry(6).Score; };
    // Text that breaks the integer rule gives the default: "3 " leaves Cols at 2. Styles keep the
    // low byte, so 261 = 256 + 5 gives 5 and -1 gives 255. For a switch, any number but zero is
    // on, so "2" and "-1" both load as 1, while "yes" is no number and leaves MustWin off.
    const std::vector<Case> cases = {
        {"Settings", "Cols", "0x3", cols, 3},
        {"Settings", "Cols", "3 ", cols, 2},
        {"Settings", "Cols", "", cols, 2},
        {"Settings", "Cols", "9", cols, 9},  // no range is checked
        {"Colors", "Color5", "-1", color5, -1},
        {"Colors", "Color5", "$FFFFFFFF", color5, -1},
        {"Colors", "Color5", "2147483648", color5, DefaultColors[5]},
        {"Colors", "Color5", "-2147483648", color5, DefaultColors[5]},
        {"Colors", "Color5", "-2147483647", color5, -2147483647},
        {"Styles", "Style2", "261", style2, 5},
        {"Styles", "Style2", "-1", style2, 255},
        {"Styles", "Style2", "solid", style2, 0},
        {"Settings", "MustWin", "2", mustWin, 1},
        {"Settings", "MustWin", "-1", mustWin, 1},
        {"Settings", "MustWin", "0", mustWin, 0},
        {"Settings", "MustWin", "yes", mustWin, 0},
        {"Settings", "ShowPictures", "no", pictures, 1},
        {"Settings", "ShowPictures", "0", pictures, 0},
        // The sound's switches, on by default, by the same integer rule.
        {"Settings", "Sounds", "0", sounds, 0},
        {"Settings", "Sounds", "1", sounds, 1},
        {"Settings", "Sounds", "off", sounds, 1},
        {"Settings", "Voice", "0", voice, 0},
        {"Settings", "Voice", "2", voice, 1},
        {"Scores", "Score6", "$10", score6, 16},
        {"Scores", "Score6", "many", score6, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        // The file names just the one value, so the rest of the settings take their defaults and
        // cannot disturb the field under test.
        test::WriteBytes(file,
                         std::string(Header) + "\n[HKEY_CURRENT_USER\\Tandoro\\" + std::string(c.section)
                             + "]\n\"" + std::string(c.name) + "\"=\"" + std::string(c.text) + "\"\n");
        Settings settings;
        BestScoreTable scores;
        // Unusable text in a string value is not a type error: the default is taken and no message
        // is given.
        EXPECT_TRUE(SettingsStore(file).LoadSettings(settings, scores).empty());
        EXPECT_EQ(c.field(settings, scores), c.expected) << c.name << "=\"" << c.text << '"';
    }
}

TEST(SettingsStoreTest, ValuesOfOtherTypesGiveTheirDefaultsAndMessagesAndLoadingGoesOn)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // Wrong types stand between good values, in three keys, so a loader that stopped at the first
    // error would miss Cols, Color4 and the scores.
    test::WriteBytes(file, std::string(Header) + R"(
[HKEY_CURRENT_USER\Tandoro\Settings]
"Rows"=dword:00000004
"Cols"="4"
"MustWin"=hex:01
"ShowLetters"=hex(4):
[HKEY_CURRENT_USER\Tandoro\Colors]
"Color3"=hex(7):31,00,00,00,00,00
"Color4"="255"
[HKEY_CURRENT_USER\Tandoro\Scores]
"Score4"="9"
"Name4"=dword:00000001
"Name5"="Ann"
)");
    Settings settings;
    BestScoreTable scores;
    const std::vector<std::string> errors = SettingsStore(file).LoadSettings(settings, scores);
    // Whole vectors are compared, so the order of the messages counts, as does the absence of one
    // for ShowLetters, whose data is empty.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Invalid data type for 'Rows'", "Invalid data type for 'MustWin'",
                                        "Invalid data type for 'Color3'", "Invalid data type for 'Name4'"}));
    EXPECT_EQ(settings.Rows, 2);
    EXPECT_EQ(settings.Cols, 4);
    EXPECT_FALSE(settings.MustWin);
    EXPECT_FALSE(settings.ShowLetters);  // empty data of any type is empty text: the default
    EXPECT_TRUE(settings.ShowPictures);
    EXPECT_EQ(settings.Colors[3], DefaultColors[3]);
    EXPECT_EQ(settings.Colors[4], 255);
    EXPECT_EQ(scores.Entry(4).Score, 9);
    // The entry is not dropped as a whole: its name falls back to empty while the score beside it
    // is still read as 9.
    EXPECT_EQ(scores.Entry(4).Name, "");
    EXPECT_EQ(scores.Entry(5).Name, "Ann");
}

// A store edited by hand can turn every choice off, which would deal a board of squares all
// the same plain aqua, or set pictures beside text. Loading repairs the choices as the setup
// dialog shows them; the file stays as it was until the next save.
TEST(SettingsStoreTest, SearchChoicesAgainstTheRuleLoadRepaired)
{
    struct Case {
        const char* what;
        std::string_view values;
        bool colors, pictures, letters, numbers;
    };
    // What a row does not list takes its default, and pictures are on by default. So ShowLetters=1
    // alone means pictures with letters, and the letters give way. With pictures off and nothing
    // else on, colours are switched on. Letters and numbers together need no repair.
    const Case cases[] = {
        {"all four off", "\"ShowColors\"=\"0\"\n\"ShowPictures\"=\"0\"\n", true, false, false, false},
        {"pictures with letters", "\"ShowLetters\"=\"1\"\n", false, true, false, false},
        {"colours, pictures and numbers", "\"ShowColors\"=\"1\"\n\"ShowNumbers\"=\"1\"\n", true, true, false,
         false},
        {"letters and numbers, allowed",
         "\"ShowPictures\"=\"0\"\n\"ShowLetters\"=\"1\"\n\"ShowNumbers\"=\"1\"\n", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        const std::string text =
            std::string(Header) + "\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n" + std::string(c.values);
        test::WriteBytes(file, text);
        Settings settings;
        BestScoreTable scores;
        EXPECT_TRUE(SettingsStore(file).LoadSettings(settings, scores).empty());
        EXPECT_EQ(settings.ShowColors, c.colors);
        EXPECT_EQ(settings.ShowPictures, c.pictures);
        EXPECT_EQ(settings.ShowLetters, c.letters);
        EXPECT_EQ(settings.ShowNumbers, c.numbers);
        // The repair stays in memory. A load that wrote it back would change these bytes.
        EXPECT_EQ(test::ReadBytes(file), text);
    }
}

TEST(SettingsStoreTest, ValuesTheGameDoesNotKnowSurviveEverySaveByteForByte)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // The fixture must use bare line feeds: the loop below splits on them and compares the Rows
    // line exactly, so a carriage return would make that line count as lost.
    const std::string original = test::ReadBytes(std::filesystem::path(STORE_FIXTURES) / "canonical.reg");
    test::WriteBytes(file, original);
    SettingsStore store(file);
    Settings settings;
    BestScoreTable scores;
    store.LoadSettings(settings, scores);
    // Makes sure the fixture was read, since 4 is not the default, before the saves are judged.
    EXPECT_EQ(settings.Rows, 4);
    settings.Rows = 3;
    scores.SetEntry(4, 11, "Ann");
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    ASSERT_TRUE(store.SaveScores(scores).Ok);

    const std::string saved = test::ReadBytes(file);
    std::istringstream lines(original);
    for (std::string line; std::getline(lines, line);) {
        // Rows is the one line allowed to disappear. Any other line of the original must be found
        // whole in the saved text, though its position is not compared.
        if (line != "\"Rows\"=\"4\"") {
            EXPECT_NE(saved.find(line + "\n"), std::string::npos) << "lost: " << line;
        }
    }
    EXPECT_NE(saved.find("\"Rows\"=\"3\"\n"), std::string::npos);
}

TEST(SettingsStoreTest, DefaultFileFollowsTheConfigHome)
{
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        std::string expected;
    };
    // Must outlive the cases, which hold pointers into it.
    const std::string home = "/home/player";
    for (const Case& c : std::vector<Case>{
             {"/data/cfg", home.c_str(), "/data/cfg/Tandoro/Tandoro.reg"},
             {"relative/cfg", home.c_str(), home + "/.config/Tandoro/Tandoro.reg"},
             {"", home.c_str(), home + "/.config/Tandoro/Tandoro.reg"},
             {nullptr, home.c_str(), home + "/.config/Tandoro/Tandoro.reg"},
         }) {
        // A relative, empty or unset XDG_CONFIG_HOME is passed over in favour of .config under
        // HOME; an absolute one is used as it is.
        c.xdg == nullptr ? ::unsetenv("XDG_CONFIG_HOME") : ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(SettingsStore::DefaultFilePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        // A store made without a path must settle on the same file.
        EXPECT_EQ(SettingsStore().FilePath(), c.expected);
    }
    // With no usable HOME either, the user database gives the home folder.
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "not/absolute", 1);
    // The folder depends on the account that runs the test, so the checks cover no more than an
    // absolute path and its fixed ending.
    const std::filesystem::path fallback = SettingsStore::DefaultFilePath();
    EXPECT_TRUE(fallback.is_absolute()) << fallback;
    EXPECT_TRUE(fallback.string().ends_with("/.config/Tandoro/Tandoro.reg")) << fallback;
}

}  // namespace
// The load in two steps, as the game window's first showing does it: reading writes nothing,
// not even on a first run, and CreateKey then leaves the file as a first load would.
TEST(SettingsStoreTest, ReadingWritesNothingAndCreateKeyCompletesAFirstLoad)
{
    test::TempFolder folder;
    // Two separate paths: one is read and then given its key, the other is loaded in one go, and
    // the resulting files are compared.
    const auto read = folder / "read" / "Tandoro" / "Tandoro.reg";
    const auto loaded = folder / "loaded" / "Tandoro" / "Tandoro.reg";
    Settings settings;
    BestScoreTable scores;
    scores.SetEntry(9, 5, "stale");
    EXPECT_TRUE(SettingsStore(read).ReadSettings(settings, scores).empty());
    ExpectSameSettings(settings, Settings::Defaults());
    ExpectSameScores(scores, BestScoreTable{});
    EXPECT_FALSE(std::filesystem::exists(read.parent_path())) << "not even the folder is made";

    // Called on a new object, so it cannot rely on an earlier ReadSettings by the same store.
    SettingsStore(read).CreateKey();
    ASSERT_TRUE(SettingsStore(loaded).LoadSettings(settings, scores).empty());
    EXPECT_EQ(test::ReadBytes(read), test::ReadBytes(loaded));
    struct stat info {};
    ASSERT_EQ(::stat(read.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A store with values reads as it loads, and is left as it was.
    Settings saved = Settings::Defaults();
    saved.Cols = 4;
    saved.ShowLetters = true;
    ASSERT_TRUE(SettingsStore(read).SaveSettings(saved).Ok);
    const std::string before = test::ReadBytes(read);
    Settings again;
    EXPECT_TRUE(SettingsStore(read).ReadSettings(again, scores).empty());
    ExpectSameSettings(again, saved);
    EXPECT_EQ(test::ReadBytes(read), before);
}

// A save that would write the bytes the file already holds leaves the file itself alone: the
// same inode, so nothing was flushed to disk or renamed over it, and a store in a folder the
// player can no longer write to is no failure when there is nothing to save.
TEST(SettingsStoreTest, ASaveThatChangesNothingLeavesTheFileAsItIs)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro" / "Tandoro.reg";
    SettingsStore store(file);
    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    // Creates the file and its key first, so the saves that follow start from an existing store.
    store.LoadSettings(settings, scores);
    settings.Cols = 4;
    // Filed under the square count of the changed board, where the finished game below will look
    // for the score to beat.
    scores.SetEntry(settings.SquareCount(), 7, "Ann");
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    ASSERT_TRUE(store.SaveScores(scores).Ok);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    EXPECT_TRUE(store.SaveSettings(settings).Ok);
    EXPECT_TRUE(store.SaveScores(scores).Ok);
    // A finished game that is no new best.
    EXPECT_FALSE(test::FinishGame(store, scores, settings, 30, [] { return std::string("Bob"); }).NewBest);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    // A change is written as ever.
    settings.Rows = 4;
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // The new file is made while the old one still exists, so their inode numbers must differ.
    // Just one changing save lies between the two stat calls: after a second, the file system
    // could hand out the first number again.
    EXPECT_NE(after.st_ino, before.st_ino);
}

}  // namespace tandoro
