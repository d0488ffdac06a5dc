// The store's system calls as the kernel sees them, traced from another process with strace:
// the order that keeps a file whole through a crash, and a file system that refuses locks.
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

// Runs the store helper (a load and two saves) under strace, with flock failing as given
// ("" for no failure), and gives the trace: one call a line, file descriptors with their paths.
std::vector<std::string> TracedSaves(const std::filesystem::path& file, const std::string& flockError,
                                     std::string& output)
{
    const auto log = file.parent_path() / "trace.log";
    std::vector<std::string> argv = {"/usr/bin/strace",
                                     "-f",
                                     "-qq",
                                     "-y",
                                     "-e",
                                     "trace=fsync,fdatasync,rename,renameat,renameat2,flock",
                                     "-o",
                                     log.string()};
    if (!flockError.empty())
        argv.insert(argv.end(), {"-e", "inject=flock:error=" + flockError});
    argv.insert(argv.end(), {STORE_HELPER, file.string()});
    const test::ChildResult run = test::RunProgram(argv, 60s);
    output = run.Output;
    std::vector<std::string> calls;
    std::istringstream lines(test::ReadBytes(log));
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}

TEST(StoreSystemCallsTest, TheNewFileIsFlushedBeforeItsRenameAndTheFolderAfter)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    std::string output;
    const std::vector<std::string> calls = TracedSaves(file, "", output);
    ASSERT_NE(output.find("settings: saved"), std::string::npos) << output;
    const std::regex flushTemporary(R"(fsync\(\d+<[^>]*Tandoro\.reg\.tmp-[^>]*>\))");
    const std::regex rename(R"(rename(at2?)?\(.*Tandoro\.reg\.tmp-.*Tandoro\.reg"?.*= 0)");
    const std::regex flushFolder("fsync\\(\\d+<" + folder.Path().string() + ">\\)");
    int renames = 0;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        if (!std::regex_search(calls[k], rename))
            continue;
        ++renames;
        ASSERT_GT(k, 0U);
        ASSERT_LT(k + 1, calls.size());
        EXPECT_TRUE(std::regex_search(calls[k - 1], flushTemporary)) << calls[k - 1];
        EXPECT_TRUE(std::regex_search(calls[k + 1], flushFolder)) << calls[k + 1];
    }
    EXPECT_GE(renames, 2) << "the key and the settings at least";
}

// As some network mounts answer: the save goes on without the lock, the replacement still whole.
TEST(StoreSystemCallsTest, AFileSystemThatRefusesLocksStillSaves)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    std::string output;
    const std::vector<std::string> calls = TracedSaves(file, "ENOLCK", output);
    bool injected = false;
    for (const std::string& call : calls)
        injected = injected || call.find("ENOLCK") != std::string::npos;
    ASSERT_TRUE(injected) << "strace injected no failure";
    EXPECT_NE(output.find("settings: saved"), std::string::npos) << output;
    EXPECT_NE(output.find("scores: saved"), std::string::npos) << output;
    EXPECT_NE(test::ReadBytes(file).find("\"Rows\"=\"1\""), std::string::npos);
}

}  // namespace
}  // namespace tandoro
