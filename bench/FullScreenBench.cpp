// F11 and its complete frame: the window going full screen on a 1920 × 1080 screen with the
// design scaled to fit, and back, each painted whole before the clock stops.
#include "SeededRandom.h"
#include "windows/FullScreen.h"
#include "windows/GameForm.h"
#include "windows/GameState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tandoro::bench {
namespace {

struct FullScreenGame {
    FullScreenGame()
        : state(
            std::make_unique<test::SeededRandom>(20240611),
            SettingsStore(std::filesystem::path(dir.filePath(QStringLiteral("Tandoro.reg")).toStdString())))
    {
        form = std::make_unique<TGameForm>(state);
        form->Timer->stop();
        form->show();
        exposed = QTest::qWaitForWindowExposed(form.get());
        state.settings.Cols = 4;
        state.settings.Rows = 4;
        form->NewGame();
        QApplication::processEvents();
    }

    // The toggle as F11 makes it, then the whole window painted at its new scale.
    void Toggle()
    {
        form->fullScreen().toggle();
        QApplication::processEvents();
        form->repaint();
    }

    QTemporaryDir dir;
    GameState state;
    std::unique_ptr<TGameForm> form;
    bool exposed = false;
};

// Argument 1: into full screen; 0: back to the window.
void BM_FullScreenToggleFrame(benchmark::State& run)
{
    FullScreenGame game;
    if (!game.exposed) {
        run.SkipWithError("the window was not exposed");
        return;
    }
    const bool into = run.range(0) == 1;
    for (auto _ : run) {
        if (into == game.form->fullScreen().isOn()) {
            run.PauseTiming();
            game.Toggle();
            run.ResumeTiming();
        }
        game.Toggle();
    }
    run.counters["scale"] = game.form->fullScreen().isOn() ? game.form->fullScreen().scale() : 1.0;
}
BENCHMARK(BM_FullScreenToggleFrame)->ArgName("into")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tandoro::bench
