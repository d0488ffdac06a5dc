// The game window at play: a pick through the board grid, a find, and a tick of the timer, each
// with what it repaints.
#include "ShownGame.h"
#include "rules/BoardModel.h"
#include "toolkit/DrawGrid.h"
#include "windows/GameForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tandoro::bench {
namespace {

// Counts paint events, and the grid cells their regions cover, of the widgets it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(TDrawGrid* grid) : m_grid(grid) {}

    long paints = 0;
    long cells = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        if (watched == m_grid) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            for (int c = 0; c < m_grid->colCount(); ++c)
                for (int r = 0; r < m_grid->rowCount(); ++r)
                    cells += region.intersects(
                        m_grid->cellRect(c, r).translated(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth));
        }
        return false;
    }

private:
    TDrawGrid* m_grid;
};

// Watches every widget of the game's window from here on.
std::unique_ptr<PaintWatch> Watch(ShownGame& game)
{
    auto watch = std::make_unique<PaintWatch>(game.form->GameGrid);
    game.form->installEventFilter(watch.get());
    for (QWidget* child : game.form->findChildren<QWidget*>())
        child->installEventFilter(watch.get());
    return watch;
}

// A pick through the grid's own mouse handling, and the repaint it causes: two cells in turn
// that are not the target, so no tick is due and the game goes on.
void BM_PickCell(benchmark::State& state)
{
    ShownGame game;
    if (!game.exposed) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    const std::int32_t first = (game.state.model.TargetCell + 1) % 25;
    const std::int32_t second = (game.state.model.TargetCell + 2) % 25;
    const auto watch = Watch(game);
    bool even = true;
    for (auto _ : state) {
        game.Pick(even ? first : second);
        QApplication::processEvents();
        even = !even;
    }
    // Two when a pick repaints only the cell it uncovers and the one it covers again; the
    // widgets painted are the grid and the tries counter.
    state.counters["cells_painted"] =
        benchmark::Counter(static_cast<double>(watch->cells), benchmark::Counter::kAvgIterations);
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(watch->paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickCell)->Unit(benchmark::kMicrosecond);

// A find: the target uncovered (not timed), then the tick that finds it, with what it paints.
// A new game is dealt, untimed, before the last square would end the game.
void BM_Find(benchmark::State& state)
{
    ShownGame game;
    if (!game.exposed) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    const BoardModel& model = game.state.model;
    const auto watch = Watch(game);
    long cells = 0;
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (model.Found == model.LastCell)
            game.form->NewGame();
        game.Pick(model.TargetCell);
        QApplication::processEvents();
        const long cellsBefore = watch->cells;
        const long paintsBefore = watch->paints;
        state.ResumeTiming();
        game.form->TimerTimer();
        QApplication::processEvents();
        state.PauseTiming();
        cells += watch->cells - cellsBefore;
        paints += watch->paints - paintsBefore;
        state.ResumeTiming();
    }
    // One when a find repaints only the square found; the widgets painted are the grid, the
    // Find box and the found counter.
    state.counters["cells_painted"] =
        benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Find)->Unit(benchmark::kMicrosecond);

// One tick of the window's timer, and whatever it paints, with no cell uncovered or with a
// wrong one uncovered: what four ticks a second cost while the child thinks.
void BM_TimerTick(benchmark::State& state, bool wrongCellShown)
{
    ShownGame game;
    if (!game.exposed) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    if (wrongCellShown)
        game.Pick((game.state.model.TargetCell + 1) % 25);
    game.form->TimerTimer();
    QApplication::processEvents();
    const auto watch = Watch(game);
    for (auto _ : state) {
        game.form->TimerTimer();
        QApplication::processEvents();
    }
    // Zero while nothing changes.
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(watch->paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_TimerTick, nothing_shown, false);
BENCHMARK_CAPTURE(BM_TimerTick, wrong_cell_shown, true);

}  // namespace
}  // namespace tandoro::bench
