// The players in the store: the roster as read, a child's settings and scores over the shared
// ones, each change of the roster, damaged keys, the computer's roster, two games at once.
#include "store/Players.h"

#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/MachineFile.h"
#include "store/RegistryFile.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <vector>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view Header = "Windows Registry Editor Version 5.00\n\n";

std::vector<std::string> Names(const PlayerRoster& roster)
{
    std::vector<std::string> names;
    for (const Player& player : roster.Players)
        names.push_back(std::to_string(player.Number) + ":" + player.Name + ":"
                        + std::to_string(player.Picture));
    return names;
}

Settings Board(int cols, int rows)
{
    Settings settings = Settings::Defaults();
    settings.Cols = cols - 1;
    settings.Rows = rows - 1;
    return settings;
}

TEST(PlayersTest, TheRosterIsTheNamedPlayerKeysInTheOrderOfTheirNumbers)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> expected;  // number:name:picture
        std::size_t problems;
    };
    const std::vector<Case> cases = {
        {"no players", "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"2\"\n", {}, 0},
        {"one",
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=\"Mia\"\n\"Picture\"=\"7\"\n",
         {"1:Mia:7"},
         0},
        {"several, by number not by text, a name in any script kept whole",
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\10]\n\"Name\"=\"Zoë 🦊\"\n\"Picture\"=\"24\"\n"
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\2]\n\"Name\"=\"Ян\"\n\"Picture\"=\"0\"\n"
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\3\\Scores]\n\"Score4\"=\"5\"\n",
         {"2:Ян:0", "10:Zoë 🦊:24"},
         0},
        {"damaged keys: a name of another type, no number, a picture out of range",
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=dword:00000001\n"
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\Mia]\n\"Name\"=\"Mia\"\n"
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\04]\n\"Name\"=\"Leading zero\"\n"
         "[HKEY_CURRENT_USER\\Tandoro\\Players\\5]\n\"Name\"=\"Ben\"\n\"Picture\"=\"25\"\n",
         {"5:Ben:0"},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        test::WriteBytes(file, std::string(Header) + c.file);
        const PlayerRoster roster = ReadPlayers(file, MachineFile());
        EXPECT_EQ(Names(roster), c.expected);
        EXPECT_EQ(roster.Problems.size(), c.problems);
        EXPECT_EQ(roster.Source, RosterSource::User);
        // Reading writes nothing.
        EXPECT_EQ(test::ReadBytes(file), std::string(Header) + c.file);
    }
}

// The example of a family: Mia on her own 2 x 2 board of letters, the shared 4 x 4 of pictures.
TEST(PlayersTest, AChildsSettingsAndTableCountForThatChildAloneAndNoneChangesTheSharedGame)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const std::string text = std::string(Header)
        + "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"3\"\n\"Rows\"=\"3\"\n\"MustWin\"=\"1\"\n"
          "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Score4\"=\"9\"\n\"Name4\"=\"Dad\"\n"
          "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=\"Mia\"\n\"Picture\"=\"7\"\n"
          "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Settings]\n\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n"
          "\"ShowLetters\"=\"1\"\n\"ShowPictures\"=\"0\"\n\"MustWin\"=\"0\"\n"
          "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Scores]\n\"Score4\"=\"5\"\n";
    test::WriteBytes(file, text);
    SettingsStore store(file);
    const PlayerId mia{1, "Mia"};

    Settings shared;
    BestScoreTable sharedScores;
    EXPECT_TRUE(store.ReadSettings(shared, sharedScores).empty());
    EXPECT_EQ(shared.SquareCount(), 16);
    EXPECT_TRUE(shared.ShowPictures);
    EXPECT_EQ(sharedScores.Entry(4).Score, 9);

    Settings own;
    BestScoreTable ownScores;
    EXPECT_TRUE(store.ReadSettings(own, ownScores, Settings::Defaults(), nullptr, &mia).empty());
    EXPECT_EQ(own.SquareCount(), 4);
    EXPECT_TRUE(own.ShowLetters);
    EXPECT_FALSE(own.ShowPictures);
    // MustWin is no player's setting: the shared value counts, whatever the child's key holds.
    EXPECT_TRUE(own.MustWin);
    EXPECT_EQ(ownScores.Entry(4).Score, 5);
    EXPECT_EQ(ownScores.Entry(4).Name, "Mia");

    // Another player of that number, or a name no player has, plays the shared game.
    const PlayerId stranger{1, "Tom"};
    Settings strangers;
    store.ReadSettings(strangers, ownScores, Settings::Defaults(), nullptr, &stranger);
    EXPECT_EQ(strangers.SquareCount(), 16);
    EXPECT_EQ(test::ReadBytes(file), text);
}

TEST(PlayersTest, AChildsNewBestGoesIntoTheirTableAndIntoTheSharedOneOnlyWhenItBeatsThatToo)
{
    struct Case {
        const char* what;
        std::int32_t tries;
        bool childBest;
        bool sharedBest;
        std::int32_t child;
        ScoreEntry shared;
    };
    // Mia's own best on 2 x 2 is 8, everyone's 6 by Dad.
    const std::vector<Case> cases = {
        {"no better than her own", 8, false, false, 8, {6, "Dad"}},
        {"her own best, not everyone's", 7, true, false, 7, {6, "Dad"}},
        {"a tie with everyone's is her own best only", 6, true, false, 6, {6, "Dad"}},
        {"everyone's best, with her name and no prompt", 5, true, true, 5, {5, "Mia"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        test::WriteBytes(file,
                         std::string(Header)
                             + "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Score4\"=\"6\"\n\"Name4\"=\"Dad\"\n"
                               "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=\"Mia\"\n"
                               "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Scores]\n\"Score4\"=\"8\"\n");
        SettingsStore store(file);
        const PlayerId mia{1, "Mia"};
        BestScoreTable scores;
        const RecordedScore score = store.RecordScore(scores, Board(2, 2), c.tries, &mia);
        EXPECT_TRUE(score.Saved.Ok) << score.Saved.Message;
        EXPECT_EQ(score.NewBest, c.childBest);
        EXPECT_EQ(score.SharedBest, c.sharedBest);
        EXPECT_TRUE(score.Claim.empty());
        EXPECT_EQ(scores.Entry(4).Score, c.child);
        BestScoreTable stored;
        store.ReadScores(stored);
        EXPECT_EQ(stored.Entry(4).Score, c.shared.Score);
        EXPECT_EQ(stored.Entry(4).Name, c.shared.Name);
        store.ReadScores(stored, &mia);
        EXPECT_EQ(stored.Entry(4).Score, c.child);
    }
}

TEST(PlayersTest, SetupOkForAChildKeepsOnlyWhereTheChildDiffersFromTheSharedSettings)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    test::WriteBytes(file,
                     std::string(Header)
                         + "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"3\"\n\"Rows\"=\"3\"\n"
                           "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n\"Name\"=\"Mia\"\n"
                           "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Settings]\n\"Rows\"=\"1\"\n");
    SettingsStore store(file);
    const PlayerId mia{1, "Mia"};
    Settings chosen;
    BestScoreTable scores;
    store.ReadSettings(chosen, scores, Settings::Defaults(), nullptr, &mia);
    // Mia's board becomes 2 x 4, like the shared one in its rows, on her family's pictures;
    // must-win is everyone's.
    chosen.Cols = 1;
    chosen.Rows = 3;
    chosen.MustWin = true;
    chosen.PictureSet = "family";
    ASSERT_TRUE(store.SaveSettings(chosen, SetupValues, &mia).Ok);
    EXPECT_EQ(chosen.SquareCount(), 8);
    EXPECT_EQ(chosen.PictureSet, "family");
    const RegistryTree tree =
        LoadRegistryFile(file, test::AnyValue("HKEY_CURRENT_USER\\Tandoro\\Players\\1")).Tree;
    EXPECT_EQ(test::StoredText(tree, "Players\\1\\Settings", "Cols"), "1");
    EXPECT_EQ(test::StoredText(tree, "Players\\1\\Settings", "Rows"), std::nullopt);
    EXPECT_EQ(test::StoredText(tree, "Players\\1\\Settings", "PictureSet"), "family");
    Settings shared;
    store.ReadSettings(shared, scores);
    EXPECT_EQ(shared.SquareCount(), 16);
    EXPECT_TRUE(shared.MustWin);
    EXPECT_EQ(shared.PictureSet, "") << "the game's own pictures for everyone else";
    // Her own set comes back when she plays again.
    Settings again;
    store.ReadSettings(again, scores, Settings::Defaults(), nullptr, &mia);
    EXPECT_EQ(again.PictureSet, "family");
}

TEST(PlayersTest, EachChangeOfTheRosterIsKeptAndAChildsKeysMoveAndGoWithThem)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const MachineFile none;
    ASSERT_TRUE(AddPlayer(file, none, "Mia", 7).Saved.Ok);
    const PlayerChange ben = AddPlayer(file, none, "Ben", 3);
    ASSERT_TRUE(ben.Saved.Ok);
    EXPECT_EQ(ben.Number, 2);
    ASSERT_TRUE(AddPlayer(file, none, "Ada", 1).Saved.Ok);
    SettingsStore store(file);
    BestScoreTable scores;
    const PlayerId mia{1, "Mia"};
    ASSERT_TRUE(store.RecordScore(scores, Board(2, 2), 5, &mia).Saved.Ok);
    EXPECT_EQ(Names(ReadPlayers(file, none)), (std::vector<std::string>{"1:Mia:7", "2:Ben:3", "3:Ada:1"}));

    // Mia moves down: she is number 2 now, her best with her.
    const PlayerChange moved = MovePlayer(file, none, mia, +1);
    ASSERT_TRUE(moved.Saved.Ok) << moved.Saved.Message;
    EXPECT_EQ(Names(moved.Roster), (std::vector<std::string>{"1:Ben:3", "2:Mia:7", "3:Ada:1"}));
    EXPECT_EQ(moved.Roster.Players[1].Scores.Entry(4).Score, 5);
    EXPECT_EQ(moved.Roster.Players[0].Scores.Entry(4).Score, 0);
    // Found by name wherever she went, as a game started before the move still knows her.
    store.ReadScores(scores, &mia);
    EXPECT_EQ(scores.Entry(4).Score, 5);

    EXPECT_TRUE(RenamePlayer(file, none, {2, "Mia"}, "Mia Rose").Saved.Ok);
    EXPECT_TRUE(SetPlayerPicture(file, none, {2, "Mia Rose"}, 12).Saved.Ok);
    const PlayerChange removed = RemovePlayer(file, none, {1, "Ben"});
    ASSERT_TRUE(removed.Saved.Ok);
    EXPECT_EQ(Names(removed.Roster), (std::vector<std::string>{"2:Mia Rose:12", "3:Ada:1"}));
    EXPECT_EQ(test::ReadBytes(file).find("Players\\1"), std::string::npos) << test::ReadBytes(file);
    // A new child takes a new number, never Ben's old key.
    EXPECT_EQ(AddPlayer(file, none, "Tom", 0).Number, 4);

    // Refused, with the file as it was: no name, no such picture, a player gone.
    const std::string before = test::ReadBytes(file);
    EXPECT_FALSE(AddPlayer(file, none, " \t", 1).Saved.Ok);
    EXPECT_FALSE(AddPlayer(file, none, "Eve", 25).Saved.Ok);
    const PlayerChange gone = RenamePlayer(file, none, {1, "Ben"}, "Benji");
    EXPECT_FALSE(gone.Saved.Ok);
    EXPECT_NE(gone.Saved.Message.find("Ben"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(file), before);
}

TEST(PlayersTest, ADamagedPlayerKeyIsKeptAsTextThroughEveryChange)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const std::string damaged = "[HKEY_CURRENT_USER\\Tandoro\\Players\\Mia]\n\"Name\"=\"Mia\" ; by hand\n";
    test::WriteBytes(file,
                     std::string(Header) + damaged
                         + "\n[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n"
                           "\"Name\"=dword:00000001\n\"Note\"=\"kept\"\n");
    const PlayerChange added = AddPlayer(file, MachineFile(), "Ben", 2);
    ASSERT_TRUE(added.Saved.Ok);
    EXPECT_EQ(added.Number, 2);
    EXPECT_EQ(added.Roster.Problems.size(), 2u);
    const std::string after = test::ReadBytes(file);
    EXPECT_NE(after.find(damaged), std::string::npos) << after;
    EXPECT_NE(after.find("\"Name\"=dword:00000001\n\"Note\"=\"kept\"\n"), std::string::npos) << after;
}

TEST(PlayersTest, TheComputersRosterIsADefaultTheUsersStoreTakesOverOrAPolicyNoOneChanges)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const auto machineFile = folder / "machine.reg";
    for (const bool policy : {false, true}) {
        SCOPED_TRACE(policy ? "policy" : "default");
        std::filesystem::remove(file);
        const std::string key = policy ? "HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro"
                                       : "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro";
        test::WriteBytes(machineFile,
                         std::string(Header) + "[" + key + "\\Players\\1]\n\"Name\"=\"Ada\"\n"
                             + "\"Picture\"=\"4\"\n[" + key
                             + "\\Players\\1\\Settings]\n\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n" + "[" + key
                             + "\\Players\\2]\n\"Name\"=\"Ben\"\n");
        const MachineFile machine(machineFile);
        EXPECT_TRUE(machine.Problems().empty());
        PlayerRoster roster = ReadPlayers(file, machine);
        EXPECT_EQ(Names(roster), (std::vector<std::string>{"1:Ada:4", "2:Ben:0"}));
        EXPECT_EQ(roster.Source, policy ? RosterSource::ComputerPolicy : RosterSource::ComputerDefault);

        // Ada's own board is the computer's, and her best stays in the user's store.
        SettingsStore store(file, machine);
        Settings settings;
        BestScoreTable scores;
        const PlayerId ada{1, "Ada"};
        store.ReadSettings(settings, scores, Settings::Defaults(), nullptr, &ada);
        EXPECT_EQ(settings.SquareCount(), 4);
        ASSERT_TRUE(store.RecordScore(scores, settings, 6, &ada).NewBest);
        EXPECT_EQ(ReadPlayers(file, machine).Players[0].Scores.Entry(4).Score, 6);
        const RegistryTree tree =
            LoadRegistryFile(file, test::AnyValue("HKEY_CURRENT_USER\\Tandoro\\Players\\1")).Tree;
        EXPECT_NE(tree.FindKey("HKEY_CURRENT_USER\\Tandoro\\Players\\1\\Scores"), nullptr);

        const PlayerChange added = AddPlayer(file, machine, "Cy", 9);
        EXPECT_EQ(added.Saved.Ok, !policy);
        if (policy) {
            EXPECT_EQ(Names(added.Roster), (std::vector<std::string>{"1:Ada:4", "2:Ben:0"}));
        } else {
            // Taken over whole: the user's roster now, the computer's no longer read.
            EXPECT_EQ(added.Roster.Source, RosterSource::User);
            EXPECT_EQ(Names(added.Roster), (std::vector<std::string>{"1:Ada:4", "2:Ben:0", "3:Cy:9"}));
            EXPECT_EQ(added.Roster.Players[0].Scores.Entry(4).Score, 6);
            store.ReadSettings(settings, scores, Settings::Defaults(), nullptr, &ada);
            EXPECT_EQ(settings.SquareCount(), 4);
        }
    }
}

// Two games on one store, each a process of its own: one records Mia's bests while the other
// adds players. Nothing of either is lost.
TEST(PlayersTest, TwoGamesLoseNothingOfEachOthersPlayersAndBests)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    ASSERT_TRUE(AddPlayer(file, MachineFile(), "Mia", 7).Saved.Ok);
    constexpr int Rounds = 30;
    const pid_t bests = test::StartChild([&] {
        SettingsStore store(file);
        const PlayerId mia{1, "Mia"};
        for (int tries = 100 + Rounds; tries > 100; --tries) {
            BestScoreTable scores;
            if (!store.RecordScore(scores, Board(2, 2), tries, &mia).NewBest)
                return 1;
        }
        return 0;
    });
    const pid_t players = test::StartChild([&] {
        for (int n = 0; n < Rounds; ++n) {
            if (!AddPlayer(file, MachineFile(), "Child " + std::to_string(n), n % 25).Saved.Ok)
                return 1;
        }
        return 0;
    });
    EXPECT_EQ(test::WaitChild(bests, 60000ms).ExitCode, 0);
    EXPECT_EQ(test::WaitChild(players, 60000ms).ExitCode, 0);
    const PlayerRoster roster = ReadPlayers(file, MachineFile());
    ASSERT_EQ(roster.Players.size(), std::size_t{Rounds} + 1);
    EXPECT_EQ(roster.Players[0].Scores.Entry(4).Score, 101);
    BestScoreTable shared;
    SettingsStore(file).ReadScores(shared);
    EXPECT_EQ(shared.Entry(4).Score, 101);
    EXPECT_EQ(shared.Entry(4).Name, "Mia");
}

}  // namespace
}  // namespace tandoro
