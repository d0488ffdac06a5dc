// The progress chart: a board's games as bars of their tries, over the floor of its squares,
// with the best as a line.
#pragma once

#include "rules/History.h"

#include <QPalette>
#include <QWidget>

#include <vector>

class QPainter;

namespace tandoro {

// What the chart shows: one board's games, oldest first (at most HistoryPerBoard; the newest
// count), its squares, and the best of its finished games (0 for none).
struct ChartData {
    std::vector<GameRecord> Games;
    int Squares = 0;
    std::int32_t Best = 0;
};

// The chart's design, in design pixels: a frame round a plot area in which a try is a whole
// number of pixels high, and each game a bar in a slot of its own.
struct ChartDesign {
    static constexpr int Width = 260;
    static constexpr int Height = 160;
    static constexpr int PlotLeft = 5;
    static constexpr int PlotTop = 5;
    static constexpr int PlotHeight = 150;  // PlotTop + PlotHeight is the plot's bottom
    static constexpr int SlotWidth = 5;     // a game's slot; HistoryPerBoard slots fill the plot
    static constexpr int PlotWidth = SlotWidth * HistoryPerBoard;
    static constexpr int BarInset = 1;  // the bar's left edge in its slot
    static constexpr int BarWidth = 3;
    // The tries at the plot's top: the most tries of the games shown, and at least twice the squares, so
    // the floor never sits at the top, rounded up to a multiple of 5.
    static int TopTries(const ChartData& data);
    // The y of the top edge of a bar of that many tries, PlotTop at TopTries.
    static int YOf(std::int32_t tries, int topTries);
};

// Paints the chart in design pixels at the painter's origin, over its whole ChartDesign area,
// with the palette's colours: the plot on Base, the floor (below the squares) in Midlight with a
// Dark line at its top, finished games in Highlight, stopped ones in red, the best in green, the
// frame in Dark. Only whole-pixel rectangles, so at any whole scale of the painter it is the same
// picture, each pixel a square.
void PaintProgressChart(QPainter& painter, const ChartData& data, const QPalette& palette);

// The chart as a control: paints its design at its window's scale.
class TProgressChart : public QWidget {
    Q_OBJECT

public:
    explicit TProgressChart(QWidget* parent = nullptr);

    void setData(ChartData data);
    const ChartData& data() const { return m_data; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData m_data;
};

}  // namespace tandoro
