// Disabling the setup dialog's controls of the values set for this computer.
#include "windows/SetupLocks.h"

#include "toolkit/DrawGrid.h"
#include "windows/SetupDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolTip>

namespace tandoro {

namespace {

// Over the colour grid: the hint for a cell whose item the computer fixes, the grid's own
// hint elsewhere.
class FixedCellHints final : public QObject {
public:
    // The grid is the QObject parent, so it deletes this filter and m_grid stays valid for the
    // filter's whole life.
    FixedCellHints(TDrawGrid& grid, const FixedSettings& fixed) : QObject(&grid), m_grid(grid), m_fixed(fixed)
    {
        grid.installEventFilter(this);
    }
    void setFixed(const FixedSettings& fixed) { m_fixed = fixed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_grid || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        int col = 0;
        int row = 0;
        // The grid's client area lies inside its border.
        const QPoint client = help->pos() - QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
        if (!m_grid.mouseToCell(client, col, row))
            return false;
        // Items run down the columns, five to a column: column 2, row 3 is item 13.
        const int item = col * 5 + row;
        // The range test comes first, since it guards the two array reads. Returning false lets
        // the event go on to the grid.
        if (item < 0 || item >= ItemCount || !(m_fixed.Colors[item] || m_fixed.Styles[item]))
            return false;
        QToolTip::showText(help->globalPos(), FixedHint(), &m_grid, m_grid.cellRect(col, row));
        // True ends the event here, so the grid's own hint does not replace this one.
        return true;
    }

private:
    TDrawGrid& m_grid;
    // A copy, so a later change to the caller's values shows only after setFixed.
    FixedSettings m_fixed;
};

void Lock(QWidget& control, bool fixed)
{
    // A value that is not fixed leaves the control's state and hint untouched.
    if (!fixed)
        return;
    control.setEnabled(false);
    control.setToolTip(FixedHint());
}

}  // namespace

QString FixedHint()
{
    return QCoreApplication::translate("tandoro::TdlgSetup", "Set for this computer");
}

bool ChangesAFixedChoice(SearchChoices before, SearchChoices after, const FixedSettings& fixed)
{
    // XOR keeps the choices that differ. Before 0101 and after 0110 give 0011: with 0001 fixed the
    // click is refused, with 0100 fixed it goes through.
    return ((before ^ after) & FixedSearchChoices(fixed)) != 0;
}

// Disabled controls still accept setValue and setChecked, so FormActivate can load new values into
// controls locked at an earlier showing.
void LockFixedControls(TdlgSetup& dialog, const FixedSettings& fixed)
{
    Lock(*dialog.seColumns, fixed.Cols);
    Lock(*dialog.seRows, fixed.Rows);
    Lock(*dialog.cbColors, fixed.ShowColors);
    Lock(*dialog.imgColors, fixed.ShowColors);
    Lock(*dialog.cbPictures, fixed.ShowPictures);
    for (QLabel* image : {dialog.imgPicture1, dialog.imgPicture2, dialog.imgPicture3})
        Lock(*image, fixed.ShowPictures);
    Lock(*dialog.cbLetters, fixed.ShowLetters);
    Lock(*dialog.cbNumbers, fixed.ShowNumbers);
    Lock(*dialog.cbMustWin, fixed.MustWin);
    if (auto* hints = dialog.ColorsGrid->findChild<FixedCellHints*>(QString(), Qt::FindDirectChildrenOnly))
        hints->setFixed(fixed);
    else
        new FixedCellHints(*dialog.ColorsGrid, fixed);
}

}  // namespace tandoro
