// A game window on a scripted generator and a store in a temporary folder, with every message
// box answered by the test, and stand-in dialogs that run a step of the test while they are open.
#pragma once

#include "BoardFixture.h"
#include "HeldClock.h"
#include "ScriptedRandom.h"
#include "SettleStore.h"
#include "StoreAndPlay.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/MessageDlg.h"
#include "windows/GameForm.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tandoro::test {

// A dialog that, once shown modally, runs its step inside its own event loop and then ends
// with its result.
class ScriptedDialog : public QDialog {
public:
    int shown = 0;
    std::function<void()> whileOpen;
    int result = QDialog::Accepted;

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        ++shown;
        QTimer::singleShot(0, this, [this] {
            if (whileOpen)
                whileOpen();
            done(result);
        });
    }
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// What a message box showed, and what the window showed while it was open.
struct Box {
    std::string title;
    std::string text;
    QMessageBox::StandardButtons buttons;
    std::string found;  // lblFound's text
    bool timerRunning = false;
};

inline std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

inline QColor TextColor(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// Dealt with the generator's draws all 0: cell i holds item i, and the target is always the
// lowest-numbered cell not yet cleared, so picking the cells in order plays a perfect game.
class WindowRig {
public:
    explicit WindowRig(const QString& storeFile = {})
        : draws(new ScriptedRandom),
          shellStore((storeFile.isEmpty() ? StoreFile() : storeFile).toStdString()),
          form(std::unique_ptr<Random>(draws)),
          state(shellStore, form.play()),
          operations(shellStore)
    {
        operations.Serve(form);
        form.setScreenWidthSource([this] { return screenWidth; });
        designedTickInterval = form.Timer->interval();
        HoldTheClock(*form.Timer);
        SetMessageDlgHook([this](QMessageBox& box) {
            boxes.push_back({box.windowTitle().toStdString(), box.text().toStdString(), box.standardButtons(),
                             Text(form.lblFound), form.Timer->isActive()});
            if (onBox)
                onBox();
            if (answers.empty())
                return mrOK;
            const ModalResult answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~WindowRig() { SetMessageDlgHook({}); }

    // Stores a board of cols × rows with the other settings as a first run has them, and a
    // best score for it when best is not 0; the window loads them when first shown.
    void StoreBoard(int cols, int rows, std::int32_t best = 0, bool mustWin = false)
    {
        Settings settings = Settings::Defaults();
        settings.Cols = cols - 1;
        settings.Rows = rows - 1;
        settings.MustWin = mustWin;
        ASSERT_TRUE(state.store.SaveSettings(settings).Ok);
        BestScoreTable scores;
        if (best != 0)
            scores.SetEntry(cols * rows, best, "Zoe");
        ASSERT_TRUE(state.store.SaveScores(scores).Ok);
    }

    // The store's file unless the rig was given another.
    QString StoreFile() const { return dir.filePath(QStringLiteral("Tandoro.reg")); }

    void Show()
    {
        form.show();
        QCoreApplication::processEvents();
    }

    QPoint CellPoint(int col, int row) const
    {
        return form.GameGrid->cellRect(col, row).center()
            + QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    }
    int Rows() const { return state.settings.Rows + 1; }
    // Cells are numbered column by column.
    void Click(int cell)
    {
        QTest::mouseClick(form.GameGrid, Qt::LeftButton, {}, CellPoint(cell / Rows(), cell % Rows()));
    }
    // A tick that ends a game returns with the game's operations on the store still running.
    void Tick()
    {
        form.TimerTimer();
        Settle();
    }
    // Until every operation on the store said so far has ended and the window has shown its
    // outcome, with whatever that opened closed again.
    void Settle() { SettleStore(operations); }
    // Uncovers each cell and lets the timer judge it.
    void PlayCells(std::initializer_list<int> cells)
    {
        for (int cell : cells) {
            Click(cell);
            Tick();
        }
    }
    std::string States() const { return test::States(state.model); }
    // The colour the grid shows in the middle of a cell's top edge, clear of the logo and text.
    QColor ShownColor(int cell) const
    {
        const QRect rect = form.GameGrid->cellRect(cell / Rows(), cell % Rows());
        const QPoint at(rect.center().x() + TDrawGrid::BorderWidth, rect.top() + 2 + TDrawGrid::BorderWidth);
        return form.GameGrid->grab().toImage().pixelColor(at);
    }

    QTemporaryDir dir;
    int screenWidth = 1024;
    ScriptedRandom* draws;     // owned by the form
    SettingsStore shellStore;  // the shell's in the program
    TGameForm form;
    StoreAndPlay state;
    StoreOperations operations;    // after the form: it ends first, and serves the form until then
    int designedTickInterval = 0;  // the clock's interval as the window set it, in ms
    std::vector<Box> boxes;
    std::deque<ModalResult> answers;  // mrOK once they run out
    std::function<void()> onBox;      // runs while a box is open
};

// The game window's tests, in the files of what they look at (layout, play, store), share this
// one fixture.
class GameFormTest : public ::testing::Test, public WindowRig {};

}  // namespace tandoro::test
