// The colour grid: what each cell shows, the colour menu and where it opens, the colour chooser.
#include "SetupFixture.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace tandoro::test {
namespace {

// qRgb sets the alpha to 255, so these compare equal to pixels read from an opaque image. Aqua is
// the fill expected in each case below whose search leaves out colours; Lime and White are what a
// hatched item 7 is made of.
const QRgb Aqua = qRgb(0, 255, 255);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb White = qRgb(255, 255, 255);

// A 32 × 32 cell filled solid with its text centred in Arial 13 pixels bold, drawn here
// without the dialog's code.
QImage TextCell(QRgb fill, const QString& text, QRgb ink)
{
    // RGB32 has no transparency, so the fill reaches every pixel and the text is blended onto it.
    QImage cell(32, 32, QImage::Format_RGB32);
    cell.fill(fill);
    QPainter canvas(&cell);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    canvas.setFont(font);
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.setPen(QColor(ink));
    // drawText at a point takes the baseline, not the top of the text, so the ascent is added to
    // the top margin. With a height of 15 and an ascent of 12, the top is (32 - 15) / 2 = 8 and
    // the baseline 20. The halves are integer divisions, and rounding them otherwise would shift
    // the text by a pixel and fail the comparison.
    canvas.drawText((32 - metrics.horizontalAdvance(text)) / 2,
                    (32 - metrics.height()) / 2 + metrics.ascent(), text);
    return cell;
}

// The setup dialog, for its grid of colours.
class ColorGridTest : public SetupTest {};

TEST_F(ColorGridTest, CellsHoldTheItemsColumnByColumnWithTextBlackOrWhiteByTheFill)
{
    struct Case {
        const char* search;
        int col, row;
        QRgb fill;
        const char* text;
        QRgb ink;
    };
    // The item of a cell is col * 5 + row: column 1, row 4 is item 9, shown as J9, and column 3,
    // row 1 is item 16, shown as Q16. The dark fills, black and 127,0,0, call for white ink; the
    // light ones call for black.
    const Case cases[] = {
        {"CLN", 1, 0, qRgb(255, 0, 255), "F5", qRgb(0, 0, 0)},
        {"CLN", 4, 4, qRgb(255, 202, 202), "Y24", qRgb(0, 0, 0)},
        {"CLN", 1, 4, qRgb(0, 0, 0), "J9", qRgb(255, 255, 255)},
        {"CN", 2, 0, qRgb(127, 0, 0), "10", qRgb(255, 255, 255)},
        // Colours off: every cell is aqua and its text black, whatever the item's colour.
        {"L", 1, 4, Aqua, "J", qRgb(0, 0, 0)},
        {"LN", 3, 1, Aqua, "Q16", qRgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search) + " " + c.text);
        SetSearch(settings, c.search);
        Show();
        EXPECT_EQ(Diff(CellImage(c.col, c.row), TextCell(c.fill, QString::fromLatin1(c.text), c.ink)), "");
    }

    // A change of the choices repaints the grid at once.
    SetSearch(settings, "P");
    Show();
    // Starting from pictures alone, this one click must leave item 5 with its letter F and no
    // picture, still on aqua because colours stay off.
    QTest::mouseClick(dialog.cbLetters, Qt::LeftButton);
    EXPECT_EQ(Diff(CellImage(1, 0), TextCell(Aqua, QStringLiteral("F"), qRgb(0, 0, 0))), "");
}

// Both menu steps are set up before the first click, one for each opening. The first picks Hatch
// and the second just looks, so the tick seen at the second opening must come from the style
// stored by the first. The flags live outside the steps because the steps fill them in while a
// menu is open.
TEST_F(ColorGridTest, HatchOnACellSetsItsItemsStyleAndIsTickedWhenTheMenuOpensThereAgain)
{
    SetSearch(settings, "C");
    Show();
    std::optional<QPoint> openedAt;
    bool solidTicked = false;
    ModalScript script;
    script.OnMenu([&](QMenu& menu) {
        openedAt = menu.pos();
        solidTicked = dialog.ColorsGrid->menuSolid->isChecked() && !dialog.ColorsGrid->menuHatch->isChecked();
        ClickItem(menu, dialog.ColorsGrid->menuHatch);
    });
    bool hatchTicked = false;
    script.OnMenu([&](QMenu& menu) {
        hatchTicked = dialog.ColorsGrid->menuHatch->isChecked() && !dialog.ColorsGrid->menuSolid->isChecked();
        menu.close();
    });

    ClickCell(1, 2);
    ASSERT_EQ(script.StepsMet(), 1u);
    EXPECT_EQ(openedAt, dialog.ColorsGrid->mapToGlobal(CellPoint(1, 2)));
    EXPECT_TRUE(solidTicked);
    EXPECT_EQ(dialog.work().Styles[7], bsBDiagonal);
    // Column 1, row 2 is item 1 * 5 + 2 = 7; the other items must keep the solid style.
    for (int item = 0; item < ItemCount; ++item) {
        if (item != 7) {
            EXPECT_EQ(dialog.work().Styles[item], bsSolid) << item;
        }
    }
    // Repainted at once: lime lines with the grid's white between them.
    const QImage cell = CellImage(1, 2);
    // Two pixels are left out on each side of the 32-pixel cell, which leaves 28 × 28 = 784 to
    // count.
    const QRect inside(2, 2, 28, 28);
    const int lime = Count(cell, inside, Lime);
    const int white = Count(cell, inside, White);
    EXPECT_GT(lime, 0);
    // More white than lime tells thin lines from a solid fill. The sum below must then reach all
    // 784 pixels, so a third colour, such as a blend at the edge of a line, fails the test.
    EXPECT_GT(white, lime);
    EXPECT_EQ(lime + white, inside.width() * inside.height());

    ClickCell(1, 2);
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_TRUE(hatchTicked);
}

TEST_F(ColorGridTest, AnyStyleButSolidTicksHatch)
{
    // Item 0 gets a style given as a bare number and item 1 the solid one. They lie in column 0,
    // rows 0 and 1, the two cells clicked below.
    settings.Styles[0] = 3;
    settings.Styles[1] = bsSolid;
    SetSearch(settings, "C");
    Show();
    bool hatchFor0 = false;
    bool solidFor1 = false;
    ModalScript script;
    script.OnMenu([&](QMenu& menu) {
        hatchFor0 = dialog.ColorsGrid->menuHatch->isChecked();
        menu.close();
    });
    script.OnMenu([&](QMenu& menu) {
        solidFor1 = dialog.ColorsGrid->menuSolid->isChecked();
        menu.close();
    });
    ClickCell(0, 0);
    ClickCell(0, 1);
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_TRUE(hatchFor0);
    EXPECT_TRUE(solidFor1);
}

TEST_F(ColorGridTest, AKeyboardMoveOpensTheMenuAtTheLastPressOrAt200200BeforeAny)
{
    SetSearch(settings, "C");
    Show();
    std::vector<QPoint> openedAt;
    ModalScript script;
    // One step for each of the two key presses. A menu opened by the right press between them
    // would add a third point early and fail the size check that follows it.
    for (int i = 0; i < 2; ++i) {
        script.OnMenu([&](QMenu& menu) {
            openedAt.push_back(menu.pos());
            menu.close();
        });
    }

    QTest::keyClick(dialog.ColorsGrid, Qt::Key_Down);
    ASSERT_EQ(openedAt.size(), 1u);
    // The menu's position is in screen coordinates, so this is a fixed point of the screen, not
    // one measured from the grid.
    EXPECT_EQ(openedAt[0], QPoint(200, 200));

    // A right press notes its point but opens nothing.
    QTest::mousePress(dialog.ColorsGrid, Qt::RightButton, {}, CellPoint(3, 3));
    QTest::mouseRelease(dialog.ColorsGrid, Qt::RightButton, {}, CellPoint(3, 3));
    EXPECT_EQ(openedAt.size(), 1u);
    QTest::keyClick(dialog.ColorsGrid, Qt::Key_Right);
    ASSERT_EQ(openedAt.size(), 2u);
    EXPECT_EQ(openedAt[1], dialog.ColorsGrid->mapToGlobal(CellPoint(3, 3)));
    // Down and then Right lead from column 0, row 0 to column 1, row 1. The right press on column
    // 3, row 3 therefore moved the menu's point but not the selected cell.
    EXPECT_EQ(dialog.ColorsGrid->col(), 1);
    EXPECT_EQ(dialog.ColorsGrid->row(), 1);
}

TEST_F(ColorGridTest, TheColourCommandOffersTheItemsColourAndTakesOnlyAConfirmedChoice)
{
    SetSearch(settings, "C");
    Show();
    const QRgb olive = qRgb(128, 128, 0);
    // The dismissed round comes first: it must leave item 13 olive, which the confirmed round then
    // expects to be offered again. The other way round, the second chooser would offer 10,20,30.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "dismissed");
        QColor offered;
        ModalScript script;
        script.OnMenu([this](QMenu& menu) { ClickItem(menu, dialog.ColorsGrid->menuColor); });
        script.OnModal<QColorDialog>([&](QColorDialog& chooser) {
            offered = chooser.currentColor();
            chooser.setCurrentColor(QColor(10, 20, 30));
            if (confirm)
                chooser.accept();
            else
                chooser.reject();
        });
        ClickCell(2, 3);
        EXPECT_EQ(script.StepsMet(), 2u);
        EXPECT_EQ(offered.rgb(), olive);
        // The new colour shows at once, the middle of the cell away from the focus mark.
        EXPECT_EQ(dialog.work().Colors[13], confirm ? RGB(10, 20, 30) : clOlive);
        EXPECT_EQ(CellImage(2, 3).pixel(16, 16), confirm ? qRgb(10, 20, 30) : olive);
        if (!confirm)
            continue;
        // Reached in the confirmed round alone. The dialog's colours are compared with the
        // settings the test holds, and item 2 * 5 + 3 = 13 is the one allowed to differ.
        for (int item = 0; item < ItemCount; ++item) {
            if (item != 13) {
                EXPECT_EQ(dialog.work().Colors[item], settings.Colors[item]) << item;
            }
        }
    }
}

TEST_F(ColorGridTest, CustomColoursLastForTheRunAndNothingIsWrittenForThem)
{
    // Custom colours that Qt's own settings file holds, left by another program or an earlier run.
    const QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    ASSERT_TRUE(config.mkpath(QStringLiteral(".")));
    // 4278190335 is 0xFF0000FF, opaque blue, the qRgb(0, 0, 255) checked for below. The doubled
    // backslash puts a single one in the file, which is how QSettings writes the slash in a key.
    const QByteArray left = "[Qt]\ncustomColors\\0=4278190335\n";
    QFile qtSettings(config.filePath(QStringLiteral("QtProject.conf")));
    ASSERT_TRUE(qtSettings.open(QIODevice::WriteOnly));
    qtSettings.write(left);
    qtSettings.close();

    SetSearch(settings, "C");
    Show();
    const QColor added(10, 20, 30);
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "the chooser made again" : "the first chooser");
        QRgb offered = 0;
        ModalScript script;
        script.OnMenu([this](QMenu& menu) { ClickItem(menu, dialog.ColorsGrid->menuColor); });
        script.OnModal<QColorDialog>([&](QColorDialog& chooser) {
            // Custom colours are static in QColorDialog, shared by every chooser of the process.
            // The slot is read before the button is clicked, so it shows what this chooser started
            // with.
            offered = QColorDialog::customColor(0).rgba();
            chooser.setCurrentColor(added);
            // QColorDialog gives no access to its button for adding a custom colour, so it is
            // found by a word of its caption.
            for (QPushButton* button : chooser.findChildren<QPushButton*>()) {
                if (button->text().contains(QStringLiteral("Custom")))
                    button->click();
            }
            chooser.accept();
        });
        ClickCell(2, 3);
        EXPECT_EQ(script.StepsMet(), 2u);
        // The file's colour is not offered; the one added last run is.
        EXPECT_NE(offered, qRgb(0, 0, 255));
        if (again) {
            EXPECT_EQ(offered, added.rgba());
        }
        EXPECT_EQ(QColorDialog::customColor(0), added);
        // Qt writes its custom colours when a chooser is destroyed.
        delete dialog.ColorsGrid->ColorDialog;
        // Without the null the grid would hold a pointer to a deleted chooser when the next round
        // asks for one.
        dialog.ColorsGrid->ColorDialog = nullptr;
    }
    ASSERT_TRUE(qtSettings.open(QIODevice::ReadOnly));
    EXPECT_EQ(qtSettings.readAll().toStdString(), left.toStdString());
    // Hidden entries are listed too, so a settings file written under any other name in this
    // directory also fails the test.
    EXPECT_EQ(config.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("QtProject.conf")});
}

TEST_F(ColorGridTest, ADismissedChooserKeepsNoneOfTheCustomColoursAddedInIt)
{
    SetSearch(settings, "C");
    Show();
    const QColor before(200, 100, 50);
    const QColor added(10, 20, 30);
    // Custom colours outlive a test within the same process, and the test above adds this very
    // 10,20,30. Overwriting every slot makes the count of added colours start at 0.
    for (int k = 0; k < QColorDialog::customCount(); ++k)
        QColorDialog::setCustomColor(k, before);
    const auto held = [&] {
        int count = 0;
        for (int k = 0; k < QColorDialog::customCount(); ++k)
            count += QColorDialog::customColor(k) == added ? 1 : 0;
        return count;
    };
    // Dismissing first keeps the expected counts simple: 1 while the chooser is open and 0 after
    // it, then 1 and 1. After a confirmed round the colour would already be held when the next
    // chooser opened.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "dismissed");
        ModalScript script;
        script.OnMenu([this](QMenu& menu) { ClickItem(menu, dialog.ColorsGrid->menuColor); });
        script.OnModal<QColorDialog>([&](QColorDialog& chooser) {
            chooser.setCurrentColor(added);
            for (QPushButton* button : chooser.findChildren<QPushButton*>()) {
                if (button->text().contains(QStringLiteral("Custom")))
                    button->click();
            }
            // Checked while the chooser is still open: without it, a button that was never found
            // would also give the 0 expected after a dismissal.
            EXPECT_EQ(held(), 1) << "the button adds it";
            if (confirm)
                chooser.accept();
            else
                chooser.reject();
        });
        ClickCell(2, 3);
        EXPECT_EQ(script.StepsMet(), 2u);
        EXPECT_EQ(held(), confirm ? 1 : 0);
    }
    delete dialog.ColorsGrid->ColorDialog;
    dialog.ColorsGrid->ColorDialog = nullptr;
}

}  // namespace
}  // namespace tandoro::test
