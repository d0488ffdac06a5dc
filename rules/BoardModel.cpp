// The board's rules.
#include "rules/BoardModel.h"

#include "rules/BestScores.h"
#include "rules/Random.h"

#include <algorithm>

namespace tandoro {

namespace {
// Largest value of Cols and Rows: five columns or rows, less one.
constexpr std::int32_t MaxColsOrRows = 4;
}  // namespace

BoardModel::BoardModel(Settings& settings, const BestScoreTable& scores, Random& random)
    : m_settings(settings), m_scores(scores), m_random(random)
{
}

std::int32_t BoardModel::CellIndex(std::int32_t column, std::int32_t row) const
{
    return column * (m_settings.Rows + 1) + row;
}

void BoardModel::NewGame(const LayOutBoard& layOut)
{
    BeginNewGame();
    if (layOut)
        layOut();
    CoverBoard();
    DealNewGame();
}

void BoardModel::BeginNewGame()
{
    // Values of 5 or more are lowered to 4; values below 1, possible only from a hand-edited
    // store, are raised to 1, so the square count always has an entry in the score table.
    m_settings.Cols = std::clamp(m_settings.Cols, 1, MaxColsOrRows);
    m_settings.Rows = std::clamp(m_settings.Rows, 1, MaxColsOrRows);
    LastCell = m_settings.SquareCount() - 1;
}

void BoardModel::CoverBoard()
{
    std::fill_n(CellState.begin(), LastCell + 1, CellStatus::Covered);
}

void BoardModel::DealNewGame()
{
    Found = 0;
    Tries = 0;
    RefreshBestForBoard();
    ShuffleItems();
    ChooseTarget();
}

void BoardModel::RefreshBestForBoard()
{
    BestForBoard = m_scores.Entry(m_settings.SquareCount()).Score;
}

void BoardModel::ShuffleItems()
{
    const std::int32_t n = LastCell + 1;
    std::array<bool, ItemCount> taken{};
    for (std::int32_t c = 0; c <= LastCell; ++c) {
        // One draw per cell; r < n - c while c items are taken, so only items 0..n-1 are met.
        std::int32_t r = m_random.Next(n - c);
        std::int32_t item = 0;
        while (taken[item])
            ++item;
        while (r > 0) {
            ++item;
            while (taken[item])
                ++item;
            --r;
        }
        CellItem[c] = item;
        taken[item] = true;
    }
}

std::int32_t BoardModel::CountUnfound() const
{
    return static_cast<std::int32_t>(std::count_if(CellState.begin(), CellState.begin() + LastCell + 1,
                                                   [](CellStatus s) { return s != CellStatus::Cleared; }));
}

void BoardModel::ChooseTarget()
{
    std::int32_t r = m_random.Next(CountUnfound());
    for (std::int32_t c = 0; c <= LastCell; ++c) {
        if (CellState[c] == CellStatus::Cleared)
            continue;
        if (r == 0) {
            TargetCell = c;
            return;
        }
        --r;
    }
}

bool BoardModel::FindShownCell(std::int32_t& cell) const
{
    for (std::int32_t c = 0; c <= LastCell; ++c) {
        if (CellState[c] == CellStatus::Shown) {
            cell = c;
            return true;
        }
    }
    return false;
}

bool BoardModel::PickCell(std::int32_t column, std::int32_t row)
{
    if (column < 0 || column > m_settings.Cols || row < 0 || row > m_settings.Rows)
        return false;
    const std::int32_t i = CellIndex(column, row);
    if (i > LastCell)
        return false;
    switch (CellState[i]) {
    case CellStatus::Shown: CellState[i] = CellStatus::Covered; return false;
    case CellStatus::Covered: {
        ++Tries;
        std::int32_t shown = 0;
        if (FindShownCell(shown))
            CellState[shown] = CellStatus::Covered;
        CellState[i] = CellStatus::Shown;
        return true;
    }
    case CellStatus::Cleared: break;
    }
    return false;
}

bool BoardModel::CanStillBeatBest() const
{
    // LastCell + 1 - Found cells are left, each needing one more try at least; a new best
    // must be strictly below the recorded one.
    return BestForBoard <= 0 || Tries + (LastCell + 1 - Found) < BestForBoard;
}

JudgeOutcome BoardModel::JudgeShownCell()
{
    std::int32_t shown = 0;
    if (!FindShownCell(shown))
        return JudgeOutcome::NothingShown;
    if (shown == TargetCell) {
        CellState[shown] = CellStatus::Cleared;
        ++Found;
        if (Found == LastCell + 1)
            return JudgeOutcome::AllFound;
        ChooseTarget();
        return JudgeOutcome::TargetFound;
    }
    if (CanStillBeatBest())
        return JudgeOutcome::WrongCell;
    return m_settings.MustWin ? JudgeOutcome::GameStopped : JudgeOutcome::BestOutOfReach;
}

}  // namespace tandoro
