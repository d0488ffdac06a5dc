// Two games on one store as two processes, each its own program with its own store object.
#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <regex>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

BestScoreTable Stored(const std::filesystem::path& file)
{
    Settings settings;
    BestScoreTable scores;
    SettingsStore(file).LoadSettings(settings, scores);
    return scores;
}

// The helper started in the background, its standard output to a file.
pid_t StartHelper(const std::vector<std::string>& arguments, const std::filesystem::path& output)
{
    return test::StartChild([&] {
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0)
            return 111;
        std::vector<std::string> all = {STORE_HELPER};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        return 112;
    });
}

bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Game A's name prompt is open for its best of 9; game B, another process, does something.
TEST(TwoProcessesTest, ANameLandsOnlyOnTheEntryItsGameWrote)
{
    struct Case {
        std::string name;
        std::vector<std::vector<std::string>> meanwhile;  // B's runs, each a helper's arguments
        ScoreEntry expected;
    };
    const std::vector<Case> cases = {
        {"B confirms Reset", {{"reset"}}, {0, ""}},
        {"B resets, then finishes in 12 as Bob", {{"reset"}, {"finish", "8", "12", "Bob"}}, {12, "Bob"}},
        {"B resets, then finishes in 9 as Bob", {{"reset"}, {"finish", "8", "9", "Bob"}}, {9, "Bob"}},
        {"B finishes in 9 too: a tie, so A's", {{"finish", "8", "9", "Bob"}}, {9, "Ann"}},
        {"B finishes in 7", {{"finish", "8", "7", "Bob"}}, {7, "Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        const auto go = folder / "go";
        const auto output = folder / "a.out";
        // The helper's boards are 2 × n: the board of 8 squares.
        const pid_t pid = StartHelper({file.string(), "finish", "8", "9", "Ann", go.string()}, output);
        ASSERT_TRUE(WaitFor([&] { return test::ReadBytes(output).find("asked") != std::string::npos; }));
        for (std::vector<std::string> run : c.meanwhile) {
            run.insert(run.begin(), file.string());
            run.insert(run.begin(), STORE_HELPER);
            const test::ChildResult b = test::RunProgram(run, 20s);
            ASSERT_EQ(b.ExitCode, 0) << b.Output;
        }
        test::WriteBytes(go, "");
        const test::ChildResult ended = test::WaitChild(pid, 20s);
        ASSERT_EQ(ended.ExitCode, 0);
        EXPECT_NE(test::ReadBytes(output).find("scores: saved"), std::string::npos)
            << test::ReadBytes(output);
        const ScoreEntry stored = Stored(file).Entry(8);
        EXPECT_EQ(stored.Score, c.expected.Score);
        EXPECT_EQ(stored.Name, c.expected.Name);
    }
}

// Game A finishes while another program holds the lock, so its score cannot be saved and it
// says so; the lock is let go, game B confirms Reset, and only then does A's player give a
// name. The reset stands: a failed score is never saved later, nor its name.
TEST(TwoProcessesTest, AScoreThatCouldNotBeSavedIsNeverSavedLaterOverAReset)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const auto go = folder / "go";
    const auto output = folder / "a.out";
    const int held = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const pid_t pid = StartHelper({file.string(), "finish", "8", "9", "Ann", go.string()}, output);
    ASSERT_TRUE(WaitFor([&] { return test::ReadBytes(output).find("asked") != std::string::npos; }));
    ::close(held);
    const test::ChildResult b = test::RunProgram({STORE_HELPER, file.string(), "reset"}, 20s);
    ASSERT_EQ(b.ExitCode, 0) << b.Output;
    test::WriteBytes(go, "");
    const test::ChildResult ended = test::WaitChild(pid, 20s);
    ASSERT_EQ(ended.ExitCode, 0);
    const std::string said = test::ReadBytes(output);
    EXPECT_NE(said.find("scores: Could not save the new best score to"), std::string::npos) << said;
    EXPECT_NE(said.find("It is not kept, nor the name given for it."), std::string::npos) << said;
    const ScoreEntry stored = Stored(file).Entry(8);
    EXPECT_EQ(stored.Score, 0);
    EXPECT_EQ(stored.Name, "");
}

// Both prompts open at once: A's best of 9, then B's best of 9 after B's reset; A's name is
// typed first, then B's. Each name goes to its own game's entry or nowhere.
TEST(TwoProcessesTest, TwoPromptsOpenAtOnceEachNameToItsOwnEntry)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const auto asked = [&](const char* out) {
        return WaitFor([&] { return test::ReadBytes(folder / out).find("asked") != std::string::npos; });
    };
    const pid_t a =
        StartHelper({file.string(), "finish", "8", "9", "Ann", (folder / "goA").string()}, folder / "a.out");
    ASSERT_TRUE(asked("a.out"));
    ASSERT_EQ(test::RunProgram({STORE_HELPER, file.string(), "reset"}, 20s).ExitCode, 0);
    const pid_t b =
        StartHelper({file.string(), "finish", "8", "9", "Bob", (folder / "goB").string()}, folder / "b.out");
    ASSERT_TRUE(asked("b.out"));
    test::WriteBytes(folder / "goA", "");
    ASSERT_EQ(test::WaitChild(a, 20s).ExitCode, 0);
    EXPECT_EQ(Stored(file).Entry(8).Name, "") << "A's name is not put on B's score";
    test::WriteBytes(folder / "goB", "");
    ASSERT_EQ(test::WaitChild(b, 20s).ExitCode, 0);
    EXPECT_EQ(Stored(file).Entry(8).Score, 9);
    EXPECT_EQ(Stored(file).Entry(8).Name, "Bob");
}

// Two processes finishing games on one board at the same time: the file ends with the lower of
// their bests, named by the process that made it with the tries it made it in.
TEST(TwoProcessesTest, TwoRunsOfGamesAtOnceKeepTheBestOfBoth)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    const pid_t first = StartHelper({file.string(), "games", "150", "1"}, folder / "1.out");
    const pid_t second = StartHelper({file.string(), "games", "150", "2"}, folder / "2.out");
    ASSERT_EQ(test::WaitChild(first, 60s).ExitCode, 0);
    ASSERT_EQ(test::WaitChild(second, 60s).ExitCode, 0);
    int lowest = 1000;
    for (const char* out : {"1.out", "2.out"}) {
        std::istringstream lines(test::ReadBytes(folder / out));
        for (std::string line; std::getline(lines, line);) {
            ASSERT_EQ(line.rfind("best ", 0), 0U) << line;
            lowest = std::min(lowest, std::stoi(line.substr(5)));
        }
    }
    const ScoreEntry stored = Stored(file).Entry(4);
    EXPECT_EQ(stored.Score, lowest);
    EXPECT_TRUE(std::regex_match(stored.Name, std::regex("[0-9]+/" + std::to_string(lowest)))) << stored.Name;
}

}  // namespace
}  // namespace tandoro
