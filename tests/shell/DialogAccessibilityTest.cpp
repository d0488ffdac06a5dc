// Every control a reader can reach is named, in the game window and in each dialog; the setup
// dialog's colour grid and the scores table read cell by cell.
#include "Listening.h"
#include "ProgramRig.h"
#include "toolkit/DrawGrid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

using test::Listening;

class DialogAccessibilityTest : public ::testing::Test, public test::ProgramRig {};

// Calls visit for the interface and every one below it.
void Walk(QAccessibleInterface* object, const std::function<void(QAccessibleInterface&)>& visit)
{
    visit(*object);
    for (int i = 0; i < object->childCount(); ++i)
        Walk(object->child(i), visit);
}

TEST_F(DialogAccessibilityTest, EveryControlAReaderCanReachHasAName)
{
    const std::vector<QAccessible::Role> controls = {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::SpinBox,   QAccessible::EditableText,
        QAccessible::Table,      QAccessible::Graphic,  QAccessible::StaticText};
    const std::vector<QWidget*> all = {windows.GameForm.get(), windows.AboutBox.get(), windows.dlgSetup.get(),
                                       windows.dlgScores.get(), windows.dlgAskName.get()};
    int checked = 0;
    for (QWidget* window : all) {
        Walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface& object) {
            if (std::find(controls.begin(), controls.end(), object.role()) == controls.end())
                return;
            ++checked;
            EXPECT_FALSE(object.text(QAccessible::Name).isEmpty())
                << window->windowTitle().toStdString() << ": a " << object.role() << " in "
                << (object.object() ? object.object()->objectName().toStdString() : std::string("?"));
        });
    }
    // So that a walk that went nowhere cannot pass: the game window has 13 such controls and
    // labels, the about box 4, the setup dialog 16, the scores dialog 3, the name prompt 4.
    EXPECT_GE(checked, 40);
    EXPECT_EQ(test::Name(windows.dlgAskName->edName), "Enter your name:");
    EXPECT_EQ(test::Name(windows.dlgSetup->cbPictures), "Pictures");
    EXPECT_EQ(test::Name(windows.dlgSetup->seRows), "Rows");
}

TEST_F(DialogAccessibilityTest, TheColourGridNamesEachItemAndItsFill)
{
    state.settings = Settings::Defaults();
    state.settings.Styles[7] = bsBDiagonal;
    TdlgSetup& setup = *windows.dlgSetup;
    setup.Load(state.settings);
    setup.FormActivate();
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(setup.ColorsGrid)->tableInterface();
    ASSERT_EQ(grid->columnCount() * grid->rowCount(), 25);
    const auto cell = [&](int col, int row) {
        return grid->cellAt(row, col)->text(QAccessible::Name).toStdString();
    };
    // Pictures only: the fill does not show, so it is not said.
    EXPECT_EQ(cell(0, 0), "cheese");
    EXPECT_EQ(cell(4, 4), "standing person");

    setup.cbColors->setChecked(true);
    EXPECT_EQ(cell(0, 0), "cheese, solid white");
    EXPECT_EQ(cell(1, 2), "lock, hatched bright green");

    Listening listening;
    setup.cbLetters->setChecked(true);  // pictures go off
    EXPECT_EQ(cell(1, 0), "letter F, solid pink");
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "letter A, solid white"));
    EXPECT_TRUE(listening.Heard(QAccessible::NameChanged, "letter Y, solid light pink"));
}

TEST_F(DialogAccessibilityTest, TheScoresTableReadsCellByCell)
{
    state.scores.SetEntry(6, 7, "Ann");
    ASSERT_TRUE(state.store.SaveScores(state.scores).Ok);
    TdlgScores& scores = *windows.dlgScores;
    scores.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(scores.ScoreGrid);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Best scores");
    const auto cell = [&](int col, int row) {
        return table->tableInterface()->cellAt(row, col)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(cell(0, 0), "Board");
    EXPECT_EQ(cell(3, 0), "Name");
    EXPECT_EQ(cell(0, 2), "2 x 3");
    EXPECT_EQ(cell(2, 2), "7");
    EXPECT_EQ(cell(3, 2), "Ann");
    EXPECT_EQ(cell(2, 1), "");
    scores.reject();
}

}  // namespace
}  // namespace tandoro
