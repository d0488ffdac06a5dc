// The scores dialog: the best score and its holder for each board shape, and a reset of them all.
#pragma once

#include "rules/BestScores.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <array>

class QPainter;
class QPushButton;

namespace tandoro {

class SettingsStore;
struct StoreSaveResult;
class TDrawGrid;

// Every showing reads the table from the file (another game's bests included) into the dialog's
// own and rebuilds the grid from it; a confirmed reset is said (resetConfirmed) for the file's
// table to be cleared, and closes the dialog; its outcome comes back later, in an error box
// when it could not be saved. The dialog writes nothing itself, and the game's own table is
// the game's: it reads the file again once the dialog has closed. Escape closes nothing.
class TdlgScores : public QDialog {
    Q_OBJECT

public:
    // The header row and one row per board shape, 2 x 2 to 5 x 5.
    static constexpr int ColCount = 4;
    static constexpr int RowCount = 11;

    // The store must outlive the dialog.
    explicit TdlgScores(const SettingsStore& store, QWidget* parent = nullptr);

    QPushButton* btnOK = nullptr;    // OK
    TDrawGrid* ScoreGrid = nullptr;  // disabled: no focus, no clicks, no keys
    QPushButton* btnClearScores = nullptr;
    // Progress..., for grown-ups, in a band of its own below the others.
    QPushButton* btnProgress = nullptr;

    // The client area without the child lock, and with it, which takes the band away.
    static constexpr QSize ClientSize{353, 385};
    static constexpr QSize LockedClientSize{353, 345};

    // The child lock hides Reset and Progress..., the other controls keeping their places.
    void SetChildLock(bool on);

    // Rows 1..10 from the table and the grid repainted; also for a game that ends while the
    // dialog is open, with the game's table then.
    void FillScoreGrid(const BestScoreTable& scores);
    // The table the grid shows.
    const BestScoreTable& table() const { return m_scores; }

    // The text the grid shows in a cell, 0 <= col < ColCount, 0 <= row < RowCount.
    const QString& Cells(int col, int row) const { return m_cells.at(col).at(row); }

    // What the store made of the confirmed reset, and the table after it (the file's, or the
    // dialog's as it was when the reset failed); an error box says a failure.
    void ShowScoresCleared(const StoreSaveResult& cleared, const BestScoreTable& scores);

signals:
    // Progress... pressed: the Progress dialog is wanted over this one.
    void progressWanted();
    // Reset confirmed, with the table the dialog showed: every entry of the file is to be cleared.
    void resetConfirmed(const tandoro::BestScoreTable& scores);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void btnClearScoresClick();
    void ScoreGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;

    void FillScoreGrid();

    BestScoreTable m_scores;
    const SettingsStore& m_store;
    std::array<std::array<QString, RowCount>, ColCount> m_cells;
};

}  // namespace tandoro
