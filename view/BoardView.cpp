// Laying out the board grid and painting its cells and the Find box.
#include "view/BoardView.h"

#include "rules/BoardLayout.h"
#include "rules/BoardModel.h"
#include "rules/ItemLook.h"
#include "toolkit/Canvas.h"
#include "toolkit/DesignScale.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/Forms.h"
#include "view/BoardPictures.h"
#include "view/ItemPainter.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>

namespace tandoro {

namespace {

// Guards every use of an item as an index into the pictures.
bool IsItem(std::int32_t item)
{
    return item >= 0 && item < ItemCount;
}

}  // namespace

BoardView::BoardView(const BoardModel& model, const BoardPictures& pictures)
    : m_model(model), m_pictures(pictures), m_target(TargetWidth, TargetHeight, QImage::Format_RGB32)
{
    // A new QImage holds undefined pixels until filled.
    m_target.fill(Qt::white);
}

QFont BoardView::BoardFont()
{
    return ArialFont(27);
}

QFont BoardView::TargetFont()
{
    return ArialFont(19);
}

void BoardView::DesignBoardGrid(TDrawGrid& grid) const
{
    grid.setGeometry(DesignedGrid);
    grid.setColor(ColorOf(clWhite));
    grid.setDefaultRowHeight(64);
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.setDefaultDrawing(false);
    // The grid keeps this view's address in the handler, which is why the view must outlive the
    // painting.
    grid.setOnDrawCell([this](QPainter& canvas, int col, int row, const QRect& rect) {
        GameGridDrawCell(canvas, col, row, rect);
    });
}

void BoardView::SetUpBoard(TDrawGrid& grid)
{
    // In design pixels, whatever scale the window shows at.
    AvailWidth = DesignGeometry(grid).width();
    // Must be read before the first LayOutBoard: that shrinks the grid, and a later reading would
    // take the shrunken size for the whole area.
    AvailHeight = DesignGeometry(grid).height();
    grid.setFont(BoardFont());
}

void BoardView::LayOutBoard(TDrawGrid& grid) const
{
    const Settings& settings = m_model.settings();
    // The settings hold one less than the number of columns and rows: Cols 4 means five columns.
    grid.setColCount(settings.Cols + 1);
    grid.setRowCount(settings.Rows + 1);
    const BoardLayout layout =
        LayOutSizes(settings.Cols, settings.Rows, AvailWidth, AvailHeight, grid.gridLineWidth());
    SetDesignSize(grid, QSize(layout.GridWidth, layout.GridHeight));
    for (int c = 0; c < layout.ColCount; ++c)
        grid.setColWidth(c, layout.ColWidth);
    for (int r = 0; r < layout.RowCount; ++r)
        grid.setRowHeight(r, layout.RowHeight);
}

// Compares every field that decides a cell's look from the model. A new field that changes the
// painting must be added here, or cells differing only in it keep their old pixels.
bool BoardView::CellLook::operator==(const CellLook& other) const
{
    return State == other.State && Item == other.Item && Showing.Colors == other.Showing.Colors
        && Showing.Pictures == other.Showing.Pictures && Showing.Letters == other.Showing.Letters
        && Showing.Numbers == other.Showing.Numbers && Showing.Color == other.Showing.Color
        && Showing.Style == other.Showing.Style;
}

// Both the painting and the search for changed cells take the look from here, so what is compared
// is what gets painted.
BoardView::CellLook BoardView::LookOf(int col, int row) const
{
    const std::int32_t cell = m_model.CellIndex(col, row);
    // A cell past the arrays can be asked for only by a grid larger than the board; it shows
    // face down, as does a shown cell whose item is out of range.
    CellLook look;
    if (cell < 0 || cell >= ItemCount)
        return look;
    const std::int32_t item = m_model.CellItem[cell];
    look.State = m_model.CellState[cell];
    // The item is filled in for a shown cell only, so a change of item under a covered or cleared
    // square causes no repaint.
    if (look.State == CellStatus::Shown) {
        if (!IsItem(item)) {
            look.State = CellStatus::Covered;
            return look;
        }
        look.Item = item;
        look.Showing = ShowingOf(m_model.settings(), item);
    }
    return look;
}

void BoardView::InvalidateChangedCells(TDrawGrid& grid)
{
    // The remembered looks have room for 5 × 5 cells; a larger grid is cut to that, or the index
    // below would run past the array.
    const int cols = std::min(grid.colCount(), MaxGridSide);
    const int rows = std::min(grid.rowCount(), MaxGridSide);
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const CellLook look = LookOf(c, r);
            // Column by column: column 2, row 3 is entry 13.
            CellLook& drawn = m_drawn[static_cast<std::size_t>(c * MaxGridSide + r)];
            // On the first call nothing is remembered yet, so every cell is marked even if it
            // equals the default covered look.
            if (m_drawnKnown && look == drawn)
                continue;
            // Remembered when marked, not when painted, so a second call before the repaint does
            // not mark the cell again.
            drawn = look;
            grid.invalidateCell(c, r);
        }
    }
    m_drawnKnown = true;
}

void BoardView::GameGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const
{
    const CellLook look = LookOf(col, row);
    switch (look.State) {
    case CellStatus::Shown:
        // LookOf gives Shown only with an item in range, so the index needs no check here.
        PaintItem(canvas, rect, look.Item, look.Showing, m_pictures.Pictures[look.Item],
                  HatchGround::CoveredGrey, m_pictures.SetPicture(look.Item));
        return;
    case CellStatus::Cleared: FillRect(canvas, rect, clSilver, bsSolid); return;
    case CellStatus::Covered: break;
    }
    FillRect(canvas, rect, clGray, bsSolid);
    m_pictures.LogoIcon.drawCentred(canvas, rect);
}

void BoardView::SetTargetRatio(qreal ratio)
{
    // Zero, a negative ratio and NaN all count as 1.
    ratio = ratio > 0 ? ratio : 1.0;
    // An unchanged ratio returns early and so keeps the painted picture; a new one starts again
    // from white.
    if (ratio == m_target.devicePixelRatio())
        return;
    // Whole device pixels: at 1.5 the box is 85.5 × 73.5, rounded to 86 × 74.
    QImage target(QSize(qRound(TargetWidth * ratio), qRound(TargetHeight * ratio)), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::white);
    m_target = target;
}

// An item out of range leaves the picture as it was. Otherwise the whole box is painted over, in
// design pixels, since the painter applies the image's device pixel ratio.
void BoardView::PaintTarget(std::int32_t item)
{
    if (!IsItem(item))
        return;
    QPainter canvas(&m_target);
    // At a ratio the texts are drawn at its size and the picture magnified pixel for pixel.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // PaintItem measures and draws with the canvas's current font, so it must be set first.
    canvas.setFont(TargetFont());
    PaintItem(canvas, QRect(0, 0, TargetWidth, TargetHeight), item, ShowingOf(m_model.settings(), item),
              m_pictures.Pictures[item], HatchGround::CoveredGrey, m_pictures.SetPicture(item));
}

}  // namespace tandoro
