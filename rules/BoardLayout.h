// The board grid's cell and outer sizes for a board, computed from the board area.
#pragma once

#include <cstdint>

namespace tandoro {

// All sizes in pixels. ColWidth and RowHeight exclude the grid lines; GridWidth and GridHeight
// are the grid's outer size, its one-pixel border on each side included.
struct BoardLayout {
    std::int32_t ColCount = 0;
    std::int32_t RowCount = 0;
    std::int32_t ColWidth = 0;
    std::int32_t RowHeight = 0;
    std::int32_t GridWidth = 0;
    std::int32_t GridHeight = 0;
};

// cols and rows are the board's columns and rows minus one (0 <= cols, rows); availWidth and
// availHeight the outer size of the board area; lineWidth the grid's line width. The grid
// shrinks or grows to whole cells; on the 420 × 409 area of the game window it stays within
// the area for 2..5 columns and rows.
BoardLayout LayOutSizes(std::int32_t cols, std::int32_t rows, std::int32_t availWidth,
                        std::int32_t availHeight, std::int32_t lineWidth = 1);

}  // namespace tandoro
