// What start-up makes, each part alone: the board's pictures, the game window, each dialog, and
// the store's first load. Warm figures: fonts, plugins and the accessibility bridge are loaded
// by the first iteration, so these show what a part costs beyond them.
#include "SeededRandom.h"
#include "store/SettingsStore.h"
#include "view/BoardPictures.h"
#include "windows/About.h"
#include "windows/AskName.h"
#include "windows/GameForm.h"
#include "windows/Scores.h"
#include "windows/SetupDialog.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <type_traits>

namespace tandoro::bench {
namespace {

std::filesystem::path StoreFile(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("Tandoro.reg")).toStdString();
}

// The pictures are read when first drawn; this reads all 26, as the setup dialog's first
// showing does.
void BM_LoadBoardPictures(benchmark::State& state)
{
    for (auto _ : state) {
        const BoardPictures pictures = LoadBoardPictures();
        bool all = !pictures.LogoIcon.isEmpty();
        for (const TIcon& picture : pictures.Pictures)
            all = all && !picture.isEmpty();
        if (!all) {
            state.SkipWithError("a picture is missing");
            break;
        }
    }
}
BENCHMARK(BM_LoadBoardPictures)->Unit(benchmark::kMicrosecond);

void BM_MakeGameWindow(benchmark::State& state)
{
    for (auto _ : state)
        TGameForm form(std::make_unique<test::SeededRandom>(1));
}
BENCHMARK(BM_MakeGameWindow)->Unit(benchmark::kMicrosecond);

// Each dialog as start-up would make it, a child of the game window.
template <typename Dialog> void BM_MakeDialog(benchmark::State& state)
{
    QTemporaryDir dir;
    SettingsStore store(StoreFile(dir));
    TGameForm form(std::make_unique<test::SeededRandom>(1));
    for (auto _ : state) {
        std::unique_ptr<Dialog> dialog;
        if constexpr (std::is_same_v<Dialog, TdlgSetup>)
            dialog = std::make_unique<Dialog>(form.pictures(), &form);
        else if constexpr (std::is_same_v<Dialog, TdlgScores>)
            dialog = std::make_unique<Dialog>(store, &form);
        else
            dialog = std::make_unique<Dialog>(&form);
        benchmark::DoNotOptimize(dialog.get());
    }
}
BENCHMARK(BM_MakeDialog<TAboutBox>)->Name("BM_MakeDialog/about box")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeDialog<TdlgSetup>)->Name("BM_MakeDialog/setup dialog")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeDialog<TdlgScores>)->Name("BM_MakeDialog/scores dialog")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeDialog<TdlgAskName>)->Name("BM_MakeDialog/name prompt")->Unit(benchmark::kMicrosecond);

// A first run's load: no file yet, so opening the store creates its key and writes the file,
// flushed to disk with its folder; every later run only reads.
void BM_FirstLoadSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    Settings settings;
    BestScoreTable scores;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = dir.filePath(QString::number(run++));
        QDir().mkpath(folder);
        SettingsStore store(std::filesystem::path(folder.toStdString()) / "Tandoro.reg");
        state.ResumeTiming();
        store.LoadSettings(settings, scores);
    }
}
BENCHMARK(BM_FirstLoadSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandoro::bench
