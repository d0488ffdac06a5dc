// The scores dialog: its layout, the grid's texts and painting, the reset and the save on closing.
#include "windows/Scores.h"

#include "store/SettingsStore.h"
#include "toolkit/Canvas.h"
#include "toolkit/DesignScale.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/ShownChildren.h"
#include "windows/DialogFrame.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace tandoro {

namespace {

constexpr std::array<int, TdlgScores::ColCount> ColWidths = {50, 54, 75, 100};
constexpr int RowHeight = 24;
// Where the grid draws a cell's text, from the cell's top-left corner.
const QPoint TextOffset(2, 2);

}  // namespace

TdlgScores::TdlgScores(const SettingsStore& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    SetUpFixedDialog(*this, tr("Best scores"), ClientSize);
    // Reset, which the child lock hides, is then no control a reader finds.
    ListShownChildrenOnly(*this, QAccessible::Dialog);

    // Created in tab order: OK first, then Reset; the disabled grid never takes the focus.
    btnOK = AddOkButton(*this, QRect(220, 304, 81, 33));

    ScoreGrid = new TDrawGrid(this);
    ScoreGrid->setGeometry(32, 16, 289, 281);
    ScoreGrid->setColCount(ColCount);
    ScoreGrid->setDefaultRowHeight(RowHeight);
    ScoreGrid->setRowCount(RowCount);
    ScoreGrid->setDefaultDrawing(false);
    ScoreGrid->setFocusPolicy(Qt::NoFocus);
    ScoreGrid->setEnabled(false);
    ScoreGrid->setOnDrawCell([this](QPainter& canvas, int col, int row, const QRect& rect) {
        ScoreGridDrawCell(canvas, col, row, rect);
    });
    // Out of the focus chain, but a reader can still go through the table cell by cell.
    ScoreGrid->setAccessibleName(windowTitle());
    ScoreGrid->setOnCellName(
        [this](int col, int row) { return col < ColCount && row < RowCount ? Cells(col, row) : QString(); });

    btnClearScores = new QPushButton(tr("Reset"), this);
    btnClearScores->setGeometry(52, 304, 81, 33);
    connect(btnClearScores, &QPushButton::clicked, this, &TdlgScores::btnClearScoresClick);

    // In the Progress dialog's context, with the dialog's other words.
    btnProgress = new QPushButton(QCoreApplication::translate("tandoro::TdlgProgress", "Progress..."), this);
    btnProgress->setGeometry(52, 344, 110, 33);
    connect(btnProgress, &QPushButton::clicked, this, &TdlgScores::progressWanted);
}

void TdlgScores::SetChildLock(bool on)
{
    btnClearScores->setVisible(!on);
    // Never shown to the child: the band that holds it goes too.
    btnProgress->setVisible(!on);
    setFixedSize(on ? LockedClientSize : ClientSize);
}

void TdlgScores::FillScoreGrid(const BestScoreTable& scores)
{
    m_scores = scores;
    FillScoreGrid();
}

void TdlgScores::FillScoreGrid()
{
    int row = 1;
    for (int i = 2; i <= 5; ++i) {
        for (int j = i; j <= 5; ++j) {
            const ScoreEntry& entry = m_scores.Entry(i * j);
            //: A board size in the scores table: columns x rows
            m_cells[0][row] = tr("%1 x %2").arg(i).arg(j);
            m_cells[1][row] = QString::number(i * j);
            m_cells[2][row] = entry.Score != 0 ? QString::number(entry.Score) : QString();
            m_cells[3][row] = entry.Score != 0 ? QString::fromStdString(entry.Name) : QString();
            ++row;
        }
    }
    ScoreGrid->update();
    ScoreGrid->updateAccessibleNames();
}

void TdlgScores::FormActivate()
{
    // The file's table, another game's bests included.
    m_store.ReadScores(m_scores);
    m_cells[0][0] = tr("Board");
    m_cells[1][0] = tr("Squares");
    m_cells[2][0] = tr("Best score");
    m_cells[3][0] = tr("Name");
    // A heading that its column cannot hold in the language shown widens the column, and the
    // names' column, the widest, gives up that room, so the grid keeps its width. A heading
    // keeps as much room before its cell's shadow line on the right as it has on the left.
    // Measured in design pixels, in the font the grid paints with, as the grid is laid out at
    // any scale its window is shown at.
    const QFontMetrics metrics(DesignFont(*ScoreGrid));
    std::array<int, ColCount> widths = ColWidths;
    for (int col = 0; col + 1 < ColCount; ++col) {
        const int needed = metrics.horizontalAdvance(m_cells[col][0]) + 2 * TextOffset.x() + 1;
        if (needed > widths[col]) {
            widths[ColCount - 1] -= needed - widths[col];
            widths[col] = needed;
        }
    }
    for (int col = 0; col < ColCount; ++col)
        ScoreGrid->setColWidth(col, widths[col]);
    FillScoreGrid();
    btnOK->setFocus(Qt::OtherFocusReason);
}

void TdlgScores::btnClearScoresClick()
{
    if (MessageDlg(tr("Are you sure you want to clear all the scores?"), mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    // The file's table as it is then is cleared; a reset that could not be saved is reported
    // once and forgotten, so it never clears a best recorded after it.
    emit resetConfirmed(m_scores);
    // The grid is not refilled: the dialog closes at once.
    close();
}

void TdlgScores::ShowScoresCleared(const StoreSaveResult& cleared, const BestScoreTable& scores)
{
    m_scores = scores;
    // Shown again before the outcome came.
    if (isVisible())
        FillScoreGrid();
    if (!cleared.Ok)
        MessageDlg(QString::fromStdString(cleared.Message), mtError, mbOK);
}

void TdlgScores::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window coming back from being minimised, not a new showing.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TdlgScores::ScoreGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const
{
    if (row == 0) {
        // The fixed row: a raised face, light along the top and left, shadow along the bottom
        // and right.
        canvas.fillRect(rect, palette().color(QPalette::Button));
        canvas.fillRect(rect.left(), rect.top(), rect.width(), 1, palette().color(QPalette::Light));
        canvas.fillRect(rect.left(), rect.top(), 1, rect.height(), palette().color(QPalette::Light));
        canvas.fillRect(rect.left(), rect.bottom(), rect.width(), 1, palette().color(QPalette::Dark));
        canvas.fillRect(rect.right(), rect.top(), 1, rect.height(), palette().color(QPalette::Dark));
    } else {
        canvas.fillRect(rect, ScoreGrid->color());
    }
    // The painter is clipped to the cell, so a long text is cut at its edge.
    canvas.setPen(Qt::black);
    TextOut(canvas, rect.topLeft() + TextOffset, m_cells[col][row]);
}

}  // namespace tandoro
