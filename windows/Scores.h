// The scores dialog: the best score and its holder for each board shape, and a reset of them all.
#pragma once

#include "rules/BestScores.h"

#include <QDialog>
#include <QString>

#include <array>

class QPainter;
class QPushButton;

namespace tandoro {

class SettingsStore;
class TDrawGrid;

// Every showing rebuilds the grid from the table; every closing (OK, Enter, the close box, a
// confirmed reset) saves the table with the store, which merges it with the file and brings
// the table up to the result; a failed save is reported in an error box while the table in
// memory stays as it was. Escape closes nothing.
class TdlgScores : public QDialog {
    Q_OBJECT

public:
    // The header row and one row per board shape, 2 x 2 to 5 x 5.
    static constexpr int ColCount = 4;
    static constexpr int RowCount = 11;

    // The table and the store must outlive the dialog.
    TdlgScores(BestScoreTable& scores, SettingsStore& store, QWidget* parent = nullptr);

    QPushButton* btnOK = nullptr;    // OK
    TDrawGrid* ScoreGrid = nullptr;  // disabled: no focus, no clicks, no keys
    QPushButton* btnClearScores = nullptr;

    // The child lock hides Reset, the other controls keeping their places.
    void SetChildLock(bool on);

    // Rows 1..10 from the table and the grid repainted; also for a game that ends while the
    // dialog is open.
    void FillScoreGrid();

    // The text the grid shows in a cell, 0 <= col < ColCount, 0 <= row < RowCount.
    const QString& Cells(int col, int row) const { return m_cells.at(col).at(row); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void FormClose();
    void btnClearScoresClick();
    void ScoreGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;

    BestScoreTable& m_scores;
    SettingsStore& m_store;
    bool m_cleared = false;  // a confirmed reset not yet saved
    std::array<std::array<QString, RowCount>, ColCount> m_cells;
};

}  // namespace tandoro
