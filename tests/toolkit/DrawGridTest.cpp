// The draw grid: which input raises select and click events, its geometry and its own drawing.
#include "toolkit/DrawGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

using Cell = std::pair<int, int>;

// A 3 × 3 grid of 20 × 10 cells whose current cell starts at 0, 0; it records every select
// event, and accepts them unless told otherwise.
class GridRig {
public:
    GridRig()
    {
        grid.setColCount(3);
        grid.setRowCount(3);
        grid.setDefaultColWidth(20);
        grid.setDefaultRowHeight(10);
        // All nine cells must lie in full inside the border: three columns of 20 pixels with a
        // line of 1 make 63, and one spare pixel and two of border bring the width to 66. The
        // height is likewise 3 * 11 + 1 + 2 = 36.
        grid.resize(3 * 21 + 1 + 2, 3 * 11 + 1 + 2);
        // The handler holds this, so a rig must stay where it was built. It logs the cell before
        // answering, so refused selects are recorded too, and it reads accept at each call, so a
        // test can change the answer halfway.
        grid.setOnSelectCell([this](int col, int row) {
            selected.emplace_back(col, row);
            return accept;
        });
    }

    // The widget point at the middle of a cell.
    QPoint At(int col, int row) const
    {
        // cellRect answers in client coordinates while mouse events take widget ones, so the
        // border is added. Cell 1, 2 starts at 21, 22 and is 20 × 10, so its centre 30, 26 becomes
        // the widget point 31, 27.
        return grid.cellRect(col, row).center() + QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    }
    void Press(int col, int row, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(&grid, Qt::LeftButton, mods, At(col, row));
    }
    void Release(int col, int row) { QTest::mouseRelease(&grid, Qt::LeftButton, {}, At(col, row)); }
    void Click(int col, int row, Qt::KeyboardModifiers mods = {})
    {
        Press(col, row, mods);
        QTest::mouseRelease(&grid, Qt::LeftButton, mods, At(col, row));
    }
    // The events a double-click brings: press, release, the second press, release.
    void DoubleClick(int col, int row)
    {
        Click(col, row);
        QTest::mouseDClick(&grid, Qt::LeftButton, {}, At(col, row));
        Release(col, row);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&grid, key, mods); }
    Cell Current() const { return {grid.col(), grid.row()}; }

    TDrawGrid grid;
    std::vector<Cell> selected;
    bool accept = true;
};

class DrawGridTest : public ::testing::Test, public GridRig {};

TEST(DrawGridTestSelect, SelectEventsFollowTheInput)
{
    // One row of the table: input drives a fresh rig, then selected must match the whole event log
    // and current the cell the grid ends on. The two are checked apart because a cell may be asked
    // for and refused.
    struct Case {
        const char* what;
        std::function<void(GridRig&)> input;
        std::vector<Cell> selected;
        Cell current;
    };
    const std::vector<Case> cases = {
        {"a press", [](auto& t) { t.Press(1, 2); }, {{1, 2}}, {1, 2}},
        {"a press on the current cell", [](auto& t) { t.Click(0, 0); }, {{0, 0}}, {0, 0}},
        {"two clicks on one cell",
         [](auto& t) {
             t.Click(2, 1);
             t.Click(2, 1);
         },
         {{2, 1}, {2, 1}},
         {2, 1}},
        {"a double-click selects once", [](auto& t) { t.DoubleClick(1, 1); }, {{1, 1}}, {1, 1}},
        {"a Shift-click marks a range", [](auto& t) { t.Click(2, 2, Qt::ShiftModifier); }, {}, {0, 0}},
        {"a drag selects only where it starts",
         [](auto& t) {
             // Range selection is on unless a test turns it off, so the moves stretch a range from
             // 0, 1 and leave the current cell there.
             t.Press(0, 1);
             QTest::mouseMove(&t.grid, t.At(1, 1));
             QTest::mouseMove(&t.grid, t.At(2, 2));
             t.Release(2, 2);
         },
         {{0, 1}},
         {0, 1}},
        {"a right press",
         [](auto& t) { QTest::mouseClick(&t.grid, Qt::RightButton, {}, t.At(2, 2)); },
         {},
         {0, 0}},
        {"a press on the border",
         [](auto& t) {
             QTest::mouseClick(&t.grid, Qt::LeftButton, {}, {0, 5});
         },
         {},
         {0, 0}},
        {"a press on the line after a cell belongs to it",
         [](auto& t) { QTest::mouseClick(&t.grid, Qt::LeftButton, {}, QPoint(1 + 20, 1 + 10)); },
         {{0, 0}},
         {0, 0}},
        {"Right, Down, Left, Up",
         [](auto& t) {
             t.Key(Qt::Key_Right);
             t.Key(Qt::Key_Down);
             t.Key(Qt::Key_Left);
             t.Key(Qt::Key_Up);
         },
         {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
         {0, 0}},
        {"keys against the edge move nothing",
         [](auto& t) {
             // All four keys aim at the cell that is current already, 0, 0. A movement key raises
             // a select event for a change of cell, unlike a mouse press, which raises one on the
             // current cell too.
             t.Key(Qt::Key_Left);
             t.Key(Qt::Key_Up);
             t.Key(Qt::Key_Home);
             t.Key(Qt::Key_PageUp);
         },
         {},
         {0, 0}},
        {"End, Page Down, Home, Page Up",
         [](auto& t) {
             // With all three rows in view one page spans the grid: Page Down goes from 2, 1 to 2,
             // 2, and Page Up from 0, 2 past row 1 to 0, 0. End and Home stay in their row.
             t.Key(Qt::Key_Down);
             t.Key(Qt::Key_End);
             t.Key(Qt::Key_PageDown);
             t.Key(Qt::Key_Home);
             t.Key(Qt::Key_PageUp);
         },
         {{0, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 0}},
         {0, 0}},
        {"Ctrl+End and Ctrl+Home go corner to corner",
         [](auto& t) {
             t.Key(Qt::Key_End, Qt::ControlModifier);
             t.Key(Qt::Key_Home, Qt::ControlModifier);
         },
         {{2, 2}, {0, 0}},
         {0, 0}},
        {"Shift with a key marks a range",
         [](auto& t) { t.Key(Qt::Key_Right, Qt::ShiftModifier); },
         {},
         {0, 0}},
        {"other keys",
         [](auto& t) {
             t.Key(Qt::Key_A);
             t.Key(Qt::Key_Return);
         },
         {},
         {0, 0}},
        {"Space presses the current cell",
         [](auto& t) {
             t.Key(Qt::Key_Right);
             t.Key(Qt::Key_Space);
             t.Key(Qt::Key_Space);
         },
         {{1, 0}, {1, 0}, {1, 0}},
         {1, 0}},
        {"Space with a modifier is no press",
         [](auto& t) {
             t.Key(Qt::Key_Space, Qt::ShiftModifier);
             t.Key(Qt::Key_Space, Qt::ControlModifier);
         },
         {},
         {0, 0}},
        {"a held Space presses once",
         [](auto& t) {
             // keyClick cannot mark a press as auto-repeat, so both events are built by hand; the
             // last argument, true, tells the second from a new press. No release is sent, as the
             // key is still held.
             QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
             QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(&t.grid, &first);
             QApplication::sendEvent(&t.grid, &repeat);
         },
         {{0, 0}},
         {0, 0}},
        {"fewer columns move the current cell inside",
         [](auto& t) {
             t.Press(2, 2);
             t.grid.setColCount(2);
         },
         {{2, 2}, {1, 2}},
         {1, 2}},
        {"fewer columns, then fewer rows",
         [](auto& t) {
             t.Press(2, 2);
             t.grid.setColCount(1);
             t.grid.setRowCount(2);
         },
         {{2, 2}, {0, 2}, {0, 1}},
         {0, 1}},
        {"shrinking with the current cell inside",
         [](auto& t) {
             t.Press(1, 1);
             t.grid.setColCount(2);
             t.grid.setRowCount(2);
         },
         {{1, 1}},
         {1, 1}},
        {"growing",
         [](auto& t) {
             t.Press(2, 2);
             t.grid.setColCount(5);
             t.grid.setRowCount(4);
         },
         {{2, 2}},
         {2, 2}},
        {"a refused press leaves the current cell",
         [](auto& t) {
             // The Down key shows which cell counts: it asks for 0, 1, below the kept 0, 0, and
             // not for 2, 1, below the refused 2, 0.
             t.accept = false;
             t.Press(2, 0);
             t.Key(Qt::Key_Down);
         },
         {{2, 0}, {0, 1}},
         {0, 0}},
        {"a refused move inside on shrinking is made all the same",
         [](auto& t) {
             // The handler is asked about 1, 2 and says no, but 2, 2 is no longer in the grid, so
             // the answer cannot keep the current cell there.
             t.Press(2, 2);
             t.accept = false;
             t.grid.setColCount(2);
         },
         {{2, 2}, {1, 2}},
         {1, 2}},
    };
    for (const Case& c : cases) {
        // A new rig for each case puts the current cell back at 0, 0 and empties the log. EXPECT
        // lets the later cases run when one fails, and what names the one that did.
        GridRig t;
        c.input(t);
        EXPECT_EQ(t.selected, c.selected) << c.what;
        EXPECT_EQ(t.Current(), c.current) << c.what;
    }
}

TEST_F(DrawGridTest, WithoutRangeSelectionADragCarriesTheCurrentCellAndShiftIsAPlainPress)
{
    grid.setRangeSelect(false);
    Press(0, 1);
    QTest::mouseMove(&grid, At(1, 1));
    QTest::mouseMove(&grid, At(2, 0));
    Release(2, 0);
    // The moves took the current cell from 0, 1 to 2, 0 without asking the handler, so the log
    // holds the press alone.
    EXPECT_EQ(selected, (std::vector<Cell>{{0, 1}}));
    EXPECT_EQ(Current(), Cell(2, 0));

    Click(1, 2, Qt::ShiftModifier);
    EXPECT_EQ(selected, (std::vector<Cell>{{0, 1}, {1, 2}}));
    EXPECT_EQ(Current(), Cell(1, 2));
}

TEST_F(DrawGridTest, ClicksComeFromLeftReleasesAndKeyboardMoves)
{
    QSignalSpy clicks(&grid, &TDrawGrid::clicked);
    QSignalSpy presses(&grid, &TDrawGrid::mouseDown);

    Press(1, 1);
    EXPECT_EQ(clicks.count(), 0) << "the click waits for the release";
    Release(1, 1);
    EXPECT_EQ(clicks.count(), 1);

    // mouseDClick stands here for the second press alone, the first press and its release having
    // come just above. Neither it nor the release after it adds a click.
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, At(1, 1));
    Release(1, 1);
    EXPECT_EQ(clicks.count(), 1) << "the second press of a double-click";

    QTest::mouseClick(&grid, Qt::RightButton, {}, At(2, 2));
    QTest::mouseClick(&grid, Qt::MiddleButton, {}, At(2, 2));
    EXPECT_EQ(clicks.count(), 1) << "right and middle presses";

    Key(Qt::Key_Right);
    EXPECT_EQ(clicks.count(), 2);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(clicks.count(), 2) << "keys that move nothing";
    Key(Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3) << "Space clicks the current cell";
    accept = false;
    Key(Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3) << "unless its select event is refused";

    // Every press reports its button and its client point, the second of a double-click too.
    ASSERT_EQ(presses.count(), 4);
    // By index, 0 is the left press, 1 the double-click, 2 the right press and 3 the middle one;
    // the keys added none. Argument 2 is in client coordinates, so it equals the cell's centre
    // without the border that At adds.
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(presses[0][2].toPoint(), grid.cellRect(1, 1).center());
    EXPECT_EQ(presses[1][2].toPoint(), grid.cellRect(1, 1).center());
    EXPECT_EQ(presses[2][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(presses[3][0].value<Qt::MouseButton>(), Qt::MiddleButton);
    EXPECT_EQ(grid.clientToGlobal(QPoint(0, 0)), grid.mapToGlobal(QPoint(1, 1)));
}

TEST_F(DrawGridTest, AnAcceptedSelectRepaintsTheOldAndTheNewCurrentCell)
{
    std::set<Cell> drawn;
    grid.setOnDrawCell([&](QPainter&, int col, int row, const QRect&) { drawn.emplace(col, row); });
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    Press(1, 1);
    // Repaints are queued, not done at once. This runs those of the show and the press, so that
    // they do not turn up in drawn after it is cleared.
    QApplication::processEvents();

    drawn.clear();
    Click(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(drawn, (std::set<Cell>{{1, 1}, {2, 0}}));

    drawn.clear();
    Click(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(drawn, (std::set<Cell>{{2, 0}})) << "the current cell picked again";
}

// Without default drawing the current cell looks like any other but for the keyboard's mark, so
// a move repaints it only while the mark shows, and what a cell shows is its owner's to repaint.
TEST_F(DrawGridTest, WithoutDefaultDrawingAMoveRepaintsOnlyWhereTheKeyboardMarkShows)
{
    std::set<Cell> drawn;
    grid.setDefaultDrawing(false);
    grid.setOnDrawCell([&](QPainter&, int col, int row, const QRect&) { drawn.emplace(col, row); });
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    Press(1, 1);
    QApplication::processEvents();

    // Runs one step and gives the cells painted for it. Each step starts from the current cell and
    // the mark left by the one before, so their order matters. The events are processed inside, so
    // that no repaint spills over into the next step.
    const auto paintedBy = [&](const std::function<void()>& step) {
        drawn.clear();
        step();
        QApplication::processEvents();
        return drawn;
    };
    EXPECT_EQ(paintedBy([&] { Click(2, 0); }), std::set<Cell>{}) << "a click, no mark";
    EXPECT_EQ(paintedBy([&] { QTest::keyClick(&grid, Qt::Key_Left); }), (std::set<Cell>{{2, 0}, {1, 0}}))
        << "a key turns the mark on and moves it";
    EXPECT_EQ(paintedBy([&] { QTest::keyClick(&grid, Qt::Key_Down); }), (std::set<Cell>{{1, 0}, {1, 1}}))
        << "the mark moves";
    EXPECT_EQ(paintedBy([&] { Click(0, 2); }), (std::set<Cell>{{1, 1}}))
        << "a press takes the mark away, and the cell pressed shows none";
    EXPECT_EQ(paintedBy([&] { grid.setColWidth(0, grid.colWidth(0)); }), std::set<Cell>{})
        << "a size set to what it is";
    EXPECT_EQ(paintedBy([&] { grid.invalidateCell(2, 2); }), (std::set<Cell>{{2, 2}}))
        << "the owner's repaint";
}

// Renders the grid with every cell filled by the handler in one colour.
QImage Render(TDrawGrid& grid, const QColor& cellColor)
{
    // This replaces the draw handler the grid had and stays set after the return, which is why the
    // colour is captured by value.
    grid.setOnDrawCell(
        [cellColor](QPainter& canvas, int, int, const QRect& rect) { canvas.fillRect(rect, cellColor); });
    // grab paints at once, shown or not, and RGB32 has no transparency, so pixels compare directly
    // with qRgb values and whole images with each other.
    return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(DrawGridTest, CellsLinesBackgroundAndBorderLieWhereTheArithmeticPutsThem)
{
    // Unequal sizes make a mixed-up column or row show: columns start at 0, 0 + 20 + 1 = 21 and 21
    // + 5 + 1 = 27, rows at 0, 11 and 22.
    grid.setColWidth(1, 5);
    grid.setRowHeight(2, 4);
    // Inside the border this leaves 48 × 38 pixels. The columns with their lines take 27 + 20 + 1
    // = 48, the full width, and the rows 22 + 4 + 1 = 27, so 11 pixel rows of background are left
    // below.
    grid.resize(50, 40);
    std::vector<std::pair<Cell, QRect>> rects;
    grid.setOnDrawCell([&](QPainter&, int col, int row, const QRect& rect) {
        rects.push_back({{col, row}, rect});
    });
    grid.grab();
    // Columns 20, 5 and 20 wide, rows 10, 10 and 4 high, a line after each.
    const std::vector<std::pair<Cell, QRect>> expected = {
        {{0, 0}, QRect(0, 0, 20, 10)},  {{0, 1}, QRect(0, 11, 20, 10)},  {{0, 2}, QRect(0, 22, 20, 4)},
        {{1, 0}, QRect(21, 0, 5, 10)},  {{1, 1}, QRect(21, 11, 5, 10)},  {{1, 2}, QRect(21, 22, 5, 4)},
        {{2, 0}, QRect(27, 0, 20, 10)}, {{2, 1}, QRect(27, 11, 20, 10)}, {{2, 2}, QRect(27, 22, 20, 4)},
    };
    // Comparing the vectors also fixes the order, column by column and downwards in each, and that
    // no cell is drawn twice in one paint.
    EXPECT_EQ(rects, expected);

    const QImage image = Render(grid, Qt::red);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
    const QRgb white = qRgb(255, 255, 255);
    struct Pixel {
        const char* what;
        int x;
        int y;
        QRgb color;
    };
    // Widget pixels: the client area starts at 1, 1 inside the border.
    const std::vector<Pixel> pixels = {
        {"first cell", 1, 1, red},
        {"first cell's last pixel", 20, 10, red},
        {"line after column 0", 21, 5, silver},
        {"line after row 0", 5, 11, silver},
        {"column 1", 22, 5, red},
        {"line after column 1", 27, 5, silver},
        {"last cell", 47, 26, red},
        {"line after the last column", 48, 5, silver},
        {"line after the last row", 5, 27, silver},
        {"where two lines cross", 21, 11, silver},
        {"background right of the lines", 49 - 1, 30, white},
        {"background below", 10, 38, white},
        {"border", 0, 0, qRgb(0, 0, 0)},
        {"border bottom right", 49, 39, qRgb(0, 0, 0)},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.what;
}

TEST_F(DrawGridTest, DefaultDrawingIsOnlyAroundTheHandler)
{
    // The handler draws nothing: what shows is the grid's own drawing.
    grid.setOnDrawCell([](QPainter&, int, int, const QRect&) {});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    Press(1, 1);
    const QRgb highlight = grid.palette().color(QPalette::Highlight).rgb();
    const QRgb white = qRgb(255, 255, 255);
    // Takes a new picture at each call, so it reflects the focus and the range of that moment. The
    // offset counts from the cell's top left corner, and the 1, 1 steps over the border.
    auto pixel = [&](int col, int row, QPoint offset) {
        const QImage image = grid.grab().toImage();
        return image.pixel(grid.cellRect(col, row).topLeft() + offset + QPoint(1, 1));
    };

    ASSERT_TRUE(grid.hasFocus());
    EXPECT_EQ(pixel(0, 0, {5, 5}), white) << "a plain cell";
    EXPECT_EQ(pixel(1, 1, {5, 5}), white) << "the focused current cell";
    EXPECT_NE(pixel(1, 1, {0, 0}), white) << "its focus rectangle";
    Click(2, 2, Qt::ShiftModifier);
    EXPECT_EQ(pixel(2, 2, {5, 5}), highlight) << "a cell in the marked range";

    grid.clearFocus();
    EXPECT_EQ(pixel(1, 1, {5, 5}), highlight) << "the current cell without the focus";

    // With default drawing off, the handler's fill is all there is: no highlight, no focus rect.
    grid.setDefaultDrawing(false);
    // A setFocus that gives no reason is not a focus by Tab, and the last input was a mouse press,
    // so the keyboard's mark is off as well and the fill must be unbroken.
    grid.setFocus();
    const QImage image = Render(grid, Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(image.pixel(1 + 21 + x, 1 + 11 + y), qRgb(0, 0, 255)) << x << ", " << y;
}

TEST_F(DrawGridTest, TheKeyboardsMarkShowsFromAKeyOrTabUntilAMousePress)
{
    grid.setDefaultDrawing(false);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    const QRgb blue = qRgb(0, 0, 255);
    const auto looks = [&] { return Render(grid, Qt::blue); };
    // The grid as it looks without the focus, which shows no mark of any kind.
    const auto unfocused = [&] {
        grid.clearFocus();
        const QImage image = looks();
        grid.setFocus();
        return image;
    };
    // The focused current cell has the band at its edge, and every other pixel is as without
    // the focus.
    const auto expectMarkOnly = [&](Cell cell, const char* what) {
        // The focused picture comes first, because unfocused takes the focus away and gives it
        // back for a reason other than Tab. An ASSERT that fails in here leaves the lambda, not
        // the test.
        const QImage image = looks();
        const QImage plain = unfocused();
        const QRect rect = grid.cellRect(cell.first, cell.second).translated(1, 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint at(x, y);
                if (!rect.contains(at)) {
                    ASSERT_EQ(image.pixel(at), plain.pixel(at)) << what << ": " << x << ", " << y;
                    continue;
                }
                // The distance to the nearest edge, 0 on the outermost ring. The pixel 3 across
                // and 7 down in a 20 × 10 cell gives min(3, 16, 7, 2) = 2. With w for
                // KeyboardMarkWidth, insets below w are black, those from w up to but not
                // including 2w white, and the rest the handler's blue.
                const int inset =
                    std::min({x - rect.left(), rect.right() - x, y - rect.top(), rect.bottom() - y});
                const QRgb expected = inset < TDrawGrid::KeyboardMarkWidth ? qRgb(0, 0, 0)
                    : inset < 2 * TDrawGrid::KeyboardMarkWidth             ? qRgb(255, 255, 255)
                                                                           : blue;
                ASSERT_EQ(image.pixel(at), expected) << what << ": " << x << ", " << y;
            }
        }
    };

    Press(1, 1);
    EXPECT_FALSE(grid.keyboardCue());
    EXPECT_EQ(looks(), unfocused()) << "mouse play";
    Key(Qt::Key_Right);
    EXPECT_TRUE(grid.keyboardCue());
    expectMarkOnly({2, 1}, "after an arrow key");
    Key(Qt::Key_Right);
    expectMarkOnly({2, 1}, "after a key against the edge");
    Press(0, 0);
    EXPECT_EQ(looks(), unfocused()) << "after a mouse press";
    // Space leaves the current cell at 0, 0, so this shows that a key can turn the mark on without
    // a move.
    Key(Qt::Key_Space);
    expectMarkOnly({0, 0}, "after Space");
    // The press turns the mark off again, so that the focus by Tab alone can bring it back.
    // clearFocus is needed because setFocus does nothing on a widget that already has the focus.
    Press(0, 0);
    grid.clearFocus();
    grid.setFocus(Qt::TabFocusReason);
    expectMarkOnly({0, 0}, "the focus come by Tab");
}

TEST_F(DrawGridTest, TheHandlersStateDoesNotCarryOverAndItsFontIsTheGrids)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(27);
    grid.setFont(font);
    std::vector<int> pixelSizes;
    std::vector<Qt::BrushStyle> brushes;
    grid.setOnDrawCell([&](QPainter& canvas, int, int, const QRect&) {
        // Both values are read before the handler changes them, so each call after the first would
        // see what the one before left behind: without a restore in between, the second cell would
        // report 5 and BDiagPattern.
        pixelSizes.push_back(canvas.font().pixelSize());
        brushes.push_back(canvas.brush().style());
        canvas.setBrush(Qt::BDiagPattern);
        QFont other = canvas.font();
        other.setPixelSize(5);
        canvas.setFont(other);
    });
    grid.grab();
    // The loop below would pass on empty lists, so the count of 3 * 3 calls is settled first.
    ASSERT_EQ(pixelSizes.size(), 9u);
    for (std::size_t i = 0; i < pixelSizes.size(); ++i) {
        EXPECT_EQ(pixelSizes[i], 27) << i;
        EXPECT_NE(brushes[i], Qt::BDiagPattern) << i;
    }
}

}  // namespace
}  // namespace tandoro
