// What reading the largest files the store reads costs in memory, measured on a real process.
#include "StoreTestSupport.h"
#include "store/RegistryFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tandoro {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

// The most the tree may hold over a reading of an empty file, as a multiple of the file's size.
constexpr double MaxHeldPerFileByte = 10;

// The peak resident memory, in bytes, of a child process that reads file and keeps the tree,
// or -1 when no child could be run. A child forked from the same state for an empty file gives
// the floor that reading itself starts from.
long PeakOfReading(const std::filesystem::path& file)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const RegistryLoad load = LoadRegistryFile(file);
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const long peak = load.Error == 0 ? usage.ru_maxrss * 1024L : -1;
        const bool written = ::write(pipe[1], &peak, sizeof peak) == sizeof peak;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    long peak = -1;
    if (child < 0 || ::read(pipe[0], &peak, sizeof peak) != sizeof peak)
        peak = -1;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return peak;
}

// Lines after header until the file would pass the largest size read; each line from its number.
std::string FileOf(const std::string& header, const std::function<std::string(int)>& line)
{
    std::string text = "Windows Registry Editor Version 5.00\n" + header;
    for (int n = 0;; ++n) {
        const std::string next = line(n);
        if (text.size() + next.size() > MaxRegistryFileSize)
            return text;
        text += next;
    }
}

// A roster of that many children, each with a name, a picture, a board of their own and a best
// score on every board: keys the store parses, unlike the others here.
std::string PlayersFile(int count)
{
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int n = 1; n <= count; ++n) {
        const std::string key = "[HKEY_CURRENT_USER\\Tandoro\\Players\\" + std::to_string(n);
        text += "\n" + key + "]\n\"Name\"=\"Child " + std::to_string(n) + "\"\n\"Picture\"=\""
            + std::to_string(n % 25) + "\"\n\n" + key + "\\Settings]\n\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n\n"
            + key + "\\Scores]\n";
        for (int squares = 4; squares <= 25; ++squares)
            text += "\"Score" + std::to_string(squares) + "\"=\"" + std::to_string(squares + 2) + "\"\n";
    }
    return text;
}

// Each kind of line a large file could be made of, as many as fit in the largest file read.
TEST(StoreMemoryTest, ReadingTheLargestFileHoldsAtMostTenTimesItsSize)
{
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers' own memory would be measured";
    const std::string values = "[HKEY_CURRENT_USER\\Tandoro\\Export]\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"tiny keys", FileOf("", [](int n) { return "[k" + std::to_string(n) + "]\n"; })},
        {"a 15 MB name",
         "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Score4\"=\"5\"\n"
         "\"Name4\"=\""
             + std::string(15000000, 'a') + "\"\n"},
        {"values",
         FileOf(
             values,
             [](int n) { return "\"Value" + std::to_string(n) + "\"=\"" + std::to_string(n * 7) + "\"\n"; })},
        {"values, each deleted again",
         FileOf(values,
                [](int n) {
                    return "\"Value" + std::to_string(n) + "\"=\"" + std::to_string(n) + "\"\n\"Value"
                        + std::to_string(n) + "\"=-\n";
                })},
        {"comment lines", FileOf(values, [](int) { return std::string(";\n"); })},
        {"values of empty text",
         FileOf(values, [](int n) { return "\"" + std::to_string(n) + "\"=\"\"\n"; })},
        {"keys of one value each",
         FileOf("", [](int n) { return "[k" + std::to_string(n) + "]\n@=\"\"\n"; })},
    };
    const test::TempFolder folder;
    test::WriteBytes(folder / "empty.reg", "");
    const long floor = PeakOfReading(folder / "empty.reg");
    ASSERT_GT(floor, 0);
    for (const auto& c : cases) {
        test::WriteBytes(folder / "large.reg", c.text);
        const long peak = PeakOfReading(folder / "large.reg");
        ASSERT_GT(peak, 0) << c.what;
        const double held = static_cast<double>(peak - floor) / static_cast<double>(c.text.size());
        EXPECT_LE(held, MaxHeldPerFileByte) << c.what << ": " << (peak - floor) / 1024 / 1024 << " MiB";
    }
}

// A roster of 10,000 children, every key of it parsed, stays within what the largest file the
// store reads may cost: its many small keys of small values cost more per byte of file than
// the shapes above (some 12 times the file's 5 MB), but far less than a file at the read limit.
TEST(StoreMemoryTest, ARosterOfTenThousandChildrenCostsLessThanTheLargestFileMay)
{
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers' own memory would be measured";
    const test::TempFolder folder;
    test::WriteBytes(folder / "empty.reg", "");
    const long floor = PeakOfReading(folder / "empty.reg");
    ASSERT_GT(floor, 0);
    const std::string text = PlayersFile(10000);
    test::WriteBytes(folder / "players.reg", text);
    const long peak = PeakOfReading(folder / "players.reg");
    ASSERT_GT(peak, 0);
    EXPECT_LE(static_cast<double>(peak - floor),
              MaxHeldPerFileByte * static_cast<double>(MaxRegistryFileSize))
        << (peak - floor) / 1024 / 1024 << " MiB for a file of " << text.size() / 1024 << " KiB";
}

}  // namespace
}  // namespace tandoro
