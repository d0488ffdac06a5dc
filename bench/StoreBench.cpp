// The store on a full file: every setting, colour, fill and best score written, names included.
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace tandoro::bench {
namespace {

// A store whose file holds every value the game writes, none of them a default.
struct FullStore {
    FullStore()
    {
        settings.Cols = 4;
        settings.Rows = 3;
        settings.ShowColors = settings.ShowLetters = settings.ShowNumbers = settings.MustWin = true;
        for (int item = 0; item < ItemCount; ++item) {
            settings.Colors[item] = RGB(10 * item, 255 - 10 * item, 7 * item);
            settings.Styles[item] = item % 2 == 0 ? bsSolid : bsBDiagonal;
        }
        for (int squares = BestScoreTable::MinSquares; squares <= BestScoreTable::MaxSquares; ++squares)
            scores.SetEntry(squares, squares + 3, "Player of " + std::to_string(squares) + " squares");
        ready = dir.isValid() && store.SaveSettings(settings).Ok && store.SaveScores(scores).Ok;
    }

    QTemporaryDir dir;
    SettingsStore store{std::filesystem::path(dir.filePath(QStringLiteral("Tandoro.reg")).toStdString())};
    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    bool ready = false;
};

void BM_LoadSettings(benchmark::State& state)
{
    FullStore full;
    if (!full.ready) {
        state.SkipWithError("the full store could not be written");
        return;
    }
    Settings settings;
    BestScoreTable scores;
    for (auto _ : state) {
        const std::vector<std::string> errors = full.store.LoadSettings(settings, scores);
        if (!errors.empty() || scores.Entry(25).Score != 28) {
            state.SkipWithError("the full store did not load as written");
            break;
        }
    }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

// Under the lock: the file re-read, the Scores section replaced, the new file written and
// flushed, renamed over the old one, and the folder flushed.
void BM_SaveScores(benchmark::State& state)
{
    FullStore full;
    if (!full.ready) {
        state.SkipWithError("the full store could not be written");
        return;
    }
    for (auto _ : state) {
        if (!full.store.SaveScores(full.scores).Ok) {
            state.SkipWithError("a save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveScores)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandoro::bench
