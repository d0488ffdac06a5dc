// The Progress dialog: the chart against a reference at scale 1 and 2, the figures, the table a
// reader finds, and the suggestion's button.
#include "ImageCompare.h"
#include "ModalDriver.h"
#include "toolkit/DesignScale.h"
#include "windows/Progress.h"
#include "windows/ProgressChart.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <vector>

namespace tandoro {
namespace {

using test::Diff;
using test::ExecWith;

GameRecord Game(int columns, int rows, std::int32_t tries, bool stopped = false)
{
    return GameRecord{"2027-01-04 17:50", columns, rows, tries, stopped};
}

// Four games on 2 × 2: 12, 8, a stopped one at 6, and a best of 5.
ChartData FourGames()
{
    return ChartData{{Game(2, 2, 12), Game(2, 2, 8), Game(2, 2, 6, true), Game(2, 2, 5)}, 4, 5};
}

// The chart of FourGames worked out by hand at the scale: the most tries, 12, and twice the
// squares, 8, make a top of 15 tries, so a try is 10 pixels of the plot's 150 and the plot's
// bottom is at 155. Each game's bar stands one pixel into its slot of 5.
QImage Reference(const QPalette& palette, int scale)
{
    QImage image(260 * scale, 160 * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, 260, 160), palette.color(QPalette::Base));
    // The floor: 4 squares at 155 - 40.
    painter.fillRect(QRect(5, 115, 250, 40), palette.color(QPalette::Midlight));
    painter.fillRect(QRect(5, 115, 250, 1), palette.color(QPalette::Dark));
    painter.fillRect(QRect(6, 35, 3, 120), palette.color(QPalette::Highlight));
    painter.fillRect(QRect(11, 75, 3, 80), palette.color(QPalette::Highlight));
    painter.fillRect(QRect(16, 95, 3, 60), QColor(255, 0, 0));
    painter.fillRect(QRect(21, 105, 3, 50), palette.color(QPalette::Highlight));
    // The best, 5 tries.
    painter.fillRect(QRect(5, 105, 250, 1), QColor(0, 128, 0));
    for (const QRect& edge :
         {QRect(0, 0, 260, 1), QRect(0, 159, 260, 1), QRect(0, 0, 1, 160), QRect(259, 0, 1, 160)})
        painter.fillRect(edge, palette.color(QPalette::Dark));
    return image;
}

TEST(ProgressChartTest, TheChartIsItsReferenceAtScaleOneAndTwo)
{
    TdlgProgress dialog([](int) { return GameHistory{}; });
    TProgressChart& chart = *dialog.Chart;
    chart.setData(FourGames());
    const QPalette palette = chart.palette();
    for (const int scale : {1, 2}) {
        ShowDesignAtScale(dialog, scale);
        EXPECT_EQ(chart.size(), QSize(260 * scale, 160 * scale)) << scale;
        const QImage shown = chart.grab().toImage();
        EXPECT_EQ(Diff(shown, Reference(palette, scale)), "") << "at scale " << scale;
    }
    ShowDesignAtScale(dialog, 1);
    // The newest 50 of more games: the oldest, far above the rest, is not drawn, and the scale
    // follows the games shown.
    ChartData many;
    many.Squares = 4;
    many.Games.push_back(Game(2, 2, 1000));
    for (int k = 0; k < HistoryPerBoard; ++k)
        many.Games.push_back(Game(2, 2, 12));
    EXPECT_EQ(ChartDesign::TopTries(ChartData{{many.Games.begin() + 1, many.Games.end()}, 4, 0}), 15);
    QImage image(260, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintProgressChart(painter, many, palette);
    painter.end();
    // The newest bar reaches 12 of 15 tries; under a top of 1000 it would be a pixel high.
    EXPECT_EQ(QColor(image.pixel(5 + 49 * 5 + 1, 154)), palette.color(QPalette::Highlight));
    EXPECT_EQ(QColor(image.pixel(5 + 49 * 5 + 1, 140)), palette.color(QPalette::Highlight))
        << "the oldest game set the top";
}

class ProgressDialogTest : public ::testing::Test {
protected:
    // Mia's (player 3) history: five steady games on 2 × 2, the last at 6 tries, after a slow
    // one, and a damaged line; the one player's: a single game on 3 × 3.
    GameHistory Read(int player)
    {
        asked.push_back(player);
        GameHistory history;
        if (player == 3) {
            history.Boards[4] = {Game(2, 2, 20), Game(2, 2, 5), Game(2, 2, 4),
                                 Game(2, 2, 6),  Game(2, 2, 5), Game(2, 2, 6)};
            history.Damaged = 1;
        } else {
            history.Boards[9] = {Game(3, 3, 30)};
        }
        return history;
    }

    std::vector<int> asked;
    TdlgProgress dialog{[this](int player) { return Read(player); }};
};

TEST_F(ProgressDialogTest, TheFiguresTheTableAndTheSuggestionOfTheChosenPlayer)
{
    QSignalSpy tried(&dialog, &TdlgProgress::boardTried);
    dialog.SetPlayers({ProgressPlayer{0, QString()}, ProgressPlayer{3, QStringLiteral("Mia")}}, 4);
    ExecWith(dialog, [&](QDialog&) {
        // The one player first, on the board it has games on.
        EXPECT_EQ(dialog.cbPlayer->currentText(), "Everyone on this account");
        EXPECT_TRUE(dialog.cbPlayer->isEnabled());
        EXPECT_EQ(dialog.squares(), 9);
        EXPECT_EQ(dialog.lblGames->text(), "Games played: 1");
        EXPECT_FALSE(dialog.btnTryNext->isVisible());

        dialog.cbPlayer->setCurrentIndex(1);
        EXPECT_EQ(asked, (std::vector<int>{0, 3})) << "each player's history is read when chosen";
        EXPECT_EQ(dialog.squares(), 4);
        EXPECT_EQ(dialog.lblGames->text(), "Games played: 6");
        EXPECT_EQ(dialog.lblBest->text(), "Best: 4 tries");
        EXPECT_EQ(dialog.lblMedian->text(), "Median of the last 6: 5.5 tries");
        EXPECT_NE(dialog.lblDamaged->text().indexOf("could not be read: 1"), -1)
            << dialog.lblDamaged->text().toStdString();
        EXPECT_EQ(dialog.Chart->data().Games.size(), 6U);
        EXPECT_EQ(dialog.Chart->data().Best, 4);

        // A reader finds the games as a table, row by row.
        ASSERT_EQ(dialog.GamesTable->rowCount(), 6);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog.GamesTable);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(table->tableInterface()->rowCount(), 6);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(5, 2);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), "6");

        EXPECT_EQ(dialog.lblSuggestion->text(),
                  "Mia finds everything on 2 × 2 in 6 tries or fewer: try 3 × 2?");
        ASSERT_TRUE(dialog.btnTryNext->isVisible());
        EXPECT_EQ(dialog.btnTryNext->text(), "Try 3 × 2");
        EXPECT_TRUE(tried.isEmpty()) << "never taken on its own";
        QTest::mouseClick(dialog.btnTryNext, Qt::LeftButton);
        EXPECT_FALSE(dialog.btnTryNext->isVisible());
        EXPECT_EQ(dialog.lblSuggestion->text(), "The next games are on 3 × 2.");

        // Another board of Mia's has no games and nothing to suggest.
        dialog.cbBoard->setCurrentIndex(dialog.cbBoard->findData(6));
        EXPECT_EQ(dialog.lblGames->text(), "Games played: 0");
        EXPECT_EQ(dialog.lblBest->text(), "Best: none yet");
        EXPECT_EQ(dialog.GamesTable->rowCount(), 0);
        EXPECT_FALSE(dialog.btnTryNext->isVisible());
        dialog.btnOK->click();
    });
    ASSERT_EQ(tried.size(), 1);
    EXPECT_EQ(tried.front(), (QList<QVariant>{3, 3, 2}));
}

TEST_F(ProgressDialogTest, WithoutPlayersTheOnePlayerIsShownAndNothingIsToChoose)
{
    dialog.SetPlayers({ProgressPlayer{0, QString()}}, 25);
    ExecWith(dialog, [&](QDialog&) {
        EXPECT_EQ(dialog.cbPlayer->count(), 1);
        EXPECT_FALSE(dialog.cbPlayer->isEnabled());
        EXPECT_EQ(dialog.player(), 0);
        EXPECT_EQ(dialog.squares(), 9) << "the board asked for has no games: the first that has";
        EXPECT_EQ(dialog.size(), QSize(560, 428));
        EXPECT_EQ(dialog.GamesTable->columnWidth(0), 150);
        dialog.btnOK->click();
    });
    // At twice the scale, as full screen shows it, the table's columns grow with the rest.
    ShowDesignAtScale(dialog, 2);
    ExecWith(dialog, [&](QDialog&) {
        EXPECT_EQ(dialog.size(), QSize(1120, 856));
        EXPECT_EQ(dialog.GamesTable->columnWidth(0), 300);
        EXPECT_EQ(dialog.Chart->size(), QSize(520, 320));
        dialog.btnOK->click();
    });
    ShowDesignAtScale(dialog, 1);
}

}  // namespace
}  // namespace tandoro
