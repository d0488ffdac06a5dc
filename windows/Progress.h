// The Progress dialog for grown-ups: a player's games on a board as a chart and a table, the
// figures beside them, and the next board to try when the games say it is time.
#pragma once

#include "rules/History.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tandoro {

class TProgressChart;

// A player the dialog can show: the number the store knows the player by (0, the one player of
// a game without players) and the name, possibly empty.
struct ProgressPlayer {
    int Number = 0;
    QString Name;
};

// The history of a player, read from the store at the moment it is asked for.
using HistorySource = std::function<GameHistory(int player)>;

// Reads the chosen player's history at every showing and at every change of player; it writes
// nothing itself. The suggestion's button says which board to try (boardTried), for the shell
// to keep; it is never taken on its own. The chart is also a table of the games for a reader.
// Escape closes nothing, as in the scores dialog.
class TdlgProgress : public QDialog {
    Q_OBJECT

public:
    // The source must outlive the dialog.
    explicit TdlgProgress(HistorySource history, QWidget* parent = nullptr);

    QLabel* lblPlayer = nullptr;
    QComboBox* cbPlayer = nullptr;
    QLabel* lblBoard = nullptr;
    QComboBox* cbBoard = nullptr;  // the ten board shapes, as the scores table lists them
    TProgressChart* Chart = nullptr;
    QLabel* lblGames = nullptr;
    QLabel* lblBest = nullptr;
    QLabel* lblMedian = nullptr;
    QLabel* lblKey = nullptr;  // what the chart's colours mean
    QTableWidget* GamesTable = nullptr;
    QLabel* lblSuggestion = nullptr;
    QLabel* lblDamaged = nullptr;       // how many lines of the history could not be read, if any
    QPushButton* btnTryNext = nullptr;  // hidden while there is no suggestion
    QPushButton* btnOK = nullptr;

    // The players to choose from, the first chosen, and the board to show first (its square
    // count; another count shows the first board with games). Called before each showing.
    void SetPlayers(const QList<ProgressPlayer>& players, int squares);

    // The player and board shown.
    int player() const;
    QString playerName() const;
    int squares() const;

signals:
    // The suggestion's button: that player's next games are to be on columns × rows squares.
    void boardTried(int player, int columns, int rows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void cbPlayerChange();
    void ShowBoard();
    void btnTryNextClick();

    HistorySource m_history;
    QList<ProgressPlayer> m_players;
    GameHistory m_shown;
    int m_firstSquares = 0;
};

}  // namespace tandoro
