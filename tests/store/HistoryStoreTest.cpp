// The history in the registry file: its key per player, its bound, damaged lines, two games.
#include "StoreTestSupport.h"
#include "store/History.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <regex>
#include <set>
#include <unistd.h>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

// The time is the same fixed text in each record, so the tests can spell out expected lines in
// full and records differ just by size, tries and the stopped flag.
GameRecord Game(int columns, int rows, std::int32_t tries, bool stopped = false)
{
    return GameRecord{"2027-01-04 17:50", columns, rows, tries, stopped};
}

// The default-constructed iterator marks the end of the matches, so the distance between the two
// is the number of non-overlapping matches. The iterator refers to the pattern without copying it;
// a temporary regex in the caller's argument lives long enough, until the call's full expression
// ends.
int CountOf(const std::string& text, const std::regex& pattern)
{
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(HistoryStoreTest, EachPlayersGamesGoUnderItsOwnKeyAsLinesAParentCanRead)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    test::WriteBytes(file,
                     "Windows Registry Editor Version 5.00\n\n"
                     "[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"1\" ; by hand\n\n");
    // 2 x 3 and 3 x 2 both have 6 squares, so these two games share the name Game6 and are
    // numbered 1 and 2 under it.
    ASSERT_TRUE(RecordGame(file, 0, Game(2, 3, 9)).Ok);
    ASSERT_TRUE(RecordGame(file, 0, Game(3, 2, 8, true)).Ok);
    ASSERT_TRUE(RecordGame(file, 2, Game(4, 4, 30)).Ok);
    const std::string text = test::ReadBytes(file);
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"1\" ; by hand\n"),
              std::string::npos)
        << "the rest of the file stays as it was:\n"
        << text;
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Tandoro\\History]\n"
                        "\"Game6.1\"=\"2027-01-04 17:50; 2 x 3; 9 tries; finished\"\n"
                        "\"Game6.2\"=\"2027-01-04 17:50; 3 x 2; 8 tries; stopped\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Tandoro\\Players\\2\\History]\n"
                        "\"Game16.1\"=\"2027-01-04 17:50; 4 x 4; 30 tries; finished\"\n"),
              std::string::npos)
        << text;

    const GameHistory own = ReadHistory(file, 0);
    EXPECT_EQ(own.Damaged, 0);
    ASSERT_EQ(own.GamesOf(6).size(), 2U);
    // Index 1 is the game recorded second: games come back oldest first. Comparing the whole
    // record also shows that 3 x 2 is not turned into 2 x 3, though both are filed under 6.
    EXPECT_EQ(own.GamesOf(6)[1], Game(3, 2, 8, true));
    EXPECT_TRUE(own.GamesOf(16).empty()) << "another player's games are not the one player's";
    EXPECT_EQ(ReadHistory(file, 2).GamesOf(16).size(), 1U);
    EXPECT_EQ(HistoryKey(0), "History");
    EXPECT_EQ(HistoryKey(7), "Players\\7\\History");
    // A store that does not exist yet reads as an empty history.
    EXPECT_TRUE(ReadHistory(folder / "missing.reg", 0).Boards.empty());
}

TEST(HistoryStoreTest, ABoardKeepsItsNewestFiftyGamesAndOtherBoardsTheirOwn)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // This game is older than all those that follow, so a bound counted over the whole file
    // instead of per board would drop it first.
    ASSERT_TRUE(RecordGame(file, 0, Game(5, 5, 60)).Ok);
    // The tries equal the line's number, which makes each survivor recognisable. With a bound of
    // 50 this records 55 games: 1 to 5 go, 6 to 55 stay, and the remaining lines keep their
    // numbers.
    for (int k = 1; k <= HistoryPerBoard + 5; ++k)
        ASSERT_TRUE(RecordGame(file, 0, Game(2, 2, k)).Ok);
    const std::string text = test::ReadBytes(file);
    EXPECT_EQ(CountOf(text, std::regex("\"Game4\\.[0-9]+\"=")), HistoryPerBoard);
    EXPECT_EQ(text.find("\"Game4.5\"="), std::string::npos) << "the oldest go";
    EXPECT_NE(text.find("\"Game4.6\"=\"2027-01-04 17:50; 2 x 2; 6 tries; finished\""), std::string::npos);
    EXPECT_NE(text.find("\"Game4.55\"=\"2027-01-04 17:50; 2 x 2; 55 tries; finished\""), std::string::npos);
    const GameHistory history = ReadHistory(file, 0);
    ASSERT_EQ(history.GamesOf(4).size(), static_cast<std::size_t>(HistoryPerBoard));
    EXPECT_EQ(history.GamesOf(4).front().Tries, 6);
    EXPECT_EQ(history.GamesOf(4).back().Tries, 55);
    EXPECT_EQ(history.GamesOf(25).size(), 1U);
}

TEST(HistoryStoreTest, ADamagedLineIsKeptAsItStandsSkippedAndCounted)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // The last of these lines is well formed, but 3 x 2 makes 6 squares and its name says 4.
    const std::string damaged = "\"Game4.2\"=\"a game, perhaps\"\n"
                                "\"Game4.3\"=dword:zz\n"
                                "\"Game4.4\"=\"2027-01-04 17:50; 3 x 2; 7 tries; finished\"\n";
    test::WriteBytes(file,
                     "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Tandoro\\History]\n"
                     "\"Game4.1\"=\"2027-01-04 17:50; 2 x 2; 6 tries; finished\"\n"
                         + damaged + "\n");
    GameHistory history = ReadHistory(file, 0);
    EXPECT_EQ(history.Damaged, 3) << "text that is no game, a broken value, a game of another board";
    ASSERT_EQ(history.GamesOf(4).size(), 1U);
    // The misfiled 3 x 2 game is not moved to the board its size would fit.
    EXPECT_TRUE(history.GamesOf(6).empty());

    ASSERT_TRUE(RecordGame(file, 0, Game(2, 2, 5)).Ok);
    const std::string text = test::ReadBytes(file);
    // Searching for the three lines as one string also checks that they stay adjacent and in
    // order.
    EXPECT_NE(text.find(damaged), std::string::npos) << text;
    // Numbers 1 to 4 are taken, three of them by damaged lines, so the new game gets 5. Numbering
    // by the one readable game would give 2 and overwrite a damaged line.
    EXPECT_NE(text.find("\"Game4.5\"=\"2027-01-04 17:50; 2 x 2; 5 tries; finished\""), std::string::npos)
        << "no damaged line's name is taken again:\n"
        << text;
    history = ReadHistory(file, 0);
    EXPECT_EQ(history.Damaged, 3);
    EXPECT_EQ(history.GamesOf(4).size(), 2U);
}

TEST(HistoryStoreTest, AGameThatCannotBeKeptSaysSoAndChangesNothing)
{
    test::TempFolder folder;
    // The store's path is a folder: nothing can be written there.
    const auto file = folder / "Tandoro.reg";
    // A directory in the file's place stops the write even when the tests run as root, whom
    // permission bits would not hold back.
    std::filesystem::create_directory(file);
    const StoreSaveResult kept = RecordGame(file, 0, Game(2, 2, 5));
    EXPECT_FALSE(kept.Ok);
    EXPECT_NE(kept.Message.find(file.string()), std::string::npos) << kept.Message;
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// Two games finishing on one store at once, each its score and its history line per game:
// every line of both is there.
TEST(HistoryStoreTest, TwoProcessesFinishingGamesAtOnceLoseNoGamesLine)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const auto start = [&](const char* first, const char* output) {
        return test::StartChild([&] {
            const int fd = ::open((folder / output).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0)
                return 111;
            // execv wants pointers to non-const characters, so the arguments are local strings
            // that must stay alive until the call.
            std::string helper = STORE_HELPER;
            std::string path = file.string();
            std::string mode = "history";
            std::string count = "20";
            std::string from = first;
            char* argv[] = {helper.data(), path.data(), mode.data(), count.data(), from.data(), nullptr};
            ::execv(argv[0], argv);
            // Reached just when execv fails, since on success it does not return; 111 above tells
            // a failed redirection of the output apart from this.
            return 112;
        });
    };
    // Both children start before either is waited for; waiting in between would run them one after
    // the other and test no overlap.
    const pid_t a = start("100", "a.out");
    const pid_t b = start("200", "b.out");
    ASSERT_EQ(test::WaitChild(a, 60s).ExitCode, 0);
    ASSERT_EQ(test::WaitChild(b, 60s).ExitCode, 0);
    EXPECT_EQ(test::ReadBytes(folder / "a.out"), "");
    EXPECT_EQ(test::ReadBytes(folder / "b.out"), "");
    // The two processes may interleave in any order, so the tries are compared as sets. The 40
    // games expected stay below the bound of 50, so none may be missing through trimming.
    std::set<int> tries;
    const GameHistory history = ReadHistory(file, 0);
    for (const GameRecord& game : history.GamesOf(4))
        tries.insert(game.Tries);
    std::set<int> expected;
    // The ranges 100 to 119 and 200 to 219 do not overlap, so a lost line shows which process it
    // belonged to.
    for (int k = 0; k < 20; ++k)
        expected.insert({100 + k, 200 + k});
    EXPECT_EQ(tries, expected);
}

}  // namespace
}  // namespace tandoro
