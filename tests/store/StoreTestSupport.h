// Temporary folders, whole files and child processes for the store's tests.
#pragma once

#include "store/RegistryTree.h"
#include "store/SettingsStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tandoro::test {

// A fresh folder, removed with everything in it (write rights given back first).
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// Files in folder whose names start with prefix.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                     std::string_view prefix);

// Every value of HKEY_CURRENT_USER\Tandoro and its sections, or of root's, parsed: for looking at
// what the game keeps as text.
RegSchema AnyValue(std::string root = "HKEY_CURRENT_USER\\Tandoro");

// A REG_SZ value's text from a tree read straight from the file, with no TRegIniFile (which
// would create the key).
std::optional<std::string> StoredText(const RegistryTree& tree, std::string_view section,
                                      std::string_view name);

// Saves of a record made in place; the store brings the copy up to the merged result.
StoreSaveResult SaveSettings(SettingsStore& store, Settings settings);

// A finished game as the game window plays it: the score recorded, then, for a new best, the
// name askName gives (it runs while the prompt would be open), with the first failure of the two.
struct FinishedGame {
    bool NewBest = false;
    StoreSaveResult Saved;
};
FinishedGame FinishGame(SettingsStore& store, BestScoreTable& scores, const Settings& settings,
                        std::int32_t tries, const std::function<std::string()>& askName);
StoreSaveResult SaveScores(SettingsStore& store, BestScoreTable scores);

struct ChildResult {
    bool Exited = false;  // ended by exit, with ExitCode
    int ExitCode = -1;
    int Signal = 0;  // the signal that ended it, 0 if none
    bool TimedOut = false;
    std::string Output;  // what it wrote to its report pipe / standard output
};

// Runs body in a forked child, which reports by writing to the fd it is given; body's return
// is the exit code. A child still running at the timeout is killed.
ChildResult RunInChild(const std::function<int(int reportFd)>& body, std::chrono::seconds timeout);
// Runs a program with its standard output captured.
ChildResult RunProgram(const std::vector<std::string>& argv, std::chrono::seconds timeout);

// A forked child running body, for tests that kill it or let several run at once.
pid_t StartChild(const std::function<int()>& body);
// Waits for the child until the timeout; kills it when the timeout passes.
ChildResult WaitChild(pid_t pid, std::chrono::milliseconds timeout);

void WriteReport(int fd, std::string_view text);

}  // namespace tandoro::test
