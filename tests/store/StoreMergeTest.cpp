// Two games on one store file: each save merges with what the other wrote since it last read.
#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tandoro {
namespace {

// One running game: its store object, settings and table, loaded at its start.
struct Game {
    explicit Game(const std::filesystem::path& file) : store(file) { store.LoadSettings(settings, scores); }

    bool Record(int squares, std::int32_t score, const std::string& name)
    {
        scores.SetEntry(squares, score, name);
        return store.SaveScores(scores).Ok;
    }

    SettingsStore store;
    Settings settings;
    BestScoreTable scores;
};

using Entries = std::map<int, ScoreEntry>;

void ExpectEntries(const BestScoreTable& table, const Entries& expected, std::string_view what)
{
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n) {
        const auto it = expected.find(n);
        const ScoreEntry want = it == expected.end() ? ScoreEntry{} : it->second;
        EXPECT_EQ(table.Entry(n).Score, want.Score) << what << ", entry " << n;
        EXPECT_EQ(table.Entry(n).Name, want.Name) << what << ", entry " << n;
    }
}

TEST(StoreMergeTest, TwoGamesOnOneFileKeepWhatEachChanged)
{
    struct Case {
        std::string_view what;
        // Both games have loaded the file, which holds 30 "Old" for 9 squares and Rows 2.
        std::function<void(Game& a, Game& b)> steps;
        Entries scores;  // what the file must hold afterwards; every other entry 0
        std::function<void(const Settings&)> checkSettings;
    };
    const auto unchangedSettings = [](const Settings& s) {
        EXPECT_EQ(s.Rows, 2);
        EXPECT_EQ(s.Colors, Settings::Defaults().Colors);
    };
    const std::vector<Case> cases = {
        {"A best, then B saves unchanged",
         [](Game& a, Game& b) {
             ASSERT_TRUE(a.Record(4, 5, "Ann"));
             ASSERT_TRUE(b.store.SaveScores(b.scores).Ok);
         },
         {{4, {5, "Ann"}}, {9, {30, "Old"}}},
         unchangedSettings},
        {"A best, then B a worse one",
         [](Game& a, Game& b) {
             ASSERT_TRUE(a.Record(4, 5, "Ann"));
             ASSERT_TRUE(b.Record(4, 21, "Bob"));
         },
         {{4, {5, "Ann"}}, {9, {30, "Old"}}},
         unchangedSettings},
        {"A best, then B a better one",
         [](Game& a, Game& b) {
             ASSERT_TRUE(a.Record(4, 21, "Ann"));
             ASSERT_TRUE(b.Record(4, 5, "Bob"));
         },
         {{4, {5, "Bob"}}, {9, {30, "Old"}}},
         unchangedSettings},
        {"A best on one board, B on another",
         [](Game& a, Game& b) {
             ASSERT_TRUE(a.Record(4, 5, "Ann"));
             ASSERT_TRUE(b.Record(9, 12, "Bob"));
         },
         {{4, {5, "Ann"}}, {9, {12, "Bob"}}},
         unchangedSettings},
        {"A resets, then B saves unchanged",
         [](Game& a, Game& b) {
             a.scores.ClearBestScores();
             ASSERT_TRUE(a.store.SaveScores(a.scores, true).Ok);
             ASSERT_TRUE(b.store.SaveScores(b.scores).Ok);
         },
         {},
         unchangedSettings},
        {"B records, then A resets without having seen it",
         [](Game& a, Game& b) {
             ASSERT_TRUE(b.Record(4, 5, "Bob"));
             a.scores.ClearBestScores();
             ASSERT_TRUE(a.store.SaveScores(a.scores, true).Ok);
             ASSERT_TRUE(b.store.SaveScores(b.scores).Ok);
         },
         {},
         unchangedSettings},
        {"A's setup, then B's setup of other values",
         [](Game& a, Game& b) {
             a.settings.Rows = 4;
             a.settings.Colors[3] = clRed;
             ASSERT_TRUE(a.store.SaveSettings(a.settings).Ok);
             b.settings.MustWin = true;
             b.settings.Styles[7] = bsBDiagonal;
             ASSERT_TRUE(b.store.SaveSettings(b.settings).Ok);
             // B's game goes on with A's choices as well as its own.
             EXPECT_EQ(b.settings.Rows, 4);
             EXPECT_EQ(b.settings.Colors[3], clRed);
         },
         {{9, {30, "Old"}}},
         [](const Settings& s) {
             EXPECT_EQ(s.Rows, 4);
             EXPECT_EQ(s.Colors[3], clRed);
             EXPECT_TRUE(s.MustWin);
             EXPECT_EQ(s.Styles[7], bsBDiagonal);
             EXPECT_EQ(s.Cols, Settings::Defaults().Cols);
         }},
        {"Both games set the same value: the later save stands",
         [](Game& a, Game& b) {
             a.settings.Rows = 4;
             ASSERT_TRUE(a.store.SaveSettings(a.settings).Ok);
             b.settings.Rows = 1;
             ASSERT_TRUE(b.store.SaveSettings(b.settings).Ok);
         },
         {{9, {30, "Old"}}},
         [](const Settings& s) { EXPECT_EQ(s.Rows, 1); }},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        {
            SettingsStore seed(file);
            BestScoreTable old;
            old.SetEntry(9, 30, "Old");
            ASSERT_TRUE(seed.SaveScores(old).Ok);
            ASSERT_TRUE(test::SaveSettings(seed, Settings::Defaults()).Ok);
        }
        Game a(file);
        Game b(file);
        c.steps(a, b);

        Game later(file);
        ExpectEntries(later.scores, c.scores, c.what);
        c.checkSettings(later.settings);
        // The game that saved last shows what the file holds.
        ExpectEntries(b.scores, c.scores, c.what);
    }
}

TEST(StoreMergeTest, AResetThatFailedToSaveStillWinsAtTheNextSave)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    Game a(file);
    ASSERT_TRUE(a.Record(16, 40, "Ann"));
    Game b(file);
    ASSERT_TRUE(b.Record(4, 5, "Bob"));

    // A's reset meets a folder it cannot write to (a plain file where the lock must go).
    std::filesystem::remove(folder / "Tandoro.reg.lock");
    std::filesystem::create_directory(folder / "Tandoro.reg.lock");
    a.scores.ClearBestScores();
    EXPECT_FALSE(a.store.SaveScores(a.scores, true).Ok);
    std::filesystem::remove(folder / "Tandoro.reg.lock");
    ASSERT_TRUE(a.store.SaveScores(a.scores).Ok);

    ExpectEntries(Game(file).scores, {}, "after the reset was saved");
}

Settings Board(int cols, int rows)
{
    Settings settings = Settings::Defaults();
    settings.Cols = cols - 1;
    settings.Rows = rows - 1;
    return settings;
}

// A session can end without the scores dialog ever closing: the best is in the store from the
// moment it is recorded, its name from the moment it is given.
TEST(StoreMergeTest, ANewBestIsSavedWhenRecordedAndItsNameWhenGiven)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    Game game(file);
    ASSERT_TRUE(game.Record(4, 30, "Zed"));
    ASSERT_TRUE(game.store.RecordBestScore(game.scores, Board(2, 2), 7, [&] {
        // While the prompt is open: the score, and no name yet (not the old holder's).
        const Game look(file);
        EXPECT_EQ(look.scores.Entry(4).Score, 7);
        EXPECT_EQ(look.scores.Entry(4).Name, "");
        return std::string("Ann");
    }));
    ExpectEntries(Game(file).scores, {{4, {7, "Ann"}}}, "once recorded");
    ExpectEntries(game.scores, {{4, {7, "Ann"}}}, "the game's table");
}

TEST(StoreMergeTest, AFinishedGameIsJudgedAgainstTheBestAnotherGameSaved)
{
    struct Case {
        std::string_view what;
        bool whilePromptOpen;  // else before the game ended
    };
    for (const Case& c :
         {Case{"saved before the game ended", false}, Case{"saved while the name was asked", true}}) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        Game mine(file);
        const auto otherGameRecords = [&] { ASSERT_TRUE(Game(file).Record(4, 5, "Ann")); };
        if (!c.whilePromptOpen)
            otherGameRecords();
        bool asked = false;
        const bool newBest = mine.store.RecordBestScore(mine.scores, Board(2, 2), 21, [&] {
            asked = true;
            if (c.whilePromptOpen)
                otherGameRecords();
            return std::string("Bob");
        });
        // Asked only when the other's best came too late to be seen.
        EXPECT_EQ(asked, c.whilePromptOpen) << c.what;
        EXPECT_EQ(newBest, c.whilePromptOpen) << c.what;
        ExpectEntries(mine.scores, {{4, {5, "Ann"}}}, c.what);
        ExpectEntries(Game(file).scores, {{4, {5, "Ann"}}}, c.what);
    }
}

}  // namespace
}  // namespace tandoro
