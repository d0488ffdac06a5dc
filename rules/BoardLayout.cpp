// Cell sizes from the board area: lines between and around the cells, then whole cells.
#include "rules/BoardLayout.h"

#include "rules/Round.h"

namespace tandoro {

namespace {
// The grid's single border, one pixel on each side.
constexpr std::int32_t BorderWidth = 2;

// The size of one cell along a side of count cells, and the grid's outer size along it.
void LayOutSide(std::int32_t count, std::int32_t avail, std::int32_t lineWidth, std::int32_t& cell,
                std::int32_t& outer)
{
    const std::int32_t lines = lineWidth * (count + 1);
    cell = Round(static_cast<double>(avail - lines) / count) - 1;
    outer = lines + count * cell + BorderWidth;
}
}  // namespace

BoardLayout LayOutSizes(std::int32_t cols, std::int32_t rows, std::int32_t availWidth,
                        std::int32_t availHeight, std::int32_t lineWidth)
{
    BoardLayout layout;
    layout.ColCount = cols + 1;
    layout.RowCount = rows + 1;
    LayOutSide(layout.RowCount, availHeight, lineWidth, layout.RowHeight, layout.GridHeight);
    LayOutSide(layout.ColCount, availWidth, lineWidth, layout.ColWidth, layout.GridWidth);
    return layout;
}

}  // namespace tandoro
