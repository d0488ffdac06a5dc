// A grid of owner-drawn cells with the select, click and mouse-press events the windows rely on.
#pragma once

#include <QPointF>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QPainter;
class QTouchEvent;

namespace tandoro {

// Cells are addressed by column and row from the top-left, 0 <= col < colCount(),
// 0 <= row < rowCount(). Positions are in the grid's client area, inside its one-pixel border:
// cell c spans x from the sum of the widths of the columns before it, each plus one line, to
// that plus its own width (right edge exclusive); rows likewise. A one-pixel silver line follows
// every column and every row; whatever lies past the last line is the background colour.
//
// A select event asks whether a cell may become current; it is raised for
//  - a left press without Shift on a cell, also when it is the current cell;
//  - the cell that an arrow key, Home, End, Page Up or Page Down moves the current cell to
//    (Ctrl with Home or End goes to the first or last cell of the grid);
//  - the cell that the current cell is moved to when fewer columns or rows leave it outside.
// None is raised for the second press of a double-click, for a drag, or, with range selection
// on, for a Shift-click or a Shift-key move, which only mark a range. Space on its own acts as
// a left press and release on the current cell: a select event for it, then a click. After an
// accepted select event the cell becomes current, and the old and new current cells are
// repainted where the current cell shows: with default drawing, or while the keyboard's mark
// is on. The grid repaints nothing else of its own accord but for a change of its sizes or
// colour; what a cell shows is the owner's, who invalidates the cells it changes. The grid has
// no scroll bars and no fixed cells; every cell is always in view.
//
// As desktops hide focus cues until the keyboard is used, the grid shows which cell the next
// key acts on only to a keyboard user: from a key that moves or presses the current cell, or
// focus that comes by Tab, until the next mouse press on the grid.
//
// A tap of a finger acts as a left press and release where it came down, once it is lifted
// having moved no more than 10 screen pixels. A touch that is down while another one taps (a
// palm beside the finger, whichever came first) rests: its lifting taps nothing.
//
// Sizes and positions here (the client area, cells, client points) are in design pixels: in
// a window shown at a scale (DesignScale) the grid paints its design through a scaled painter
// and maps the pointer back, so what is drawn is what is hit.
//
// To assistive technology the grid is a table whose cells are its children, numbered row by
// row; a cell's name is what the cell-name handler says, and it has no other text.
class TDrawGrid : public QWidget {
    Q_OBJECT

public:
    // Paints one cell. The painter is clipped to the cell and its coordinates are the client
    // area's; its font is the grid's, and state set on it does not carry to the next cell.
    using DrawCellEvent = std::function<void(QPainter& canvas, int col, int row, const QRect& rect)>;
    // Returns false to refuse the move; the current cell then stays where it was.
    using SelectCellEvent = std::function<bool(int col, int row)>;
    // The words for a cell that assistive technology reads out. Asked whenever it looks, so it
    // must tell what the cell shows at that moment.
    using CellNameEvent = std::function<QString(int col, int row)>;

    static constexpr int BorderWidth = 1;

    explicit TDrawGrid(QWidget* parent = nullptr);

    int colCount() const { return static_cast<int>(m_colWidths.size()); }
    int rowCount() const { return static_cast<int>(m_rowHeights.size()); }
    // At least one column and one row; new ones take the default width or height.
    void setColCount(int count);
    void setRowCount(int count);

    int colWidth(int col) const { return m_colWidths.at(col); }
    int rowHeight(int row) const { return m_rowHeights.at(row); }
    void setColWidth(int col, int width);
    void setRowHeight(int row, int height);
    // Also resets every column's width or every row's height.
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    int gridLineWidth() const { return 1; }

    // Off: the handler paints all of each cell, and the grid paints over it only the keyboard's
    // focus mark: a band at the edge of the focused current cell, KeyboardMarkWidth pixels of
    // black with as many of white inside, seen on any fill and clear of the middle, shown while
    // keyboardCue() holds. On (the default): before the handler each cell is filled with the
    // background, or with the highlight colour while it is selected and not the focused
    // current cell; after it, the focused current cell gets a dotted focus rectangle.
    bool defaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool on);
    // On (the default): a Shift-click or Shift-key move marks a range from the current cell
    // and a drag marks one from the pressed cell. Off: a Shift-click is a plain press, and a
    // drag carries the current cell along with the pointer. Neither raises select events.
    void setRangeSelect(bool on);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    int col() const { return m_col; }
    int row() const { return m_row; }
    // The keyboard has been used on the grid since the last mouse press on it.
    bool keyboardCue() const { return m_keyboardCue; }
    static constexpr int KeyboardMarkWidth = 2;

    QRect cellRect(int col, int row) const;
    // The cell in the widget's own pixels, as it shows on the screen.
    QRect cellWidgetRect(int col, int row) const;
    // In the marked range; the current cell always is.
    bool isSelected(int col, int row) const;
    // The cell under a client point; a line belongs to the cell before it. False outside the
    // cells (the border, the background past the last line).
    bool mouseToCell(const QPoint& clientPoint, int& col, int& row) const;
    QPoint clientToGlobal(const QPoint& clientPoint) const;

    const DrawCellEvent& onDrawCell() const { return m_onDrawCell; }
    void setOnDrawCell(DrawCellEvent handler) { m_onDrawCell = std::move(handler); }
    void setOnSelectCell(SelectCellEvent handler) { m_onSelectCell = std::move(handler); }
    void setOnCellName(CellNameEvent handler) { m_onCellName = std::move(handler); }

    // The cell-name handler's words; empty without one.
    QString cellName(int col, int row) const;
    // The cell's number among the table's children: row by row, from 0.
    int accessibleIndex(int col, int row) const { return row * colCount() + col; }
    // Tells assistive technology of every cell whose name has changed since it was last told.
    // The grid does so itself after each select event and each refresh; a window calls it
    // when what its cells show changes otherwise.
    void updateAccessibleNames();

    void invalidateCell(int col, int row);
    // Repaints the whole grid before returning, for a window whose every cell has changed.
    void refresh();

    QSize sizeHint() const override;

signals:
    // After the left button is released from a press on a cell, and after a keyboard move
    // of the current cell. Not after the second press of a double-click.
    void clicked();
    // Every press of a mouse button, the second of a double-click too, at a client point.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& clientPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A touch from its landing to its lifting.
    struct Tap {
        QPointF start;
        bool moved = false;
        bool rested = false;
    };

    void touchEvent(QTouchEvent* event);
    void tap(const QPointF& widgetPoint);
    QSize designSize() const;
    // Design pixels to the widget's pixels: identity at scale 1.
    QTransform designTransform() const;
    QRect toWidget(const QRect& designRect) const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    QPoint toClient(const QPointF& widgetPoint) const;
    void drawCell(QPainter& painter, int col, int row, const QRect& rect);
    // Whether the current cell, or the marked range, looks other than the cells around it.
    bool currentShows() const;
    // The current cell, or with default drawing the marked range, marked for repainting when
    // it shows.
    void invalidateCurrent();
    void drawFocusRect(QPainter& painter, const QRect& rect);
    void drawKeyboardMark(QPainter& painter, const QRect& rect);
    // Repaints the current cell when the cue changes.
    void setKeyboardCue(bool on);
    void drawLines(QPainter& painter);
    // Raises the select event; when accepted, makes the cell current.
    bool selectCell(int col, int row);
    void moveCurrent(int col, int row);
    // The current cell as the focus of assistive technology, while the grid has the focus.
    void notifyFocusedCell();
    void notifyStructureChanged();
    void moveAnchor(int col, int row);
    void invalidateRange();
    void shrinkCurrentInside();
    bool keyTarget(int key, Qt::KeyboardModifiers modifiers, int& col, int& row) const;

    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    bool m_defaultDrawing = true;
    bool m_rangeSelect = true;
    QColor m_color = Qt::white;
    // The current cell, and the other corner of the marked range (the current cell itself
    // when no range is marked). Both always lie inside the grid.
    int m_col = 0;
    int m_row = 0;
    int m_anchorCol = 0;
    int m_anchorRow = 0;
    // A left press on a cell whose release is still to come: moves drag from it, and its
    // release makes a click.
    bool m_pressed = false;
    bool m_keyboardCue = false;
    // The touches down now, by their ids.
    std::map<int, Tap> m_taps;
    DrawCellEvent m_onDrawCell;
    SelectCellEvent m_onSelectCell;
    CellNameEvent m_onCellName;
    // The names assistive technology was last told, by accessibleIndex; empty until it asks.
    std::vector<QString> m_toldNames;
};

}  // namespace tandoro
