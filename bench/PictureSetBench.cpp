// A family's set of 1,000 pictures: reading its folder, reading it for the board, and the first
// frame of a game whose settings name it, which the set must not hold up.
#include "SeededRandom.h"
#include "rules/PictureSet.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"
#include "view/SetPictures.h"
#include "windows/GameForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace tandoro::bench {
namespace {

// 1,000 photos of 640 × 480, each with its word file, in the family's folder of a data folder
// of its own; made once for every benchmark here.
struct ThousandPictures {
    ThousandPictures()
    {
        ::setenv("XDG_DATA_HOME", dir.path().toLocal8Bit().constData(), 1);
        folder = std::filesystem::path(dir.path().toStdString()) / "Tandoro" / "pictures" / "family";
        std::filesystem::create_directories(folder);
        QImage photo(640, 480, QImage::Format_RGB32);
        for (int i = 0; i < 1000; ++i) {
            photo.fill(QColor::fromHsv(i % 360, 200, 200));
            const std::string name = "picture-" + std::to_string(1000 + i);
            ready =
                photo.save(QString::fromStdString((folder / (name + ".jpg")).string()), "JPEG", 80) && ready;
            std::ofstream(folder / (name + ".txt")) << "word " << i << "\nde=Wort " << i << "\n";
        }
    }
    QTemporaryDir dir;
    std::filesystem::path folder;
    bool ready = true;
};

ThousandPictures& Pictures()
{
    static ThousandPictures pictures;
    return pictures;
}

// The folder alone, as the rules read it: names, words, recordings; no picture decoded.
void BM_ReadSetOf1000(benchmark::State& state)
{
    if (!Pictures().ready)
        state.SkipWithError("the pictures could not be written");
    const std::vector<std::string> extensions = PictureExtensions();
    for (auto _ : state) {
        PictureSetContent set = ReadPictureSet(Pictures().folder, extensions);
        benchmark::DoNotOptimize(set);
        state.counters["pictures"] = static_cast<double>(set.Pictures.size());
    }
}
BENCHMARK(BM_ReadSetOf1000)->Unit(benchmark::kMillisecond);

// What the game reads on its loading thread: the folder, then the 25 pictures a board can show,
// each decoded within its bounds and scaled to 512 pixels at most.
void BM_LoadSetOf1000ForTheBoard(benchmark::State& state)
{
    if (!Pictures().ready)
        state.SkipWithError("the pictures could not be written");
    for (auto _ : state) {
        LoadedSet set = LoadSetPictures("family", "de", ItemCount);
        benchmark::DoNotOptimize(set);
        state.counters["decoded"] = static_cast<double>(set.Images.size());
    }
}
BENCHMARK(BM_LoadSetOf1000ForTheBoard)->Unit(benchmark::kMillisecond);

// From the game window's first showing to its first frame, over a store that names the set of
// 1,000 (arg 1) or none (arg 0): the two take the same time, the set being read after the frame.
// The counter set_after_frame_ms is how long after the frame the set's pictures are in the
// window, read on their own thread meanwhile.
void BM_FirstFrameWithASetOf1000(benchmark::State& state)
{
    if (!Pictures().ready)
        state.SkipWithError("the pictures could not be written");
    const bool withSet = state.range(0) != 0;
    double afterFrameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir config;
        SettingsStore store(
            std::filesystem::path(config.filePath(QStringLiteral("Tandoro.reg")).toStdString()));
        Settings stored = Settings::Defaults();
        stored.PictureSet = withSet ? "family" : "";
        store.SaveSettings(stored);
        auto form = std::make_unique<TGameForm>(std::make_unique<test::SeededRandom>(1));
        QObject::connect(form.get(), &TGameForm::firstActivated, form.get(), [&] {
            StoreLoad load;
            BestScoreTable scores;
            store.LoadSettings(load.Loaded, scores);
            form->ShowLoaded(load);
        });
        bool painted = false;
        QObject::connect(form.get(), &TGameForm::firstFramePainted, form.get(), [&] { painted = true; });
        state.ResumeTiming();
        form->show();
        if (!QTest::qWaitFor([&] { return painted; }, 10000))
            state.SkipWithError("no first frame");
        state.PauseTiming();
        // The set read after the frame, before the window goes.
        if (withSet) {
            QElapsedTimer afterFrame;
            afterFrame.start();
            if (!QTest::qWaitFor([&] { return form->pictures().Set != nullptr; }, 30000))
                state.SkipWithError("the set was never read");
            afterFrameMs += static_cast<double>(afterFrame.elapsed());
        }
        form.reset();
        state.ResumeTiming();
    }
    state.counters["set_after_frame_ms"] = afterFrameMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstFrameWithASetOf1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tandoro::bench
