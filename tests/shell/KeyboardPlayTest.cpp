// Whole games and every dialog with the keyboard alone: keys go where the focus is, as a
// player's do, and the timer's ticks are called by hand.
#include "BoardFixture.h"
#include "ModalScript.h"
#include "ProgramRig.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/GroupBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <string>

namespace tandoro {
namespace {

using test::ModalScript;

// What has the keyboard focus. The offscreen platform has no window manager to make a window
// active again when the one over it closes; this does so, as one would: the modal window on
// top, else the game window.
QWidget* Focus()
{
    if (QApplication::focusWidget() == nullptr) {
        QWidget* top = QApplication::activeModalWidget();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (top == nullptr && window->isVisible() && qobject_cast<TGameForm*>(window) != nullptr)
                top = window;
        if (top != nullptr) {
            top->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        }
    }
    return QApplication::focusWidget();
}

// A key pressed on whatever has the keyboard focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = Focus();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, key, modifiers);
}

void Type(const char* text)
{
    QWidget* focus = Focus();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClicks(focus, QString::fromLatin1(text));
}

// Presses Tab until the widget has the focus, at most once round the chain of ten.
void TabTo(const QWidget* widget)
{
    for (int i = 0; i < 10 && Focus() != widget; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), widget);
}

// The real windows on a 2 × 2 board, active; no message box is answered but by keys.
class KeyboardPlayTest : public ::testing::Test, public test::ProgramRig {
protected:
    void SetUp() override
    {
        StoreTwoByTwo();
        form().show();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    TGameForm& form() { return *windows.GameForm; }
    std::string States() const { return test::States(state.model); }
};

TEST_F(KeyboardPlayTest, AGameToItsEndAndTheScoresWithKeysAlone)
{
    EXPECT_EQ(QApplication::focusWidget(), form().GameGrid) << "the board has the focus at start";

    // The current cell, top left, holds the first target: Space uncovers it where it is.
    Press(Qt::Key_Space);
    EXPECT_EQ(States(), "S...");
    Tick();
    Press(Qt::Key_PageDown);  // to the second target, below
    Tick();
    Press(Qt::Key_PageUp);  // back over the found square, which costs no try
    Press(Qt::Key_End);     // to the third target, top right
    Tick();
    EXPECT_EQ(States(), "xxx.");
    EXPECT_EQ(state.model.Tries, 3);

    ModalScript script;
    bool nameHadTheFocus = false;
    script.OnModal<TdlgAskName>([&](TdlgAskName& prompt) {
        nameHadTheFocus = QApplication::focusWidget() == prompt.edName;
        Type("Ann");
        Press(Qt::Key_Return);
    });
    script.OnModal<TdlgScores>([](TdlgScores& scores) {
        EXPECT_EQ(QApplication::focusWidget(), scores.btnOK);
        Press(Qt::Key_Return);
    });
    Press(Qt::Key_Down);  // the last target
    Tick();
    EXPECT_EQ(script.StepsMet(), 2u);
    EXPECT_TRUE(nameHadTheFocus);
    EXPECT_EQ(state.scores.Entry(4).Score, 4);
    EXPECT_EQ(state.scores.Entry(4).Name, "Ann");
    EXPECT_EQ(States(), "....") << "a new game is dealt";
    EXPECT_EQ(Focus(), form().GameGrid);

    // Tab reaches the buttons, and Enter presses the one with the focus. In the scores dialog
    // Tab goes to Reset; No to its question, by Escape, keeps the dialog open.
    script.OnModal<TdlgScores>([](TdlgScores& scores) {
        TabTo(scores.btnClearScores);
        Press(Qt::Key_Return);
    });
    script.OnModal<QMessageBox>([](QMessageBox& question) {
        EXPECT_EQ(question.text(), "Are you sure you want to clear all the scores?");
        Press(Qt::Key_Escape);
    });
    script.OnModal<TdlgScores>([](TdlgScores& scores) {
        TabTo(scores.btnOK);
        Press(Qt::Key_Return);
    });
    TabTo(form().btnScores);
    Press(Qt::Key_Return);
    EXPECT_EQ(script.StepsMet(), 5u);
    EXPECT_EQ(state.scores.Entry(4).Name, "Ann");

    // Exit asks; Escape answers No and the game goes on.
    script.OnModal<QMessageBox>([](QMessageBox& question) {
        EXPECT_EQ(question.text(), "Exit Tandoro?");
        Press(Qt::Key_Escape);
    });
    TabTo(form().btnExit);
    Press(Qt::Key_Return);
    EXPECT_EQ(script.StepsMet(), 6u);
    EXPECT_TRUE(form().isVisible());

    // New game, then back over the Find box to the board with Shift+Tab, round the chain.
    form().GameGrid->setFocus();
    Press(Qt::Key_Right);
    TabTo(form().btnNewGame);
    Press(Qt::Key_Return);
    EXPECT_EQ(state.model.Tries, 0);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), static_cast<QWidget*>(form().grpFind));
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), form().GameGrid);
}

TEST_F(KeyboardPlayTest, TheSetupDialogAndTheColourMenuWithKeysAlone)
{
    ModalScript script;
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) {
        TabTo(setup.seColumns);
        Press(Qt::Key_Up);  // 3 columns
        TabTo(setup.cbColors);
        Press(Qt::Key_Space);  // colours on beside the pictures
        TabTo(setup.cbLetters);
        Press(Qt::Key_Space);  // letters on, so pictures off
        TabTo(setup.cbMustWin);
        Press(Qt::Key_Space);
        // The colour grid's current cell, item 0: Space opens its colour menu.
        TabTo(setup.ColorsGrid);
        Press(Qt::Key_Space);
    });
    script.OnMenu([](QMenu& menu) {
        // "Color...", then past the separator "Solid", then "Hatch".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    script.OnModal<TdlgSetup>([](TdlgSetup&) { Press(Qt::Key_Return); });  // OK, the default
    TabTo(form().btnSetup);
    Press(Qt::Key_Return);
    Settle();

    EXPECT_EQ(script.StepsMet(), 3u);
    EXPECT_EQ(state.settings.Cols, 2);
    EXPECT_TRUE(state.settings.ShowColors);
    EXPECT_TRUE(state.settings.ShowLetters);
    EXPECT_FALSE(state.settings.ShowPictures);
    EXPECT_TRUE(state.settings.MustWin);
    EXPECT_EQ(state.settings.Styles[0], bsBDiagonal);
    EXPECT_EQ(form().GameGrid->colCount(), 3) << "OK deals a new game on the new board";

    // Escape is Cancel.
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) {
        TabTo(setup.seRows);
        Press(Qt::Key_Up);
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_Return);  // Setup still has the focus
    EXPECT_EQ(script.StepsMet(), 4u);
    EXPECT_EQ(state.settings.Rows, 1);

    // The about box closes with Enter.
    script.OnModal<TAboutBox>([](TAboutBox& about) {
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(about.OKButton));
        Press(Qt::Key_Return);
    });
    TabTo(form().btnAbout);
    Press(Qt::Key_Return);
    EXPECT_EQ(script.StepsMet(), 5u);
}

}  // namespace
}  // namespace tandoro
