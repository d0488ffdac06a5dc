// A draw grid as assistive technology sees it: a table of its cells, their names, and the events.
#include "Listening.h"
#include "toolkit/DrawGrid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include <map>
#include <utility>

namespace tandoro {
namespace {

using test::Listening;

// A shown, focused grid of 3 columns and 2 rows, each cell named by its words.
class DrawGridAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColCount(3);
        grid.setRowCount(2);
        grid.setDefaultColWidth(30);
        grid.setDefaultRowHeight(20);
        grid.resize(3 * 31 + 3, 2 * 21 + 3);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r)
                words[{c, r}] = QStringLiteral("cell %1 %2").arg(c).arg(r);
        grid.setOnCellName([this](int col, int row) { return words[{col, row}]; });
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }

    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&grid); }

    TDrawGrid grid;
    std::map<std::pair<int, int>, QString> words;
};

TEST_F(DrawGridAccessibilityTest, TheGridIsATableOfItsCellsRowByRow)
{
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_EQ(table->childCount(), 6);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            const int index = r * 3 + c;
            EXPECT_EQ(table->child(index), cell);
            EXPECT_EQ(table->indexOfChild(cell), index);
            EXPECT_EQ(cell->parent(), table);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), (words[{c, r}]));
            for (QAccessible::Text other : {QAccessible::Description, QAccessible::Value, QAccessible::Help})
                EXPECT_TRUE(cell->text(other).isEmpty()) << index;
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            const QRect onScreen(grid.clientToGlobal(grid.cellRect(c, r).topLeft()),
                                 grid.cellRect(c, r).size());
            EXPECT_EQ(cell->rect(), onScreen);
            EXPECT_EQ(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
        }
    }
    EXPECT_EQ(table->focusChild(), table->tableInterface()->cellAt(0, 0));
    EXPECT_TRUE(table->focusChild()->state().focused);
    EXPECT_EQ(table->tableInterface()->cellAt(2, 0), nullptr);
    EXPECT_EQ(table->child(6), nullptr);
}

TEST_F(DrawGridAccessibilityTest, CellsOutsideAShrunkGridAreGoneUntilItGrowsBack)
{
    QAccessibleInterface* corner = Table()->tableInterface()->cellAt(1, 2);
    grid.setColCount(2);
    EXPECT_FALSE(corner->isValid());
    EXPECT_EQ(Table()->childCount(), 4);
    EXPECT_EQ(Table()->indexOfChild(corner), -1);
    grid.setColCount(3);
    EXPECT_TRUE(corner->isValid());
    EXPECT_EQ(Table()->tableInterface()->cellAt(1, 2), corner);
}

TEST_F(DrawGridAccessibilityTest, ReadersHearWhereTheFocusGoesAndWhatChanged)
{
    // Coming into the grid, the focus goes on to its current cell once Qt has told of the grid.
    grid.clearFocus();
    {
        Listening listening;
        grid.setFocus();
        EXPECT_FALSE(listening.Heard(QAccessible::Focus, "cell 0 0"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(listening.Heard(QAccessible::Focus, "cell 0 0"));
    }

    Listening listening;
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_TRUE(listening.Heard(QAccessible::Focus, "cell 1 0"));
    EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), QStringLiteral("cell 1 0"));

    // Only the cell whose words changed is told of, and only once.
    listening.heard.clear();
    words[{2, 1}] = QStringLiteral("new words");
    grid.refresh();
    grid.refresh();
    ASSERT_EQ(listening.heard.size(), 1u);
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "new words"));

    // A select event's handler may change what cells show; the grid tells of it, and a press
    // that leaves the focus where it is moves no focus.
    listening.heard.clear();
    grid.setOnSelectCell([this](int col, int row) {
        words[{col, row}] = QStringLiteral("pressed");
        return true;
    });
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_EQ(listening.heard.size(), 1u);
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "pressed"));
}

}  // namespace
}  // namespace tandoro
