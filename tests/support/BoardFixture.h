// Board states written as strings, one character a cell in cell-number order:
// '.' Covered, 'S' Shown, 'x' Cleared.
#pragma once

#include "rules/BoardModel.h"

#include <string>

namespace tandoro::test {

inline void SetStates(BoardModel& model, const std::string& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        model.CellState[i] = cells[i] == 'S' ? CellStatus::Shown
            : cells[i] == 'x'                ? CellStatus::Cleared
                                             : CellStatus::Covered;
}

inline std::string States(const BoardModel& model)
{
    std::string out;
    for (std::int32_t i = 0; i <= model.LastCell; ++i)
        out += model.CellState[i] == CellStatus::Shown  ? 'S'
            : model.CellState[i] == CellStatus::Cleared ? 'x'
                                                        : '.';
    return out;
}

}  // namespace tandoro::test
