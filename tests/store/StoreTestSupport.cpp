// Temporary folders, files and child processes for the store's tests.
#include "StoreTestSupport.h"

#include "store/TextCodec.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tandoro::test {

// Gives the store's tests their tools: a throwaway folder, whole-file reads and writes, calls into
// a SettingsStore, and child processes run to their end or a deadline. RunInChild and RunProgram
// each fork with a pipe and hand its read end to Collect, which gathers the output and then reaps
// the child through WaitChild. StartChild only forks, so its caller must pass the pid to
// WaitChild. Failures of pipe and fork throw, while a child's own failure comes back in
// ChildResult.
FinishedGame FinishGame(SettingsStore& store, BestScoreTable& scores, const Settings& settings,
                        std::int32_t tries, const std::function<std::string()>& askName)
{
    const RecordedScore score = store.RecordScore(scores, settings, tries);
    FinishedGame game{score.NewBest, score.Saved};
    if (score.NewBest) {
        // The name is asked for even when saving the score failed, and the record of that score
        // goes back to the store with it. An empty askName gives an empty name instead of a call
        // that throws.
        const StoreSaveResult named = store.RecordName(scores, score, askName ? askName() : std::string());
        // A failed score save must stay visible to the test, so the name's result replaces only a
        // good one.
        if (game.Saved.Ok)
            game.Saved = named;
    }
    return game;
}

StoreSaveResult SaveSettings(SettingsStore& store, Settings settings)
{
    return store.SaveSettings(settings);
}

StoreSaveResult SaveScores(SettingsStore& store, BestScoreTable scores)
{
    return store.SaveScores(scores);
}

namespace {

void MakeWritable(const std::filesystem::path& root)
{
    std::error_code ignored;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         !ignored && it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Only folders matter, as deleting a file needs write rights on its folder, not on the
        // file. Each gets them when visited, before increment goes down into it.
        if (it->is_directory(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
}

ChildResult Collect(pid_t pid, int readFd, std::chrono::milliseconds timeout)
{
    ChildResult result;
    // One deadline covers both reading and waiting: with 20 s given and output that ends after 3
    // s, WaitChild gets about 17 s.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    if (readFd >= 0) {
        char buffer[4096];
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{readFd, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                break;
            // A closed pipe wakes poll too, and read then gives 0, the normal end of the output.
            const ssize_t got = ::read(readFd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            result.Output.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(readFd);
    }
    // Past the deadline the time left is raised to zero. WaitChild still looks once before it
    // kills, so a child that has already ended is not reported as timed out.
    ChildResult waited = WaitChild(
        pid,
        std::chrono::duration_cast<std::chrono::milliseconds>(std::max(
            deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero())));
    waited.Output = std::move(result.Output);
    return waited;
}

}  // namespace

TempFolder::TempFolder()
{
    // mkdtemp writes the name it chose over the X's in pattern itself, so pattern holds the real
    // path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tandoro-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    MakeWritable(m_path);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// A missing file reads as empty text, so a test can poll for a file that a child has yet to
// create.
std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                     std::string_view prefix)
{
    std::vector<std::filesystem::path> found;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path());
    }
    return found;
}

RegSchema AnyValue(std::string root)
{
    return RegSchema{{std::move(root)}, [](std::string_view, std::string_view) { return true; }, {}};
}

std::optional<std::string> StoredText(const RegistryTree& tree, std::string_view section,
                                      std::string_view name)
{
    const RegKey* key = tree.FindKey("HKEY_CURRENT_USER\\Tandoro\\" + std::string(section));
    const RegValueRef value = key == nullptr ? RegValueRef() : key->FindValue(name);
    if (!value || value->Type != REG_SZ)
        return std::nullopt;
    return DecodeUtf16Le(value->Data.data(), value->Data.size(), true).Utf8;
}

void WriteReport(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

ChildResult RunInChild(const std::function<int(int reportFd)>& body, std::chrono::seconds timeout)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        const int code = body(fds[1]);
        ::close(fds[1]);
        ::_exit(code);
    }
    ::close(fds[1]);
    // The parent's write end had to be closed first: read sees the end of the output only when no
    // process holds one open, and Collect would otherwise sit until its deadline.
    return Collect(pid, fds[0], timeout);
}

ChildResult RunProgram(const std::vector<std::string>& argv, std::chrono::seconds timeout)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    // Only standard output goes to the pipe. execv returns only when it fails, which then shows as
    // exit code 127.
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return Collect(pid, fds[0], timeout);
}

pid_t StartChild(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    // _exit skips the exit handlers and the flushing of stdio buffers that the child inherited
    // from the test process.
    if (pid == 0)
        ::_exit(body());
    return pid;
}

ChildResult WaitChild(pid_t pid, std::chrono::milliseconds timeout)
{
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        // An error such as ECHILD, for a pid already reaped, gives the default result: not exited,
        // code -1, no signal, not timed out.
        if (done < 0 && errno != EINTR)
            return result;
        if (std::chrono::steady_clock::now() >= deadline) {
            // The waitpid after the kill blocks until the child is gone, which leaves no zombie
            // and fills status for the lines below.
            result.TimedOut = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    result.Exited = WIFEXITED(status);
    result.ExitCode = result.Exited ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

}  // namespace tandoro::test
