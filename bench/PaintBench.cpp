// Painting: a whole board, one cell, the Find box, and a new game dealt on a shown grid.
#include "BenchBoards.h"
#include "toolkit/DrawGrid.h"
#include "view/BoardPictures.h"
#include "view/BoardView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace tandoro::bench {
namespace {

// The board grid as the game window places it, in a window of the game's size, with the view
// set up on it as at the first activation and the program's own pictures.
struct BoardWindow {
    explicit BoardWindow(int side = 5) : board(side)
    {
        window.resize(600, 450);
        view.DesignBoardGrid(*grid);
        // Counted around the design's own painting.
        grid->setOnDrawCell(
            [this, paint = grid->onDrawCell()](QPainter& canvas, int col, int row, const QRect& rect) {
                paint(canvas, col, row, rect);
                ++cellsPainted;
            });
        view.SetUpBoard(*grid);
        NewGame();
    }

    void NewGame()
    {
        board.model.NewGame([this] { view.LayOutBoard(*grid); });
        view.InvalidateChangedCells(*grid);
    }

    BenchBoard board;
    BoardPictures pictures = LoadBoardPictures();
    BoardView view{board.model, pictures};
    QWidget window;
    TDrawGrid* grid = new TDrawGrid(&window);
    long cellsPainted = 0;
};

// The whole 5 × 5 grid, every cell, its lines and border, through the grid's own paint event.
void BM_PaintBoard(benchmark::State& state, Look look)
{
    BoardWindow rig;
    rig.board.Apply(look);
    QImage image(rig.grid->size(), QImage::Format_RGB32);
    rig.cellsPainted = 0;
    for (auto _ : state) {
        rig.grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cells_painted"] =
        benchmark::Counter(static_cast<double>(rig.cellsPainted), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_PaintBoard, covered, Look::Covered)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintBoard, pictures_and_text, Look::PicturesAndText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintBoard, colors_hatches_letters, Look::ColorsHatchesAndLetters)
    ->Unit(benchmark::kMicrosecond);

// One cell, on one painter kept across cells as the grid keeps it, clipped to the cell.
void BM_PaintCell(benchmark::State& state, Look look)
{
    BoardWindow rig;
    rig.board.Apply(look);
    QImage image(rig.grid->size(), QImage::Format_RGB32);
    QPainter canvas(&image);
    canvas.setFont(rig.grid->font());
    const int cells = rig.grid->colCount() * rig.grid->rowCount();
    int cell = 0;
    for (auto _ : state) {
        const int col = cell / rig.grid->rowCount();
        const int row = cell % rig.grid->rowCount();
        const QRect rect = rig.grid->cellRect(col, row);
        canvas.save();
        canvas.setClipRect(rect);
        rig.view.GameGridDrawCell(canvas, col, row, rect);
        canvas.restore();
        cell = (cell + 1) % cells;
    }
    canvas.end();
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK_CAPTURE(BM_PaintCell, covered, Look::Covered);
BENCHMARK_CAPTURE(BM_PaintCell, pictures_and_text, Look::PicturesAndText);
BENCHMARK_CAPTURE(BM_PaintCell, colors_hatches_letters, Look::ColorsHatchesAndLetters);

// One PaintTarget, the items in turn.
void BM_PaintTarget(benchmark::State& state, Look look)
{
    BoardWindow rig;
    rig.board.Apply(look);
    std::int32_t item = 0;
    for (auto _ : state) {
        rig.view.PaintTarget(item);
        benchmark::DoNotOptimize(rig.view.TargetPicture().constBits());
        item = (item + 1) % ItemCount;
    }
}
BENCHMARK_CAPTURE(BM_PaintTarget, pictures_and_text, Look::PicturesAndText);
BENCHMARK_CAPTURE(BM_PaintTarget, colors_hatches_letters, Look::ColorsHatchesAndLetters);

// One new game of a side × side board on a shown grid, as the game window deals it: the model's
// steps with the grid laid out between them, the squares whose look changed marked, and the
// repaint. A game on the size in play repaints only the squares that were not face down.
void BM_NewGame(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    BoardWindow rig(side);
    rig.window.show();
    if (!QTest::qWaitForWindowExposed(&rig.window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    QApplication::processEvents();
    long painted = 0;
    for (auto _ : state) {
        // Every other square cleared, as a game given up half-way leaves them; not timed.
        state.PauseTiming();
        for (std::int32_t cell = 0; cell <= rig.board.model.LastCell; cell += 2)
            rig.board.model.CellState[cell] = CellStatus::Cleared;
        rig.view.InvalidateChangedCells(*rig.grid);
        QApplication::processEvents();
        const long before = rig.cellsPainted;
        state.ResumeTiming();
        rig.NewGame();
        QApplication::processEvents();
        state.PauseTiming();
        painted += rig.cellsPainted - before;
        state.ResumeTiming();
    }
    // The squares turned face down again: side × side / 2, rounded up.
    state.counters["cells_painted"] =
        benchmark::Counter(static_cast<double>(painted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewGame)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandoro::bench
