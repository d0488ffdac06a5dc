// What the game window repaints of the board: exactly the squares whose look changed.
#include "WindowRig.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <set>

namespace tandoro::test {
namespace {

// A 3 × 3 board in a shown window, with every square the grid paints noted by its number. Cell
// 0 is the first target (the draws are all 0).
class BoardRepaintTest : public ::testing::Test, public WindowRig {
protected:
    BoardRepaintTest()
    {
        StoreBoard(3, 3);
        Show();
        form.GameGrid->setOnDrawCell([this, paint = form.GameGrid->onDrawCell()](QPainter& canvas, int col,
                                                                                 int row, const QRect& rect) {
            paint(canvas, col, row, rect);
            painted.insert(col * Rows() + row);
        });
        QCoreApplication::processEvents();
    }

    // The squares painted once the step is done and its paints are out.
    std::set<int> PaintedBy(const std::function<void()>& step)
    {
        QCoreApplication::processEvents();
        painted.clear();
        step();
        QCoreApplication::processEvents();
        return painted;
    }

    // The grid as the screen shows it, against the grid painted afresh from the model: any
    // square whose change was not repainted differs.
    void ExpectTheScreenShowsTheModel(const char* after)
    {
        const QPoint at = form.GameGrid->mapTo(&form, QPoint(0, 0));
        const QImage onScreen =
            form.screen()
                ->grabWindow(form.winId(), at.x(), at.y(), form.GameGrid->width(), form.GameGrid->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = form.GameGrid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(onScreen == fresh) << "a square shows a stale look after " << after;
    }

    std::set<int> painted;
};

TEST_F(BoardRepaintTest, AFindPaintsTheFoundSquareAndTheFindBoxAndNothingElseOfTheBoard)
{
    Click(0);
    const PaintCounter findBox(form.Target);
    const int findBoxBefore = findBox.paints;
    EXPECT_EQ(PaintedBy([this] { Tick(); }), std::set<int>{0});
    EXPECT_EQ(States(), "x........");
    EXPECT_GT(findBox.paints, findBoxBefore) << "the next target shows";
    ExpectTheScreenShowsTheModel("a find");
}

TEST_F(BoardRepaintTest, EachStepOfPlayPaintsOnlyTheSquaresItChanged)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        std::set<int> painted;
    };
    const std::vector<Step> steps = {
        {"a pick uncovers a square", [this] { Click(4); }, {4}},
        {"a tick with a wrong square shown", [this] { Tick(); }, {}},
        {"a pick covers the shown square again and uncovers another", [this] { Click(8); }, {4, 8}},
        {"the target picked", [this] { Click(0); }, {0, 8}},
        {"its find", [this] { Tick(); }, {0}},
        {"a pick on a cleared square", [this] { Click(0); }, {}},
        {"a wrong pick", [this] { Click(3); }, {3}},
        {"a new game on the same size: the cleared and the shown square turn face down",
         [this] { form.btnNewGame->click(); },
         {0, 3}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(PaintedBy(step.act), step.painted) << step.what;
        ExpectTheScreenShowsTheModel(step.what);
    }
}

TEST_F(BoardRepaintTest, ANewGameOnAnotherSizeRepaintsTheWholeBoard)
{
    state.settings.Cols = state.settings.Rows = 1;
    EXPECT_EQ(PaintedBy([this] { form.NewGame(); }), (std::set<int>{0, 1, 2, 3}));
    ExpectTheScreenShowsTheModel("a new game on 2 × 2");
}

}  // namespace
}  // namespace tandoro::test
