// Disabling the setup dialog's controls of the values set for this computer.
#include "windows/SetupLocks.h"

#include "rules/SettingsTable.h"
#include "toolkit/DrawGrid.h"
#include "windows/SetupDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolTip>

#include <vector>

namespace tandoro {

namespace {

// Over the colour grid: the hint for a cell whose item the computer fixes, the grid's own
// hint elsewhere.
class FixedCellHints final : public QObject {
public:
    // The grid is the parent, so Qt deletes this filter along with the grid and the reference to
    // it does not outlive it.
    FixedCellHints(TDrawGrid& grid, const SettingSlots& fixed) : QObject(&grid), m_grid(grid), m_fixed(fixed)
    {
        grid.installEventFilter(this);
    }
    // The slots are copied, so the filter does not depend on the caller's object staying alive.
    void setFixed(const SettingSlots& fixed) { m_fixed = fixed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false hands the event on to the grid, which then shows its own hint.
        if (watched != &m_grid || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        int col = 0;
        int row = 0;
        // The grid's client area lies inside its border.
        const QPoint client = help->pos() - QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
        if (!m_grid.mouseToCell(client, col, row))
            return false;
        // Items run down the columns, five to a column: column 2, row 3 is item 2 * 5 + 3 = 13.
        const int item = col * 5 + row;
        // The range is tested before Has is asked for the item. A fixed colour or a fixed style is
        // enough for the hint.
        if (item < 0 || item >= ItemCount
            || !(m_fixed.Has(SettingId::Colors, item) || m_fixed.Has(SettingId::Styles, item)))
            return false;
        QToolTip::showText(help->globalPos(), FixedHint(), &m_grid, m_grid.cellRect(col, row));
        // Taking the event keeps the grid from answering it with its own hint as well.
        return true;
    }

private:
    TDrawGrid& m_grid;
    SettingSlots m_fixed;
};

void Lock(QWidget& control, bool fixed)
{
    // Nothing is enabled here, so a control disabled for another reason stays disabled.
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

bool ChangesAFixedChoice(SearchChoices before, SearchChoices after, const SettingSlots& fixed)
{
    // The exclusive or leaves the bits that differ. From 0110 to 0011 these are 0101, so a fixed
    // mask of 0100 gives true and one of 0010 gives false.
    return ((before ^ after) & SearchChoicesIn(fixed)) != 0;
}

namespace {

// The controls that show a setting of one value; a colour list's are its grid's cells.
std::vector<QWidget*> ControlsOf(TdlgSetup& dialog, SettingId id)
{
    // An id with no control of its own gives an empty list, and the caller's loop then does
    // nothing for it.
    switch (id) {
    case SettingId::Cols: return {dialog.seColumns};
    case SettingId::Rows: return {dialog.seRows};
    // The samples go with their check box, so that both are disabled together.
    case SettingId::ShowColors: return {dialog.cbColors, dialog.imgColors};
    case SettingId::ShowPictures:
        return {dialog.cbPictures, dialog.imgPicture1, dialog.imgPicture2, dialog.imgPicture3};
    case SettingId::ShowLetters: return {dialog.cbLetters};
    case SettingId::ShowNumbers: return {dialog.cbNumbers};
    case SettingId::MustWin: return {dialog.cbMustWin};
    case SettingId::Sounds: return {dialog.cbSounds};
    case SettingId::Voice: return {dialog.cbVoice};
    default: return {};
    }
}

}  // namespace

void LockFixedControls(TdlgSetup& dialog, const SettingSlots& fixed)
{
    for (const SettingRow& row : SettingsTable()) {
        // Rows of several items are left out because a single control cannot stand for them; the
        // fixed colours and styles are looked up item by item in the grid's hint filter.
        if (!row.SetsBy(BySetupDialog) || row.Items != 1)
            continue;
        for (QWidget* control : ControlsOf(dialog, row.Id))
            Lock(*control, fixed.Has(row.Id));
    }
    if (auto* hints = dialog.ColorsGrid->findChild<FixedCellHints*>(QString(), Qt::FindDirectChildrenOnly))
        hints->setFixed(fixed);
    else
        new FixedCellHints(*dialog.ColorsGrid, fixed);
}

}  // namespace tandoro
