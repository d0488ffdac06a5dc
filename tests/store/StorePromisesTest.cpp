// What the store promises when things go wrong: no torn file, failures reported, nothing lost.
#include "StoreTestSupport.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/RegistryReader.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

// Passed to setpriv as both the user id and the group id, so the helper shares neither with root.
constexpr int NobodyId = 65534;
// A child cannot skip a test on the parent's behalf, so it exits with this code and the parent
// turns it into GTEST_SKIP. It has to differ from the 0 and 1 that the children here use for
// success and failure.
constexpr int SkipCode = 77;

// Fills each size from MinSquares to MaxSquares with the same score and a 200-letter name. The
// length makes the saved file large enough to hit the limits set below, and the shared score lets
// the kill test see whether a file mixes two saves. For n = 4 the name is 200 times 'e'.
BestScoreTable ScoresWithLongNames(std::int32_t score)
{
    BestScoreTable scores;
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
        scores.SetEntry(n, score, std::string(200, static_cast<char>('a' + n % 26)));
    return scores;
}

// The report lines of a child: "key=value".
std::string ReportValue(const std::string& report, std::string_view key)
{
    const std::string start = std::string(key) + "=";
    // A key counts only at the start of a line, so one that is merely the tail of another key is
    // not matched. In "first=saved\nsecond=failed\n", "second" is found at the line break, index
    // 11; the next '=' is at 18, so the value starts at 19 and runs 6 characters.
    std::size_t pos = report.starts_with(start) ? 0 : report.find("\n" + start);
    // A key that was not reported gives a text that no expectation equals, so the check fails with
    // a readable value instead of an exception.
    if (pos == std::string::npos)
        return "(missing)";
    pos = report.find('=', pos) + 1;
    // Without a closing line break, find gives npos and substr stops at the end of the report.
    return report.substr(pos, report.find('\n', pos) - pos);
}

// The value must hold no line break, because ReportValue ends the value at the first one.
void Report(int fd, std::string_view key, const std::string& value)
{
    test::WriteReport(fd, std::string(key) + "=" + value + "\n");
}

// The kernel takes an id map in a single write and only once per namespace, so a short write
// counts as failure and is not continued.
bool WriteMap(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In a child: a mount namespace of its own, as root or through a user namespace, with a small
// file system at folder. Returns false where the system allows neither.
bool MountSmallFileSystem(const std::filesystem::path& folder)
{
    // Both ids are read before unshare: inside a new user namespace without a map, getuid and
    // getgid return the overflow id instead of the real one.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    // A mount namespace alone needs administrator rights. Without them, a user namespace made in
    // the same call grants those rights inside itself.
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // An unprivileged process may write gid_map only after setgroups is denied, so this has to
        // come first. If the kernel then refuses the map, the check below returns false.
        WriteMap("/proc/self/setgroups", "deny");
        // Maps id 0 inside to the caller's own id outside, for a range of one. User 1000 writes "0
        // 1000 1".
        if (!WriteMap("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !WriteMap("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // The mounts are made private first, so that the tmpfs does not spread to the parent's
    // namespace. Its 64k is room for 16 blocks of 4096 bytes, and it lies over the folder only for
    // this child.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
}

// The child does all the file work and sends its findings as report lines; the parent checks them.
// Settings are saved while there is room, the rest of the space is filled, and a much larger save
// must then fail.
TEST(StorePromisesTest, SaveIntoAFullFileSystemKeepsTheOldFileAndReports)
{
    test::TempFolder folder;
    const test::ChildResult child = test::RunInChild(
        [&](int report) {
            if (!MountSmallFileSystem(folder.Path()))
                return SkipCode;
            const auto file = folder / "Tandoro" / "Tandoro.reg";
            SettingsStore store(file);
            Report(report, "first", test::SaveSettings(store, Settings::Defaults()).Ok ? "saved" : "failed");
            const std::string before = test::ReadBytes(file);
            const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            const std::string block(4096, 'x');
            // Writes until one fails for lack of space. The bound of 1000 blocks is about 4 MB,
            // far beyond 64k, and only keeps the loop finite.
            for (int i = 0; i < 1000 && ::write(filler, block.data(), block.size()) > 0; ++i) {}
            ::close(filler);
            const StoreSaveResult result = test::SaveScores(store, ScoresWithLongNames(5));
            Report(report, "second", result.Ok ? "saved" : "failed");
            Report(report, "message", result.Message);
            // Compared here and not in the parent, because the tmpfs is visible only in the
            // child's mount namespace.
            Report(report, "unchanged", test::ReadBytes(file) == before ? "yes" : "no");
            Report(report, "temporaries",
                   std::to_string(test::FilesStartingWith(file.parent_path(), "Tandoro.reg.tmp").size()));
            // Loading through the same store after the failed save shows that it is still usable.
            Settings loaded;
            BestScoreTable scores;
            store.LoadSettings(loaded, scores);
            Report(report, "rows", std::to_string(loaded.Rows));
            return 0;
        },
        60s);
    if (child.Exited && child.ExitCode == SkipCode)
        GTEST_SKIP() << "this system allows no mount namespace, so no small file system can be made";
    // Checked before the values, since a child that died early leaves keys unreported.
    ASSERT_TRUE(child.Exited && child.ExitCode == 0) << "signal " << child.Signal << "\n" << child.Output;
    EXPECT_EQ(ReportValue(child.Output, "first"), "saved");
    EXPECT_EQ(ReportValue(child.Output, "second"), "failed");
    const std::string message = ReportValue(child.Output, "message");
    // The child mounted over the same path, so the parent can expect its own path in the message.
    EXPECT_NE(message.find((folder / "Tandoro" / "Tandoro.reg").string()), std::string::npos) << message;
    EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
    EXPECT_EQ(ReportValue(child.Output, "unchanged"), "yes");
    EXPECT_EQ(ReportValue(child.Output, "temporaries"), "0");
    // The first save stored the defaults, whose Rows is 2.
    EXPECT_EQ(ReportValue(child.Output, "rows"), "2");
}

TEST(StorePromisesTest, SavePastTheFileSizeLimitKeepsTheOldFileAndReports)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    SettingsStore store(file);
    // A save of an empty table gives the old file, and its size sets the limit in the child.
    ASSERT_TRUE(test::SaveScores(store, BestScoreTable{}).Ok);
    const std::string before = test::ReadBytes(file);

    // The new file is far longer than the limit, so its first writes fall short of it.
    const test::ChildResult child = test::RunInChild(
        [&](int report) {
            // Only the child is limited, so the parent can go on writing. A write that starts at
            // the limit fails with EFBIG and raises SIGXFSZ, whose default action ends the
            // process; the parent's check for a normal exit would then fail.
            const rlimit limit{before.size() + 100, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 1;
            const StoreSaveResult result = test::SaveScores(store, ScoresWithLongNames(9));
            Report(report, "saved", result.Ok ? "yes" : "no");
            Report(report, "message", result.Message);
            return 0;
        },
        60s);
    ASSERT_TRUE(child.Exited && child.ExitCode == 0) << "signal " << child.Signal << "\n" << child.Output;
    EXPECT_EQ(ReportValue(child.Output, "saved"), "no");
    const std::string message = ReportValue(child.Output, "message");
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    // No private mount is involved here, so the parent reads the same file the child tried to
    // replace.
    EXPECT_EQ(test::ReadBytes(file), before);
    EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.tmp").empty());
}

// Fixture for stores whose folder or file modes stand in the way. A test first prepares its files
// with this process's rights, then tightens the modes, and last runs the helper program, whose
// output and the files left behind are checked.
class StorePromisesTestUnprivileged : public ::testing::Test {
protected:
    // Runs the helper without write rights to its folders: as nobody when this process is
    // root (root ignores file modes), else as this user with the folders' write bits taken off.
    test::ChildResult RunHelper(const std::filesystem::path& file)
    {
        std::vector<std::string> argv;
        if (::geteuid() == 0) {
            // Clearing the supplementary groups keeps root's groups from granting access, and "--"
            // ends setpriv's own options before the helper's path.
            argv = {"/usr/bin/setpriv",
                    "--reuid=" + std::to_string(NobodyId),
                    "--regid=" + std::to_string(NobodyId),
                    "--clear-groups",
                    "--",
                    STORE_HELPER,
                    file.string()};
        } else {
            argv = {STORE_HELPER, file.string()};
        }
        return test::RunProgram(argv, 60s);
    }

    // A skip here also keeps the test body from running. The group and others get read and pass
    // rights on the temporary folder, but no write rights.
    void SetUp() override
    {
        if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "running as root without setpriv, so no user without rights can be had";
        // nobody must reach the folder to meet its modes at all.
        std::filesystem::permissions(m_folder.Path(),
                                     std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                         | std::filesystem::perms::group_exec
                                         | std::filesystem::perms::others_read
                                         | std::filesystem::perms::others_exec);
        // Climbs from the folder's parent towards the root, which is its own parent and so ends
        // the loop unchecked. For /tmp/x only /tmp is looked at. One folder without the pass bit
        // for others would stop the helper with the very error the tests expect, but for the wrong
        // reason.
        for (std::filesystem::path p = m_folder.Path().parent_path(); p != p.parent_path();
             p = p.parent_path()) {
            struct stat info {};
            if (::geteuid() == 0 && ::stat(p.c_str(), &info) == 0 && (info.st_mode & S_IXOTH) == 0)
                GTEST_SKIP() << p << " cannot be passed by other users";
        }
    }

    // Mode 0555 lets the folder be listed and entered, but nothing in it added, renamed or
    // removed. Files it should hold must be in place first, as the mode binds this process too
    // unless it is root. An existing folder is kept as it is apart from its mode.
    void ReadOnly(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        ::chmod(folder.c_str(), 0555);
    }

    test::TempFolder m_folder;
};

TEST_F(StorePromisesTestUnprivileged, FolderThatCannotBeMadeStartsWithDefaultsAndReportsOnSave)
{
    ReadOnly(m_folder / "locked");
    // The folder Tandoro is missing and its parent is locked, so the save fails at making the
    // folder, before there is a file to write.
    const auto file = m_folder / "locked" / "Tandoro" / "Tandoro.reg";
    const test::ChildResult child = RunHelper(file);
    ASSERT_TRUE(child.Exited && child.ExitCode == 0) << "signal " << child.Signal << "\n" << child.Output;
    // The line break in the pattern rules out longer numbers such as 20.
    EXPECT_NE(child.Output.find("loaded Rows=2\n"), std::string::npos) << child.Output;
    for (const std::string_view part :
         {"settings: Could not save the settings to \"", "scores: Could not save the best scores to \""}) {
        const std::size_t at = child.Output.find(std::string(part) + file.string() + "\"");
        ASSERT_NE(at, std::string::npos) << child.Output;
        // Cut down to the one line, so that the reason found belongs to this message and not to
        // the other save's.
        const std::string line = child.Output.substr(at, child.Output.find('\n', at) - at);
        EXPECT_NE(line.find("Permission denied"), std::string::npos) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST_F(StorePromisesTestUnprivileged, FileInAFolderWithoutWriteRightsIsReadAndKeptAndTheSaveReports)
{
    const auto file = m_folder / "ro" / "Tandoro.reg";
    SettingsStore first(file);
    // Rows is set to 4, unlike the default of 2, so the helper can print 4 only if it really read
    // the file.
    ASSERT_TRUE(test::SaveSettings(first,
                                   [] {
                                       Settings s = Settings::Defaults();
                                       s.Rows = 4;
                                       return s;
                                   }())
                    .Ok);
    ::chmod(file.c_str(), 0644);
    const std::string before = test::ReadBytes(file);
    // Locked only after the store is filled and its bytes are read; an ordinary user could not
    // save into it afterwards.
    ReadOnly(file.parent_path());

    const test::ChildResult child = RunHelper(file);
    ASSERT_TRUE(child.Exited && child.ExitCode == 0) << "signal " << child.Signal << "\n" << child.Output;
    EXPECT_NE(child.Output.find("loaded Rows=4\n"), std::string::npos) << child.Output;
    EXPECT_NE(child.Output.find("settings: Could not save the settings to \"" + file.string() + "\""),
              std::string::npos)
        << child.Output;
    EXPECT_NE(child.Output.find("Permission denied"), std::string::npos) << child.Output;
    // Neither of the two saves may claim success.
    EXPECT_EQ(child.Output.find(": saved"), std::string::npos) << child.Output;
    EXPECT_EQ(test::ReadBytes(file), before);
}

// The folder's mode would let the helper rename a new file over the store, so file modes alone do
// not protect it: the save itself has to refuse when it cannot read what it would replace.
TEST_F(StorePromisesTestUnprivileged, AStoreTheUserCannotReadIsNeverReplacedAndTheSaveReports)
{
    // A folder anyone may write to, holding a store that only its owner may read.
    const auto folder = m_folder / "shared";
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0777);
    const auto file = folder / "Tandoro.reg";
    SettingsStore owner(file);
    BestScoreTable scores;
    scores.SetEntry(9, 12, "Ann");
    ASSERT_TRUE(owner.SaveScores(scores).Ok);
    // The lock file would belong to this user, and a helper running as another user could fail on
    // it before it came to the store itself.
    std::filesystem::remove(file.string() + ".lock");
    // Read before the mode changes. As root, 0600 is enough to shut out the helper, which runs as
    // another user; otherwise the helper is the same user and only mode 0 shuts it out, along with
    // this process. The mode is put back after the run so the bytes can be compared.
    const std::string before = test::ReadBytes(file);
    ::chmod(file.c_str(), ::geteuid() == 0 ? 0600 : 0);

    const test::ChildResult child = RunHelper(file);
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(child.Exited && child.ExitCode == 0) << "signal " << child.Signal << "\n" << child.Output;
    for (const std::string_view part :
         {"settings: Could not save the settings to \"", "scores: Could not save the best scores to \""}) {
        const std::size_t at = child.Output.find(std::string(part) + file.string() + "\"");
        ASSERT_NE(at, std::string::npos) << child.Output;
        const std::string line = child.Output.substr(at, child.Output.find('\n', at) - at);
        // The reason must name the failed read, not a failed write.
        EXPECT_NE(line.find("could not be read (Permission denied)"), std::string::npos) << line;
    }
    EXPECT_EQ(test::ReadBytes(file), before);
}

// A player's actions are never back to back: the pause after a save lets the other game's lock
// wait, which looks every 2 ms, find the lock free. Without it a writer that releases and takes the
// lock again at once can hold it past the other's 2 s deadline on a loaded machine.
void BetweenActions()
{
    // Longer than the 2 ms between looks, so a waiting game gets a look in while the lock is free.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
}

// Each writer changes one section only and counts its value up from 1 to Saves. A save that wrote
// back an old copy of the other section would show as a falling value while they run, or as a
// wrong final one.
TEST(StorePromisesTest, TwoGamesSavingDifferentSectionsLoseNeithersValues)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    constexpr int Saves = 150;
    const pid_t settingsWriter = test::StartChild([&] {
        SettingsStore store(file);
        Settings settings = Settings::Defaults();
        for (int i = 1; i <= Saves; ++i) {
            settings.Cols = i;
            if (!store.SaveSettings(settings).Ok)
                return 1;
            BetweenActions();
        }
        return 0;
    });
    const pid_t scoresWriter = test::StartChild([&] {
        SettingsStore store(file);
        BestScoreTable scores;
        for (int i = 1; i <= Saves; ++i) {
            scores.SetEntry(4, i, "B");
            if (!store.SaveScores(scores).Ok)
                return 1;
            BetweenActions();
        }
        return 0;
    });

    // Watching the file meanwhile: a value written over by a stale copy would go backwards.
    int lastCols = 0;
    int lastScore = 0;
    int rollbacks = 0;
    // The time and the number of looks are both bounded, so the watch ends even if a writer stops
    // early and 150 is never reached.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    for (int look = 0; look < 100000 && std::chrono::steady_clock::now() < deadline; ++look) {
        const ParsedRegFile parsed = ParseRegFile(test::ReadBytes(file));
        EXPECT_FALSE(parsed.Damaged);
        // Until a section has first been saved its value is missing and counts as 0, below the
        // first value written.
        const int cols = std::stoi(test::StoredText(parsed.Tree, "Settings", "Cols").value_or("0"));
        const int score = std::stoi(test::StoredText(parsed.Tree, "Scores", "Score4").value_or("0"));
        // Each comparison adds 0 or 1. Seeing Cols 7 after 8 adds 1, and since the highest value
        // is kept, each further look at 7 adds another.
        rollbacks += (cols < lastCols) + (score < lastScore);
        lastCols = std::max(lastCols, cols);
        lastScore = std::max(lastScore, score);
        if (lastCols == Saves && lastScore == Saves)
            break;
    }
    // Both writers must be finished before the final load, which expects the last value of each.
    const test::ChildResult first = test::WaitChild(settingsWriter, 60s);
    const test::ChildResult second = test::WaitChild(scoresWriter, 60s);
    EXPECT_TRUE(first.Exited && first.ExitCode == 0) << "a settings save failed, signal " << first.Signal;
    EXPECT_TRUE(second.Exited && second.ExitCode == 0) << "a scores save failed, signal " << second.Signal;
    EXPECT_EQ(rollbacks, 0);

    Settings settings;
    BestScoreTable scores;
    SettingsStore(file).LoadSettings(settings, scores);
    EXPECT_EQ(settings.Cols, Saves);
    EXPECT_EQ(scores.Entry(4).Score, Saves);
}

// The last save number a killed writer reported through its pipe, reading to the end.
int LastReportedSave(int fd)
{
    int last = 0;
    int k = 0;
    // The read returns 0 once no write end is open, so the parent must have closed its own and the
    // writer must be gone; otherwise this would block. Numbers this small go into a pipe whole, so
    // a kill leaves no half of one. With no number at all the result is 0.
    while (::read(fd, &k, sizeof k) == static_cast<ssize_t>(sizeof k))
        last = k;
    return last;
}

TEST(StorePromisesTest, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    test::TempFolder folder;
    const auto file = folder / "Tandoro.reg";
    // The fixed seed repeats the same delays on each run with the same library, though where the
    // kill lands still depends on scheduling.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
    for (int round = 0; round < 30; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // Each round has its own range of scores: round 0 starts at 1, round 2 at 200001. A file
        // left over from an earlier round can therefore not pass for a save of this one.
        const int start = round * 100000;
        const pid_t writer = test::StartChild([&] {
            ::close(fds[0]);
            // All rounds use the same file, so later writers start among whatever the killed ones
            // left behind.
            SettingsStore store(file);
            for (int k = start + 1; k <= start + 100000; ++k) {
                // The number goes out only after the save has returned, so the file can be at most
                // one save ahead of the reports.
                if (test::SaveScores(store, ScoresWithLongNames(k)).Ok)
                    test::WriteReport(fds[1], std::string_view(reinterpret_cast<const char*>(&k), sizeof k));
            }
            return 0;
        });
        ::close(fds[1]);
        // Killed at a random moment once it has saved at least once.
        pollfd firstSave{fds[0], POLLIN, 0};
        // Polling waits for the first number without taking it out of the pipe, so it is still
        // there to be read later.
        ASSERT_EQ(::poll(&firstSave, 1, 30000), 1) << "round " << round << ": no save within 30 s";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        // Waiting makes sure the writer can no longer touch the file or the pipe. Its result is
        // ignored, since death by signal is what is expected.
        test::WaitChild(writer, 30s);
        const int reported = LastReportedSave(fds[0]);
        ::close(fds[0]);

        const ParsedRegFile parsed = ParseRegFile(test::ReadBytes(file));
        ASSERT_FALSE(parsed.Damaged) << "round " << round;
        // Every score in the file comes from one save: the last one reported, or the one after
        // it, which may have been put in place just before the kill.
        const std::optional<std::string> first = test::StoredText(parsed.Tree, "Scores", "Score4");
        ASSERT_TRUE(first.has_value()) << "round " << round;
        const int saved = std::stoi(*first);
        // With 200007 reported last, the file may hold 200007 or 200008. A lower number would be a
        // lost save.
        EXPECT_TRUE(saved == reported || saved == reported + 1)
            << "round " << round << ": file " << saved << ", last reported " << reported;
        // ScoresWithLongNames gives all sizes one score, so a single differing entry would mean a
        // mix of two saves.
        for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
            ASSERT_EQ(test::StoredText(parsed.Tree, "Scores", "Score" + std::to_string(n)), first)
                << "round " << round;
    }
    // A lock left by a killed writer does not block, and its leftovers go with the next save.
    SettingsStore next(file);
    ASSERT_TRUE(test::SaveSettings(next, Settings::Defaults()).Ok);
    EXPECT_TRUE(test::FilesStartingWith(folder.Path(), "Tandoro.reg.tmp").empty());
}

TEST(StorePromisesTest, ADamagedFileIsKeptAsideBeforeItIsReplaced)
{
    struct Case {
        std::string_view what;
        std::string bytes;
        // Decides whether one copy set aside is expected, or none.
        bool damaged;
    };
    // The first case spoils the header line. The second has a sound header but a lone byte 0x81 in
    // a name, which is not valid UTF-8. The third is intact and shows that a normal save leaves no
    // copy.
    for (const Case& c : std::vector<Case>{
             {"a bad header", "Tandoro settings\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Rows\"=\"4\"\n",
              true},
             {"undecodable bytes",
              "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Rows\"=\"4\"\n"
              "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n\"Name4\"=\"Ren\x81\"\n",
              true},
             {"a sound file",
              "Windows Registry Editor Version "
              "5.00\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Rows\"=\"4\"\n",
              false},
         }) {
        test::TempFolder folder;
        const auto file = folder / "Tandoro.reg";
        test::WriteBytes(file, c.bytes);
        SettingsStore store(file);
        Settings settings;
        BestScoreTable scores;
        store.LoadSettings(settings, scores);
        ASSERT_TRUE(store.SaveSettings(settings).Ok) << c.what;
        // The first save has already replaced the damaged file with a sound one, so this second
        // save must not set aside another copy.
        ASSERT_TRUE(store.SaveScores(scores).Ok) << c.what;

        const auto copies = test::FilesStartingWith(folder.Path(), "Tandoro.reg.corrupt-");
        // Has to stop the test on a wrong count, because front() below needs an element.
        ASSERT_EQ(copies.size(), c.damaged ? 1u : 0u) << c.what;
        if (c.damaged) {
            // The copy must match the damaged input byte for byte, including what could not be
            // parsed.
            EXPECT_EQ(test::ReadBytes(copies.front()), c.bytes) << c.what;
        }
        EXPECT_FALSE(ParseRegFile(test::ReadBytes(file)).Damaged) << c.what;
    }
}

}  // namespace
}  // namespace tandoro
