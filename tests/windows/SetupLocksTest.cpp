// The setup dialog with values set for this computer: shown as they are, disabled, with their
// hint, and never changed by a click.
#include "windows/SetupLocks.h"

#include "SetupFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <string>
#include <vector>

namespace tandoro::test {
namespace {

class SetupLocksTest : public SetupTest {
protected:
    void ShowFixed(const SettingSlots& fixed)
    {
        dialog.SetFixed(fixed);
        Show();
    }
    // The hint the grid shows where the pointer rests on a cell, or an empty one.
    QString CellHint(int col, int row)
    {
        QToolTip::hideText();
        const QPoint at = CellPoint(col, row);
        QHelpEvent help(QEvent::ToolTip, at, dialog.ColorsGrid->mapToGlobal(at));
        QApplication::sendEvent(dialog.ColorsGrid, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(SetupLocksTest, TheControlsOfFixedValuesAreDisabledWithTheHintAndTheOthersKeepTheirOwn)
{
    SettingSlots fixed;
    fixed.Set(SettingId::Rows);
    fixed.Set(SettingId::ShowPictures);
    fixed.Set(SettingId::MustWin);
    settings.Rows = 3;
    settings.MustWin = true;
    ShowFixed(fixed);

    struct Control {
        QWidget* widget;
        bool fixed;
    };
    const Control controls[] = {
        {dialog.seRows, true},      {dialog.cbPictures, true}, {dialog.imgPicture1, true},
        {dialog.imgPicture3, true}, {dialog.cbMustWin, true},  {dialog.seColumns, false},
        {dialog.cbColors, false},   {dialog.imgColors, false}, {dialog.cbLetters, false},
        {dialog.cbNumbers, false},  {dialog.btnOK, false},
    };
    for (const Control& control : controls) {
        const std::string name = control.widget->objectName().toStdString();
        EXPECT_EQ(control.widget->isEnabled(), !control.fixed) << name;
        EXPECT_EQ(control.widget->toolTip() == QStringLiteral("Set for this computer"), control.fixed)
            << name;
    }
    // Shown as they are.
    EXPECT_EQ(dialog.seRows->value(), 4);
    EXPECT_TRUE(dialog.cbMustWin->isChecked());
    EXPECT_TRUE(dialog.cbPictures->isChecked());
    // A second showing changes none of it.
    Show();
    EXPECT_FALSE(dialog.seRows->isEnabled());
    EXPECT_TRUE(dialog.seColumns->isEnabled());
}

TEST_F(SetupLocksTest, AClickWhoseRuleWouldChangeAFixedChoiceChangesNothing)
{
    struct Case {
        const char* shown;
        const char* fixedChoices;
        QCheckBox* TdlgSetup::*clicked;
        const char* after;
    };
    const Case cases[] = {
        {"P", "P", &TdlgSetup::cbLetters, "P"},     // letters on would turn pictures off
        {"CP", "P", &TdlgSetup::cbColors, "P"},     // colours are free
        {"CL", "L", &TdlgSetup::cbPictures, "CL"},  // pictures on would turn letters off
        {"CL", "L", &TdlgSetup::cbNumbers, "CLN"},  // numbers stand with letters
        {"C", "", &TdlgSetup::cbPictures, "CP"},    // nothing fixed: the rule as ever
    };
    for (const Case& c : cases) {
        SettingSlots fixed;
        const std::uint8_t choices = Flags(c.fixedChoices);
        fixed.Set(SettingId::ShowColors, 0, (choices & sfColors) != 0);
        fixed.Set(SettingId::ShowPictures, 0, (choices & sfPictures) != 0);
        fixed.Set(SettingId::ShowLetters, 0, (choices & sfLetters) != 0);
        fixed.Set(SettingId::ShowNumbers, 0, (choices & sfNumbers) != 0);
        SetSearch(settings, c.shown);
        ShowFixed(fixed);
        // A click the box takes, as the player's would be, also where the box is disabled.
        (dialog.*c.clicked)->click();
        if (!(dialog.*c.clicked)->isEnabled())
            (dialog.*c.clicked)->setChecked(!(dialog.*c.clicked)->isChecked());
        EXPECT_EQ(Search(), c.after) << c.shown << " with " << c.fixedChoices << " fixed";
    }
}

TEST_F(SetupLocksTest, AnItemWithAFixedColourOrFillOffersOnlyWhatIsFree)
{
    SettingSlots fixed;
    fixed.Set(SettingId::Colors, 7);  // column 1, row 2
    fixed.Set(SettingId::Colors, 0);
    fixed.Set(SettingId::Styles, 0);
    settings.ShowColors = true;
    settings.ShowPictures = false;
    ShowFixed(fixed);

    EXPECT_EQ(CellHint(1, 2), QStringLiteral("Set for this computer"));
    EXPECT_EQ(CellHint(0, 0), QStringLiteral("Set for this computer"));
    EXPECT_NE(CellHint(2, 2), QStringLiteral("Set for this computer"));

    // Item 7: the fills are offered, its colour is not.
    bool colourOffered = true;
    bool fillOffered = false;
    ModalScript script;
    script.OnMenu([&](QMenu& menu) {
        colourOffered = dialog.ColorsGrid->menuColor->isEnabled();
        fillOffered = dialog.ColorsGrid->menuHatch->isEnabled();
        menu.close();
    });
    ClickCell(1, 2);
    EXPECT_EQ(script.StepsMet(), 1u);
    EXPECT_FALSE(colourOffered);
    EXPECT_TRUE(fillOffered);

    // Item 0: nothing to offer, so no menu; a menu that opened would be closed and counted.
    int menus = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++menus;
            popup->close();
        }
    });
    closer.start(1);
    ClickCell(0, 0);
    QTest::qWait(20);
    EXPECT_EQ(menus, 0);
    const TColor colour = dialog.work().Colors[0];
    dialog.ColorsGrid->EditCellColor(0, 0);
    EXPECT_EQ(dialog.work().Colors[0], colour);
}

}  // namespace
}  // namespace tandoro::test
