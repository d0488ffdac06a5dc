// The setup dialog as the game window uses it: its frame and grid, each showing, OK and Cancel.
#include "SetupFixture.h"
#include "rules/BestScores.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tandoro::test {
namespace {

// Shows the dialog modally over the settings, as the game window's Setup button does, and plays
// the player's part once it is up; OK gives the settings those chosen.
int ExecWith(TdlgSetup& dialog, Settings& settings, const std::function<void()>& play)
{
    // Queued before Edit is called, because Edit does not return until the dialog closes: the zero
    // timer fires inside its event loop. The play must therefore end by closing the dialog, or the
    // test waits for ever.
    QTimer::singleShot(0, &dialog, play);
    const std::optional<Settings> chosen = dialog.Edit(settings);
    // No value means the dialog was rejected, and the settings then stay as they were.
    if (chosen)
        settings = *chosen;
    return chosen ? QDialog::Accepted : QDialog::Rejected;
}

// The widget that keys go to: the focused one, or the dialog.
QWidget* KeyTarget(TdlgSetup& dialog)
{
    // The dialog's own focus widget is remembered even while its window is not the active one, so
    // keys reach the right control on a desktop where another window has the focus.
    QWidget* focus = dialog.focusWidget();
    return focus != nullptr ? focus : &dialog;
}

// Adds one full set of changes, shared by the OK and the Cancel tests, so that what one sees
// stored is exactly what the other must see dropped.
class SetupDialogTest : public SetupTest {
protected:
    // Everything the player can change: the search choices, both sizes, must-win, a fill
    // through the colour menu and a colour through the chooser. Three modal steps in all.
    void ChangeEverything(ModalScript& script)
    {
        // Starting from pictures alone, the order gives P, L, LN, CLN: letters turn pictures off,
        // numbers stand with letters, and colours join both. Colours must be on before the cell
        // clicks below, since the grid opens no menu without them.
        QTest::mouseClick(dialog.cbLetters, Qt::LeftButton);
        QTest::mouseClick(dialog.cbNumbers, Qt::LeftButton);
        QTest::mouseClick(dialog.imgColors, Qt::LeftButton);
        // From the default 3 by 3 this gives 4 columns and 2 rows.
        QTest::keyClick(dialog.seColumns, Qt::Key_Up);
        QTest::keyClick(dialog.seRows, Qt::Key_Down);
        QTest::mouseClick(dialog.cbMustWin, Qt::LeftButton);
        QTest::mouseClick(dialog.cbSounds, Qt::LeftButton);
        QTest::mouseClick(dialog.cbVoice, Qt::LeftButton);
        // Each answer is queued before the click that needs it, because the click opens a menu
        // that waits to be answered.
        script.OnMenu([this](QMenu& menu) { ClickItem(menu, dialog.ColorsGrid->menuHatch); });
        ClickCell(1, 2);
        script.OnMenu([this](QMenu& menu) { ClickItem(menu, dialog.ColorsGrid->menuColor); });
        // The second cell click takes two steps: the menu item opens the chooser, so both answers
        // must stand ready, in this order.
        script.OnModal<QColorDialog>([](QColorDialog& chooser) {
            chooser.setCurrentColor(QColor(1, 2, 3));
            chooser.accept();
        });
        ClickCell(0, 0);
    }
};

TEST_F(SetupDialogTest, TheDialogIsAFixedFrameCentredWithItsGridSizedToPicturesOnceShown)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tandoro Setup"));
    // 24 pixels taller than the four rows of controls alone, for the sound's row below them,
    // and 53 more for the band of buttons below that.
    EXPECT_EQ(dialog.minimumSize(), QSize(442, 369));
    // Equal minimum and maximum sizes are what make the frame fixed: 292 + 24 + 53 = 369 pixels
    // high.
    EXPECT_EQ(dialog.maximumSize(), QSize(442, 369));
    // The three buttons are 137 wide with gaps of 8: 8 + 137 + 8 = 153, and 153 + 137 + 8 = 298.
    // They end at 320 + 41 = 361, 8 above the bottom edge.
    EXPECT_EQ(dialog.btnPlayers->geometry(), QRect(8, 320, 137, 41));
    EXPECT_EQ(dialog.btnFamilyPictures->geometry(), QRect(153, 320, 137, 41));
    EXPECT_EQ(dialog.btnAccess->geometry(), QRect(298, 320, 137, 41));
    EXPECT_EQ(dialog.cbMustWin->geometry(), QRect(16, 264, 249, 17));
    EXPECT_EQ(dialog.btnCancel->geometry(), QRect(310, 240, 115, 41));
    EXPECT_EQ(dialog.cbSounds->pos(), QPoint(16, 288));
    EXPECT_EQ(dialog.cbVoice->pos(), QPoint(120, 288));
    EXPECT_EQ(dialog.cbSounds->text(), QStringLiteral("Sounds"));
    EXPECT_EQ(dialog.cbVoice->text(), QStringLiteral("Say what to find"));
    // Before the first showing the grid still has its starting size and four columns; showing it
    // fits it to the pictures.
    EXPECT_EQ(dialog.ColorsGrid->geometry(), QRect(28, 20, 169, 169));
    EXPECT_EQ(dialog.ColorsGrid->colCount(), 4);

    Show();
    // Five cells of 32 pixels take 160 of the 168, which leaves 8 for what lies around and between
    // them.
    EXPECT_EQ(dialog.ColorsGrid->geometry(), QRect(28, 20, 168, 168));
    ASSERT_EQ(dialog.ColorsGrid->colCount(), 5);
    ASSERT_EQ(dialog.ColorsGrid->rowCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.ColorsGrid->colWidth(i), 32);
        EXPECT_EQ(dialog.ColorsGrid->rowHeight(i), 32);
    }
    const QPoint centre = dialog.screen()->availableGeometry().center();
    // One pixel is allowed because a centre in whole pixels is rounded when a side is even.
    EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 1);

    // Shown again, it keeps the same size rather than growing or shrinking from its own.
    Show();
    EXPECT_EQ(dialog.ColorsGrid->geometry(), QRect(28, 20, 168, 168));
}

TEST_F(SetupDialogTest, TabGoesThroughTheControlsInTheirOrder)
{
    const std::vector<QWidget*> expected = {dialog.ColorsGrid, dialog.seColumns,         dialog.seRows,
                                            dialog.btnOK,      dialog.btnCancel,         dialog.cbColors,
                                            dialog.cbPictures, dialog.cbLetters,         dialog.cbNumbers,
                                            dialog.cbMustWin,  dialog.cbSounds,          dialog.cbVoice,
                                            dialog.btnPlayers, dialog.btnFamilyPictures, dialog.btnAccess};
    std::vector<QWidget*> chain = {dialog.ColorsGrid};
    // The focus chain is a ring, so the walk ends when it is back at the grid. It also passes
    // widgets Tab never stops at, such as labels and the edit field inside a spin box, which hands
    // its focus to the box; the test below leaves those out.
    for (QWidget* w = dialog.ColorsGrid->nextInFocusChain(); w != dialog.ColorsGrid;
         w = w->nextInFocusChain()) {
        if (w->window() == &dialog && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr)
            chain.push_back(w);
    }
    EXPECT_EQ(chain, expected);
}

TEST_F(SetupDialogTest, TheFirstShowingAfterAFirstRunShowsPicturesOnAquaAndNoMenu)
{
    Show();
    EXPECT_EQ(dialog.seColumns->value(), 3);
    EXPECT_EQ(dialog.seRows->value(), 3);
    EXPECT_EQ(Search(), "P");
    EXPECT_FALSE(dialog.cbMustWin->isChecked());
    EXPECT_TRUE(dialog.cbSounds->isChecked());
    EXPECT_TRUE(dialog.cbVoice->isChecked());
    EXPECT_TRUE(dialog.ColorsGrid->toolTip().isEmpty());

    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            // The current cell carries the grid's focus mark.
            if (col == dialog.ColorsGrid->col() && row == dialog.ColorsGrid->row())
                continue;
            // Items are numbered down each column, five to a column: column 1, row 2 is item 7.
            const int item = col * 5 + row;
            // The same size and pixel format as CellImage returns, so the two can be compared
            // pixel by pixel.
            QImage expected(32, 32, QImage::Format_RGB32);
            expected.fill(QColor(0, 255, 255));
            QPainter canvas(&expected);
            canvas.drawImage(0, 0, pictures.Pictures[item].image());
            canvas.end();
            EXPECT_EQ(Diff(CellImage(col, row), expected), "") << "cell " << col << ", " << row;
        }
    }

    ModalScript script;
    // This step should never be used. It is there to close a menu that opens by mistake, so that
    // the test fails instead of hanging.
    script.OnMenu([](QMenu& menu) { menu.close(); });
    ClickCell(2, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(script.StepsMet(), 0u);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SetupDialogTest, TheSpinEditsStepWithinTwoToFiveAndTakeNoTyping)
{
    Show();
    for (QSpinBox* spin : {dialog.seColumns, dialog.seRows}) {
        // One press more than needed, to reach past the limit: 3, 4, 5, 5 going up, then 4, 3, 2,
        // 2 going down.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(spin->value(), 5);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(spin, Qt::Key_Down);
        EXPECT_EQ(spin->value(), 2);
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, "4");
        EXPECT_EQ(spin->value(), 2);
    }
}

TEST_F(SetupDialogTest, OkPutsEveryChoiceIntoTheSettings)
{
    // Copied first, because ExecWith overwrites the settings on OK.
    const Settings before = settings;
    ModalScript script;
    const int result = ExecWith(dialog, settings, [&] {
        ChangeEverything(script);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(script.StepsMet(), 3u);

    Settings expected = before;
    // The settings hold one less than the spin edits show: 4 columns are stored as 3, and 2 rows
    // as 1.
    expected.Cols = 3;
    expected.Rows = 1;
    expected.ShowColors = true;
    expected.ShowLetters = true;
    expected.ShowNumbers = true;
    expected.ShowPictures = false;
    expected.MustWin = true;
    expected.Sounds = false;
    expected.Voice = false;
    // The cell clicked was column 1, row 2: 1 × 5 + 2 = 7.
    expected.Styles[7] = bsBDiagonal;
    expected.Colors[0] = RGB(1, 2, 3);
    EXPECT_TRUE(SameSettings(settings, expected));
}

TEST_F(SetupDialogTest, CancelEscAndTheCloseBoxChangeNoSettingAndTheNextShowingReloads)
{
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"Cancel", [this] { QTest::mouseClick(dialog.btnCancel, Qt::LeftButton); }},
        {"Esc", [this] { QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape); }},
        {"the close box", [this] { dialog.close(); }},
    };
    const Settings before = settings;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ModalScript script;
        const int result = ExecWith(dialog, settings, [&] {
            ChangeEverything(script);
            EXPECT_EQ(script.StepsMet(), 3u);
            // The change has reached the dialog's working copy by now, so closing really has
            // something to throw away.
            EXPECT_EQ(dialog.work().Styles[7], bsBDiagonal);
            way.close();
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_TRUE(SameSettings(settings, before));

        // Loading from the untouched settings must replace every control and the working copy left
        // over from the cancelled round.
        Show();
        EXPECT_EQ(Search(), "P");
        EXPECT_EQ(dialog.seColumns->value(), 3);
        EXPECT_EQ(dialog.seRows->value(), 3);
        EXPECT_FALSE(dialog.cbMustWin->isChecked());
        EXPECT_TRUE(dialog.cbSounds->isChecked() && dialog.cbVoice->isChecked());
        EXPECT_EQ(dialog.work().Styles, before.Styles);
        EXPECT_EQ(dialog.work().Colors, before.Colors);
        // Hidden again, so that the next way starts with the dialog closed, as the first did.
        dialog.hide();
    }
}

TEST_F(SetupDialogTest, OkWithoutAChangeIsAcceptedAndTheCallerSavesTheSameSettings)
{
    // Every value here is one the dialog can show without repair: 4 and 1 appear as 5 columns and
    // 2 rows, and item 24 is the last cell, 4 × 5 + 4. Any difference afterwards would come from
    // the dialog itself.
    SetSearch(settings, "CL");
    settings.Cols = 4;
    settings.Rows = 1;
    settings.Styles[24] = bsBDiagonal;
    const Settings before = settings;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SettingsStore store(folder.filePath(QStringLiteral("Tandoro.reg")).toStdString());

    for (const char* way : {"OK", "Enter"}) {
        SCOPED_TRACE(way);
        const int result = ExecWith(dialog, settings, [&] {
            if (std::string(way) == "OK") {
                QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
            } else {
                // Enter in a control that takes no Enter of its own presses the default button.
                dialog.ColorsGrid->setFocus();
                QTest::keyClick(dialog.ColorsGrid, Qt::Key_Return);
            }
        });
        ASSERT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(SameSettings(settings, before));

        // The game window's part: it saves whatever the dialog handed over.
        ASSERT_TRUE(store.SaveSettings(settings).Ok);
        // Read into a new object, so a match with the earlier values can only come through the
        // file.
        Settings loaded;
        BestScoreTable scores;
        EXPECT_TRUE(store.LoadSettings(loaded, scores).empty());
        EXPECT_TRUE(SameSettings(loaded, before));
    }
}

TEST_F(SetupDialogTest, OkAfterAHandEditedRecordWritesBackWhatTheControlsHold)
{
    SetSearch(settings, "PLN");
    settings.Cols = 0;
    settings.Rows = 9;
    settings.MustWin = true;
    settings.Styles[3] = 3;
    settings.Colors[4] = static_cast<TColor>(0x7F00FF00);
    // Taken after the odd fill and colour are set, so those two and must-win are expected back
    // unaltered; only the sizes and search choices are repaired below.
    Settings expected = settings;

    const int result =
        ExecWith(dialog, settings, [this] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); });
    ASSERT_EQ(result, QDialog::Accepted);
    // Stored 0 would show as 1 and is raised to 2, which is written back as 1; stored 9 would show
    // as 10 and is lowered to 5, written back as 4. Of PLN only pictures remain.
    expected.Cols = 1;
    expected.Rows = 4;
    SetSearch(expected, "P");
    EXPECT_TRUE(SameSettings(settings, expected));
}

}  // namespace
}  // namespace tandoro::test
