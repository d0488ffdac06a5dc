// What the store does with odd things at its path (FIFOs, devices, huge files, links), with a
// file it could not read, with 8-bit exports, and how its keep-aside copies and lock behave.
#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/FileLock.h"
#include "store/RegistryReader.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

// These tests put something awkward at the store's path, load or save through SettingsStore, and
// look at the folder afterwards: which copies named "corrupt-" and which "tmp-" files exist, and
// whether the original is still there. What could block, use up memory, need a process limit or be
// killed runs in a child process. Where its findings matter, the child writes key=value lines with
// Report, and the parent picks them out with ReportValue. Tests about locking take the store's own
// lock, a file named after the store with ".lock" added.
constexpr std::string_view Header5 = "Windows Registry Editor Version 5.00\r\n";

// Finds the key at the start of the report or right after a line break, so the same word inside a
// value does not match. In "notice=a\nrows=2\n" the key "rows" is found at 8, the line break; the
// next '=' is at 13, so the value starts at 14 and ends before the break at 15. An absent key
// gives "(missing)", which differs from an empty value. A last line without a break is read to its
// end.
std::string ReportValue(const std::string& report, std::string_view key)
{
    const std::string start = std::string(key) + "=";
    std::size_t pos = report.starts_with(start) ? 0 : report.find("\n" + start);
    if (pos == std::string::npos)
        return "(missing)";
    pos = report.find('=', pos) + 1;
    return report.substr(pos, report.find('\n', pos) - pos);
}

// Writes one line for ReportValue to read. The value must hold no line break, as ReportValue would
// cut it off there.
void Report(int fd, std::string_view key, const std::string& value)
{
    test::WriteReport(fd, std::string(key) + "=" + value + "\n");
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Uses lstat, so a link is described as a link and not as what it points at. Gives 0 when nothing
// is there, which matches no file type.
mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(StoreFileSafetyTest, WhatIsNoRegularFileOrTooLargeIsReportedAndNeitherReadCopiedNorReplaced)
{
    struct Case {
        std::string_view what;
        std::function<void(const std::filesystem::path&)> make;
        std::string_view reason;
    };
    // Each would hurt a careless reader differently: opening a FIFO for reading waits for a
    // writer, /dev/zero never ends, and the sparse file starts with a good header but would need 2
    // GiB of memory. Extending it with resize_file writes no data, so the test itself stays quick.
    const std::vector<Case> cases = {
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to /dev/zero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "not a regular file"},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, "not a regular file"},
        {"a sparse file of 2 GiB",
         [](const auto& file) {
             test::WriteBytes(file, Header5);
             std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
         },
         "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        c.make(file);
        // Taken before the child runs, so a link or FIFO replaced by a plain file is noticed
        // later.
        const mode_t typeBefore = ModeOf(file) & S_IFMT;
        // In a child, so that a reader that blocks or eats memory fails the test, not the suite.
        const test::ChildResult child = test::RunInChild(
            [&](int report) {
#if !defined(__SANITIZE_ADDRESS__)
                // 1 << 31 bytes is 2 GiB of address space, so the 2 GiB file cannot be held whole.
                // AddressSanitizer reserves far more than that for itself and could not run under
                // the limit.
                const rlimit memory{rlim_t{1} << 31, rlim_t{1} << 31};
                ::setrlimit(RLIMIT_AS, &memory);
#endif
                SettingsStore store(file);
                Settings settings;
                BestScoreTable scores;
                store.LoadSettings(settings, scores);
                Report(report, "notice", store.LoadNotice());
                Report(report, "rows", std::to_string(settings.Rows));
                // Differs from the default of 2, so the save has something to write and cannot
                // succeed by finding nothing to do.
                settings.Rows = 4;
                const StoreSaveResult saved = store.SaveSettings(settings);
                Report(report, "saved", saved.Ok ? "yes" : "no");
                Report(report, "message", saved.Message);
                return 0;
            },
            20s);
        // A blocked or crashed child is reported here with its signal; its output would be of no
        // use to the checks below.
        ASSERT_TRUE(child.Exited && child.ExitCode == 0)
            << c.what << ": signal " << child.Signal << (child.TimedOut ? ", timed out" : "");
        const std::string notice = ReportValue(child.Output, "notice");
        EXPECT_TRUE(Contains(notice, file.string()) && Contains(notice, c.reason))
            << c.what << ": " << notice;
        // Loading still ends with usable settings: the default of 2, although nothing was read.
        EXPECT_EQ(ReportValue(child.Output, "rows"), "2") << c.what;
        EXPECT_EQ(ReportValue(child.Output, "saved"), "no") << c.what;
        EXPECT_TRUE(Contains(ReportValue(child.Output, "message"), c.reason)) << c.what;
        EXPECT_EQ(ModeOf(file) & S_IFMT, typeBefore) << c.what << ": replaced";
        // No copy is made of such things: copying /dev/zero would not end, and copying the FIFO
        // would block.
        EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-").empty()) << c.what;
    }
}

TEST(StoreFileSafetyTest, AStoreThatCouldNotBeReadIsKeptAsideAtLoadAndThePlayerTold)
{
    struct Case {
        std::string_view what;
        std::string bytes;
    };
    // Puts a zero byte after each ASCII character, which is UTF-16 in little-endian order, and
    // leaves out the mark that would announce it.
    std::string utf16;
    for (const char c : std::string(Header5) + "[HKEY_CURRENT_USER\\Tandoro\\Settings]\r\n\"Rows\"=\"4\"\r\n")
        utf16 += std::string{c, '\0'};
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(16);
    std::string noise(3000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::vector<Case> cases = {
        {"random bytes", noise},
        {"a blank line before the header",
         "\r\n" + std::string(Header5) + "[HKEY_CURRENT_USER\\Tandoro]\r\n"},
        {"UTF-16LE without its byte-order mark", utf16},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        test::WriteBytes(file, c.bytes);
        SettingsStore store(file);
        Settings settings;
        BestScoreTable scores;
        store.LoadSettings(settings, scores);

        // Loading alone has to make the copy, with no save needed, and exactly one.
        const auto copies = test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-");
        ASSERT_EQ(copies.size(), 1u) << c.what;
        EXPECT_EQ(test::ReadBytes(copies[0]), c.bytes) << c.what;
        // It holds children's names: no more readable than the store itself.
        EXPECT_EQ(ModeOf(copies[0]) & 0777, 0600u) << c.what;
        const std::string& notice = store.LoadNotice();
        // The player must learn three things: which file was damaged, where the copy lies, and
        // that the settings were reset.
        EXPECT_TRUE(Contains(notice, file.string())) << c.what << ": " << notice;
        EXPECT_TRUE(Contains(notice, "\"" + copies[0].string() + "\"")) << c.what << ": " << notice;
        EXPECT_TRUE(Contains(notice, "reset")) << c.what << ": " << notice;
        // The store is sound now: the next run is told nothing and makes no second copy.
        EXPECT_FALSE(ParseRegFile(test::ReadBytes(file)).Damaged) << c.what;
        // A second store object stands for the next start of the game.
        SettingsStore next(file);
        next.LoadSettings(settings, scores);
        EXPECT_EQ(next.LoadNotice(), "") << c.what;
        EXPECT_EQ(test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-").size(), 1u) << c.what;
    }
}

// At start-up another game may hold the lock: the damaged file is then not waited for, nor
// said to be mended; it stays as it is, and the next save keeps the copy.
TEST(StoreFileSafetyTest, ADamagedStoreWhoseLockIsHeldAtLoadIsLeftAsItIsAndSaidSo)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // The key line lacks its closing bracket, which is enough to count as damage although the
    // header is good.
    const std::string damaged =
        std::string(Header5) + "[HKEY_CURRENT_USER\\Tandoro\\Settings\r\n\"Rows\"=\"4\"\r\n";
    test::WriteBytes(file, damaged);
    SettingsStore store(file);
    Settings settings;
    BestScoreTable scores;
    {
        // Lives in a block of its own, so the lock is gone before the save further down. Acquire
        // gives 0 on success, and a wait of 0 ms means the lock must be free at once.
        FileLock other;
        ASSERT_EQ(other.Acquire(file.string() + ".lock", std::chrono::milliseconds(0)), 0);
        store.ReadSettings(settings, scores);
        EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-").empty());
        EXPECT_EQ(test::ReadBytes(file), damaged);
        const std::string& notice = store.LoadNotice();
        EXPECT_TRUE(Contains(notice, file.string())) << notice;
        EXPECT_FALSE(Contains(notice, "reset")) << notice;
        EXPECT_TRUE(Contains(notice, "left as it is")) << notice;
    }
    // With the lock free, the save replaces the damaged file, and must first put its bytes aside,
    // as the load could not.
    ASSERT_TRUE(store.SaveSettings(settings).Ok);
    const auto copies = test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(test::ReadBytes(copies[0]), damaged);
}

// A save killed before its rename leaves its temporary file, as large as the store: a start
// removes it, and only files of the writer's own naming, and not while another game holds the
// lock (its save may be under way).
TEST(StoreFileSafetyTest, AStartRemovesTheTemporaryFileOfAKilledSaveAndNothingElse)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // Near misses, each off in one way: an ending longer than the writer's six characters, one
    // shorter, and a good ending after another store's name.
    const std::vector<std::string> others = {"Tandoro.reg.tmp-notes for Mia.txt", "Tandoro.reg.tmp-ab",
                                             "Other.reg.tmp-Ab3xYz"};
    test::WriteBytes(file, std::string(Header5) + "[HKEY_CURRENT_USER\\Tandoro]\r\n");
    for (const std::string& name : others)
        test::WriteBytes(folder / name, "kept");
    // The temporary file is written afresh in each round. With the lock held it must still be
    // there after the load; with the lock free it must be gone.
    for (const bool lockHeld : {true, false}) {
        test::WriteBytes(folder / "Tandoro.reg.tmp-Ab3xYz", std::string(4096, 'x'));
        FileLock other;
        if (lockHeld) {
            ASSERT_EQ(other.Acquire(file.string() + ".lock", std::chrono::milliseconds(0)), 0);
        }
        SettingsStore store(file);
        Settings settings;
        BestScoreTable scores;
        store.LoadSettings(settings, scores);
        EXPECT_EQ(std::filesystem::exists(folder / "Tandoro.reg.tmp-Ab3xYz"), lockHeld);
    }
    for (const std::string& name : others)
        EXPECT_EQ(test::ReadBytes(folder / name), "kept") << name;
}

TEST(StoreFileSafetyTest, AWriterKilledWhileKeepingACopyAsideLeavesNoCopyCutShort)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // Large enough that writing and flushing the copy takes a while.
    const std::string damaged = "not a registry file\n" + std::string(8 << 20, 'x');
    for (int round = 0; round < 5; ++round) {
        // Writes the damage again before each load, because a load mends the file and the next one
        // would find nothing to copy.
        const pid_t writer = test::StartChild([&] {
            while (true) {
                test::WriteBytes(file, damaged);
                SettingsStore store(file);
                Settings settings;
                BestScoreTable scores;
                store.LoadSettings(settings, scores);
            }
            return 0;
        });
        // Killed the moment a copy's name appears: its contents must be whole by then.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // Polls without sleeping, so the kill comes as close as possible to the moment the name
        // appears. The deadline keeps a store that never makes a copy from hanging the test.
        while (test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-").empty()
               && std::chrono::steady_clock::now() < deadline) {}
        ::kill(writer, SIGKILL);
        // Waits until the writer is gone, so the copies cannot change while they are measured.
        test::WaitChild(writer, 30s);
        const auto copies = test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-");
        ASSERT_FALSE(copies.empty()) << "round " << round << ": no copy within 30 s";
        // The writer may have made more than one copy before it died, and each must be whole. They
        // are removed so that the next round starts its wait with none.
        for (const auto& copy : copies) {
            ASSERT_EQ(std::filesystem::file_size(copy), damaged.size()) << "round " << round << ": " << copy;
            std::filesystem::remove(copy);
        }
    }
}

TEST(StoreFileSafetyTest, ASaveWritesThroughALinkAndReportsADanglingOne)
{
    struct Case {
        std::string_view what;
        // Two values are markers and not link targets: empty stands for the target's absolute
        // path, known once the folder exists, and "chain" for a link through middle.reg. The
        // others are relative to the folder that holds the link.
        std::string link;  // what the store's path points at
        bool targetExists;
    };
    const std::vector<Case> cases = {
        {"an absolute link", "", true},
        {"a relative link", "../dotfiles/Tandoro.reg", true},
        {"a link to a link", "chain", true},
        {"a dangling link", "../dotfiles/missing.reg", false},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto config = folder / "config";
        const auto file = config / "Tandoro.reg";
        const auto target = folder / "dotfiles" / "Tandoro.reg";
        std::filesystem::create_directories(config);
        test::WriteBytes(
            target, std::string(Header5) + "[HKEY_CURRENT_USER\\Tandoro\\Other]\r\n\"Kept\"=\"yes\"\r\n");
        if (c.link.empty()) {
            std::filesystem::create_symlink(target, file);
        } else if (c.link == "chain") {
            std::filesystem::create_symlink(target, config / "middle.reg");
            std::filesystem::create_symlink("middle.reg", file);
        } else {
            std::filesystem::create_symlink(c.link, file);
        }
        // Remembered as the link's own text, so a save that points the link elsewhere is noticed,
        // even if the new path leads to the same file.
        const std::filesystem::path pointsAt = std::filesystem::read_symlink(file);

        SettingsStore store(file);
        Settings settings = Settings::Defaults();
        settings.Rows = 4;
        const StoreSaveResult saved = store.SaveSettings(settings);

        EXPECT_TRUE(std::filesystem::is_symlink(file)) << c.what << ": the link was replaced";
        EXPECT_EQ(std::filesystem::read_symlink(file), pointsAt) << c.what;
        // "Kept" shows that the save read the old contents through the link before writing;
        // starting from an empty store would have lost it.
        if (c.targetExists) {
            ASSERT_TRUE(saved.Ok) << c.what << ": " << saved.Message;
            const ParsedRegFile parsed = ParseRegFile(test::ReadBytes(target), test::AnyValue());
            EXPECT_EQ(test::StoredText(parsed.Tree, "Settings", "Rows"), "4") << c.what;
            EXPECT_EQ(test::StoredText(parsed.Tree, "Other", "Kept"), "yes") << c.what;
            EXPECT_TRUE(test::FilesStartingWith(target.parent_path(), "Tandoro.reg.tmp").empty()) << c.what;
        } else {
            // A dangling link is an error the player is told about, by the missing file's name.
            // The target is not created, even though its folder exists.
            EXPECT_FALSE(saved.Ok) << c.what;
            EXPECT_TRUE(Contains(saved.Message, "missing.reg") && Contains(saved.Message, "does not exist"))
                << c.what << ": " << saved.Message;
            EXPECT_FALSE(std::filesystem::exists(folder / "dotfiles" / "missing.reg")) << c.what;
        }
    }
}

TEST(StoreFileSafetyTest, EightBitTextOfAWindowsExportShowsRightAndIsSavedAsUtf8)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // Single bytes of the Windows-1252 code page, where 0x80 is the euro sign. The 'e' after the
    // first accent is written as \x65, because a plain 'e' would be taken as another digit of the
    // hex escape before it.
    test::WriteBytes(file,
                     "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Tandoro\\Scores]\r\n\"Score4\"=\"7\"\r\n"
                     "\"Name4\"=\"Ren\xE9\x65\"\r\n\"Score9\"=\"12\"\r\n\"Name9\"=\"Fran\xE7oise \x80\"\r\n");
    SettingsStore store(file);
    Settings settings;
    BestScoreTable scores;
    store.LoadSettings(settings, scores);
    // 0xE9 becomes the two UTF-8 bytes C3 A9, and below 0x80 becomes the three bytes E2 82 AC.
    EXPECT_EQ(scores.Entry(4).Name, "Ren\xC3\xA9\x65");
    EXPECT_EQ(scores.Entry(9).Name, "Fran\xC3\xA7oise \xE2\x82\xAC");
    EXPECT_EQ(store.LoadNotice(), "");
    ASSERT_TRUE(store.SaveScores(scores).Ok);

    const std::string saved = test::ReadBytes(file);
    EXPECT_TRUE(Contains(saved, "\"Name4\"=\"Ren\xC3\xA9\x65\"")) << saved;
    // Text in the older 8-bit form is not damage, so saving over it keeps no copy aside.
    EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-").empty());
}

// The keep-aside names LoadSettings would use for a copy made at this moment or soon after.
std::vector<std::filesystem::path> CopyNamesFromNow(const std::filesystem::path& file, int seconds)
{
    // Gives one name per second, from now to now + seconds - 1, in local time. The pattern must
    // stay equal to the store's own: if they differ, no name collides and the test that uses this
    // fails. Adding to the time_t before converting carries over minutes and midnight correctly.
    std::vector<std::filesystem::path> names;
    const std::time_t now = std::time(nullptr);
    for (int s = 0; s < seconds; ++s) {
        const std::time_t at = now + s;
        std::tm local{};
        localtime_r(&at, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        names.push_back(file.string() + ".corrupt-" + stamp);
    }
    return names;
}

TEST(StoreFileSafetyTest, ACopyKeptWithinTheSameSecondAsAnotherTakesTheNextNameAndBothSurvive)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // Copies already made this second (and the next few, should the test be slow).
    for (const auto& name : CopyNamesFromNow(file, 5))
        test::WriteBytes(name, "an earlier copy");
    // Written after the names are taken, so the copy made by the load meets one that already
    // exists, as long as the load comes within the five seconds.
    test::WriteBytes(file, "damaged\n");
    SettingsStore store(file);
    Settings settings;
    BestScoreTable scores;
    store.LoadSettings(settings, scores);

    const auto copies = test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-");
    // The five from before and the new one: a copy that overwrote an earlier one would leave five.
    ASSERT_EQ(copies.size(), 6u);
    int earlier = 0;
    int damaged = 0;
    for (const auto& copy : copies) {
        const std::string bytes = test::ReadBytes(copy);
        // A true comparison adds 1, so the two sums count the copies by content, whatever their
        // names are.
        earlier += bytes == "an earlier copy";
        damaged += bytes == "damaged\n";
        if (bytes == "damaged\n") {
            // The stamp is taken already, so the name gets "-2" added and no existing copy is
            // touched.
            EXPECT_TRUE(copy.string().ends_with("-2")) << copy;
        }
    }
    EXPECT_EQ(earlier, 5);
    EXPECT_EQ(damaged, 1);
}

TEST(StoreFileSafetyTest, AFailedReplaceTakesItsCopyAwayAndLeavesTheFileAsItWas)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // The key is there, so opening the store writes nothing; one byte no text can hold.
    const std::string damaged = std::string(Header5) + "[HKEY_CURRENT_USER\\Tandoro]\r\n\"x\"=\"\x81\"\r\n";
    test::WriteBytes(file, damaged);
    // In a child, because the file size limit applies to the whole process and would hamper the
    // tests that follow.
    const test::ChildResult child = test::RunInChild(
        [&](int report) {
            // The copy fits under the limit, the new file of long names does not.
            const rlimit limit{damaged.size() + 100, RLIM_INFINITY};
            // The damaged file has 76 bytes, so the limit is 176: room for its copy, but not for
            // even one of the 200-character names below. A write past the limit also raises
            // SIGXFSZ; if that ended the child, the check on its exit would report the signal.
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 1;
            SettingsStore store(file);
            BestScoreTable scores;
            for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
                scores.SetEntry(n, n, std::string(200, 'n'));
            const StoreSaveResult saved = store.SaveScores(scores);
            Report(report, "saved", saved.Ok ? "yes" : "no");
            return 0;
        },
        60s);
    ASSERT_TRUE(child.Exited && child.ExitCode == 0) << "signal " << child.Signal;
    EXPECT_EQ(ReportValue(child.Output, "saved"), "no");
    // The replace failed, so the old bytes must still be in place. The copy aside would then be a
    // mere duplicate, and it must go along with the temporary file.
    EXPECT_EQ(test::ReadBytes(file), damaged);
    EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-").empty());
    EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.tmp").empty());
}

TEST(StoreFileSafetyTest, ASaveWaitsForTheLockAnotherProcessHoldsOrReportsIt)
{
    for (const bool release : {true, false}) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        // The holder appends to the file's present contents, so there has to be a file before it
        // starts.
        SettingsStore seed(file);
        ASSERT_TRUE(test::SaveSettings(seed, Settings::Defaults()).Ok);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The holder writes a value of its own while it holds the lock, then lets go (or not).
        const pid_t holder = test::StartChild([&] {
            ::close(fds[0]);
            FileLock lock;
            if (lock.Acquire(file.string() + ".lock", 1s) != 0)
                return 1;
            // Sent once the lock is held, so the parent cannot start its save too early.
            test::WriteReport(fds[1], "h");
            // Gives a save that ignores the lock time to finish first. The parent would then read
            // the file before "Was" is in it, and the check below would fail.
            std::this_thread::sleep_for(500ms);
            test::WriteBytes(
                file, test::ReadBytes(file) + "\n[HKEY_CURRENT_USER\\Tandoro\\Holder]\n\"Was\"=\"here\"\n");
            // In the second round the holder keeps the lock far longer than the save is expected
            // to wait, so the save must give up by itself.
            if (!release)
                std::this_thread::sleep_for(30s);
            return 0;
        });
        ::close(fds[1]);
        pollfd held{fds[0], POLLIN, 0};
        // Waits up to 30 seconds for the holder's byte, so a holder that never gets going fails
        // the test instead of hanging it.
        ASSERT_EQ(::poll(&held, 1, 30000), 1);
        ::close(fds[0]);

        SettingsStore store(file);
        Settings settings = Settings::Defaults();
        settings.Rows = 4;
        const StoreSaveResult saved = store.SaveSettings(settings);
        const ParsedRegFile parsed = ParseRegFile(test::ReadBytes(file), test::AnyValue());
        // If the lock is let go, both changes must be in the file: the save read it after the
        // holder had written, and added its own Rows. If not, the save must say why it failed and
        // leave Rows alone.
        if (release) {
            EXPECT_TRUE(saved.Ok) << saved.Message;
            EXPECT_EQ(test::StoredText(parsed.Tree, "Holder", "Was"), "here") << "the save did not wait";
            EXPECT_EQ(test::StoredText(parsed.Tree, "Settings", "Rows"), "4");
        } else {
            EXPECT_FALSE(saved.Ok);
            EXPECT_TRUE(Contains(saved.Message, "another program kept the file locked")) << saved.Message;
            EXPECT_NE(test::StoredText(parsed.Tree, "Settings", "Rows"), "4");
        }
        ::kill(holder, SIGKILL);
        // Collects the child in both rounds. One that has already ended keeps its process number
        // until this point, so the kill before it cannot hit another process.
        test::WaitChild(holder, 30s);
    }
}

}  // namespace
}  // namespace tandoro
