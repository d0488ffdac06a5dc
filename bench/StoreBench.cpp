// The store on a full file: every setting, colour, fill and best score written, names included.
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/RegistryFile.h"
#include "store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <malloc.h>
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

// A store file that also holds a large key of other values, as an export kept beside the
// game's values would: 200,000 values in one section, so reading is measured at a size where
// anything slower than linear would show (a lookup per value over the key's list took minutes).
struct LargeStore {
    static constexpr int ValueCount = 200000;

    // deleted: each value is deleted again by a line of its own ("ValueN"=-) after all are set.
    explicit LargeStore(bool deleted = false)
    {
        std::string text =
            "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Tandoro\\Export]\r\n";
        for (int i = 0; i < ValueCount; ++i)
            text += "\"Value" + std::to_string(i) + "\"=\"" + std::to_string(i * 7) + "\"\r\n";
        for (int i = 0; deleted && i < ValueCount; ++i)
            text += "\"Value" + std::to_string(i) + "\"=-\r\n";
        text += "[HKEY_CURRENT_USER\\Tandoro\\Scores]\r\n\"Score25\"=\"28\"\r\n";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ready =
            dir.isValid() && out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        if (out != nullptr)
            ready = std::fclose(out) == 0 && ready;
        bytes = text.size();
    }

    QTemporaryDir dir;
    std::filesystem::path file{dir.filePath(QStringLiteral("Tandoro.reg")).toStdString()};
    std::size_t bytes = 0;
    bool ready = false;
};

void BM_LoadSettingsLargeFile(benchmark::State& state)
{
    LargeStore large(state.range(0) != 0);
    if (!large.ready) {
        state.SkipWithError("the large store could not be written");
        return;
    }
    Settings settings;
    BestScoreTable scores;
    for (auto _ : state) {
        SettingsStore store(large.file);
        store.LoadSettings(settings, scores);
        if (scores.Entry(25).Score != 28 || !store.LoadNotice().empty()) {
            state.SkipWithError("the large store did not load as written");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large.bytes));
}
// 0: 200,000 values; 1: the same, each deleted again by a line of its own (a deletion that
// renumbered the key's index took 28 s for 40,000 of them).
BENCHMARK(BM_LoadSettingsLargeFile)->ArgName("deleted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The largest file read, 16 MiB, of nothing but tiny keys (1.6 million): the memory the read
// tree holds, reported as a multiple of the file's size (HeldPerFileByte; 6.2, one map node of
// 56 bytes per key), and the time. StoreMemoryTest holds a whole process reading it to 10.
void BM_LoadTinyKeys16MiB(benchmark::State& state)
{
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int i = 0; text.size() + 16 < MaxRegistryFileSize; ++i)
        text += "[k" + std::to_string(i) + "]\n";
    QTemporaryDir dir;
    const std::filesystem::path file{dir.filePath(QStringLiteral("Tandoro.reg")).toStdString()};
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const bool ready = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out != nullptr && std::fclose(out) != 0) {
        state.SkipWithError("the store could not be written");
        return;
    }
    if (!ready) {
        state.SkipWithError("the store could not be written");
        return;
    }
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
        RegistryLoad load = LoadRegistryFile(file);
        const std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
        held = static_cast<double>(after - before) / static_cast<double>(text.size());
        if (load.Error != 0) {
            state.SkipWithError("the file was not read");
            break;
        }
    }
    state.counters["HeldPerFileByte"] = held;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadTinyKeys16MiB)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opened, re-read under the lock, merged and written back with all 200,000 other values kept.
void BM_SaveScoresLargeFile(benchmark::State& state)
{
    LargeStore large;
    if (!large.ready) {
        state.SkipWithError("the large store could not be written");
        return;
    }
    SettingsStore store(large.file);
    Settings settings;
    BestScoreTable scores;
    store.LoadSettings(settings, scores);
    std::int32_t best = 1000000;
    for (auto _ : state) {
        scores.SetEntry(4, --best, "Ann");
        if (!store.SaveScores(scores).Ok) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large.bytes));
}
BENCHMARK(BM_SaveScoresLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tandoro::bench
