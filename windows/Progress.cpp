// The Progress dialog: its layout, the figures and the table of the games, the suggestion.
#include "windows/Progress.h"

#include "toolkit/DesignScale.h"
#include "windows/DialogFrame.h"
#include "windows/ProgressChart.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace tandoro {
namespace {

// Shows one player's games on one board as figures, a chart and a table, and offers the next board
// to try. A showing runs FormActivate, which fills the player choice and calls cbPlayerChange;
// that reads the history into m_shown, picks a board and calls ShowBoard, which fills the rest.
// Changing the board draws from m_shown without another read, while changing the player reads
// again. SetPlayers only stores its arguments, so it has to run before the dialog is shown.
constexpr QSize ClientSize(560, 428);
// The table's columns, in design pixels; the last takes the rest.
constexpr std::array<int, 4> ColumnWidths = {150, 70, 70, 0};

QLabel* AddLabel(QWidget& parent, const QRect& geometry, bool wraps = false)
{
    auto* label = new QLabel(&parent);
    label->setGeometry(geometry);
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TdlgProgress::TdlgProgress(HistorySource history, QWidget* parent)
    : QDialog(parent), m_history(std::move(history))
{
    SetUpFixedDialog(*this, tr("Progress"), ClientSize);

    // Created in tab order: the choices, the table, the suggestion's button, OK.
    lblPlayer = AddLabel(*this, QRect(12, 14, 70, 16));
    lblPlayer->setText(tr("&Player:"));
    cbPlayer = new QComboBox(this);
    cbPlayer->setGeometry(84, 10, 210, 24);
    lblPlayer->setBuddy(cbPlayer);
    lblBoard = AddLabel(*this, QRect(304, 14, 76, 16));
    lblBoard->setText(tr("&Board:"));
    cbBoard = new QComboBox(this);
    cbBoard->setGeometry(382, 10, 90, 24);
    lblBoard->setBuddy(cbBoard);
    // The item's data is the square count, by which the history's games are picked; squares()
    // reads it and cbPlayerChange finds the board by it.
    for (const BoardShape& shape : BoardShapes()) {
        //: A board size: columns x rows, as the scores table writes it
        cbBoard->addItem(tr("%1 x %2").arg(shape.Smaller).arg(shape.Larger), shape.Squares());
    }

    Chart = new TProgressChart(this);
    Chart->setGeometry(12, 44, ChartDesign::Width, ChartDesign::Height);
    Chart->setAccessibleName(tr("Chart of the tries of each game"));
    Chart->setAccessibleDescription(tr("The table below lists the same games."));

    lblGames = AddLabel(*this, QRect(284, 44, 264, 18));
    lblBest = AddLabel(*this, QRect(284, 64, 264, 18));
    lblMedian = AddLabel(*this, QRect(284, 84, 264, 18));
    lblKey = AddLabel(*this, QRect(284, 108, 264, 96), true);

    GamesTable = new QTableWidget(0, 4, this);
    GamesTable->setGeometry(12, 212, 536, 120);
    GamesTable->setHorizontalHeaderLabels({tr("When"), tr("Board"), tr("Tries"), tr("Ended")});
    GamesTable->setAccessibleName(tr("Games"));
    GamesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GamesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    GamesTable->verticalHeader()->setVisible(true);
    GamesTable->horizontalHeader()->setStretchLastSection(true);

    lblSuggestion = AddLabel(*this, QRect(12, 340, 400, 36), true);
    btnTryNext = new QPushButton(this);
    btnTryNext->setGeometry(424, 342, 124, 28);
    btnTryNext->hide();
    connect(btnTryNext, &QPushButton::clicked, this, &TdlgProgress::btnTryNextClick);

    lblDamaged = AddLabel(*this, QRect(12, 384, 440, 36), true);

    btnOK = AddOkButton(*this, QRect(467, 386, 81, 33));

    // Connected last: the first item added to an empty combo box becomes current and signals it,
    // and ShowBoard would then reach widgets that did not exist yet.
    connect(cbPlayer, &QComboBox::currentIndexChanged, this, [this] { cbPlayerChange(); });
    connect(cbBoard, &QComboBox::currentIndexChanged, this, [this] { ShowBoard(); });
}

void TdlgProgress::SetPlayers(const QList<ProgressPlayer>& players, int squares)
{
    m_players = players;
    m_firstSquares = squares;
}

// Rows of cbPlayer match m_players by index. With nothing selected the answer is 0, as for a game
// without players.
int TdlgProgress::player() const
{
    const int at = cbPlayer->currentIndex();
    return at >= 0 && at < m_players.size() ? m_players[at].Number : 0;
}

QString TdlgProgress::playerName() const
{
    const int at = cbPlayer->currentIndex();
    return at >= 0 && at < m_players.size() ? m_players[at].Name : QString();
}

int TdlgProgress::squares() const
{
    return cbBoard->currentData().toInt();
}

void TdlgProgress::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window coming back from being minimised, not a new showing.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TdlgProgress::FormActivate()
{
    // The table's columns in design pixels at the scale the dialog is shown at (full screen
    // scales it just before its showing); the rows follow the font.
    const qreal scale = DesignScale(*this);
    // The last column is left out, as stretching gives it what remains. At a scale of 1.5 the
    // others become 225, 105 and 105 pixels wide.
    for (int col = 0; col + 1 < static_cast<int>(ColumnWidths.size()); ++col)
        GamesTable->setColumnWidth(col, qRound(ColumnWidths[static_cast<std::size_t>(col)] * scale));
    // Clearing and filling would run cbPlayerChange along the way, reading a history each time;
    // with the signals blocked, the one call below does it.
    const QSignalBlocker blocked(cbPlayer);
    cbPlayer->clear();
    // An empty list still gets one entry, number 0 without a name, so that a history can be asked
    // for. The label below stays in the combo box; the empty name gives the suggestion its
    // nameless wording.
    if (m_players.isEmpty())
        m_players = {ProgressPlayer{0, QString()}};
    for (const ProgressPlayer& shown : m_players)
        cbPlayer->addItem(shown.Number == 0 && shown.Name.isEmpty() ? tr("Everyone on this account")
                                                                    : shown.Name);
    // One player only: nothing to choose.
    cbPlayer->setEnabled(m_players.size() > 1);
    cbPlayer->setCurrentIndex(0);
    cbPlayerChange();
    btnOK->setFocus(Qt::OtherFocusReason);
}

void TdlgProgress::cbPlayerChange()
{
    // Calling an empty std::function throws, so without a source the dialog shows an empty history
    // instead.
    m_shown = m_history ? m_history(player()) : GameHistory{};
    // The search below changes only this local, so the next player chosen is again tried first on
    // the board SetPlayers asked for.
    int first = m_firstSquares;
    if (m_shown.GamesOf(first).empty()) {
        // The board asked for has no games: the first that has, else the one asked for.
        for (const BoardShape& shape : BoardShapes()) {
            if (!m_shown.GamesOf(shape.Squares()).empty()) {
                first = shape.Squares();
                break;
            }
        }
    }
    const int at = cbBoard->findData(first);
    // Blocked and then drawn by an explicit call: the box signals only when its index changes, so
    // a new player on the same board would otherwise keep the old games on show, and a changed
    // index would draw twice.
    const QSignalBlocker blocked(cbBoard);
    cbBoard->setCurrentIndex(at >= 0 ? at : 0);
    ShowBoard();
}

void TdlgProgress::ShowBoard()
{
    const int squares = this->squares();
    // A view into m_shown, valid until the next history replaces it; the chart, which lives on
    // after this call, is given a copy.
    const std::span<const GameRecord> games = m_shown.GamesOf(squares);
    const BoardFigures figures = FiguresOf(games);
    Chart->setData(ChartData{std::vector<GameRecord>(games.begin(), games.end()), squares, figures.Best});

    const int stopped = figures.Games - figures.Finished;
    lblGames->setText(stopped > 0 ? tr("Games played: %1, stopped: %2").arg(figures.Games).arg(stopped)
                                  : tr("Games played: %1").arg(figures.Games));
    lblBest->setText(figures.Best > 0 ? tr("Best: %1 tries").arg(figures.Best) : tr("Best: none yet"));
    // The median is held doubled so that it stays a whole number: 20 and 23 tries have the median
    // 21.5, held as 43. With no recent games the line is blank.
    lblMedian->setText(figures.RecentCount > 0
                           ? tr("Median of the last %1: %2 tries")
                                 .arg(figures.RecentCount)
                                 .arg(QString::fromStdString(HalfText(figures.RecentMedianTimesTwo)))
                           : QString());
    lblKey->setText(tr("Each bar is a game's tries, the newest on the right, red when it was stopped. "
                       "Green: the best. Grey: the %1 squares, which no game can beat.")
                        .arg(squares));
    lblDamaged->setText(m_shown.Damaged > 0 ? tr("Lines of this history that could not be read: %1. They are "
                                                 "skipped, and the file keeps them as they are.")
                                                  .arg(m_shown.Damaged)
                                            : QString());

    // Gives the table exactly this board's games, dropping rows left from a longer list. The rows
    // that stay get new items below; the table owns its items and deletes those replaced.
    GamesTable->setRowCount(static_cast<int>(games.size()));
    for (int row = 0; row < static_cast<int>(games.size()); ++row) {
        const GameRecord& game = games[static_cast<std::size_t>(row)];
        const QStringList cells = {
            QString::fromStdString(game.When), tr("%1 x %2").arg(game.Columns).arg(game.Rows),
            QString::number(game.Tries), game.Stopped ? tr("stopped") : tr("finished")};
        for (int col = 0; col < cells.size(); ++col)
            GamesTable->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    if (!games.empty())
        GamesTable->scrollToBottom();

    const std::optional<NextBoard> next = SuggestNextBoard(games, squares);
    // Decided at every drawing, so a button hidden by btnTryNextClick comes back when the board is
    // drawn again and its games still suggest one.
    btnTryNext->setVisible(next.has_value());
    if (!next) {
        lblSuggestion->clear();
        return;
    }
    //: A board size in a sentence: columns × rows
    const QString nextBoard = tr("%1 × %2").arg(next->Columns).arg(next->Rows);
    // Dereferenced without a test, as squares is the data of a cbBoard item and those are made
    // from BoardShapes.
    const BoardShape shape = *ShapeOf(squares);
    const QString board = tr("%1 × %2").arg(shape.Smaller).arg(shape.Larger);
    const int at = cbPlayer->currentIndex();
    const QString name = at >= 0 && at < m_players.size() ? m_players[at].Name : QString();
    lblSuggestion->setText(name.isEmpty()
                               //: %1 the board, %2 the most tries of the last five games, %3 the next board
                               ? tr("Everything on %1 is found in %2 tries or fewer: try %3?")
                                     .arg(board)
                                     .arg(next->MostTries)
                                     .arg(nextBoard)
                               //: %1 the player, %2 the board, %3 the most tries of the last five games,
                               //: %4 the next board
                               : tr("%1 finds everything on %2 in %3 tries or fewer: try %4?")
                                     .arg(name, board)
                                     .arg(next->MostTries)
                                     .arg(nextBoard));
    btnTryNext->setText(tr("Try %1").arg(nextBoard));
}

void TdlgProgress::btnTryNextClick()
{
    // Worked out again from the history and board on show, the same input ShowBoard used, so no
    // suggestion has to be stored and kept in step.
    const std::optional<NextBoard> next = SuggestNextBoard(m_shown.GamesOf(squares()), squares());
    if (!next)
        return;
    emit boardTried(player(), next->Columns, next->Rows);
    // Hidden so that the same suggestion is not sent twice; the label then confirms the choice
    // until the next drawing.
    btnTryNext->hide();
    lblSuggestion->setText(
        tr("The next games are on %1.").arg(tr("%1 × %2").arg(next->Columns).arg(next->Rows)));
}

}  // namespace tandoro
