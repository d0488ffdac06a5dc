// Laying out the board grid: sizes from the board area, the board covered, the whole grid painted.
#include "ViewFixture.h"
#include "toolkit/DrawGrid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <vector>

namespace tandoro::test {
namespace {

// The game window's board grid as designed: 420 × 409 at 16, 8, 3 × 3 cells, drawn by the view.
class LayOutBoardTest : public ViewTest {
protected:
    LayOutBoardTest()
    {
        view.DesignBoardGrid(grid);
        view.SetUpBoard(grid);
    }

    void NewBoard(int cols, int rows)
    {
        settings.Cols = cols - 1;
        settings.Rows = rows - 1;
        model.NewGame([this] { view.LayOutBoard(grid); });
    }

    TDrawGrid grid;
};

TEST_F(LayOutBoardTest, TheBoardAreaIsTakenOnceWithTheBoardFont)
{
    EXPECT_EQ(view.AvailWidth, 420);
    EXPECT_EQ(view.AvailHeight, 409);
    EXPECT_EQ(grid.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(grid.font().pixelSize(), 27);
}

TEST_F(LayOutBoardTest, EverySizeIsLaidOutFromTheBoardAreaNotFromTheGridsLastSize)
{
    struct Case {
        int cols;
        int rows;
        int colWidth;
        int rowHeight;
        int width;
        int height;
    };
    // In this order each board follows one of another size, smaller and larger.
    const std::vector<Case> cases = {
        {5, 5, 82, 80, 418, 408},   {2, 2, 207, 202, 419, 409}, {3, 4, 138, 100, 420, 407},
        {4, 3, 103, 134, 419, 408}, {2, 5, 207, 80, 419, 408},  {5, 2, 82, 202, 418, 409},
        {3, 3, 138, 134, 420, 408},
    };
    for (const Case& c : cases) {
        NewBoard(c.cols, c.rows);
        EXPECT_EQ(grid.colCount(), c.cols);
        EXPECT_EQ(grid.rowCount(), c.rows);
        EXPECT_EQ(grid.geometry(), QRect(16, 8, c.width, c.height)) << c.cols << " × " << c.rows;
        for (int col = 0; col < c.cols; ++col)
            EXPECT_EQ(grid.colWidth(col), c.colWidth) << c.cols << " × " << c.rows;
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(grid.rowHeight(row), c.rowHeight) << c.cols << " × " << c.rows;
    }
    EXPECT_EQ(view.AvailWidth, 420);
    EXPECT_EQ(view.AvailHeight, 409);
}

TEST_F(LayOutBoardTest, PicksTheShrinkingGridReportsAreCoveredAgain)
{
    grid.setOnSelectCell([this](int col, int row) {
        model.PickCell(col, row);
        return true;
    });
    NewBoard(5, 5);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(States(model), std::string(24, '.') + "S");

    settings.Cols = settings.Rows = 1;
    // The grid moves its current cell inside and reports it while it shrinks: by then the
    // settings hold the new size, so the pick lands on the new board, which is then covered.
    model.NewGame([this] {
        SetStates(model, "x.S.");
        view.LayOutBoard(grid);
        EXPECT_EQ(States(model), "x..S") << "the pick the shrinking grid reported";
    });
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(States(model), "....");
}

TEST_F(LayOutBoardTest, TheGridShowsEveryCellByItsStateBetweenSilverLines)
{
    NewBoard(2, 2);
    SetStates(model, "Sx..");
    settings.ShowColors = true;
    settings.Colors[model.CellItem[0]] = clRed;
    const QImage image = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(419, 409));
    // Cells of 207 × 202 inside a one-pixel border; column 1 starts at 208, row 1 at 203.
    struct Pixel {
        const char* what;
        int x;
        int y;
        QRgb color;
    };
    const std::vector<Pixel> pixels = {
        {"shown cell 0", 1 + 3, 1 + 3, qRgb(255, 0, 0)},
        {"cleared cell 1 (column 0, row 1)", 1 + 3, 1 + 203 + 3, Silver},
        {"covered cell 2 (column 1, row 0)", 1 + 208 + 3, 1 + 3, Gray},
        {"logo of cell 3", 1 + 208 + (207 - 32) / 2, 1 + 203 + (202 - 32) / 2, LogoInk},
        {"line after column 0", 1 + 207, 1 + 3, Silver},
        {"line after row 0", 1 + 3, 1 + 202, Silver},
        {"line after the last column", 1 + 415, 1 + 3, Silver},
        {"background past it", 1 + 416, 1 + 3, White},
        {"background below the last line", 1 + 3, 1 + 406, White},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.what;
    // The cleared cell merges with the lines around it into one silver area.
    EXPECT_EQ(Count(image, QRect(1, 1 + 202, 208, 1 + 202 + 1), Silver), 208 * 204);
}

}  // namespace
}  // namespace tandoro::test
