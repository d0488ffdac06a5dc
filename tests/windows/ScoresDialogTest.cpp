// The scores dialog: the grid from the table, the reset, and the table saved at every closing.
#include "ModalDriver.h"
#include "SettleStore.h"
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/MessageDlg.h"
#include "windows/AskName.h"
#include "windows/Scores.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tandoro {
namespace {

// A finished game as the game window plays it: the score, then the name for a new best.
bool RecordGame(SettingsStore& store, BestScoreTable& scores, const Settings& settings, std::int32_t tries,
                const std::function<std::string()>& askName)
{
    const RecordedScore score = store.RecordScore(scores, settings, tries);
    if (score.NewBest)
        store.RecordName(scores, score, askName());
    return score.NewBest;
}

// Binary mode keeps line endings as they are, so two readings compare byte for byte. A file that
// cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using test::ExecWith;

using Rows = std::vector<std::vector<std::string>>;

// The outer index is the row, with the headings at 0, while Cells takes the column first.
// GridTexts(dialog)[8] is therefore the whole line of the 4 x 4 board.
Rows GridTexts(const TdlgScores& dialog)
{
    Rows rows;
    for (int row = 0; row < TdlgScores::RowCount; ++row) {
        std::vector<std::string> texts;
        for (int col = 0; col < TdlgScores::ColCount; ++col)
            texts.push_back(dialog.Cells(col, row).toStdString());
        rows.push_back(texts);
    }
    return rows;
}

// A copy of one entry with equality, so that whole tables can be compared as vectors and a
// snapshot stays as it was when the table changes later.
struct EntryValue {
    std::int32_t Score;
    std::string Name;
    bool operator==(const EntryValue&) const = default;
};
// Goes through every square count from MinSquares to MaxSquares, those of no board included, such
// as 5. A change to an entry that the grid does not list is noticed too.
std::vector<EntryValue> AllEntries(const BestScoreTable& table)
{
    std::vector<EntryValue> entries;
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
        entries.push_back({table.Entry(n).Score, table.Entry(n).Name});
    return entries;
}

// Takes the counts as a player sees them and stores one less: Board(3, 2) sets Cols to 2 and Rows
// to 1.
Settings Board(int cols, int rows)
{
    Settings settings = Settings::Defaults();
    settings.Cols = cols - 1;
    settings.Rows = rows - 1;
    return settings;
}

// A table, a store on a file of the test's own, and the dialog over them, its Reset kept in the
// store as the program keeps it.
class ScoresDialogTest : public ::testing::Test {
protected:
    void SetUp() override { operations.Serve(dialog); }
    void TearDown() override { SetMessageDlgHook({}); }

    // The table as the next run would load it from the store file.
    BestScoreTable Stored() const
    {
        // The settings are loaded only because the call fills both; the fresh store makes sure
        // that the answer comes from the file.
        Settings settings;
        BestScoreTable table;
        SettingsStore(storeFile).LoadSettings(settings, table);
        return table;
    }

    // The dialog shows the file's table: the test's table is put there first.
    void Save() { ASSERT_TRUE(store.SaveScores(scores).Ok); }

    QTemporaryDir folder;
    std::filesystem::path storeFile = std::filesystem::path(folder.path().toStdString()) / "Tandoro.reg";
    BestScoreTable scores;
    SettingsStore store{storeFile};
    TdlgScores dialog{store};
    StoreOperations operations{store};
};

TEST_F(ScoresDialogTest, TheGridListsEveryShapeInOrderWithItsBest)
{
    scores.SetEntry(4, 7, "Ann");
    // A best made on a board of 3 columns and 2 rows belongs to the shape 2 x 3.
    ASSERT_TRUE(scores.RecordBestScore(Board(3, 2), 12, [] { return std::string("Bob"); }));
    scores.SetEntry(8, 20, "");            // a best recorded without a name
    scores.SetEntry(9, 31, "Zo\xc3\xab");  // UTF-8
    scores.SetEntry(10, 0, "Ghost");       // a name beside no score is not shown
    scores.SetEntry(25, -3, "Neg");        // a hand-edited store: any score but 0 is a best
    scores.SetEntry(5, 4, "Nobody");       // no board has 5 squares: not listed
    Save();

    // Rows go by the shorter side and then the longer one, not by squares: 2 x 5 with 10 squares
    // stands before 3 x 3 with 9. A score of 0 leaves both the score and the name blank.
    const Rows expected = {
        {"Board", "Squares", "Best score", "Name"},
        {"2 x 2", "4", "7", "Ann"},
        {"2 x 3", "6", "12", "Bob"},
        {"2 x 4", "8", "20", ""},
        {"2 x 5", "10", "", ""},
        {"3 x 3", "9", "31", "Zo\xc3\xab"},
        {"3 x 4", "12", "", ""},
        {"3 x 5", "15", "", ""},
        {"4 x 4", "16", "", ""},
        {"4 x 5", "20", "", ""},
        {"5 x 5", "25", "-3", "Neg"},
    };
    ExecWith(dialog, [&](QDialog&) {
        EXPECT_EQ(GridTexts(dialog), expected);
        dialog.btnOK->click();
    });
}

// Row 8 is the 4 x 4 board and row 9 the 4 x 5. The same dialog object is shown twice, so texts
// kept from the first showing would be caught by the second.
TEST_F(ScoresDialogTest, EachShowingReadsTheTableAgain)
{
    scores.SetEntry(16, 30, "Ann");
    Save();
    ExecWith(dialog, [&](QDialog&) {
        EXPECT_EQ(dialog.Cells(2, 8), "30");
        dialog.btnOK->click();
    });
    // Another game's bests, saved while the dialog was closed.
    BestScoreTable other = scores;
    // Only the copy is changed, and it is saved through another store object, so the 25 and the 44
    // can reach the dialog only by way of the file.
    other.SetEntry(16, 25, "Bo");
    other.SetEntry(20, 44, "Cy");
    ASSERT_TRUE(SettingsStore(storeFile).SaveScores(other).Ok);
    ExecWith(dialog, [&](QDialog&) {
        EXPECT_EQ(GridTexts(dialog)[8], (std::vector<std::string>{"4 x 4", "16", "25", "Bo"}));
        EXPECT_EQ(GridTexts(dialog)[9], (std::vector<std::string>{"4 x 5", "20", "44", "Cy"}));
        dialog.btnOK->click();
    });
}

// A game can end while the dialog is open: the best is recorded with the name the prompt asks
// for, the open grid is refilled, and the closing saves it.
TEST_F(ScoresDialogTest, ABestMadeWhileTheDialogIsOpenIsShownAndSaved)
{
    TdlgAskName prompt;
    ExecWith(dialog, [&](QDialog&) {
        EXPECT_EQ(dialog.Cells(2, 2), "");
        test::WhenShown(prompt, [&](QDialog&) {
            test::TypeText(prompt.edName, QStringLiteral("Eve"));
            prompt.btnOK->click();
        });
        ASSERT_TRUE(RecordGame(store, scores, Board(2, 3), 9, [&] { return prompt.AskPlayerName(); }));
        ASSERT_TRUE(dialog.isVisible());
        dialog.FillScoreGrid(scores);
        EXPECT_EQ(GridTexts(dialog)[2], (std::vector<std::string>{"2 x 3", "6", "9", "Eve"}));
        dialog.btnOK->click();
    });
    EXPECT_EQ(Stored().Entry(6).Score, 9);
    EXPECT_EQ(Stored().Entry(6).Name, "Eve");
}

// SetEntry changes the table in memory only and nothing here calls Save, so the store file must
// still be absent after each closing. Had one case written it, the cases after it would fail as
// well.
TEST_F(ScoresDialogTest, NoWayOfClosingWrites)
{
    // The text in how names the case in a failure and also serves as the player's name; result is
    // what exec() must return for that way of closing.
    struct Case {
        const char* how;
        std::function<void(TdlgScores&)> close;
        int result;
    };
    const std::vector<Case> cases = {
        {"OK", [](TdlgScores& d) { d.btnOK->click(); }, QDialog::Accepted},
        {"Enter", [](TdlgScores&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         QDialog::Accepted},
        {"close box", [](TdlgScores& d) { d.close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        scores.SetEntry(16, 40, c.how);
        EXPECT_EQ(ExecWith(dialog, [&](QDialog&) { c.close(dialog); }), c.result) << c.how;
        EXPECT_FALSE(std::filesystem::exists(storeFile)) << c.how;
    }
}

TEST_F(ScoresDialogTest, ResetNotConfirmedChangesNothingAndStaysOpen)
{
    scores.SetEntry(9, 14, "Ann");
    const std::vector<EntryValue> before = AllEntries(scores);
    for (const ModalResult answer : {mrNo, mrCancel}) {
        Save();
        const std::string bytes = ReadBytes(storeFile);
        // A store and dialog of each round's own, as the file is removed between rounds.
        SettingsStore roundStore(storeFile);
        TdlgScores roundDialog(roundStore);
        StoreOperations roundOperations(roundStore);
        roundOperations.Serve(roundDialog);
        int asked = 0;
        SetMessageDlgHook([&](QMessageBox& box) {
            ++asked;
            EXPECT_EQ(box.windowTitle(), "Confirm");
            EXPECT_EQ(box.text(), "Are you sure you want to clear all the scores?");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.buttons().size(), 2);
            EXPECT_NE(box.button(QMessageBox::No), nullptr);
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
            return answer;
        });
        ExecWith(roundDialog, [&](QDialog&) {
            roundDialog.btnClearScores->click();
            EXPECT_EQ(asked, 1);
            EXPECT_TRUE(roundDialog.isVisible());
            EXPECT_EQ(AllEntries(roundDialog.table()), before);
            EXPECT_EQ(roundDialog.Cells(3, 5), "Ann");
            EXPECT_EQ(ReadBytes(storeFile), bytes);
            SetMessageDlgHook({});
            roundDialog.btnOK->click();
        });
        EXPECT_EQ(AllEntries(Stored()), before);
        std::filesystem::remove(storeFile);
    }
}

TEST_F(ScoresDialogTest, ResetConfirmedClearsEveryEntryClosesAndSaves)
{
    for (int n = BestScoreTable::MinSquares; n <= BestScoreTable::MaxSquares; ++n)
        scores.SetEntry(n, n * 2, "Player " + std::to_string(n));
    Save();
    SetMessageDlgHook([](QMessageBox&) { return mrYes; });
    const int result = ExecWith(dialog, [&](QDialog&) { dialog.btnClearScores->click(); });
    test::SettleStore(operations);
    SetMessageDlgHook({});

    EXPECT_EQ(result, QDialog::Rejected);
    const std::vector<EntryValue> cleared(BestScoreTable::EntryCount, EntryValue{0, ""});
    EXPECT_EQ(AllEntries(dialog.table()), cleared);
    EXPECT_EQ(AllEntries(Stored()), cleared);
    ExecWith(dialog, [&](QDialog&) {
        for (int row = 1; row < TdlgScores::RowCount; ++row) {
            EXPECT_EQ(dialog.Cells(2, row), "") << row;
            EXPECT_EQ(dialog.Cells(3, row), "") << row;
        }
        dialog.btnOK->click();
    });
}

TEST_F(ScoresDialogTest, AFailedResetIsReportedAndTheTableKept)
{
    // A folder that cannot be made, even by root: its parent is a plain file.
    const std::filesystem::path blocker = storeFile.parent_path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    SettingsStore badStore(blocker / "Tandoro" / "Tandoro.reg");
    TdlgScores badDialog(badStore);
    StoreOperations badOperations(badStore);
    badOperations.Serve(badDialog);
    scores.SetEntry(12, 17, "Ann");
    const std::vector<EntryValue> before = AllEntries(scores);

    QString title;
    QString text;
    int shown = 0;
    SetMessageDlgHook([&](QMessageBox& box) {
        if (++shown == 1)
            return mrYes;  // the Reset confirmed
        title = box.windowTitle();
        text = box.text();
        return mrOK;
    });
    ExecWith(badDialog, [&](QDialog&) { badDialog.btnClearScores->click(); });
    test::SettleStore(badOperations);

    EXPECT_EQ(shown, 2);
    EXPECT_EQ(title, "Error");
    BestScoreTable copy = scores;
    const StoreSaveResult again = badStore.ClearScores(copy);
    ASSERT_FALSE(again.Ok);
    EXPECT_EQ(text.toStdString(), again.Message);
    EXPECT_NE(text.toStdString().find("Tandoro.reg"), std::string::npos);
    EXPECT_EQ(AllEntries(scores), before);
}

TEST_F(ScoresDialogTest, LayoutIsAsDesigned)
{
    EXPECT_EQ(dialog.windowTitle(), "Best scores");
    // Progress... in a band of its own below the original controls, which keep their places.
    EXPECT_EQ(dialog.size(), QSize(353, 385));
    EXPECT_EQ(dialog.btnOK->geometry(), QRect(220, 304, 81, 33));
    EXPECT_EQ(dialog.ScoreGrid->geometry(), QRect(32, 16, 289, 281));
    EXPECT_EQ(dialog.btnClearScores->geometry(), QRect(52, 304, 81, 33));
    EXPECT_EQ(dialog.btnProgress->geometry(), QRect(52, 344, 110, 33));
    EXPECT_EQ(dialog.btnProgress->text(), "Progress...");
    EXPECT_EQ(dialog.btnOK->text(), "OK");
    EXPECT_FALSE(dialog.btnOK->icon().isNull());
    EXPECT_TRUE(dialog.btnOK->isDefault());
    EXPECT_EQ(dialog.btnClearScores->text(), "Reset");
    EXPECT_TRUE(dialog.btnClearScores->icon().isNull());
    EXPECT_FALSE(dialog.ScoreGrid->isEnabled());

    ExecWith(dialog, [&](QDialog&) {
        const TDrawGrid& grid = *dialog.ScoreGrid;
        ASSERT_EQ(grid.colCount(), 4);
        ASSERT_EQ(grid.rowCount(), 11);
        const std::vector<int> widths = {grid.colWidth(0), grid.colWidth(1), grid.colWidth(2),
                                         grid.colWidth(3)};
        EXPECT_EQ(widths, (std::vector<int>{50, 54, 75, 100}));
        for (int row = 0; row < grid.rowCount(); ++row)
            EXPECT_EQ(grid.rowHeight(row), 24) << row;
        // Every cell lies inside the grid's client area: nothing ever needs scrolling.
        const QRect last = grid.cellRect(3, 10);
        EXPECT_LE(last.right() + 1 + grid.gridLineWidth(), grid.width() - 2 * TDrawGrid::BorderWidth);
        EXPECT_LE(last.bottom() + 1 + grid.gridLineWidth(), grid.height() - 2 * TDrawGrid::BorderWidth);
        dialog.btnOK->click();
    });
}

// OK has the focus at every showing and Tab goes from OK to Reset and Progress...; the grid
// takes neither the focus nor clicks.
TEST_F(ScoresDialogTest, FocusGoesBetweenTheButtonsOnly)
{
    for (int showing = 0; showing < 2; ++showing) {
        ExecWith(dialog, [&](QDialog&) {
            EXPECT_EQ(QApplication::focusWidget(), dialog.btnOK) << showing;
            QTest::mouseClick(dialog.ScoreGrid, Qt::LeftButton, {}, QPoint(100, 100));
            EXPECT_EQ(QApplication::focusWidget(), dialog.btnOK);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), dialog.btnClearScores);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), dialog.btnProgress);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), dialog.btnOK);
            // Leave Reset focused: the next showing still starts on OK.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            dialog.close();
        });
    }
}

TEST_F(ScoresDialogTest, TheHeaderIsRaisedAndLongTextsAreCutAtTheCellEdge)
{
    // Thirty wide letters are far more than the 100 pixels of the name column can hold; 4 squares
    // put them in row 1.
    scores.SetEntry(4, 7, std::string(30, 'W'));
    Save();
    ExecWith(dialog, [&](QDialog&) {
        TDrawGrid& grid = *dialog.ScoreGrid;
        const QImage image = grid.grab().toImage();
        const QPoint border(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
        // The grab includes the grid's border while cellRect counts from inside it, so each point
        // is moved by the border before the pixel is read.
        const auto pixel = [&](const QPoint& p) { return image.pixel(p + border); };

        const QRect header = grid.cellRect(3, 0);
        // A raised cell is light at its top left corner and dark at its bottom right one, with the
        // button colour between; 4 pixels in from the corner is clear of the edge.
        EXPECT_EQ(pixel(header.topLeft()), dialog.palette().color(QPalette::Light).rgb());
        EXPECT_EQ(pixel(header.bottomRight()), dialog.palette().color(QPalette::Dark).rgb());
        EXPECT_EQ(pixel(header.bottomRight() - QPoint(4, 4)), dialog.palette().color(QPalette::Button).rgb());
        // No best is set for 6 squares, so the name cell in row 2 is blank and its centre shows
        // the plain background.
        EXPECT_EQ(pixel(grid.cellRect(3, 2).center()), grid.color().rgb());

        // The name runs far past its cell: dark pixels up to the cell's right edge, none after.
        const QRect name = grid.cellRect(3, 1);
        // True if any pixel of this column within the name's row is darker than grey 96, which is
        // taken as part of a letter.
        const auto darkInColumn = [&](int x) {
            for (int y = name.top(); y <= name.bottom(); ++y) {
                if (qGray(pixel(QPoint(x, y))) < 96)
                    return true;
            }
            return false;
        };
        bool darkNearEdge = false;
        // Looks at the last nine pixel columns of the cell, since a single one could fall in a gap
        // between two letters.
        for (int x = name.right() - 8; x <= name.right(); ++x)
            darkNearEdge = darkNearEdge || darkInColumn(x);
        EXPECT_TRUE(darkNearEdge);
        // The name column is the last one, so from here to the inner edge of the border a dark
        // pixel could only be text that ran over.
        for (int x = name.right() + 1; x < grid.width() - 2 * TDrawGrid::BorderWidth; ++x)
            EXPECT_FALSE(darkInColumn(x)) << x;
        dialog.btnOK->click();
    });
}

}  // namespace
}  // namespace tandoro
