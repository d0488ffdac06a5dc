// Painting the progress chart, in design pixels through the painter's scale.
#include "windows/ProgressChart.h"

#include "toolkit/DesignScale.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace tandoro {
namespace {

// Draws a board's recent games as bars over a band as high as its number of squares. setData
// stores the data and asks for a repaint; paintEvent then scales the painter and hands over to
// PaintProgressChart, which works in unscaled design pixels. TopTries sets the vertical scale from
// the same games that are drawn, and YOf turns a count of tries into a y on that scale.
const QColor StoppedColor(255, 0, 0);
const QColor BestColor(0, 128, 0);

// The first game shown: the newest HistoryPerBoard are.
std::size_t FirstShown(const ChartData& data)
{
    return data.Games.size() > HistoryPerBoard ? data.Games.size() - HistoryPerBoard : 0;
}

}  // namespace

int ChartDesign::TopTries(const ChartData& data)
{
    std::int32_t most = 2 * data.Squares;
    for (std::size_t i = FirstShown(data); i < data.Games.size(); ++i)
        most = std::max(most, data.Games[i].Tries);
    // With no squares and no tries the top still becomes 5, so YOf never divides by zero.
    most = std::max(most, 1);
    // Adding 4 before the whole-number division rounds up: a most of 24 gives 28 / 5 * 5 = 25.
    return static_cast<int>((most + 4) / 5 * 5);
}

int ChartDesign::YOf(std::int32_t tries, int topTries)
{
    // A best from a game no longer shown can exceed the top; the clamp holds its line at the
    // plot's upper edge. For 7 tries of 25, 7 * 150 / 25 = 42 and y is 155 - 42 = 113.
    const std::int64_t shown = std::clamp<std::int64_t>(tries, 0, topTries);
    return PlotTop + PlotHeight - static_cast<int>(shown * PlotHeight / topTries);
}

void PaintProgressChart(QPainter& painter, const ChartData& data, const QPalette& palette)
{
    using D = ChartDesign;
    const int bottom = D::PlotTop + D::PlotHeight;
    const int top = D::TopTries(data);
    painter.fillRect(QRect(0, 0, D::Width, D::Height), palette.color(QPalette::Base));
    if (data.Squares > 0) {
        const int floor = D::YOf(data.Squares, top);
        painter.fillRect(QRect(D::PlotLeft, floor, D::PlotWidth, bottom - floor),
                         palette.color(QPalette::Midlight));
        painter.fillRect(QRect(D::PlotLeft, floor, D::PlotWidth, 1), palette.color(QPalette::Dark));
    }
    const std::size_t first = FirstShown(data);
    for (std::size_t i = first; i < data.Games.size(); ++i) {
        const GameRecord& game = data.Games[i];
        const int y = D::YOf(game.Tries, top);
        const int x = D::PlotLeft + static_cast<int>(i - first) * D::SlotWidth + D::BarInset;
        painter.fillRect(QRect(x, y, D::BarWidth, bottom - y),
                         game.Stopped ? StoppedColor : palette.color(QPalette::Highlight));
    }
    // After the bars, so that the line runs across them.
    if (data.Best > 0)
        painter.fillRect(QRect(D::PlotLeft, D::YOf(data.Best, top), D::PlotWidth, 1), BestColor);
    const QColor frame = palette.color(QPalette::Dark);
    painter.fillRect(QRect(0, 0, D::Width, 1), frame);
    painter.fillRect(QRect(0, D::Height - 1, D::Width, 1), frame);
    painter.fillRect(QRect(0, 0, 1, D::Height), frame);
    painter.fillRect(QRect(D::Width - 1, 0, 1, D::Height), frame);
}

TProgressChart::TProgressChart(QWidget* parent) : QWidget(parent)
{
    PaintsOwnDesign(*this);
    resize(ChartDesign::Width, ChartDesign::Height);
}

void TProgressChart::setData(ChartData data)
{
    m_data = std::move(data);
    update();
}

void TProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal scale = DesignScale(*this);
    painter.scale(scale, scale);
    PaintProgressChart(painter, m_data, palette());
}

}  // namespace tandoro
