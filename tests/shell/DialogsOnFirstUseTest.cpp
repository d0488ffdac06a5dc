// The dialogs made when the game window first asks for them: none before, each one then kept for
// the run with what it holds between showings, its hints as the application's options make
// them, and the windows a reader sees in a sound order.
#include "ModalScript.h"
#include "ProgramRig.h"
#include "shell/ApplicationOptions.h"
#include "toolkit/DrawGrid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace tandoro {
namespace {

using test::ModalScript;

// The application's options come first, as in the program.
struct WithApplicationOptions {
    // Setting the options in a constructor lets a fixture get them through a base class, earlier
    // than any member or SetUp of the fixture.
    WithApplicationOptions() { SetApplicationOptions(*qApp); }
};

// Bases are constructed in the order listed, so the options are already set on qApp when
// ProgramRig's constructor runs. Swapping these two bases would turn that order round.
class DialogsOnFirstUseTest : public ::testing::Test, public WithApplicationOptions, public test::ProgramRig {
protected:
    // Saves the settings before the window is shown, then lets the events that showing has queued
    // run. A failed save ends only this helper, not the test that called it.
    void ShowTheGameWindow(Settings settings)
    {
        ASSERT_TRUE(store().SaveSettings(settings).Ok);
        windows.GameForm->show();
        QCoreApplication::processEvents();
    }

    // Presses the Setup button and runs the step inside the dialog, which then cancels it.
    void InSetup(const std::function<void(TdlgSetup&)>& step)
    {
        // The step has to be registered before the click, because the dialog runs inside the click
        // and the next line is reached only once it has closed. Cancelling drops what the step
        // changed, so a later showing starts from the saved settings again.
        ModalScript script;
        script.OnModal<TdlgSetup>([&](TdlgSetup& setup) {
            step(setup);
            QTest::mouseClick(setup.btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(windows.GameForm->btnSetup, Qt::LeftButton);
        // Without this count, a click that opened no dialog would skip the step and its checks
        // unnoticed.
        EXPECT_EQ(script.StepsMet(), 1u);
    }

    // The middle of a cell in the grid widget's own coordinates, as QTest's mouse calls take them.
    // The border is added on both axes to the centre that cellRect gives.
    static QPoint CellPoint(const TdlgSetup& setup, int col, int row)
    {
        return setup.ColorsGrid->cellRect(col, row).center()
            + QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    }

    // The windows a reader finds under the application, in its order.
    static std::vector<QObject*> ReadersWindows()
    {
        // Each window is also checked from its own side: its index must lead back to the same
        // place and its parent must be the application. These are EXPECTs because a function that
        // returns a value cannot use ASSERT.
        std::vector<QObject*> found;
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; i < application->childCount(); ++i) {
            QAccessibleInterface* window = application->child(i);
            EXPECT_EQ(application->indexOfChild(window), i);
            EXPECT_EQ(window->parent()->object(), qApp);
            found.push_back(window->object());
        }
        return found;
    }
};

TEST_F(DialogsOnFirstUseTest, NoDialogIsMadeBeforeTheGameWindowAsksForIt)
{
    ShowTheGameWindow(Settings::Defaults());
    // Shows that the window really started a game, so the null results below do not come from a
    // showing that did nothing.
    EXPECT_EQ(state.model.LastCell, 8) << "the first game is dealt";
    // ifMade looks without making. Asking through get() or the arrow would not do here, since
    // those hand out a dialog that was never shown.
    EXPECT_EQ(windows.AboutBox.ifMade(), nullptr);
    EXPECT_EQ(windows.dlgSetup.ifMade(), nullptr);
    EXPECT_EQ(windows.dlgScores.ifMade(), nullptr);
    EXPECT_EQ(windows.dlgAskName.ifMade(), nullptr);
    // findChildren searches the whole tree below the window, so this also catches a dialog made by
    // some other route than the four holders above.
    EXPECT_TRUE(windows.GameForm->findChildren<QDialog*>().isEmpty());

    ModalScript script;
    script.OnModal<TAboutBox>([](TAboutBox& about) { about.accept(); });
    QTest::mouseClick(windows.GameForm->btnAbout, Qt::LeftButton);
    EXPECT_EQ(script.StepsMet(), 1u);
    ASSERT_NE(windows.AboutBox.ifMade(), nullptr);
    EXPECT_EQ(windows.AboutBox->parentWidget(), windows.GameForm.get());
    EXPECT_EQ(windows.dlgSetup.ifMade(), nullptr) << "only the dialog asked for is made";
}

TEST_F(DialogsOnFirstUseTest, TheSetupDialogKeepsItsCurrentCellAndMenuPointFromItsFirstShowingOn)
{
    // Pictures only: no colour menu opens while the current cell moves.
    ShowTheGameWindow(Settings::Defaults());
    // Kept only to compare addresses at the second showing, which proves that the dialog was not
    // made anew.
    const TdlgSetup* first = nullptr;
    QPoint pressedAt;
    InSetup([&](TdlgSetup& setup) {
        first = &setup;
        EXPECT_EQ(setup.ColorsGrid->popupPoint(), QPoint(200, 200)) << "as at program start";
        EXPECT_EQ(setup.ColorsGrid->col(), 0);
        EXPECT_EQ(setup.ColorsGrid->row(), 0);
        // One step right and one down take the current cell from column 0, row 0 to column 1, row
        // 1, where the second showing must find it.
        QTest::keyClick(setup.ColorsGrid, Qt::Key_Right);
        QTest::keyClick(setup.ColorsGrid, Qt::Key_Down);
        // A right press notes its point and moves nothing.
        QTest::mousePress(setup.ColorsGrid, Qt::RightButton, {}, CellPoint(setup, 3, 2));
        QTest::mouseRelease(setup.ColorsGrid, Qt::RightButton, {}, CellPoint(setup, 3, 2));
        // Noted as a screen point during this showing, since popupPoint and the menu's position
        // are compared with it later in screen coordinates.
        pressedAt = setup.ColorsGrid->mapToGlobal(CellPoint(setup, 3, 2));
        // The box starts at 3, so this leaves it at another value when Cancel is pressed. Finding
        // 3 again at the next showing means the dialog was reloaded, although the object is the
        // same.
        setup.seColumns->stepBy(2);
    });

    QPoint menuAt;
    InSetup([&](TdlgSetup& setup) {
        EXPECT_EQ(&setup, first) << "the same dialog";
        EXPECT_EQ(setup.seColumns->value(), 3) << "reloaded from the settings";
        EXPECT_EQ(setup.ColorsGrid->col(), 1);
        EXPECT_EQ(setup.ColorsGrid->row(), 1);
        EXPECT_EQ(setup.ColorsGrid->popupPoint(), pressedAt);
        // With colours on, a keyboard move opens the menu where the last press was.
        ModalScript menu;
        // The menu has to be closed here, or the key press that opened it would not return.
        menu.OnMenu([&](QMenu& opened) {
            menuAt = opened.pos();
            opened.close();
        });
        // The defaults have colours off, so this click turns them on. The Down key then moves from
        // row 1 to row 2 and opens the one menu counted below.
        QTest::mouseClick(setup.cbColors, Qt::LeftButton);
        QTest::keyClick(setup.ColorsGrid, Qt::Key_Down);
        EXPECT_EQ(menu.StepsMet(), 1u);
    });
    EXPECT_EQ(menuAt, pressedAt);
}

TEST_F(DialogsOnFirstUseTest, TheSetupDialogMadeAtItsFirstShowingHasItsHintsAfterHalfASecondInAqua)
{
    Settings colours = Settings::Defaults();
    colours.ShowColors = true;
    ShowTheGameWindow(colours);
    InSetup([](TdlgSetup& setup) {
        const std::vector<QWidget*> hinted = {
            setup.ColorsGrid,  setup.seColumns,   setup.seRows,      setup.grpSearchFor, setup.imgColors,
            setup.imgPicture1, setup.imgPicture2, setup.imgPicture3, setup.cbColors,     setup.cbPictures,
            setup.cbLetters,   setup.cbNumbers,   setup.cbMustWin};
        for (QWidget* control : hinted) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_FALSE(control->toolTip().isEmpty());
            EXPECT_EQ(control->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, control),
                      HintPause);
        }
        // What the pointer coming to rest on the box asks for.
        const QPoint at(5, 5);
        // Sending the event directly skips the wait for the pointer to rest; the length of that
        // wait was checked above through the style hint.
        QHelpEvent rest(QEvent::ToolTip, at, setup.cbMustWin->mapToGlobal(at));
        QApplication::sendEvent(setup.cbMustWin, &rest);
        QWidget* tip = nullptr;
        // Qt's tip window is a private class, so it can be found only by its class name. Hidden
        // ones are passed over, because a tip window may outlast its showing.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = widget;
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(static_cast<QLabel*>(tip)->text(), setup.cbMustWin->toolTip());
        // The point lies two pixels in from the left edge at half height, to meet the tip's
        // background rather than its frame or its text.
        const QImage shot = tip->grab().toImage();
        EXPECT_EQ(shot.pixelColor(2, shot.height() / 2), QColor(0, 255, 255));
    });
}

TEST_F(DialogsOnFirstUseTest, AReaderFindsTheGameWindowFirstAndEachDialogAfterItOnceShown)
{
    ShowTheGameWindow(Settings::Defaults());
    std::vector<QObject*> before = ReadersWindows();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), windows.GameForm.get());

    std::vector<QObject*> whileAbout;
    std::vector<QObject*> whileSetup;
    bool aboutOverGame = false;
    bool setupOverGame = false;
    ModalScript script;
    script.OnModal<TAboutBox>([&](TAboutBox& about) {
        whileAbout = ReadersWindows();
        // Compared while the dialog is open, because windowHandle is null until a widget has a
        // native window. The result is checked after both dialogs have closed.
        aboutOverGame = about.windowHandle()->transientParent() == windows.GameForm->windowHandle();
        about.accept();
    });
    script.OnModal<TdlgSetup>([&](TdlgSetup& setup) {
        whileSetup = ReadersWindows();
        setupOverGame = setup.windowHandle()->transientParent() == windows.GameForm->windowHandle();
        setup.reject();
    });
    // About is clicked before Setup, and the order expected in the reader's list below follows
    // from that.
    QTest::mouseClick(windows.GameForm->btnAbout, Qt::LeftButton);
    QTest::mouseClick(windows.GameForm->btnSetup, Qt::LeftButton);
    ASSERT_EQ(script.StepsMet(), 2u);

    // Gives -1 for a window that is not listed, so an absent one fails both the checks for place 0
    // and those for a place above 0.
    const auto indexOf = [](const std::vector<QObject*>& list, const QObject* window) {
        const auto found = std::find(list.begin(), list.end(), window);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    EXPECT_EQ(indexOf(whileAbout, windows.GameForm.get()), 0);
    EXPECT_GT(indexOf(whileAbout, windows.AboutBox.get()), 0);
    EXPECT_EQ(indexOf(whileSetup, windows.GameForm.get()), 0);
    EXPECT_GT(indexOf(whileSetup, windows.dlgSetup.get()), indexOf(whileSetup, windows.AboutBox.get()))
        << "in the order they were first shown";
    EXPECT_TRUE(aboutOverGame) << "a dialog of the game window";
    EXPECT_TRUE(setupOverGame);
}

}  // namespace
}  // namespace tandoro
