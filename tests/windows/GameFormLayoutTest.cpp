// The game window's layout: where each component is, and where the window opens on a screen.
#include "WindowRig.h"
#include "toolkit/GroupBox.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <utility>
#include <vector>

namespace tandoro::test {
namespace {

// The game window, for its layout.
class GameFormLayoutTest : public GameFormTest {};

TEST_F(GameFormLayoutTest, EveryComponentIsWhereTheLayoutPutsIt)
{
    struct Place {
        const QWidget* widget;
        QRect geometry;
        const char* caption;
    };
    const std::vector<Place> places = {
        {form.GameGrid, {16, 8, 420, 409}, nullptr},
        {form.grpFind, {448, 8, 137, 73}, "Find:"},
        {form.Target, {56, 16, 57, 49}, nullptr},
        {form.bvlTarget, {56, 16, 57, 49}, nullptr},
        {form.grpScore, {448, 88, 137, 89}, "Score"},
        {form.lblFoundCaption, {44, 17, 40, 16}, "Found:"},
        {form.lblFound, {98, 17, 7, 16}, "0"},
        {form.lblTriesCaption, {52, 45, 32, 16}, "Tries:"},
        {form.lblTries, {98, 45, 7, 16}, "0"},
        {form.lblBestScoreCaption, {17, 65, 67, 16}, "Best score:"},
        {form.lblBestScore, {98, 65, 7, 16}, "0"},
        {form.btnNewGame, {448, 184, 137, 41}, "New game"},
        {form.btnAbout, {448, 232, 137, 41}, "About..."},
        {form.btnSetup, {448, 279, 137, 41}, "Setup..."},
        {form.btnScores, {448, 327, 137, 41}, "Scores..."},
        {form.btnExit, {448, 374, 137, 41}, "Exit"},
        // Under Exit, in the strip beside the board's bottom edge: nothing else moves for it.
        {form.btnPlayers, {448, 420, 137, 26}, "Players"},
    };
    for (const Place& place : places) {
        EXPECT_EQ(place.widget->geometry(), place.geometry) << place.widget->metaObject()->className();
        if (place.caption == nullptr)
            continue;
        const QString caption = QString::fromLatin1(place.caption);
        if (const auto* label = qobject_cast<const QLabel*>(place.widget)) {
            EXPECT_EQ(label->text(), caption);
        } else if (const auto* button = qobject_cast<const QPushButton*>(place.widget)) {
            EXPECT_EQ(button->text(), caption);
        } else {
            EXPECT_EQ(qobject_cast<const TGroupBox*>(place.widget)->title(), caption);
        }
    }
    EXPECT_EQ(form.size(), QSize(600, 450));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tandoro"));
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.GameGrid->colCount(), 3);
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
    EXPECT_EQ(form.GameGrid->rowHeight(0), 64);
    EXPECT_FALSE(form.GameGrid->defaultDrawing());
    EXPECT_EQ(designedTickInterval, 250);
    EXPECT_TRUE(form.Timer->isActive());

    // The window font, and the counters in bold in their colours.
    EXPECT_EQ(QFontInfo(form.font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_EQ(form.font().pixelSize(), 13);
    EXPECT_EQ(form.btnScores->font(), form.font());
    EXPECT_FALSE(form.lblBestScoreCaption->font().bold());
    for (const auto& [counter, color] :
         {std::pair{form.lblFound, QColor(0, 0, 255)}, std::pair{form.lblTries, Green},
          std::pair{form.lblBestScore, QColor(0, 0, 0)}}) {
        EXPECT_TRUE(counter->font().bold());
        EXPECT_EQ(counter->font().pixelSize(), 13);
        EXPECT_EQ(TextColor(counter), color);
    }
    for (const QLabel* caption : {form.lblBestScoreCaption, form.lblFoundCaption, form.lblTriesCaption})
        EXPECT_TRUE(caption->alignment().testFlag(Qt::AlignRight));

    // Glyphs beside four captions; Scores has none.
    struct Glyph {
        const QPushButton* button;
        QSize size;
    };
    for (const Glyph& glyph :
         {Glyph{form.btnNewGame, {25, 25}}, Glyph{form.btnAbout, {16, 16}}, Glyph{form.btnSetup, {32, 32}},
          Glyph{form.btnExit, {18, 18}}, Glyph{form.btnPlayers, {16, 16}}}) {
        EXPECT_FALSE(glyph.button->icon().isNull()) << glyph.button->text().toStdString();
        EXPECT_EQ(glyph.button->iconSize(), glyph.size) << glyph.button->text().toStdString();
    }
    EXPECT_TRUE(form.btnScores->icon().isNull());

    // The hand over the board and the five buttons, with its fingertip as the hot spot.
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{form.GameGrid, form.grpFind, form.btnNewGame, form.btnAbout,
                                               form.btnSetup, form.btnScores, form.btnExit}) {
        EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(widget->cursor().hotSpot(), QPoint(11, 0));
    }
    EXPECT_EQ(form.grpScore->cursor().shape(), Qt::ArrowCursor);

    // Tab order: the board first, the Find box, then New game, About, Setup, Scores, Exit and
    // Players, which shows only for a roster of two or more.
    EXPECT_TRUE(form.btnPlayers->isHidden());
    const std::vector<QWidget*> chain = {form.GameGrid, form.grpFind,   form.btnNewGame, form.btnAbout,
                                         form.btnSetup, form.btnScores, form.btnExit,    form.btnPlayers};
    const auto nextTabStop = [](QWidget* widget) {
        do
            widget = widget->nextInFocusChain();
        while ((widget->focusPolicy() & Qt::TabFocus) == 0);
        return widget;
    };
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(nextTabStop(chain[i]), chain[(i + 1) % chain.size()]) << i;

    // A tick before the first showing finds nothing uncovered.
    Tick();
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_TRUE(boxes.empty());
}

TEST(GameFormLayoutTestOnScreens, ScreensUpTo640PixelsWideMaximiseTheWindow)
{
    for (const auto& [width, maximised] :
         {std::pair{640, true}, std::pair{641, false}, std::pair{320, true}}) {
        WindowRig rig;
        rig.screenWidth = width;
        rig.Show();
        EXPECT_EQ(rig.form.isMaximized(), maximised) << width;
        if (!maximised) {
            EXPECT_EQ(rig.form.size(), QSize(600, 450)) << width;
        }
        EXPECT_EQ(rig.form.GameGrid->pos(), QPoint(16, 8)) << width;
        EXPECT_EQ(rig.form.view().AvailWidth, 420) << width;
        EXPECT_EQ(rig.form.view().AvailHeight, 409) << width;
        EXPECT_EQ(rig.form.btnExit->geometry(), QRect(448, 374, 137, 41)) << width;
    }
}

TEST(GameFormLayoutTestOnScreens, TheWindowIsCentredOnTheScreenWhenFirstShown)
{
    WindowRig rig;
    rig.Show();
    // Off by no more than the frame, which the window system adds once the window is shown.
    const QRect area = rig.form.screen()->availableGeometry();
    const QPoint off = rig.form.geometry().center() - area.center();
    const QSize frame = rig.form.frameGeometry().size() - rig.form.size();
    EXPECT_LE(std::abs(off.x()), frame.width()) << off.x();
    EXPECT_LE(std::abs(off.y()), frame.height()) << off.y();
}

}  // namespace
}  // namespace tandoro::test
