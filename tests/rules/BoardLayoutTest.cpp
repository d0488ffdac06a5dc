// The board grid's cell and outer sizes, from the board area.
#include "rules/BoardLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tandoro {
namespace {

TEST(BoardLayoutTest, LayOutSizesFollowsTheBoardArea)
{
    struct Case {
        int cols;
        int rows;
        int colWidth;
        int rowHeight;
        int gridWidth;
        int gridHeight;
    };
    // Sides of 1 to 5 cells on the designed area of 420 × 409; one cell comes only from a
    // hand-edited store and is one pixel larger than the area.
    const std::vector<Case> cases = {
        {2, 2, 207, 202, 419, 409}, {3, 3, 138, 134, 420, 408}, {4, 4, 103, 100, 419, 407},
        {5, 5, 82, 80, 418, 408},   {2, 5, 207, 80, 419, 408},  {5, 2, 82, 202, 418, 409},
        {1, 1, 417, 406, 421, 410},
    };
    for (const Case& c : cases) {
        const BoardLayout layout = LayOutSizes(c.cols - 1, c.rows - 1, 420, 409);
        EXPECT_EQ(layout.ColCount, c.cols);
        EXPECT_EQ(layout.RowCount, c.rows);
        EXPECT_EQ(layout.ColWidth, c.colWidth) << c.cols << " columns";
        EXPECT_EQ(layout.RowHeight, c.rowHeight) << c.rows << " rows";
        EXPECT_EQ(layout.GridWidth, c.gridWidth) << c.cols << " columns";
        EXPECT_EQ(layout.GridHeight, c.gridHeight) << c.rows << " rows";
    }
}

}  // namespace
}  // namespace tandoro
