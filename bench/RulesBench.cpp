// The rules alone: one judging of the uncovered cell, and whole games from the deal to the end.
#include "BenchBoards.h"

#include <benchmark/benchmark.h>

namespace tandoro::bench {
namespace {

// One JudgeShownCell, as every timer tick runs it: with no cell uncovered, or a wrong one.
void BM_JudgeShownCell(benchmark::State& state, bool wrongCellShown)
{
    BenchBoard board;
    BoardModel& model = board.model;
    if (wrongCellShown) {
        const std::int32_t wrong = (model.TargetCell + 1) % (model.LastCell + 1);
        model.PickCell(wrong / (board.settings.Rows + 1), wrong % (board.settings.Rows + 1));
    }
    const JudgeOutcome expected = wrongCellShown ? JudgeOutcome::WrongCell : JudgeOutcome::NothingShown;
    for (auto _ : state) {
        const JudgeOutcome outcome = model.JudgeShownCell();
        benchmark::DoNotOptimize(outcome);
        if (outcome != expected) {
            state.SkipWithError("the judging changed the board");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_JudgeShownCell, nothing_shown, false);
BENCHMARK_CAPTURE(BM_JudgeShownCell, wrong_cell_shown, true);

// A whole game on a side × side board, NewGame to AllFound, by a player who remembers nothing:
// for each target, the squares left are tried from the first on, each pick judged as a tick
// would judge it, until the target turns up.
void BM_WholeGame(benchmark::State& state)
{
    BenchBoard board(static_cast<int>(state.range(0)));
    BoardModel& model = board.model;
    const std::int32_t rows = board.settings.Rows + 1;
    long picks = 0;
    for (auto _ : state) {
        model.NewGame();
        JudgeOutcome outcome = JudgeOutcome::NothingShown;
        while (outcome != JudgeOutcome::AllFound) {
            for (std::int32_t cell = 0; cell <= model.LastCell; ++cell) {
                if (model.CellState[cell] == CellStatus::Cleared)
                    continue;
                model.PickCell(cell / rows, cell % rows);
                ++picks;
                outcome = model.JudgeShownCell();
                if (outcome == JudgeOutcome::TargetFound || outcome == JudgeOutcome::AllFound)
                    break;
            }
        }
        benchmark::DoNotOptimize(model.Tries);
    }
    state.counters["picks"] =
        benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->DenseRange(2, 5);

}  // namespace
}  // namespace tandoro::bench
