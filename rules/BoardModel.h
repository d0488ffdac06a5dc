// The game in play and its rules: dealing, the target, picks, judging, the must-win test.
#pragma once

#include "rules/Settings.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tandoro {

class BestScoreTable;
class Random;

enum class CellStatus : std::uint8_t { Covered = 0, Shown = 1, Cleared = 2 };

enum class JudgeOutcome {
    NothingShown,    // no cell is uncovered
    TargetFound,     // the uncovered cell was the target; a new target is chosen
    AllFound,        // the last cell was found: the game is complete, no new target
    WrongCell,       // a wrong cell; the best score can still be beaten
    BestOutOfReach,  // a wrong cell, and the best can no longer be beaten; play goes on
    GameStopped,     // as BestOutOfReach, with MustWin set: the game is to stop
};

// One board for the whole run. Cells are numbered column by column; only cells 0..LastCell
// take part, and entries past LastCell keep whatever an earlier, larger board left there.
class BoardModel {
public:
    // The model reads Cols, Rows and MustWin from settings and writes the board size back
    // when it brings it into range; it reads the board's best from scores.
    BoardModel(Settings& settings, const BestScoreTable& scores, Random& random);

    std::array<CellStatus, ItemCount> CellState{};
    std::array<std::int32_t, ItemCount> CellItem{};
    std::int32_t TargetCell = 0;
    std::int32_t LastCell = 0;
    std::int32_t Found = 0;
    std::int32_t Tries = 0;
    std::int32_t BestForBoard = 0;  // copied from the table; 0 = none recorded

    std::int32_t CellIndex(std::int32_t column, std::int32_t row) const;

    // Sizes a window's board grid to the board, between bringing the size into range and
    // covering the board; what the grid picks while it shrinks is undone by the covering.
    using LayOutBoard = std::function<void()>;

    // A new game, every step in this one place: the board size brought into 1..4 (columns and
    // rows 2..5) in the settings themselves and LastCell set; then layOut, when given; then
    // every board cell 0..LastCell face down (cells past it are not touched); then Found and
    // Tries to 0, BestForBoard from the table, the items dealt and the first target chosen.
    void NewGame(const LayOutBoard& layOut = {});

    void ShuffleItems();
    std::int32_t CountUnfound() const;
    // Precondition: a board cell that is not Cleared exists.
    void ChooseTarget();
    // The lowest-numbered Shown board cell; cell is left as it was when there is none.
    bool FindShownCell(std::int32_t& cell) const;
    // The player's pick; true when it counted a try. A cell outside the board changes nothing.
    bool PickCell(std::int32_t column, std::int32_t row);
    bool CanStillBeatBest() const;
    // Run on every timer tick.
    JudgeOutcome JudgeShownCell();

    // The item the player is to find.
    std::int32_t TargetItem() const { return CellItem[TargetCell]; }

    // Re-read BestForBoard from the table, as after the scores dialog has closed.
    void RefreshBestForBoard();

    const Settings& settings() const { return m_settings; }

private:
    void BeginNewGame();
    void CoverBoard();
    void DealNewGame();

    Settings& m_settings;
    const BestScoreTable& m_scores;
    Random& m_random;
};

}  // namespace tandoro
