// F11 and its complete frame: the window going full screen on a 1920 × 1080 screen with the
// design scaled to fit, and back, each painted whole before the clock stops.
#include "ShownGame.h"
#include "windows/FullScreen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tandoro::bench {
namespace {

// The toggle as F11 makes it, then the whole window painted at its new scale.
void Toggle(ShownGame& game)
{
    game.form->fullScreen().Toggle();
    QApplication::processEvents();
    game.form->repaint();
}

// Argument 1: into full screen; 0: back to the window.
void BM_FullScreenToggleFrame(benchmark::State& run)
{
    ShownGame game;
    if (!game.exposed) {
        run.SkipWithError("the window was not exposed");
        return;
    }
    const bool into = run.range(0) == 1;
    for (auto _ : run) {
        if (into == game.form->fullScreen().isOn()) {
            run.PauseTiming();
            Toggle(game);
            run.ResumeTiming();
        }
        Toggle(game);
    }
    run.counters["scale"] = game.form->fullScreen().isOn() ? game.form->fullScreen().scale() : 1.0;
}
BENCHMARK(BM_FullScreenToggleFrame)->ArgName("into")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tandoro::bench
