// The owner-drawn grid: geometry, painting, and the mouse and keyboard rules for the current cell.
#include "toolkit/DrawGrid.h"

#include "toolkit/AccessibleEvents.h"
#include "toolkit/DesignScale.h"
#include "toolkit/DrawGridAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tandoro {

namespace {
const QColor LineColor(0xC0, 0xC0, 0xC0);
const QColor BorderColor(0x00, 0x00, 0x00);
// A finger that moves further than this, in screen (device) pixels, is not tapping.
constexpr qreal TapSlop = 10;
}  // namespace

// Starts as five columns by five rows at the default sizes. The size lists are filled from the two
// default members, so those must be declared, and so initialised, before the lists.
TDrawGrid::TDrawGrid(QWidget* parent)
    : QWidget(parent), m_colWidths(5, m_defaultColWidth), m_rowHeights(5, m_defaultRowHeight)
{
    InstallDrawGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Qt then erases nothing before a paint, so paintEvent has to cover every pixel of the widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Keeps the widget's font at its design size. The painter is already scaled, so a scaled font
    // would make the texts grow twice.
    PaintsOwnDesign(*this);
}

void TDrawGrid::setColCount(int count)
{
    // A grid keeps at least one column, so the current cell has a place to be. Columns that stay
    // keep their widths and new ones take the default.
    count = std::max(count, 1);
    if (count == colCount())
        return;
    m_colWidths.resize(static_cast<std::size_t>(count), m_defaultColWidth);
    update();
    // Before the current cell is moved inside, as that move tells cell names again and they must
    // be compared with a cleared list, not with names held under the old indexes.
    notifyStructureChanged();
    shrinkCurrentInside();
}

void TDrawGrid::setRowCount(int count)
{
    count = std::max(count, 1);
    if (count == rowCount())
        return;
    m_rowHeights.resize(static_cast<std::size_t>(count), m_defaultRowHeight);
    update();
    notifyStructureChanged();
    shrinkCurrentInside();
}

// Pulls the anchor and then the current cell back to the last column and row after a shrink: with
// the current cell in column 4, a cut to three columns puts it in column 2. When the current cell
// is still inside, the select callback is not asked.
void TDrawGrid::shrinkCurrentInside()
{
    m_anchorCol = std::min(m_anchorCol, colCount() - 1);
    m_anchorRow = std::min(m_anchorRow, rowCount() - 1);
    if (m_col < colCount() && m_row < rowCount())
        return;
    const int col = std::min(m_col, colCount() - 1);
    const int row = std::min(m_row, rowCount() - 1);
    // The current cell must lie inside the grid, so a refusal cannot keep it outside.
    if (!selectCell(col, row))
        moveCurrent(col, row);
}

void TDrawGrid::setColWidth(int col, int width)
{
    // An index outside the grid throws here, before anything changes. A negative width is stored
    // as 0, which hides the column's cells but not the line after them.
    int& now = m_colWidths.at(col);
    if (now == std::max(width, 0))
        return;
    now = std::max(width, 0);
    update();
}

void TDrawGrid::setRowHeight(int row, int height)
{
    int& now = m_rowHeights.at(row);
    if (now == std::max(height, 0))
        return;
    now = std::max(height, 0);
    update();
}

void TDrawGrid::setDefaultColWidth(int width)
{
    // Overwrites the width of every column, those given by setColWidth too, so single widths must
    // be set after this.
    m_defaultColWidth = std::max(width, 0);
    std::fill(m_colWidths.begin(), m_colWidths.end(), m_defaultColWidth);
    update();
}

void TDrawGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 0);
    std::fill(m_rowHeights.begin(), m_rowHeights.end(), m_defaultRowHeight);
    update();
}

void TDrawGrid::setDefaultDrawing(bool on)
{
    m_defaultDrawing = on;
    update();
}

void TDrawGrid::setRangeSelect(bool on)
{
    m_rangeSelect = on;
    // Shrinks the range to the current cell, whether range selection goes on or off.
    moveAnchor(m_col, m_row);
}

void TDrawGrid::setColor(const QColor& color)
{
    m_color = color;
    update();
}

int TDrawGrid::colLeft(int col) const
{
    // Measured in design pixels from inside the border, with one line after each column. For
    // widths 20 and 30 and a line of 1, column 1 starts at 21. Passing colCount() is allowed and
    // gives the full width with the last line, here 52, which drawLines uses.
    return std::accumulate(m_colWidths.begin(), m_colWidths.begin() + col, 0) + col * gridLineWidth();
}

int TDrawGrid::rowTop(int row) const
{
    return std::accumulate(m_rowHeights.begin(), m_rowHeights.begin() + row, 0) + row * gridLineWidth();
}

QRect TDrawGrid::cellRect(int col, int row) const
{
    return QRect(colLeft(col), rowTop(row), colWidth(col), rowHeight(row));
}

// Takes a point in design pixels from inside the border and steps over whole columns and rows. The
// line after a cell belongs to that cell: with columns 20 wide and a line of 1, x = 20 is column 0
// and x = 21 is column 1. On false, col and row are left as they were.
bool TDrawGrid::mouseToCell(const QPoint& clientPoint, int& col, int& row) const
{
    if (clientPoint.x() < 0 || clientPoint.y() < 0)
        return false;
    int c = 0;
    for (int x = clientPoint.x(); c < colCount() && x >= colWidth(c) + gridLineWidth(); ++c)
        x -= colWidth(c) + gridLineWidth();
    int r = 0;
    for (int y = clientPoint.y(); r < rowCount() && y >= rowHeight(r) + gridLineWidth(); ++r)
        y -= rowHeight(r) + gridLineWidth();
    // A cell may reach past the widget's edge, and a drag reports points outside the widget, so a
    // point must also lie within the visible area.
    const QSize client = designSize() - QSize(2 * BorderWidth, 2 * BorderWidth);
    if (c == colCount() || r == rowCount() || clientPoint.x() >= client.width()
        || clientPoint.y() >= client.height())
        return false;
    col = c;
    row = r;
    return true;
}

QPoint TDrawGrid::clientToGlobal(const QPoint& clientPoint) const
{
    return mapToGlobal(designTransform().map(clientPoint + QPoint(BorderWidth, BorderWidth)));
}

QRect TDrawGrid::cellWidgetRect(int col, int row) const
{
    return toWidget(cellRect(col, row).translated(BorderWidth, BorderWidth));
}

QSize TDrawGrid::designSize() const
{
    return DesignGeometry(*this).size();
}

QTransform TDrawGrid::designTransform() const
{
    // The empty test also keeps the division below from dividing by zero. A design 100 wide shown
    // 150 wide gives a factor of 1.5.
    const QSize design = designSize();
    if (design == size() || design.isEmpty())
        return QTransform();
    // Each axis on its own, so the design fills the widget's whole pixels exactly.
    return QTransform::fromScale(qreal(width()) / design.width(), qreal(height()) / design.height());
}

QRect TDrawGrid::toWidget(const QRect& designRect) const
{
    // At 1.5, the design pixel at x = 1 spans 1.5 to 3.0 and so becomes widget pixels 1 and 2.
    const QTransform transform = designTransform();
    if (transform.isIdentity())
        return designRect;
    // Every pixel the scaled rectangle touches, for repainting.
    return transform.mapRect(QRectF(designRect)).toAlignedRect();
}

// The inverse of the painting transform, less the border. At a scale of 1.5 and a device pixel
// ratio of 1, widget pixel 1 has its centre at 1.5, which is design pixel 1; without the half
// pixel it would map to 0.67 and hit design pixel 0.
QPoint TDrawGrid::toClient(const QPointF& widgetPoint) const
{
    const QTransform transform = designTransform();
    if (transform.isIdentity())
        return widgetPoint.toPoint() - QPoint(BorderWidth, BorderWidth);
    // The point's device pixel is drawn as the cell its centre lies in, so it hits that cell.
    const QPointF design = transform.inverted().map(widgetPoint + QPointF(0.5, 0.5) / devicePixelRatio());
    // Rounds down rather than towards zero, so a point just left of or above the grid stays
    // outside: -0.4 becomes -1, not 0.
    return QPoint(static_cast<int>(std::floor(design.x())), static_cast<int>(std::floor(design.y())))
        - QPoint(BorderWidth, BorderWidth);
}

void TDrawGrid::invalidateCell(int col, int row)
{
    // The current cell can lie past the last column or row while the grid shrinks, and cellRect
    // would then read beyond the size lists.
    if (col < colCount() && row < rowCount())
        update(cellWidgetRect(col, row));
}

void TDrawGrid::refresh()
{
    // Paints at once rather than queueing, then tells readers of the names that have changed.
    repaint();
    updateAccessibleNames();
}

QString TDrawGrid::cellName(int col, int row) const
{
    return m_onCellName ? m_onCellName(col, row) : QString();
}

void TDrawGrid::updateAccessibleNames()
{
    // With nobody listening the told names are dropped, so a reader that starts later is told
    // every name that is not empty at the next update.
    if (!AccessibilityListening()) {
        m_toldNames.clear();
        return;
    }
    // accessibleIndex must give each cell its own index below this size. New entries are empty, so
    // a cell without a name raises no event.
    m_toldNames.resize(static_cast<std::size_t>(colCount() * rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < colCount(); ++c) {
            const QString name = cellName(c, r);
            QString& told = m_toldNames[static_cast<std::size_t>(accessibleIndex(c, r))];
            if (name == told)
                continue;
            told = name;
            QAccessibleEvent event(this, QAccessible::NameChanged);
            event.setChild(accessibleIndex(c, r));
            NotifyAccessibility(event);
        }
    }
}

void TDrawGrid::notifyFocusedCell()
{
    if (!hasFocus() || !AccessibilityListening())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(accessibleIndex(m_col, m_row));
    NotifyAccessibility(event);
}

void TDrawGrid::notifyStructureChanged()
{
    // Every index now stands for another cell.
    m_toldNames.clear();
    if (!AccessibilityListening())
        return;
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    NotifyAccessibility(event);
}

QSize TDrawGrid::sizeHint() const
{
    return size();
}

bool TDrawGrid::isSelected(int col, int row) const
{
    // The range is the rectangle with the current cell and the anchor at opposite corners, in
    // either order. Current (3, 1) and anchor (1, 2) select columns 1 to 3 of rows 1 and 2; when
    // both are the same cell, only that one is selected.
    return col >= std::min(m_col, m_anchorCol) && col <= std::max(m_col, m_anchorCol)
        && row >= std::min(m_row, m_anchorRow) && row <= std::max(m_row, m_anchorRow);
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // In design pixels from here on: at a scale, lines, the keyboard's band and the cells'
    // texts and pictures all grow with the grid.
    const QTransform scaled = designTransform();
    painter.setTransform(scaled);
    const QRect outline(QPoint(0, 0), designSize());
    // Filled rather than stroked: a pen's line is one device pixel at any scale, and the grid
    // paints every pixel it has (it is opaque), so the border is a whole design pixel wide.
    painter.fillRect(outline, BorderColor);

    const QRect client = outline.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    // Set before the origin moves to the client's corner. From there on, cells are drawn at the
    // coordinates cellRect gives, and nothing they draw reaches the border.
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    painter.fillRect(QRect(QPoint(0, 0), client.size()), m_color);
    QRegion dirty;
    if (scaled.isIdentity()) {
        dirty = event->region();
    } else {
        // The exposed parts arrive in widget pixels and are taken back to design pixels. Each is
        // widened by one, so that a cell sharing a rounded edge pixel is drawn too: at 1.5, widget
        // pixel 1 covers design pixels 0 and 1 and is tested as -1 to 2.
        const QTransform toDesign = scaled.inverted();
        for (const QRect& exposed : event->region())
            dirty += toDesign.mapRect(QRectF(exposed)).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    // cellRect measures from inside the border, so the region must as well before the two are
    // compared.
    dirty.translate(-client.topLeft());
    for (int c = 0; c < colCount(); ++c) {
        for (int r = 0; r < rowCount(); ++r) {
            const QRect cell = cellRect(c, r);
            if (!cell.isEmpty() && dirty.intersects(cell))
                drawCell(painter, c, r, cell);
        }
    }
    drawLines(painter);
}

void TDrawGrid::drawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    // The focused cell is left out of the highlight and gets a dotted edge instead, so it can be
    // told apart within a selected range.
    const bool focused = col == m_col && row == m_row && hasFocus();
    painter.save();
    // Intersected with the client's clip rather than replacing it, so a cell cut off by the
    // widget's edge cannot paint over the border.
    painter.setClipRect(rect, Qt::IntersectClip);
    if (m_defaultDrawing) {
        const bool highlight = isSelected(col, row) && !focused;
        painter.fillRect(rect, highlight ? palette().color(QPalette::Highlight) : m_color);
        painter.setPen(highlight ? palette().color(QPalette::HighlightedText)
                                 : palette().color(QPalette::Text));
    }
    if (m_onDrawCell) {
        // Whatever pen, font, clip or transform the callback leaves behind is undone before the
        // focus mark is drawn over its work.
        painter.save();
        m_onDrawCell(painter, col, row, rect);
        painter.restore();
    }
    if (m_defaultDrawing && focused)
        drawFocusRect(painter, rect);
    else if (focused && m_keyboardCue)
        drawKeyboardMark(painter, rect);
    painter.restore();
}

void TDrawGrid::drawKeyboardMark(QPainter& painter, const QRect& rect)
{
    // One-pixel rings from the edge inwards, the outer half black and the inner half white, so the
    // mark shows on dark and light cells alike. With a KeyboardMarkWidth of 2, insets 0 and 1 are
    // black, 2 and 3 white. A cell too small for them all gets the rings that fit.
    for (int inset = 0; inset < 2 * KeyboardMarkWidth; ++inset) {
        const QRect ring = rect.adjusted(inset, inset, -inset, -inset);
        if (ring.isEmpty())
            break;
        const QColor ink = inset < KeyboardMarkWidth ? Qt::black : Qt::white;
        painter.fillRect(ring.left(), ring.top(), ring.width(), 1, ink);
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, ink);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height(), ink);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height(), ink);
    }
}

void TDrawGrid::setKeyboardCue(bool on)
{
    if (on == m_keyboardCue)
        return;
    m_keyboardCue = on;
    invalidateCell(m_col, m_row);
}

void TDrawGrid::drawFocusRect(QPainter& painter, const QRect& rect)
{
    // Every other pixel of the rectangle's edge, from its top-left corner.
    const QColor ink = palette().color(QPalette::Text);
    // An edge from 0 to 4 gets dots at 0, 2 and 4. Each dot is a filled design pixel, so it grows
    // with the scale.
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(x, rect.top(), 1, 1, ink);
        painter.fillRect(x, rect.bottom(), 1, 1, ink);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(rect.left(), y, 1, 1, ink);
        painter.fillRect(rect.right(), y, 1, 1, ink);
    }
}

void TDrawGrid::drawLines(QPainter& painter)
{
    // Both lengths include the line after the last column or row. With columns of 20 and 30 and a
    // line of 1, the lines stand at 20 and 51 and the rows' lines are 52 long.
    const int width = colLeft(colCount());
    const int height = rowTop(rowCount());
    for (int c = 0; c < colCount(); ++c)
        painter.fillRect(colLeft(c) + colWidth(c), 0, gridLineWidth(), height, LineColor);
    for (int r = 0; r < rowCount(); ++r)
        painter.fillRect(0, rowTop(r) + rowHeight(r), width, gridLineWidth(), LineColor);
}

bool TDrawGrid::selectCell(int col, int row)
{
    // The callback is asked even for the cell that is already current. Its refusal leaves the
    // current cell and the range unchanged.
    if (m_onSelectCell && !m_onSelectCell(col, row))
        return false;
    moveCurrent(col, row);
    return true;
}

bool TDrawGrid::currentShows() const
{
    // Whether the current cell looks different from the others, and so whether moving it needs a
    // repaint. Without default drawing only the keyboard's mark does that.
    return m_defaultDrawing || (m_keyboardCue && hasFocus());
}

void TDrawGrid::invalidateCurrent()
{
    if (m_defaultDrawing)
        invalidateRange();
    else if (currentShows())
        invalidateCell(m_col, m_row);
}

// Moves without asking the select callback and shrinks the range to the new cell. The repaint is
// requested on both sides of the change, first for the old place and then for the new one.
void TDrawGrid::moveCurrent(int col, int row)
{
    invalidateCurrent();
    const bool moved = col != m_col || row != m_row;
    m_col = m_anchorCol = col;
    m_row = m_anchorRow = row;
    invalidateCurrent();
    // The names first, so that the cell the focus lands on is read as it is now.
    updateAccessibleNames();
    if (moved)
        notifyFocusedCell();
}

void TDrawGrid::moveAnchor(int col, int row)
{
    // Only default drawing shows the range.
    invalidateCurrent();
    // The current cell stays where it is as the fixed corner of the range, and the select callback
    // is not asked.
    m_anchorCol = col;
    m_anchorRow = row;
    invalidateCurrent();
}

void TDrawGrid::invalidateRange()
{
    // While the grid shrinks, the current cell may lie outside for a moment.
    const int lastCol = std::min(std::max(m_col, m_anchorCol), colCount() - 1);
    const int lastRow = std::min(std::max(m_row, m_anchorRow), rowCount() - 1);
    // The clamped last column and row take part in the minimum too, so the first cell is inside
    // the grid as well. After a cut to three columns, current column 4 and anchor column 2 give 2
    // for both ends.
    const QRect first =
        cellRect(std::min({m_col, m_anchorCol, lastCol}), std::min({m_row, m_anchorRow, lastRow}));
    const QRect last = cellRect(lastCol, lastRow);
    update(toWidget(first.united(last).translated(BorderWidth, BorderWidth)));
}

bool TDrawGrid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    // Returning true for each touch event keeps Qt from making mouse events of the same touch,
    // which would select and click a second time.
    case QEvent::TouchCancel: touchEvent(static_cast<QTouchEvent*>(event)); return true;
    default: return QWidget::event(event);
    }
}

void TDrawGrid::touchEvent(QTouchEvent* event)
{
    event->accept();
    // A new touch sequence starts with no fingers known. A cancelled one forgets them all, so none
    // of them can end as a tap.
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchCancel)
        m_taps.clear();
    if (event->type() == QEvent::TouchCancel)
        return;
    // The points' positions are in window pixels; the slop is measured on the screen.
    const qreal slop = TapSlop / devicePixelRatioF();
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed) {
            m_taps[point.id()] = Tap{point.position(), false, false};
            continue;
        }
        const auto found = m_taps.find(point.id());
        if (found == m_taps.end())
            continue;
        Tap& touch = found->second;
        const QPointF moved = point.position() - touch.start;
        // At a device pixel ratio of 2 the slop is 5 window pixels. A finger that has once gone
        // further stays marked, even if it comes back to its start.
        if (std::hypot(moved.x(), moved.y()) > slop)
            touch.moved = true;
        if (point.state() != QEventPoint::Released)
            continue;
        // Copied because the erase destroys the entry that touch refers to. The erase comes before
        // the loop, so that only fingers still down are marked.
        const Tap lifted = touch;
        m_taps.erase(found);
        if (lifted.moved || lifted.rested)
            continue;
        // Every touch still down rested beside this one, as a palm does.
        for (auto& [id, other] : m_taps)
            other.rested = true;
        tap(lifted.start);
    }
}

void TDrawGrid::tap(const QPointF& widgetPoint)
{
    // As a left press and release where the finger came down.
    const QPoint point = toClient(widgetPoint);
    // Before the focus arrives, so the keyboard's mark does not appear for a finger.
    setKeyboardCue(false);
    setFocus(Qt::MouseFocusReason);
    int col = 0;
    int row = 0;
    const bool onCell = mouseToCell(point, col, row);
    if (onCell)
        selectCell(col, row);
    // Sent after the selection, so a listener finds the new current cell, and also for a point on
    // no cell. The click needs a cell, but not that its selection was accepted.
    emit mouseDown(Qt::LeftButton, Qt::NoModifier, point);
    if (onCell)
        emit clicked();
}

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = toClient(event->position());
    setKeyboardCue(false);
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        int col = 0;
        int row = 0;
        if (mouseToCell(point, col, row)) {
            // Only a left press on a cell sets this. A drag and the click on release both depend
            // on it.
            m_pressed = true;
            if (m_rangeSelect && event->modifiers().testFlag(Qt::ShiftModifier))
                moveAnchor(col, row);
            else
                selectCell(col, row);
        }
    }
    // Reported for every button and also off the cells, after any selection has been made.
    emit mouseDown(event->button(), event->modifiers(), point);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click: reported, but it selects nothing and makes no click.
    m_pressed = false;
    emit mouseDown(event->button(), event->modifiers(), toClient(event->position()));
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    int col = 0;
    int row = 0;
    if (!m_pressed || !event->buttons().testFlag(Qt::LeftButton)
        || !mouseToCell(toClient(event->position()), col, row))
        return;
    // A drag stretches the range or moves the current cell directly, without asking the select
    // callback for the cells it passes.
    if (m_rangeSelect)
        moveAnchor(col, row);
    else if (col != m_col || row != m_row)
        moveCurrent(col, row);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The click belongs to the press, so it is sent even when the button comes up over another
    // cell or outside the grid.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    emit clicked();
}

bool TDrawGrid::keyTarget(int key, Qt::KeyboardModifiers modifiers, int& col, int& row) const
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // With Shift the step starts from the anchor, the moving end of the range. Current column 1
    // and anchor column 3 with Shift and Right give 4, so the range becomes 1 to 4.
    col = m_rangeSelect && modifiers.testFlag(Qt::ShiftModifier) ? m_anchorCol : m_col;
    row = m_rangeSelect && modifiers.testFlag(Qt::ShiftModifier) ? m_anchorRow : m_row;
    switch (key) {
    case Qt::Key_Left: col = std::max(col - 1, 0); break;
    case Qt::Key_Right: col = std::min(col + 1, colCount() - 1); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, rowCount() - 1); break;
    // Every row is in view, so a page is the whole grid.
    case Qt::Key_PageUp: row = 0; break;
    case Qt::Key_PageDown: row = rowCount() - 1; break;
    // Home and End stay in the row unless Ctrl is held, which takes them to the grid's first or
    // last cell.
    case Qt::Key_Home:
        col = 0;
        if (ctrl)
            row = 0;
        break;
    case Qt::Key_End:
        col = colCount() - 1;
        if (ctrl)
            row = rowCount() - 1;
        break;
    default: return false;
    }
    return true;
}

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    int col = m_col;
    int row = m_row;
    const bool press = key == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (!press && !keyTarget(key, event->modifiers(), col, row)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Turned on before the move, so moveCurrent repaints both the cell that loses the mark and the
    // one that gains it.
    setKeyboardCue(true);
    if (press) {
        // One press is one click, however long the key is held.
        if (!event->isAutoRepeat() && selectCell(m_col, m_row))
            emit clicked();
        return;
    }
    // Stretching the range by keyboard makes no click.
    if (m_rangeSelect && event->modifiers().testFlag(Qt::ShiftModifier)) {
        moveAnchor(col, row);
        return;
    }
    // A move by key counts as a click once the callback accepts it. At the grid's edge the target
    // is the current cell, so neither the callback nor a click follows.
    if ((col != m_col || row != m_row) && selectCell(col, row))
        emit clicked();
}

void TDrawGrid::focusInEvent(QFocusEvent* event)
{
    // Focus that comes by Tab shows the mark at once. Other reasons leave the cue as it was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        setKeyboardCue(true);
    QWidget::focusInEvent(event);
    invalidateCurrent();
    // After Qt has told readers that the grid has the focus, which it does once this returns;
    // they then go on to the cell.
    QTimer::singleShot(0, this, [this] { notifyFocusedCell(); });
}

void TDrawGrid::focusOutEvent(QFocusEvent* event)
{
    // Qt has moved the focus by now, so the keyboard's mark is looked for without it.
    if (m_defaultDrawing)
        invalidateRange();
    else if (m_keyboardCue)
        invalidateCell(m_col, m_row);
    // The cue itself stays on, so the mark is shown again when the focus returns with the window.
    QWidget::focusOutEvent(event);
}

}  // namespace tandoro
