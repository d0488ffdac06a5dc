// The game in full screen on a big screen (one run per screen and desktop scale): the design at
// the largest scale that fits, what is drawn being what the mouse, a finger, the keyboard and a
// screen reader reach, the dialogs at the same scale, and the window given back as it was.
#include "windows/FullScreen.h"

#include "ImageCompare.h"
#include "WindowRig.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/Forms.h"
#include "toolkit/GroupBox.h"
#include "view/BoardView.h"
#include "windows/About.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <set>

namespace tandoro {
namespace {

using test::Colors;
using test::ColorsIn;

QScreen& Screen()
{
    return *QGuiApplication::primaryScreen();
}

// What each screen of the runs gives, by its size in the desktop's (logical) pixels.
struct Expected {
    QSize screen;
    qreal scale;
    QPoint origin;
};

Expected ForThisScreen()
{
    const Expected known[] = {
        {{1920, 1080}, 2.4, {240, 0}},  // 1920 × 1080 at scale 1, 3840 × 2160 at 2
        {{3840, 2160}, 4.8, {480, 0}},       {{1280, 720}, 1.6, {160, 0}},  // 1920 × 1080 at 1.5
        {{960, 540}, 1.2, {120, 0}},                                        // 1920 × 1080 at 2
        {{1024, 768}, 1024.0 / 600, {0, 0}},  // the compositor of scripts/wayland-check.sh
        {{800, 600}, 600.0 / 450, {0, 0}},   {{1366, 768}, 768.0 / 450, {171, 0}},
        {{910, 512}, 512.0 / 450, {113, 0}},  // 1366 × 768 at 1.5
        {{2560, 1440}, 3.2, {320, 0}},        // 3840 × 2160 at 1.5
    };
    for (const Expected& e : known) {
        if (e.screen == Screen().geometry().size())
            return e;
    }
    ADD_FAILURE() << "no expectations for a screen of " << Screen().geometry().width() << " x "
                  << Screen().geometry().height();
    return {};
}

QRect Scaled(const QRect& design, qreal scale, const QPoint& origin)
{
    const auto edge = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return QRect(QPoint(edge(design.left()), edge(design.top())),
                 QPoint(edge(design.left() + design.width()) - 1, edge(design.top() + design.height()) - 1))
        .translated(origin);
}

class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.StoreBoard(5, 5);
        rig.Show();
        normal = rig.form.geometry();
        normalShot = rig.form.grab().toImage();
        rig.form.fullScreen().Enter();
        // A Wayland compositor answers in its own time.
        ASSERT_TRUE(QTest::qWaitFor([this] { return rig.form.size() == Screen().geometry().size(); }, 5000))
            << "the window never filled the screen";
        QCoreApplication::processEvents();
        expected = ForThisScreen();
    }

    qreal Ratio() const { return rig.form.devicePixelRatio(); }
    QPoint CellCentre(int cell) const
    {
        return rig.form.GameGrid->cellWidgetRect(cell / rig.Rows(), cell % rig.Rows()).center();
    }

    test::WindowRig rig;
    QRect normal;
    QImage normalShot;
    Expected expected;
};

TEST_F(FullScreenTest, TheWholeDesignAtTheLargestScaleThatFitsCentred)
{
    ASSERT_TRUE(rig.form.isFullScreen());
    // Where a Wayland window lies on the screen is for the compositor alone to know.
    EXPECT_EQ(rig.form.size(), Screen().geometry().size());
    EXPECT_DOUBLE_EQ(rig.form.fullScreen().scale(), expected.scale);
    const qreal s = expected.scale;
    const QPoint o = expected.origin;
    // Every part of the design in its place, scaled edge by edge.
    EXPECT_EQ(rig.form.GameGrid->geometry().topLeft(), Scaled(BoardView::DesignedGrid, s, o).topLeft());
    EXPECT_EQ(rig.form.grpFind->geometry(), Scaled(QRect(448, 8, 137, 73), s, o));
    EXPECT_EQ(rig.form.grpScore->geometry(), Scaled(QRect(448, 88, 137, 89), s, o));
    EXPECT_EQ(rig.form.btnExit->geometry(), Scaled(QRect(448, 374, 137, 41), s, o));
    EXPECT_EQ(rig.form.Target->geometry(), Scaled(QRect(56, 16, 57, 49), s, QPoint()));
    EXPECT_EQ(rig.form.btnSetup->iconSize(), QSize(qRound(32 * s), qRound(32 * s)));
    // Texts at the scaled size, drawn by the font, not magnified.
    EXPECT_EQ(rig.form.lblTries->font().pixelSize(), qRound(13 * s));
    EXPECT_EQ(rig.form.btnNewGame->font().pixelSize(), qRound(13 * s));
    EXPECT_GE(rig.form.lblTries->width(),
              rig.form.lblTries->fontMetrics().horizontalAdvance(rig.form.lblTries->text()));
    // The rest of the screen in the window's face colour, left and right of the design.
    const QImage shot = rig.form.grab().toImage();
    const QColor face = rig.form.palette().color(QPalette::Window);
    EXPECT_EQ(shot.pixelColor(0, shot.height() / 2), face);
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() / 2), face);
}

TEST_F(FullScreenTest, AFiveByFiveSquareIsAtLeast150PixelsOnABigScreen)
{
    const QSize device = Screen().geometry().size() * Ratio();
    const bool big = device.width() >= 1920 && device.height() >= 1080;
    for (int cell : {0, 12, 24}) {
        const QRect square = rig.form.GameGrid->cellWidgetRect(cell / 5, cell % 5);
        // The design's 82 × 80 at the scale, whatever the screen.
        EXPECT_GE(square.width(), qFloor(82 * expected.scale));
        EXPECT_GE(square.height(), qFloor(80 * expected.scale));
        if (big) {
            EXPECT_GE(square.width() * Ratio(), 150);
            EXPECT_GE(square.height() * Ratio(), 150);
        }
    }
}

TEST_F(FullScreenTest, TheFindBoxHoldsOnlyItsPicturesColours)
{
    // The Find box as the window shows it at scale 1: the colours the scaled one may hold.
    BoardView atOne(rig.state.model, rig.form.pictures());
    atOne.PaintTarget(rig.state.model.TargetItem());
    const Colors own = ColorsIn(atOne.TargetPicture(), atOne.TargetPicture().rect());
    const QImage shot = rig.form.grab().toImage();
    const QRect target(rig.form.Target->mapTo(&rig.form, QPoint(0, 0)), rig.form.Target->size());
    // Inside the raised frame over the picture's edge.
    const qreal s = expected.scale;
    const QRect inside = QRectF(QPointF(target.topLeft()) * Ratio(), QSizeF(target.size()) * Ratio())
                             .toAlignedRect()
                             .adjusted(qCeil(2 * s * Ratio()), qCeil(2 * s * Ratio()),
                                       -qCeil(2 * s * Ratio()), -qCeil(2 * s * Ratio()));
    const Colors shown = ColorsIn(shot, inside);
    for (QRgb color : shown)
        EXPECT_EQ(own.count(color), 1u) << QColor(color).name().toStdString() << " is not the picture's";
    EXPECT_GE(shown.size(), 3u) << "the picture shows";

    // The board's square of the same item, uncovered: its picture magnified the same way.
    const int cell = rig.state.model.TargetItem();  // cell i holds item i
    QTest::mouseClick(rig.form.GameGrid, Qt::LeftButton, {}, CellCentre(cell));
    ASSERT_EQ(rig.state.model.CellState[cell], CellStatus::Shown);
    const QImage board = rig.form.GameGrid->grab().toImage();
    const QRect square = rig.form.GameGrid->cellWidgetRect(cell / 5, cell % 5);
    const QRect squareInside = QRectF(QPointF(square.topLeft()) * Ratio(), QSizeF(square.size()) * Ratio())
                                   .toAlignedRect()
                                   .adjusted(2, 2, -2, -2);
    for (QRgb color : ColorsIn(board, squareInside))
        EXPECT_EQ(own.count(color), 1u) << QColor(color).name().toStdString() << " is not the picture's";
}

TEST_F(FullScreenTest, AClickAndATapAtASquaresCentrePickThatSquare)
{
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    int tries = 0;
    for (int cell : {0, 6, 18, 24}) {
        SCOPED_TRACE(cell);
        QTest::mouseClick(rig.form.GameGrid, Qt::LeftButton, {}, CellCentre(cell));
        EXPECT_EQ(rig.state.model.CellState[cell], CellStatus::Shown);
        EXPECT_EQ(rig.state.model.Tries, ++tries);
        // The square beside it, by a finger.
        const int next = cell + 1 < 25 ? cell + 1 : cell - 1;
        const QPoint at = rig.form.GameGrid->mapTo(&rig.form, CellCentre(next));
        QTest::touchEvent(&rig.form, finger.get()).press(0, at);
        QTest::touchEvent(&rig.form, finger.get()).release(0, at);
        EXPECT_EQ(rig.state.model.CellState[next], CellStatus::Shown);
        EXPECT_EQ(rig.state.model.Tries, ++tries);
    }
}

TEST_F(FullScreenTest, EveryPixelAClickCanReachIsTheSquareDrawnThere)
{
    // Columns face up and face down by turns, so every column's edges show in the top row.
    for (int cell = 0; cell < 25; ++cell)
        rig.state.model.CellState[cell] = (cell / 5) % 2 == 0 ? CellStatus::Shown : CellStatus::Covered;
    rig.form.GameGrid->refresh();
    // Over a colour the board never shows, so a pixel the grid leaves unpainted (which on the
    // screen keeps whatever was there before) is seen as such.
    const QColor unpainted(0x12, 0x34, 0x56);
    QPixmap canvas(rig.form.GameGrid->size() * Ratio());
    canvas.setDevicePixelRatio(Ratio());
    canvas.fill(unpainted);
    rig.form.GameGrid->render(&canvas);
    const QImage shot = canvas.toImage();
    EXPECT_EQ(ColorsIn(shot, shot.rect()).count(unpainted.rgb()), 0u) << "pixels of the grid left unpainted";
    const QRect top = rig.form.GameGrid->cellWidgetRect(0, 0);
    // Clear of the pictures, just below the square's top edge.
    const int y = top.top() + qCeil(2 * expected.scale);
    const QColor aqua(0, 255, 255);
    const QColor grey(128, 128, 128);
    const QColor line(192, 192, 192);
    int lastCol = -1;
    int checked = 0;
    for (int x = top.left(); x < rig.form.GameGrid->width() - qCeil(expected.scale); ++x) {
        const QColor drawn = shot.pixelColor(qFloor(x * Ratio()), qFloor(y * Ratio()));
        QTest::mouseClick(rig.form.GameGrid, Qt::LeftButton, {}, QPoint(x, y));
        const int col = rig.form.GameGrid->col();
        SCOPED_TRACE("x " + std::to_string(x) + ", drawn " + drawn.name().toStdString());
        ASSERT_EQ(rig.form.GameGrid->row(), 0);
        if (drawn == aqua)
            EXPECT_EQ(col % 2, 0);
        else if (drawn == grey)
            EXPECT_EQ(col % 2, 1);
        else if (drawn == line)
            EXPECT_EQ(col, lastCol) << "a line belongs to the square before it";
        else
            continue;
        if (drawn != line)
            lastCol = col;
        ++checked;
    }
    EXPECT_EQ(lastCol, 4);
    EXPECT_GT(checked, 5 * 80);
}

TEST_F(FullScreenTest, TheKeyboardBandGrowsWithTheSquare)
{
    // The band marks the focused square, so the window must have the keyboard.
    rig.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.form));
    if (!rig.form.GameGrid->hasFocus())
        GTEST_SKIP() << "the compositor gives this window no keyboard (a headless one has none)";
    QTest::keyClick(rig.form.GameGrid, Qt::Key_Right);
    ASSERT_EQ(rig.form.GameGrid->col(), 1);
    const QRect square = rig.form.GameGrid->cellWidgetRect(1, 0);
    const QImage shot = rig.form.GameGrid->grab().toImage();
    const qreal s = expected.scale * Ratio();
    const int y = qRound(square.center().y() * Ratio());
    const int left = qRound(square.left() * Ratio());
    // Black, then white, each KeyboardMarkWidth design pixels wide.
    EXPECT_EQ(shot.pixelColor(left + qFloor(TDrawGrid::KeyboardMarkWidth * s) - 1, y).name(), "#000000");
    EXPECT_EQ(shot.pixelColor(left + qFloor(2 * TDrawGrid::KeyboardMarkWidth * s) - 1, y).name(), "#ffffff");
}

TEST_F(FullScreenTest, AScreenReaderFindsEachSquareWhereItIsDrawn)
{
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(rig.form.GameGrid);
    ASSERT_NE(grid, nullptr);
    for (int cell : {0, 12, 24}) {
        const int col = cell / 5;
        const int row = cell % 5;
        const QRect shown = rig.form.GameGrid->cellWidgetRect(col, row);
        QAccessibleInterface* square = grid->child(rig.form.GameGrid->accessibleIndex(col, row));
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->rect(), QRect(rig.form.GameGrid->mapToGlobal(shown.topLeft()), shown.size()));
    }
}

TEST_F(FullScreenTest, TheHandGrowsWithItsFingertip)
{
    const QCursor hand = rig.form.GameGrid->cursor();
    const qreal ratio = expected.scale * Ratio();
    EXPECT_EQ(hand.pixmap().size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
    EXPECT_EQ(hand.hotSpot(), QPoint(qRound(11 * ratio), 0));
}

TEST_F(FullScreenTest, ADialogOpensCentredAtTheSameScale)
{
    TAboutBox about(&rig.form);
    QRect shown;
    QFont font;
    QTimer::singleShot(0, &about, [&] {
        shown = about.geometry();
        font = about.font();
        about.reject();
    });
    about.exec();
    const qreal s = expected.scale;
    EXPECT_EQ(shown.size(), QSize(qRound(329 * s), qRound(215 * s)));
    // A Wayland compositor places dialogs itself; elsewhere the game centres them.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        EXPECT_LE(std::abs(shown.center().x() - Screen().availableGeometry().center().x()), 1);
        EXPECT_LE(std::abs(shown.center().y() - Screen().availableGeometry().center().y()), 1);
    }
    EXPECT_EQ(font.pixelSize(), qRound(13 * s));
}

TEST_F(FullScreenTest, EscapeStaysAndF11GivesTheWindowBackAsItWas)
{
    QTest::keyClick(&rig.form, Qt::Key_Escape);
    EXPECT_TRUE(rig.form.isFullScreen());
    // Through a dialog at the scale and back, which must leave nothing scaled behind.
    TAboutBox about(&rig.form);
    QTimer::singleShot(0, &about, [&] { about.reject(); });
    about.exec();
    QTest::keyClick(rig.form.GameGrid, Qt::Key_F11);
    // Until the window system has answered with the window back as it was, and the full-screen
    // helper has seen its answer; offscreen no window system answers, and the window is back at
    // once.
    const bool answers = QGuiApplication::platformName() != QLatin1String("offscreen");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !rig.form.isFullScreen() && rig.form.geometry() == normal
                && !(answers && rig.form.fullScreen().givingBack());
        },
        5000))
        << "full screen " << rig.form.isFullScreen() << ", the window at " << rig.form.x() << ", "
        << rig.form.y() << " of " << rig.form.width() << " x " << rig.form.height();
    EXPECT_FALSE(rig.state.settings.FullScreen);
    EXPECT_TRUE(rig.form.grab().toImage() == normalShot) << "the window's pixels differ from before";
    // The dialog too is as designed again.
    QSize dialogSize;
    QTimer::singleShot(0, &about, [&] {
        dialogSize = about.size();
        about.reject();
    });
    about.exec();
    EXPECT_EQ(dialogSize, QSize(329, 215));
    EXPECT_EQ(about.font().pixelSize(), 13);
    QTest::keyClick(rig.form.GameGrid, Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([this] { return rig.form.size() == Screen().geometry().size(); }, 5000));
    EXPECT_TRUE(rig.form.isFullScreen());
    EXPECT_TRUE(rig.state.settings.FullScreen);
}

}  // namespace
}  // namespace tandoro
