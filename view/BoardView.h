// The board view: sizes the board grid for the board in play and paints its cells and the Find box.
#pragma once

#include "rules/BoardModel.h"
#include "rules/ItemLook.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>

class QPainter;

namespace tandoro {

class TDrawGrid;
struct BoardPictures;

// Reads the model, its settings and the pictures, and changes none of them. Hatched fills paint
// their lines over the covered grey, the look a square had the moment before it was uncovered,
// so black and white text both read on it and what shows never depends on what was painted
// before.
//
// The view remembers the look each cell of the grid was last given (its draw state); after any
// change of the model the window calls InvalidateChangedCells, which marks for repainting
// exactly the cells whose look has changed since, and nothing else of the grid.
class BoardView {
public:
    // The Find box, in pixels.
    static constexpr int TargetWidth = 57;
    static constexpr int TargetHeight = 49;

    // The model and the pictures must outlive the view.
    BoardView(const BoardModel& model, const BoardPictures& pictures);

    // The outer size of the board area in pixels, taken from the grid once by SetUpBoard.
    std::int32_t AvailWidth = 0;
    std::int32_t AvailHeight = 0;

    // Arial, 27 pixels (20 points): the letters and numbers on the board.
    static QFont BoardFont();
    // Arial, 19 pixels (14 points): the letters and numbers in the Find box.
    static QFont TargetFont();

    // The board grid as the game window lays it out, in the window's client coordinates; its
    // size is the board area.
    static constexpr QRect DesignedGrid{16, 8, 420, 409};

    // Gives a new grid the board grid's design: its place and size (DesignedGrid), 3 × 3 cells
    // 64 high, the white background, no drawing of its own, and every cell painted by
    // GameGridDrawCell. The game window, the tests, the tools and the benchmarks all make their
    // board grid with this, so each works on the grid the game has. The view must outlive the
    // grid's painting.
    void DesignBoardGrid(TDrawGrid& grid) const;

    // Once, at the game window's first activation: the board area from the grid's size as laid
    // out, and the board font on the grid.
    void SetUpBoard(TDrawGrid& grid);

    // For the board size in play, as the model's NewGame calls it once the size is in range:
    // the grid takes the columns and rows, then its cell sizes and its outer size from the
    // board area. The grid keeps its position and shrinks toward its top-left corner; a grid
    // whose sizes change repaints itself whole.
    void LayOutBoard(TDrawGrid& grid) const;

    // Marks for repainting each cell of the grid whose look differs from the one it was last
    // given, and remembers the new looks. Run after every change of the model.
    void InvalidateChangedCells(TDrawGrid& grid);

    // Paints one cell by its state: covered grey with the logo centred, shown with the item's
    // fill, text and picture, cleared plain silver. Uses the canvas's current font.
    void GameGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;

    // Paints the item (0..24) into the Find box's picture.
    void PaintTarget(std::int32_t item);
    // The device pixels per design pixel of the Find box's picture from now on, 1 unless a
    // window shown at a scale asks for more; the picture is white until the next PaintTarget.
    void SetTargetRatio(qreal ratio);
    // TargetWidth × TargetHeight in design pixels at the target ratio (its device pixel ratio);
    // white until the first PaintTarget, then what it last painted.
    const QImage& TargetPicture() const { return m_target; }

private:
    // What a cell shows; two looks that compare equal paint the same pixels in the same cell.
    struct CellLook {
        CellStatus State = CellStatus::Covered;
        // For a shown item only; 0 and the default showing otherwise.
        std::int32_t Item = 0;
        ItemShowing Showing;
        bool operator==(const CellLook& other) const;
    };
    CellLook LookOf(int col, int row) const;

    const BoardModel& m_model;
    const BoardPictures& m_pictures;
    QImage m_target;
    // By col × MaxGridSide + row; unknown until the first InvalidateChangedCells.
    static constexpr int MaxGridSide = 5;
    std::array<CellLook, MaxGridSide * MaxGridSide> m_drawn{};
    bool m_drawnKnown = false;
};

}  // namespace tandoro
