// The setup dialog over settings of the test's own and the real pictures, search states written as
// strings, and a script that answers the colour menu and the colour chooser while they are open.
#pragma once

#include "ImageCompare.h"
#include "ModalScript.h"
#include "rules/Settings.h"
#include "toolkit/DrawGrid.h"
#include "view/BoardPictures.h"
#include "windows/SetupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace tandoro::test {

// A set of search choices as a string of the letters of those that are on, in the order
// colours, pictures, letters, numbers: "C", "CP", "CLN"; "" for none.
inline std::uint8_t Flags(const std::string& state)
{
    std::uint8_t flags = 0;
    for (const char c : state)
        flags |= c == 'C' ? sfColors
            : c == 'P'    ? sfPictures
            : c == 'L'    ? sfLetters
            : c == 'N'    ? sfNumbers
                          : 0;
    return flags;
}

inline std::string State(std::uint8_t flags)
{
    std::string state;
    if (flags & sfColors)
        state += 'C';
    if (flags & sfPictures)
        state += 'P';
    if (flags & sfLetters)
        state += 'L';
    if (flags & sfNumbers)
        state += 'N';
    return state;
}

inline void SetSearch(Settings& settings, const std::string& state)
{
    const std::uint8_t flags = Flags(state);
    settings.ShowColors = flags & sfColors;
    settings.ShowPictures = flags & sfPictures;
    settings.ShowLetters = flags & sfLetters;
    settings.ShowNumbers = flags & sfNumbers;
}

// The nine states the search rules allow.
inline const std::vector<std::string>& AllowedStates()
{
    static const std::vector<std::string> states = {"C", "P", "L", "N", "CP", "CL", "CN", "LN", "CLN"};
    return states;
}

inline bool SameSettings(const Settings& a, const Settings& b)
{
    return a.Cols == b.Cols && a.Rows == b.Rows && a.ShowColors == b.ShowColors
        && a.ShowNumbers == b.ShowNumbers && a.ShowLetters == b.ShowLetters
        && a.ShowPictures == b.ShowPictures && a.MustWin == b.MustWin && a.Sounds == b.Sounds
        && a.Voice == b.Voice && a.Colors == b.Colors && a.Styles == b.Styles;
}

// Picks a menu item as the player does, with the mouse.
inline void ClickItem(QMenu& menu, QAction* item)
{
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
}

class SetupTest : public ::testing::Test {
protected:
    // OK gives back the settings chosen, which the test's settings then take.
    SetupTest()
    {
        QObject::connect(&dialog, &QDialog::accepted, [this] { settings = dialog.chosen(); });
    }

    // Loads the dialog from the settings as they stand, as the game window's Setup button does.
    void Show()
    {
        dialog.Load(settings);
        dialog.hide();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The first paint of the showing is posted; let it happen.
        QCoreApplication::processEvents();
    }

    // The widget point at the middle of a cell of the colour grid.
    QPoint CellPoint(int col, int row) const
    {
        return dialog.ColorsGrid->cellRect(col, row).center()
            + QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    }
    void ClickCell(int col, int row)
    {
        QTest::mouseClick(dialog.ColorsGrid, Qt::LeftButton, {}, CellPoint(col, row));
    }

    // The cell as it stands on the screen, border excluded: what the grid has painted so far,
    // so a cell that was only marked for repainting still shows its old look.
    QImage CellImage(int col, int row) const
    {
        const QRect cell =
            dialog.ColorsGrid->cellRect(col, row).translated(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
        const QPoint at = dialog.ColorsGrid->mapTo(&dialog, cell.topLeft());
        return dialog.screen()
            ->grabWindow(dialog.winId(), at.x(), at.y(), cell.width(), cell.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    std::string Search() const { return State(dialog.SearchFlags()); }

    Settings settings = Settings::Defaults();
    BoardPictures pictures = LoadBoardPictures();
    TdlgSetup dialog{pictures};
};

}  // namespace tandoro::test
