// A roster of 10,000 children in one store: reading the roster, showing its first page, and the
// operations every game runs over such a file.
#include "rules/BestScores.h"
#include "rules/Clock.h"
#include "rules/Settings.h"
#include "store/Players.h"
#include "store/RegistryFile.h"
#include "store/SettingsStore.h"
#include "view/BoardPictures.h"
#include "windows/RosterForm.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

namespace tandoro::bench {
namespace {

constexpr int RosterSize = 10000;

// Every child with a picture, a board of their own and a best on every board.
struct LargeRoster {
    LargeRoster()
    {
        std::ofstream out(file, std::ios::binary);
        out << "Windows Registry Editor Version "
               "5.00\n\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\n\"Cols\"=\"3\"\n";
        for (int n = 1; n <= RosterSize; ++n) {
            const std::string key = "[HKEY_CURRENT_USER\\Tandoro\\Players\\" + std::to_string(n);
            out << "\n" << key << "]\n\"Name\"=\"Child " << n << "\"\n\"Picture\"=\"" << n % 25 << "\"\n";
            out << "\n" << key << "\\Settings]\n\"Cols\"=\"1\"\n\"Rows\"=\"1\"\n\"ShowLetters\"=\"1\"\n";
            out << "\n" << key << "\\Scores]\n";
            for (int squares = BestScoreTable::MinSquares; squares <= BestScoreTable::MaxSquares; ++squares)
                out << "\"Score" << squares << "\"=\"" << squares + n % 7 + 2 << "\"\n";
        }
        ready = dir.isValid() && out.good();
    }

    QTemporaryDir dir;
    std::filesystem::path file{dir.filePath(QStringLiteral("Tandoro.reg")).toStdString()};
    bool ready = false;
};

void BM_ReadPlayers10000(benchmark::State& state)
{
    LargeRoster roster;
    if (!roster.ready) {
        state.SkipWithError("the roster could not be written");
        return;
    }
    state.counters["file MiB"] = static_cast<double>(std::filesystem::file_size(roster.file)) / 1024 / 1024;
    for (auto _ : state) {
        const PlayerRoster read = ReadPlayers(roster.file, MachineFile());
        if (read.Players.size() != RosterSize) {
            state.SkipWithError("the roster did not read whole");
            break;
        }
    }
}
BENCHMARK(BM_ReadPlayers10000)->Unit(benchmark::kMillisecond);

// The file's reading alone, which every operation of the store begins with.
void BM_LoadPlayersFile10000(benchmark::State& state)
{
    LargeRoster roster;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadRegistryFile(roster.file).Tree.Keys().size());
}
BENCHMARK(BM_LoadPlayersFile10000)->Unit(benchmark::kMillisecond);

// What opening "Who is playing?" costs: the roster read, then its first page shown.
void BM_OpenRoster10000(benchmark::State& state)
{
    LargeRoster roster;
    const BoardPictures pictures = LoadBoardPictures();
    const SteadyClock clock;
    TRosterForm form(pictures, clock);
    for (auto _ : state) {
        form.SetRoster(ReadPlayers(roster.file, MachineFile()));
        if (form.pageCount() != RosterSize / TRosterForm::PlayersPerPage) {
            state.SkipWithError("the roster's pages are wrong");
            break;
        }
    }
}
BENCHMARK(BM_OpenRoster10000)->Unit(benchmark::kMillisecond);

// A child's game over the large file: the load, and a finished game's new best, each one
// operation over the whole file.
void BM_PlayerGame10000(benchmark::State& state)
{
    LargeRoster roster;
    SettingsStore store(roster.file);
    const PlayerId child{RosterSize / 2, "Child " + std::to_string(RosterSize / 2)};
    std::int32_t tries = 1000000;
    for (auto _ : state) {
        Settings settings;
        BestScoreTable scores;
        store.ReadSettings(settings, scores, Settings::Defaults(), nullptr, &child);
        const RecordedScore score = store.RecordScore(scores, settings, --tries, &child);
        if (settings.SquareCount() != 4 || !score.Saved.Ok) {
            state.SkipWithError("the child's game did not play as stored");
            break;
        }
    }
}
BENCHMARK(BM_PlayerGame10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tandoro::bench
