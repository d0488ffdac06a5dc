// The setup dialog's colour grid: every item as it would show, its colour menu and the chooser.
#pragma once

#include "rules/Settings.h"
#include "rules/SettingsTable.h"
#include "toolkit/DrawGrid.h"

#include <QPoint>

#include <cstdint>

class QAction;
class QColorDialog;
class QMenu;
class QPainter;
class QRect;

namespace tandoro {

struct BoardPictures;

// Five columns of five cells, item col × 5 + row in each, painted as the setup dialog's working
// settings would show it. While colours are on, a click opens the colour menu where the press
// went down: "Color..." opens the chooser for the current cell's item, "Solid" and "Hatch" set
// its fill; each change goes into the working settings only, and shows at once.
//
// To assistive technology the grid is a table whose cells say their item as it shows and, while
// colours are on, its fill: "cheese, solid white".
class TColorGrid : public TDrawGrid {
public:
    // The working settings and the pictures must outlive the grid; parent is the dialog's.
    TColorGrid(Settings& work, const BoardPictures& pictures, QWidget* parent);

    // Once the grid has its laid-out size: the size from which each showing sizes its cells.
    void KeepLaidOutSize();
    // Each showing: 5 × 5 cells shared out over the laid-out size, as the board grid is over
    // the board area; 32 × 32 cells, the pictures' own size, in a 168 × 168 grid.
    void LayOutCells();
    // After the search choices changed: every cell repainted, and the hint exactly while
    // colours are on.
    void SearchChoicesChanged();

    // An item whose colour or fill is set for this computer offers only what is free: its
    // menu without the fixed commands, no menu when both are fixed.
    void SetFixed(const SettingSlots& fixed) { m_fixed = fixed; }

    // Lets the player choose item col × 5 + row's colour in the colour chooser; dismissing the
    // chooser changes nothing; a colour set for this computer is not offered. Precondition:
    // 0 <= col, row < 5.
    void EditCellColor(int col, int row);
    // Paints item col × 5 + row into its cell, inside the grid's own background and focus mark.
    void ColorsGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;
    // What the cell shows, in words, as a reader hears it.
    QString ColorsGridCellName(int col, int row) const;
    // The screen point at which the colour menu opens: that of the last press in the grid.
    QPoint popupPoint() const { return QPoint(PopupX, PopupY); }

    QMenu* puColor = nullptr;
    QAction* menuColor = nullptr;
    QAction* menuSeparator = nullptr;
    QAction* menuSolid = nullptr;
    QAction* menuHatch = nullptr;
    // Made when the player first picks a colour; null until then.
    QColorDialog* ColorDialog = nullptr;

private:
    void ColorsGridMouseDown(const QPoint& clientPoint);
    void ColorsGridClick();
    void menuColorClick();
    void menuSolidClick();
    void menuHatchClick();
    std::int32_t CurrentItem() const;

    Settings& m_work;
    const BoardPictures& m_pictures;
    SettingSlots m_fixed;
    std::int32_t InitialGridWidth = 0;
    std::int32_t InitialGridHeight = 0;
    // Screen coordinates of the last press in the grid; where the colour menu opens.
    std::int32_t PopupX = 200;
    std::int32_t PopupY = 200;
};

}  // namespace tandoro
