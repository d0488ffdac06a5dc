// Two games on one store file: each operation of a player's is applied to the file as it is.
#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "rules/SettingsTable.h"
#include "store/RegistryFile.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>

namespace tandoro {
namespace {

// Plays two running games against one store file and checks, after their operations, both the file
// and the games' own copies. Two Game objects load the same file, then finish games, confirm Setup
// or reset in a chosen order, and a third one loaded afterwards shows what the file holds. The
// later tests look at the bytes: hand-made text, comments and inode must survive an operation that
// changes no value, and lines the reader cannot use must be kept. Each test works in a temporary
// folder of its own. Board takes counts from 1, while the settings hold one less, so 2 × 2 is
// stored as 1 and 1.
Settings Board(int cols, int rows)
{
    Settings settings = Settings::Defaults();
    settings.Cols = cols - 1;
    settings.Rows = rows - 1;
    return settings;
}

// One running game: its store object, settings and table, loaded at its start.
struct Game {
    // The body runs after all members are built, so LoadSettings can fill settings and scores
    // although they are declared below store. What is loaded here goes stale as soon as another
    // Game writes the file, which is what the tests rely on.
    explicit Game(const std::filesystem::path& file) : store(file) { store.LoadSettings(settings, scores); }

    // The player finishes a game on a cols × rows board; name is typed into the prompt, and
    // whilePrompt runs while the prompt is open.
    test::FinishedGame Finish(int cols, int rows, std::int32_t tries, const std::string& name,
                              const std::function<void()>& whilePrompt = {})
    {
        // The lambda is called when the score is a new best, after the score has been saved and
        // before the name is. That places whatever whilePrompt does between the two saves, and
        // asked tells whether the prompt opened at all.
        return test::FinishGame(store, scores, Board(cols, rows), tries, [&] {
            asked = true;
            if (whilePrompt)
                whilePrompt();
            return name;
        });
    }
    // Setup OK with the dialog showing this game's settings, changed by choose.
    StoreSaveResult SetupOk(const std::function<void(Settings&)>& choose)
    {
        // The choices are made on a copy and the whole set is handed to the store, as a dialog
        // does that shows all its values and not just the changed ones. SaveSettings gets this
        // game's own settings because it also reads back into them what the file holds for values
        // outside the dialog, such as FullScreen.
        Settings shown = settings;
        choose(shown);
        settings = shown;
        return store.SaveSettings(settings);
    }
    // The table is not cleared beforehand: ClearScores does that itself once the file is cleared.
    // When the save fails, scores still shows what the file holds, so the game never shows a reset
    // that did not happen.
    StoreSaveResult Reset() { return store.ClearScores(scores); }

    SettingsStore store;
    Settings settings;
    BestScoreTable scores;
    // Set by the first prompt and never cleared again, so it answers for all games finished so far
    // on this object.
    bool asked = false;
};

using Entries = std::map<int, ScoreEntry>;

// Goes through all board sizes and not just the listed ones: an entry missing from expected must
// have score 0 and no name. An empty map therefore demands an empty table, and a stray entry on
// another board is found too.
void ExpectEntries(const BestScoreTable& table, const Entries& expected, const std::string& what)
{
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const auto it = expected.find(n);
        const ScoreEntry want = it == expected.end() ? ScoreEntry{} : it->second;
        EXPECT_EQ(table.Entry(n).Score, want.Score) << what << ", entry " << n;
        EXPECT_EQ(table.Entry(n).Name, want.Name) << what << ", entry " << n;
    }
}

// What a game started now reads.
Game Fresh(const std::filesystem::path& file)
{
    // The Game is built directly in the caller's expression, neither copied nor moved, and lives
    // until that expression ends. Its scores or settings can thus be passed on at once, but a
    // reference to them must not be kept.
    return Game(file);
}

TEST(StoreOperationsTest, ScoresOfTwoGamesInEveryOrder)
{
    struct Case {
        std::string name;
        // Both games have loaded the file, which holds 30 "Old" for 9 squares.
        std::function<void(const std::filesystem::path&, Game& a, Game& b)> steps;
        Entries file;  // what the file holds afterwards, and the table of the game that acted last
        // The other game's table may be out of date and is not checked. Where B acts inside A's
        // prompt, A is still the last to act, since its name is stored after the prompt closes.
        char last = 'A';
    };
    const std::vector<Case> cases = {
        {"A best, then B a worse one",
         [](auto&, Game& a, Game& b) {
             // B loaded before A's 5 was saved, so its own table has no score for 4 squares. Its
             // 21 can be turned down only by comparing with the file, and then no name may be
             // asked.
             EXPECT_TRUE(a.Finish(2, 2, 5, "Ann").NewBest);
             EXPECT_FALSE(b.Finish(2, 2, 21, "Bob").NewBest);
             EXPECT_FALSE(b.asked);
         },
         {{4, {5, "Ann"}}, {9, {30, "Old"}}},
         'B'},
        {"A best, then B a better one",
         [](auto&, Game& a, Game& b) {
             EXPECT_TRUE(a.Finish(2, 2, 21, "Ann").NewBest);
             EXPECT_TRUE(b.Finish(2, 2, 5, "Bob").NewBest);
         },
         {{4, {5, "Bob"}}, {9, {30, "Old"}}},
         'B'},
        {"a tie with the file's best is none: the earlier game keeps it",
         [](auto&, Game& a, Game& b) {
             // Lower is better and the comparison is strict: 9 against the stored 9 is no new
             // best.
             EXPECT_TRUE(a.Finish(2, 2, 9, "Ann").NewBest);
             EXPECT_FALSE(b.Finish(2, 2, 9, "Bob").NewBest);
         },
         {{4, {9, "Ann"}}, {9, {30, "Old"}}},
         'B'},
        {"A resets, B had recorded after A loaded: cleared too",
         [](auto&, Game& a, Game& b) {
             // A's table knows nothing of the 5, so a reset that cleared just the entries A had
             // seen would leave it in the file.
             EXPECT_TRUE(b.Finish(2, 2, 5, "Bob").NewBest);
             EXPECT_TRUE(a.Reset().Ok);
         },
         {}},
        {"B confirms Reset while A's name prompt is open: the name is dropped",
         [](auto&, Game& a, Game& b) {
             // A's 9 beats the seeded 30, and NewBest is settled before the prompt opens, so it
             // stays true. The reset then removes the score the name belongs to, and saving the
             // name must not bring it back.
             EXPECT_TRUE(a.Finish(3, 3, 9, "Ann", [&] { EXPECT_TRUE(b.Reset().Ok); }).NewBest);
         },
         {}},
        {"B resets, then finishes in 12 as Bob, while A's prompt is open",
         [](auto&, Game& a, Game& b) {
             // After the reset the entry is 0, which counts as no score, so 12 is a best although
             // A had just made 9. Ann must then neither replace Bob nor bring the 9 back.
             EXPECT_TRUE(a.Finish(3, 3, 9, "Ann", [&] {
                              EXPECT_TRUE(b.Reset().Ok);
                              EXPECT_TRUE(b.Finish(3, 3, 12, "Bob").NewBest);
                          }).NewBest);
         },
         {{9, {12, "Bob"}}}},
        {"B resets, then makes 9 too, while A's prompt is open: B's name on B's score",
         [](auto&, Game& a, Game& b) {
             // Both scores are 9, so comparing the number alone would put Ann's name on Bob's
             // game. The store has to tell the two recordings apart.
             EXPECT_TRUE(a.Finish(3, 3, 9, "Ann", [&] {
                              EXPECT_TRUE(b.Reset().Ok);
                              EXPECT_TRUE(b.Finish(3, 3, 9, "Bob").NewBest);
                          }).NewBest);
         },
         {{9, {9, "Bob"}}}},
        {"B sets up while A's prompt is open: A's name still lands",
         [](auto&, Game& a, Game& b) {
             // B's save falls between A's two and must leave the score entry and its open name
             // request alone, or Ann would have nothing to land on.
             EXPECT_TRUE(a.Finish(3, 3, 9, "Ann", [&] {
                              EXPECT_TRUE(b.SetupOk([](Settings& s) { s.MustWin = true; }).Ok);
                          }).NewBest);
         },
         {{9, {9, "Ann"}}}},
        {"B beats A's score while A's prompt is open",
         [](auto&, Game& a, Game& b) {
             EXPECT_TRUE(
                 a.Finish(3, 3, 9, "Ann", [&] { EXPECT_TRUE(b.Finish(3, 3, 7, "Bob").NewBest); }).NewBest);
         },
         {{9, {7, "Bob"}}}},
        {"A, B, A in turn on one board",
         [](auto&, Game& a, Game& b) {
             // The third step is the telling one: 8 would beat the 9 that A made itself, but the
             // file holds Bob's 7 by then. 6 beats 7 and takes the entry.
             EXPECT_TRUE(a.Finish(2, 2, 9, "Ann").NewBest);
             EXPECT_TRUE(b.Finish(2, 2, 7, "Bob").NewBest);
             EXPECT_FALSE(a.Finish(2, 2, 8, "Ann").NewBest);
             EXPECT_TRUE(a.Finish(2, 2, 6, "Ann").NewBest);
         },
         {{4, {6, "Ann"}}, {9, {30, "Old"}}}},
        {"a reset whose save failed is not replayed over a later best",
         [](const std::filesystem::path& file, Game& a, Game& b) {
             // A folder standing where the lock file belongs makes the lock impossible to open, so
             // the operation fails before the scores are touched. It is empty, so the plain remove
             // below takes it away again.
             const auto lock = std::filesystem::path(file.string() + ".lock");
             std::filesystem::remove(lock);
             std::filesystem::create_directory(lock);
             EXPECT_FALSE(a.Reset().Ok);
             std::filesystem::remove(lock);
             // A failed reset leaves no trace in the game. If A remembered it and applied it at
             // its next save, Bob's 5 and the old 30 would vanish when A stores 14 for its 2 × 3
             // board.
             ExpectEntries(a.scores, {{9, {30, "Old"}}}, "after the failed reset, A");
             EXPECT_TRUE(b.Finish(2, 2, 5, "Bob").NewBest);
             EXPECT_TRUE(a.Finish(2, 3, 14, "Ann").NewBest);
         },
         {{4, {5, "Bob"}}, {6, {14, "Ann"}}, {9, {30, "Old"}}}},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        {
            // The seeding store lives in its own block and is gone before the games load. Its one
            // entry, 30 for 9 squares, lets a case show both that other boards are left alone and
            // that a 3 × 3 game can beat an existing best.
            SettingsStore seed(file);
            BestScoreTable old;
            old.SetEntry(9, 30, "Old");
            ASSERT_TRUE(seed.SaveScores(old).Ok);
        }
        Game a(file);
        Game b(file);
        c.steps(file, a, b);
        // The file is read through a new Game, because the tables of a and b might hide a value
        // that was never written.
        ExpectEntries(Fresh(file).scores, c.file, c.name + ": the file");
        ExpectEntries(c.last == 'A' ? a.scores : b.scores, c.file, c.name + ": the game that acted last");
    }
}

// A finished game is two operations, the score and then the name; between them, while the
// prompt is open, a parent who opens the file reads plain text: the score, an empty name and a
// line that says a game asks the name, which goes when the name lands or the table is reset.
TEST(StoreOperationsTest, WhileTheNameIsAskedTheFileSaysSoInPlainTextUntilTheNameLands)
{
    for (const bool reset : {false, true}) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        Game a(file);
        Game b(file);
        // The two halves of a finished game are called one by one here, so that the file can be
        // read in between. The returned score must be kept: RecordName needs it to find the entry
        // the name is for.
        const RecordedScore score = a.store.RecordScore(a.scores, Board(3, 3), 9);
        ASSERT_TRUE(score.NewBest);
        ASSERT_TRUE(score.Saved.Ok);
        const std::string asking = test::ReadBytes(file);
        // The three lines must follow each other in this order. The search stops after "game "
        // because the rest of that value is not fixed by the test.
        EXPECT_NE(asking.find("\"Score9\"=\"9\"\n\"Name9\"=\"\"\n\"NameAsked9\"=\"game "), std::string::npos)
            << asking;
        EXPECT_EQ(asking.find("hex"), std::string::npos) << asking;
        if (reset) {
            ASSERT_TRUE(b.Reset().Ok);
        }
        // One check for both runs: without a reset the line must still be there, with one it must
        // be gone.
        EXPECT_EQ(test::ReadBytes(file).find("NameAsked") == std::string::npos, reset);
        // Succeeds after a reset as well. A name whose score is gone is dropped without being
        // reported as a failure to save.
        EXPECT_TRUE(a.store.RecordName(a.scores, score, "Ann").Ok);
        const std::string after = test::ReadBytes(file);
        EXPECT_EQ(after.find("NameAsked"), std::string::npos) << after;
        // Without a reset the expected position is that of the first Name9 line, so that very line
        // must carry Ann. After a reset the name must not appear at all.
        EXPECT_EQ(after.find("\"Name9\"=\"Ann\""), reset ? std::string::npos : after.find("\"Name9\""))
            << after;
        ExpectEntries(a.scores, reset ? Entries{} : Entries{{9, {9, "Ann"}}}, reset ? "reset" : "named");
    }
}

TEST(StoreOperationsTest, SetupOkSetsEveryValueTheDialogShowed)
{
    struct Case {
        std::string name;
        std::string fileText;  // the store before both games start; empty for none
        // What happens between the games' start and A's Setup OK.
        std::function<void(const std::filesystem::path&, Game& b)> meanwhile;
        // Applied to the settings as A loaded them, so values it leaves alone are still part of
        // what is saved.
        std::function<void(Settings&)> choose;  // what the player changes in A's dialog
        // Run twice, on A's settings after the save and on those of a game started later, so it
        // must hold for both.
        std::function<void(const Settings&)> expect;
    };
    const std::string header = "Windows Registry Editor Version 5.00\n\n";
    const std::string settingsKey = "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n";
    const std::vector<Case> cases = {
        {"the file deleted, then OK",
         header + settingsKey
             + "\"Rows\"=\"4\"\n\"Cols\"=\"4\"\n\"ShowColors\"=\"1\"\n\"ShowLetters\"=\"1\"\n"
               "\"ShowPictures\"=\"0\"\n",
         [](const std::filesystem::path& file, Game&) { std::filesystem::remove(file); },
         [](Settings& s) { s.MustWin = true; },
         [](const Settings& s) {
             // The file is gone when A saves, so these values can come only from A's memory.
             // Writing just the changed MustWin would bring the next game back to the defaults.
             EXPECT_EQ(s.Rows, 4);
             EXPECT_EQ(s.Cols, 4);
             EXPECT_TRUE(s.ShowColors && s.ShowLetters && s.MustWin);
             EXPECT_FALSE(s.ShowPictures || s.ShowNumbers);
         }},
        {"all four choices off, then a tick",
         header + settingsKey
             + "\"ShowNumbers\"=\"0\"\n\"ShowLetters\"=\"0\"\n\"ShowColors\"=\"0\"\n\"ShowPictures\"=\"0\"\n",
         {},
         [](Settings& s) { s.ShowPictures = true; },
         [](const Settings& s) {
             // The player ticked pictures alone, yet colors are on too: a file that switches all
             // four off is not taken as it stands, as the game needs something to show on its
             // squares.
             EXPECT_TRUE(s.ShowColors && s.ShowPictures);
             EXPECT_FALSE(s.ShowNumbers || s.ShowLetters);
         }},
        {"a value of the wrong type, then OK with the same value",
         header + settingsKey + "\"Rows\"=dword:00000003\n",
         {},
         [](Settings&) {},
         [](const Settings& s) { EXPECT_EQ(s.Rows, Settings::Defaults().Rows); }},
        {"another game's OK in between: every value shown counts", "",
         [](const std::filesystem::path&, Game& b) {
             // B's save changes the file behind A's back. A's dialog still shows the older values,
             // and its OK writes those as well, so B's Rows, color and Sounds are all overruled.
             EXPECT_TRUE(b.SetupOk([](Settings& s) {
                              s.Rows = 1;
                              s.Colors[3] = clRed;
                              s.Sounds = false;
                          }).Ok);
         },
         [](Settings& s) {
             s.MustWin = true;
             s.Voice = false;
         },
         [](const Settings& s) {
             EXPECT_EQ(s.Rows, Settings::Defaults().Rows);
             EXPECT_EQ(s.Colors[3], Settings::Defaults().Colors[3]);
             EXPECT_TRUE(s.MustWin);
             // The sound's boxes are shown too: A's Sounds, still on, stands over B's.
             EXPECT_TRUE(s.Sounds);
             EXPECT_FALSE(s.Voice);
         }},
        {"changed, saved, changed back, saved",
         "",
         {},
         [](Settings& s) { s.Cols = 4; },
         [](const Settings& s) { EXPECT_EQ(s.Cols, 4); }},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        // With no text no file is made, so both games start from a store that does not exist yet.
        if (!c.fileText.empty())
            test::WriteBytes(file, c.fileText);
        Game a(file);
        Game b(file);
        // Calling an empty std::function would throw, and several cases leave this step out.
        if (c.meanwhile)
            c.meanwhile(file, b);
        ASSERT_TRUE(a.SetupOk(c.choose).Ok) << c.name;
        SCOPED_TRACE(c.name);
        c.expect(a.settings);
        Game later(file);
        std::vector<std::string> errors;
        c.expect(later.settings);
        // What the file holds is what the game plays: the next start deals the same board.
        EXPECT_EQ(later.settings.Rows, a.settings.Rows);
        EXPECT_EQ(later.settings.Cols, a.settings.Cols);
        EXPECT_EQ(later.settings.ShowColors, a.settings.ShowColors);
        EXPECT_EQ(later.settings.ShowNumbers, a.settings.ShowNumbers);
        EXPECT_EQ(later.settings.ShowLetters, a.settings.ShowLetters);
        EXPECT_EQ(later.settings.ShowPictures, a.settings.ShowPictures);
        EXPECT_EQ(later.settings.MustWin, a.settings.MustWin);
        EXPECT_EQ(later.settings.Colors, a.settings.Colors);
        EXPECT_EQ(later.settings.Styles, a.settings.Styles);
        Settings settings;
        BestScoreTable scores;
        // A value of the wrong type is reported as an error at loading. An empty list shows that
        // the save replaced the dword line, although the player had changed nothing.
        EXPECT_TRUE(SettingsStore(file).LoadSettings(settings, scores).empty()) << "no wrong type left";
    }
}

TEST(StoreOperationsTest, AValueChangedAndChangedBackIsStoredEachTime)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    Game a(file);
    // Each value comes back after another one was stored. A save that compared with what was
    // loaded at the start, instead of with the file, would skip the return to that value and leave
    // the one in between.
    for (const int cols : {4, 2, 4, 2}) {
        ASSERT_TRUE(a.SetupOk([&](Settings& s) { s.Cols = cols; }).Ok);
        EXPECT_EQ(Fresh(file).settings.Cols, cols);
    }
}

TEST(StoreOperationsTest, SetupOkWithTwoGamesTheLaterStands)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    Game a(file);
    Game b(file);
    ASSERT_TRUE(a.SetupOk([](Settings& s) { s.Rows = 4; }).Ok);
    ASSERT_TRUE(b.SetupOk([](Settings& s) { s.Rows = 1; }).Ok);
    EXPECT_EQ(Fresh(file).settings.Rows, 1);
    // A chosen part of the settings leaves the rest as the file has them.
    a.settings.MustWin = true;
    // A still holds Rows 4 while the file has B's 1. Saving one chosen value must not write the 4,
    // and it brings A's copy up to date with the file.
    ASSERT_TRUE(a.store.SaveSettings(a.settings, Only(SettingId::MustWin)).Ok);
    EXPECT_EQ(a.settings.Rows, 1);
    EXPECT_TRUE(Fresh(file).settings.MustWin);
}

TEST(StoreOperationsTest, FullScreenIsSavedAloneAndSetupOkLeavesIt)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    Game a(file);
    Game b(file);
    EXPECT_FALSE(a.settings.FullScreen) << "off until a parent turns it on";
    // F11 in game A.
    a.settings.FullScreen = true;
    // Saved through a selection of one, so turning full screen on or off does not also store other
    // values the game holds.
    ASSERT_TRUE(a.store.SaveSettings(a.settings, Only(SettingId::FullScreen)).Ok);
    EXPECT_TRUE(Fresh(file).settings.FullScreen);
    EXPECT_NE(test::ReadBytes(file).find("\"FullScreen\"=\"1\""), std::string::npos);
    // Setup OK in game B, which still holds it off: the dialog does not show it, so keeps it.
    ASSERT_TRUE(b.SetupOk([](Settings& s) { s.Cols = 4; }).Ok);
    EXPECT_TRUE(b.settings.FullScreen) << "read back with the file's other values";
    EXPECT_TRUE(Fresh(file).settings.FullScreen);
    EXPECT_EQ(Fresh(file).settings.Cols, 4);
    // F11 again, in game B: off, and nothing else touched.
    b.settings.FullScreen = false;
    const std::string before = test::ReadBytes(file);
    ASSERT_TRUE(b.store.SaveSettings(b.settings, Only(SettingId::FullScreen)).Ok);
    std::string after = test::ReadBytes(file);
    const std::size_t at = after.find("\"FullScreen\"=\"0\"");
    ASSERT_NE(at, std::string::npos);
    // The text found begins with 13 characters before its digit's quote mark ends: 12 for the
    // quoted name, one for the equals sign, and one quote, so the digit sits at offset 14. Putting
    // the 1 back must give the earlier bytes, which proves nothing else changed.
    after[at + 14] = '1';
    EXPECT_EQ(after, before);
}

TEST(StoreOperationsTest, ALoadStartsFromGivenDefaultsAndSaysWhatTheFileHeld)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    test::WriteBytes(file,
                     "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n"
                     "\"Rows\"=\"1\"\n\"MustWin\"=dword:00000001\n\n"
                     "[HKEY_CURRENT_USER\\Tandoro\\Colors]\n\"Color4\"=\"255\"\n");
    Settings defaults = Settings::Defaults();
    defaults.Cols = 4;
    defaults.MustWin = true;
    Settings settings;
    BestScoreTable scores;
    SettingIds held;
    // The given defaults fill whatever the file lacks or holds in an unusable form: Cols becomes 4
    // from them, while Rows is 1 from the file.
    const auto errors = SettingsStore(file).LoadSettings(settings, scores, defaults, &held);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(settings.Rows, 1);
    EXPECT_EQ(settings.Cols, 4);
    EXPECT_TRUE(settings.MustWin);
    // held tells what the file has a line for, not what could be used: MustWin counts despite its
    // wrong type, a single color is enough for Colors, and Cols is absent.
    EXPECT_EQ(held, Only(SettingId::Rows) | Only(SettingId::MustWin) | Only(SettingId::Colors));
}

// A hand-made file: the older header, CRLF, a comment, Windows-1252 text.
TEST(StoreOperationsTest, AGameWithNoNewBestLeavesAHandMadeFileUntouched)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const std::string handMade =
        "REGEDIT4\r\n\r\n; the children's scores\r\n[HKEY_CURRENT_USER\\Tandoro]\r\n\r\n"
        "[HKEY_CURRENT_USER\\Tandoro\\Scores]\r\n\"Score4\"=\"5\"\r\n"
        "\"Name4\"=\"Ren\xE9\"\r\n";
    test::WriteBytes(file, handMade);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    Game a(file);
    EXPECT_TRUE(a.store.LoadNotice().empty());
    // Byte E9 is é in Windows-1252 and becomes the two bytes C3 A9 in UTF-8. The conversion is for
    // the game's table alone; the file must keep its single byte.
    EXPECT_EQ(a.scores.Entry(4).Name, "Ren\xC3\xA9");
    EXPECT_FALSE(a.Finish(2, 2, 9, "Bob").NewBest);
    a.store.ReadScores(a.scores);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A file replaced by a new one would have another inode even with equal bytes, so this finds a
    // rewrite that the comparison of contents would miss.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(test::ReadBytes(file), handMade);
}

TEST(StoreOperationsTest, ALineTheReaderCannotUseIsNeverDroppedSilently)
{
    struct Case {
        std::string name;
        std::string body;  // after the header
        bool damaged;      // kept aside and told; else every line kept in place
        std::string kept;  // a line the rewritten file must still hold, when not damaged
    };
    const std::vector<Case> cases = {
        {"a key line without its ]",
         "[HKEY_CURRENT_USER\\Tandoro\\Scores\n\"Score4\"=\"5\"\n\"Name4\"=\"Ann\"\n", true, ""},
        {"a value line the reader cannot parse",
         "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Score4\"=\"5\n\"Name4\"=\"Ann\"\n", false,
         "\"Score4\"=\"5"},
        {"a comment",
         "; kept by the parents\n[HKEY_CURRENT_USER\\Tandoro\\Scores]\n; mine\n\"Name4\"=\"Ann\"\n", false,
         "; mine"},
        {"a byte list of a value the game reads broken off",
         "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Name5\"=hex:01,02,\\\n  zz\n\"Name4\"=\"Ann\"\n", true, ""},
        {"a deletion line of the game's section",
         "[-HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Score4\"=\"5\"\n\"Name4\"=\"Ann\"\n; a parent's note\n",
         true, ""},
        {"a deletion line of a key the game does not read",
         "[-HKEY_CURRENT_USER\\Tandoro\\Scores\\Old]\n\"Score4\"=\"5\"\n[HKEY_CURRENT_USER\\Tandoro\\Scores]"
         "\n"
         "\"Name4\"=\"Ann\"\n",
         false, "[-HKEY_CURRENT_USER\\Tandoro\\Scores\\Old]\n\"Score4\"=\"5\""},
        {"a byte list of another value broken off",
         "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Other\"=hex:01,02,\\\n  zz\n\"Name4\"=\"Ann\"\n", false,
         "\"Other\"=hex:01,02,\\\n  zz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        const std::string original = "Windows Registry Editor Version 5.00\n\n" + c.body;
        test::WriteBytes(file, original);
        Game a(file);
        EXPECT_EQ(a.store.LoadNotice().empty(), !c.damaged);
        const auto copies = test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-");
        ASSERT_EQ(copies.size(), c.damaged ? 1U : 0U);
        if (c.damaged) {
            EXPECT_EQ(test::ReadBytes(copies.front()), original);
            // The notice has to name the copy, so that a parent can find the scores that were set
            // aside.
            EXPECT_NE(a.store.LoadNotice().find(copies.front().filename().string()), std::string::npos);
        }
        // Loading alone would prove little about the kept lines; this change makes the store write
        // the file, and they have to come through it.
        ASSERT_TRUE(a.SetupOk([](Settings& s) { s.MustWin = true; }).Ok);
        const std::string now = test::ReadBytes(file);
        if (!c.damaged) {
            // The line break is part of the search, so a kept line with something added at its end
            // does not pass.
            EXPECT_NE(now.find(c.kept + "\n"), std::string::npos) << now;
            EXPECT_NE(now.find("\"Name4\"=\"Ann\""), std::string::npos) << now;
            for (const auto& line : {"; kept by the parents", "  zz"}) {
                if (c.body.find(line) != std::string::npos) {
                    EXPECT_NE(now.find(line), std::string::npos) << now;
                }
            }
        }
        EXPECT_NE(now.find("\"MustWin\"=\"1\""), std::string::npos);
    }
}

// Gives 0 when the file cannot be examined.
ino_t Inode(const std::filesystem::path& file)
{
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A hand-made file in CRLF with every value Setup OK and F11 set, no line for the game's key
// itself, comments on a key line and a value line, and no scores.
std::string HandMadeSettings()
{
    // Every value a save could write has to be present, because a missing one would be added and
    // the file would no longer keep its bytes.
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Tandoro\\Settings] ; set up for Mia\r\n"
                       "\"Rows\"=\"2\" ; two rows for Mia\r\n\"Cols\"=\"3\"\r\n";
    for (const char* flag : {"ShowNumbers", "ShowLetters", "MustWin", "Voice"})
        text += "\"" + std::string(flag) + "\"=\"0\"\r\n";
    for (const char* flag : {"ShowColors", "ShowPictures", "Sounds", "FullScreen"})
        text += "\"" + std::string(flag) + "\"=\"1\"\r\n";
    // Names and values come from the settings table itself, so these lines follow a change of its
    // defaults.
    for (const SettingId id : {SettingId::Scanning, SettingId::ScanTime, SettingId::Dwell,
                               SettingId::DwellTime, SettingId::GameLimit, SettingId::TimeLimit})
        text += "\"" + std::string(RowOf(id).Name) + "\"=\"" + std::to_string(RowOf(id).Default) + "\"\r\n";
    text += "\r\n[HKEY_CURRENT_USER\\Tandoro\\Colors]\r\n";
    for (int i = 0; i < ItemCount; ++i)
        text += "\"Color" + std::to_string(i) + "\"=\"" + std::to_string(DefaultColors[i]) + "\"\r\n";
    text += "\r\n[HKEY_CURRENT_USER\\Tandoro\\Styles]\r\n";
    for (int i = 0; i < ItemCount; ++i)
        text += "\"Style" + std::to_string(i) + "\"=\"" + (i % 2 == 0 ? "5" : "0") + "\"\r\n";
    return text;
}

// An operation that leaves every value as the file holds it writes nothing: the file keeps its
// bytes and its inode.
TEST(StoreOperationsTest, OperationsThatChangeNothingLeaveTheFileAsItIs)
{
    const struct {
        std::string what;
        std::string extra;  // after the hand-made settings
        std::function<StoreSaveResult(Game&)> operation;
    } cases[] = {
        {"Setup OK with the values the file holds", "", [](Game& g) { return g.SetupOk([](Settings&) {}); }},
        {"F11 back to the stored state", "",
         [](Game& g) {
             g.settings.FullScreen = false;  // as --fullscreen's opposite would show it
             g.settings.FullScreen = true;
             return g.store.SaveSettings(g.settings, Only(SettingId::FullScreen));
         }},
        {"Reset of a file with no scores", "", [](Game& g) { return g.Reset(); }},
        {"Reset of a table of zeros",
         "\r\n[HKEY_CURRENT_USER\\Tandoro\\Scores]\r\n\"Score4\"=\"0\"\r\n\"Name4\"=\"\"\r\n",
         [](Game& g) { return g.Reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        const std::string before = HandMadeSettings() + c.extra;
        test::WriteBytes(file, before);
        const ino_t inode = Inode(file);
        Game a(file);
        // Makes sure the file was really read. A file set aside or ignored at loading would make
        // the checks below say nothing about saving.
        ASSERT_TRUE(a.store.LoadNotice().empty()) << a.store.LoadNotice();
        ASSERT_EQ(a.settings.Cols, 3);
        const StoreSaveResult saved = c.operation(a);
        EXPECT_TRUE(saved.Ok) << saved.Message;
        EXPECT_EQ(test::ReadBytes(file), before);
        EXPECT_EQ(Inode(file), inode);
    }
}

// A change writes the value's data in its line: the comment after it and the one after the key
// line stay, and so do the file's line breaks.
TEST(StoreOperationsTest, CommentsOnValueAndKeyLinesAreKept)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const std::string before = HandMadeSettings();
    test::WriteBytes(file, before);
    Game a(file);
    ASSERT_TRUE(a.SetupOk([](Settings& s) { s.Rows = 3; }).Ok);
    std::string expected = before;
    // The ten characters are the quoted name, the equals sign and the quoted digit. The comment
    // behind them and the CRLF are outside the replaced part and must come back unchanged.
    expected.replace(expected.find("\"Rows\"=\"2\""), 10, "\"Rows\"=\"3\"");
    EXPECT_EQ(test::ReadBytes(file), expected);
}

// Many small keys, as an export may hold, just under the largest file read.
std::string JustUnder(std::size_t room)
{
    std::string text = HandMadeSettings();
    for (int n = 0;; ++n) {
        const std::string key = "[HKEY_CURRENT_USER\\Export\\k" + std::to_string(n) + "]\r\n";
        // Stops at the first key that would cut into the room, so at least room bytes stay free,
        // and fewer than room plus the length of that key.
        if (text.size() + key.size() > MaxRegistryFileSize - room)
            return text;
        text += key;
    }
}

// A save adds only the lines it needs, so a file just under the limit stays readable; a save
// that would take it past the limit is refused, with the reason, and the file stays as it was.
TEST(StoreOperationsTest, ASaveNeverMakesAFileTooLargeToReadAgain)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // 400 bytes are enough for a scores section with one score and its name. The settings are all
    // in the file already, so saving them needs no room.
    test::WriteBytes(file, JustUnder(400));
    Game a(file);
    ASSERT_TRUE(a.store.LoadNotice().empty()) << a.store.LoadNotice();
    ASSERT_TRUE(a.store.SaveSettings(a.settings).Ok);
    ASSERT_TRUE(a.Finish(2, 2, 9, "Bob").Saved.Ok);
    EXPECT_LE(std::filesystem::file_size(file), MaxRegistryFileSize);
    Game b(file);
    EXPECT_TRUE(b.store.LoadNotice().empty()) << b.store.LoadNotice();
    EXPECT_EQ(b.scores.Entry(4).Name, "Bob");

    // Keys with six-digit numbers take 36 bytes, so at most 20 + 36 - 1 = 55 are free here. The
    // scores key line alone needs 36 of them with its line break, and the score and name do not
    // fit in the rest.
    const std::string full = JustUnder(20);
    test::WriteBytes(file, full);
    Game c(file);
    const test::FinishedGame game = c.Finish(2, 2, 9, "A name longer than the room left in the file");
    EXPECT_FALSE(game.Saved.Ok);
    EXPECT_NE(game.Saved.Message.find("16 MiB"), std::string::npos) << game.Saved.Message;
    EXPECT_EQ(test::ReadBytes(file), full);
}

// 30,000 folders deep, as a broken XDG_CONFIG_HOME may name: a clear error, no folder made.
TEST(StoreOperationsTest, AnOverLongPathIsAClearError)
{
    test::TempFolder folder;
    std::filesystem::path deep = folder.Path();
    for (int k = 0; k < 30000; ++k)
        deep /= "d";
    // The path exists in memory only; with some 60,000 characters it is far beyond what Linux
    // accepts for one path.
    SettingsStore store(deep / "Tandoro" / "Tandoro.reg");
    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    // Loading treats such a path like a store that is not there yet and reports nothing; the error
    // comes when something is to be saved.
    EXPECT_TRUE(store.LoadSettings(settings, scores).empty());
    const StoreSaveResult saved = store.SaveSettings(settings);
    EXPECT_FALSE(saved.Ok);
    EXPECT_NE(saved.Message.find("File name too long"), std::string::npos)
        << saved.Message.substr(saved.Message.size() - 80);
    // Making the folders one after another until the limit was met would have left a long chain
    // behind, beginning with this one.
    EXPECT_FALSE(std::filesystem::exists(folder / "d"));
}

}  // namespace
}  // namespace tandoro
