// The accessible table of a draw grid and its cells.
#include "toolkit/DrawGridAccessible.h"

#include "toolkit/DrawGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <map>
#include <utility>

namespace tandoro {

namespace {

// Presents a draw grid to Qt's accessibility layer as one table whose cells are made on demand.
// InstallDrawGridAccessibility registers GridFactory, which answers Qt's query for a grid with a
// GridAccessible. That table turns an index, a screen position or a row and column into a place
// and passes it to cell(), which keeps one registered GridCellAccessible per place. A cell stores
// its column and row and reads the rest from the grid when asked, so a change in the grid needs no
// update here.
class GridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(TDrawGrid* grid, int col, int row) : m_grid(grid), m_col(col), m_row(row) {}

    bool isValid() const override
    {
        // The pointer turns null when the grid is destroyed, so a cell still held by a reader
        // answers false instead of reaching a dead widget. A cell in column 5 also becomes invalid
        // once the grid has shrunk to 5 columns.
        return m_grid && m_col < m_grid->colCount() && m_row < m_grid->rowCount();
    }
    // A cell is no object of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // Qt caches one interface per object, so the cells get the same table back and not a
        // second one with its own m_cells.
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The name only: a description or value would be one more place for a cell to say too much.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_grid->cellName(m_col, m_row) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The cell's rectangle is in the widget's coordinates and accessibility wants the
        // screen's; only the corner needs mapping, as the size stays the same.
        const QRect cell = m_grid->cellWidgetRect(m_col, m_row);
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Returning here keeps the lines below from using a grid that may be gone.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.disabled = !m_grid->isEnabled();
        state.focusable = m_grid->focusPolicy() != Qt::NoFocus;
        state.selectable = true;
        state.selected = isSelected();
        // Keyboard focus belongs to the grid widget, so the cell that counts as focused is the
        // grid's current one, and only while the grid has focus.
        state.focused = m_grid->hasFocus() && m_grid->col() == m_col && m_grid->row() == m_row;
        state.invisible = !m_grid->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast comes before the conversion to void*: with two base classes the table-cell part
        // has its own address, and a plain `this` would point the caller at the wrong one.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
    }

    bool isSelected() const override { return isValid() && m_grid->isSelected(m_col, m_row); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const TDrawGrid* grid() const { return m_grid.data(); }
    int col() const { return m_col; }
    int row() const { return m_row; }

private:
    QPointer<TDrawGrid> m_grid;
    const int m_col;
    const int m_row;
};

class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(TDrawGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    ~GridAccessible() override
    {
        // Cells have no QObject whose destruction would make Qt drop them, so the table removes
        // each registered one itself, which also deletes it.
        for (const auto& [place, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return grid()->colCount() * grid()->rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Row by row: with 4 columns, index 6 is column 2, row 1. The range check above also
        // prevents a division by zero, since a grid without columns has no children.
        return cell(index % grid()->colCount(), index / grid()->colCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A null pointer or an interface of another kind comes out of the cast as null and gets
        // -1, as does a cell of another grid.
        const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
        if (cell == nullptr || cell->grid() != grid() || !cell->isValid())
            return -1;
        // Must stay the inverse of the division in child(): column 2, row 1 of 4 columns is 6
        // again.
        return grid()->accessibleIndex(cell->col(), cell->row());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // mouseToCell counts from inside the border, so the widget point (BorderWidth,
        // BorderWidth) becomes (0, 0).
        const QPoint client =
            grid()->mapFromGlobal(QPoint(x, y)) - QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
        int col = 0;
        int row = 0;
        return grid()->mouseToCell(client, col, row) ? cell(col, row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? cell(grid()->col(), grid()->row()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // The check comes first because cell() would otherwise create and keep an interface for a
        // place the grid lacks. Note the order of arguments: row first here, column first in
        // cell().
        if (row < 0 || row >= grid()->rowCount() || column < 0 || column >= grid()->colCount())
            return nullptr;
        return cell(column, row);
    }
    // Builds the whole list to count it, so asking also registers interfaces for selected cells
    // not met before.
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int r = 0; r < grid()->rowCount(); ++r)
            for (int c = 0; c < grid()->colCount(); ++c)
                if (grid()->isSelected(c, r))
                    cells.append(cell(c, r));
        return cells;
    }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    // Selection is reported cell by cell; a row or column does not count as selected even when all
    // its cells are.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->colCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selecting is the player's move, by the mouse or the keyboard, never a reader's.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TDrawGrid* grid() const { return static_cast<TDrawGrid*>(widget()); }

    // One interface per place for the grid's life, kept when the grid shrinks past it (it is
    // then invalid) and used again when the grid grows back.
    QAccessibleInterface* cell(int col, int row) const
    {
        const auto place = std::make_pair(col, row);
        if (const auto known = m_cells.find(place); known != m_cells.end())
            return QAccessible::accessibleInterface(known->second);
        auto* cell = new GridCellAccessible(grid(), col, row);
        // Registering hands the cell to Qt's cache; the map keeps just the id, for the lookup
        // above and for the destructor.
        m_cells.emplace(place, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // Mutable because the const queries fill it as they meet new places.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then with those of its base classes, so a class
    // derived from TDrawGrid reaches this match too. Null leaves the object to other factories.
    if (object != nullptr && object->isWidgetType()
        && className == QLatin1String(TDrawGrid::staticMetaObject.className()))
        return new GridAccessible(static_cast<TDrawGrid*>(object));
    return nullptr;
}

}  // namespace

void InstallDrawGridAccessibility()
{
    // The initialiser of a static local runs once, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&GridFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tandoro
