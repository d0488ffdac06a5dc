// The game window and the store: the load at the first showing, the store's key, Setup's saves,
// and what the player is told of a store that is wrong.
#include "ModalScript.h"
#include "WindowRig.h"
#include "windows/SetupDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPushButton>
#include <QSpinBox>

#include <optional>
#include <string>
#include <utility>

namespace tandoro::test {
namespace {

// The game window, for what it keeps in the store.
class GameFormStoreTest : public GameFormTest {};

TEST_F(GameFormStoreTest, TheFirstShowingLoadsTheStoreAndDealsTheFirstGame)
{
    StoreBoard(4, 2, 11);
    Show();
    EXPECT_EQ(form.view().AvailWidth, 420);
    EXPECT_EQ(form.view().AvailHeight, 409);
    EXPECT_EQ(form.GameGrid->colCount(), 4);
    EXPECT_EQ(form.GameGrid->rowCount(), 2);
    EXPECT_EQ(form.GameGrid->size(), QSize(419, 409));
    EXPECT_EQ(form.GameGrid->pos(), QPoint(16, 8));
    EXPECT_EQ(States(), "........");
    EXPECT_EQ(Text(form.lblBestScore), "11");
    EXPECT_EQ(QFontInfo(form.GameGrid->font()).pixelSize(), 27);
    EXPECT_TRUE(form.GameGrid->hasFocus() || form.focusWidget() == form.GameGrid);
    // The Find box shows the first target as the view painted it.
    EXPECT_EQ(form.Target->pixmap().toImage(),
              form.view().TargetPicture().convertToFormat(QImage::Format_RGB32));
    // Showing the window again deals nothing new.
    Click(0);
    form.hide();
    form.show();
    EXPECT_EQ(state.model.Tries, 1);
    EXPECT_TRUE(boxes.empty());
}

// A first run's store: read before the first frame, with nothing written, and its key made
// once that frame is painted, or at a closing before it.
TEST_F(GameFormStoreTest, AFirstRunMakesTheStoresKeyAfterTheFirstFrame)
{
    // Whether the store's file was there as the window's first paint began.
    class AtFirstPaint : public QObject {
    public:
        explicit AtFirstPaint(QString file) : m_file(std::move(file)) {}
        std::optional<bool> fileThere;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !fileThere)
                fileThere = QFile::exists(m_file);
            return false;
        }

    private:
        QString m_file;
    } atFirstPaint(StoreFile());
    form.installEventFilter(&atFirstPaint);

    form.show();
    EXPECT_EQ(States(), ".........") << "the first game is dealt";
    for (int i = 0; i < 100 && !QFile::exists(StoreFile()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(atFirstPaint.fileThere.has_value());
    EXPECT_FALSE(*atFirstPaint.fileThere);
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[HKEY_CURRENT_USER\\Tandoro]"));
}

TEST(GameFormStoreTestOwnRig, AFirstRunClosedBeforeItsFirstFrameStillMakesTheStoresKey)
{
    WindowRig rig;
    rig.form.show();
    rig.form.close();
    EXPECT_TRUE(QFile::exists(rig.StoreFile()));
}

TEST_F(GameFormStoreTest, SetupOkSavesAndDealsAGameOnTheNewSizeFromACellOutsideIt)
{
    StoreBoard(5, 5);
    TdlgSetup setup(form.pictures(), &form);
    ModalScript script;
    script.OnModal<TdlgSetup>([](TdlgSetup& shown) {
        shown.seColumns->setValue(2);
        shown.seRows->setValue(2);
        // Letters on turns pictures off, by the rule.
        QTest::mouseClick(shown.cbLetters, Qt::LeftButton);
        QTest::mouseClick(shown.btnOK, Qt::LeftButton);
    });
    GameDialogs dialogs;
    dialogs.dlgSetup = [&] { return &setup; };
    form.setDialogs(dialogs);
    Show();
    // The current cell in the last column and row, uncovered.
    QTest::mouseClick(form.GameGrid, Qt::LeftButton, {}, CellPoint(4, 4));
    ASSERT_EQ(state.model.Tries, 1);
    QTest::mouseClick(form.btnSetup, Qt::LeftButton);
    Settle();
    EXPECT_EQ(script.StepsMet(), 1u);
    EXPECT_EQ(form.GameGrid->colCount(), 2);
    EXPECT_EQ(form.GameGrid->rowCount(), 2);
    EXPECT_EQ(form.GameGrid->col(), 1);
    EXPECT_EQ(form.GameGrid->row(), 1);
    EXPECT_EQ(state.model.Tries, 0);
    EXPECT_EQ(Text(form.lblTries), "0");
    EXPECT_EQ(States(), "....");
    EXPECT_TRUE(boxes.empty());
    Settings saved;
    BestScoreTable scores;
    state.store.LoadSettings(saved, scores);
    EXPECT_EQ(saved.Cols, 1);
    EXPECT_TRUE(saved.ShowLetters);
}

TEST_F(GameFormStoreTest, SetupCancelledLeavesTheGameInPlayAndTheStore)
{
    StoreBoard(3, 3);
    TdlgSetup setup(form.pictures(), &form);
    ModalScript script;
    script.OnModal<TdlgSetup>([](TdlgSetup& shown) {
        shown.seColumns->setValue(2);
        QTest::mouseClick(shown.btnCancel, Qt::LeftButton);
    });
    GameDialogs dialogs;
    dialogs.dlgSetup = [&] { return &setup; };
    form.setDialogs(dialogs);
    Show();
    Click(4);
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Settings unlike the stored ones, so that a save would change the file.
    state.settings.Cols = 1;
    QTest::mouseClick(form.btnSetup, Qt::LeftButton);
    Settle();
    EXPECT_EQ(script.StepsMet(), 1u);
    EXPECT_EQ(States(), "....S....");
    EXPECT_EQ(state.model.Tries, 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(GameFormStoreTestOwnRig, AFailedSaveIsReportedAndTheNewGameStillStarts)
{
    QTemporaryDir dir;
    // A regular file where the store's folder should be: no user can save there.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString storeFile = dir.filePath(QStringLiteral("blocker/Tandoro.reg"));
    WindowRig rig(storeFile);
    TdlgSetup setup(rig.form.pictures(), &rig.form);
    ModalScript script;
    script.OnModal<TdlgSetup>([](TdlgSetup& shown) {
        shown.seRows->setValue(2);
        QTest::mouseClick(shown.btnOK, Qt::LeftButton);
    });
    GameDialogs dialogs;
    dialogs.dlgSetup = [&] { return &setup; };
    rig.form.setDialogs(dialogs);
    rig.Show();
    rig.Click(0);
    QTest::mouseClick(rig.form.btnSetup, Qt::LeftButton);
    rig.Settle();
    ASSERT_EQ(rig.boxes.size(), 1U);
    EXPECT_EQ(rig.boxes[0].title, "Error");
    EXPECT_NE(rig.boxes[0].text.find(storeFile.toStdString()), std::string::npos) << rig.boxes[0].text;
    EXPECT_EQ(rig.form.GameGrid->rowCount(), 2);
    EXPECT_EQ(rig.States(), "......");
    EXPECT_EQ(rig.state.settings.Rows, 1);
}

TEST_F(GameFormStoreTest, TypeErrorsInTheStoreAreShownOnceAndTheGamePlays)
{
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Windows Registry Editor Version 5.00\r\n\r\n"
               "[HKEY_CURRENT_USER\\Tandoro\\Settings]\r\n"
               "\"Rows\"=dword:00000001\r\n"
               "\"Cols\"=hex:01\r\n"
               "\"ShowLetters\"=\"1\"\r\n"
               "\"ShowPictures\"=\"0\"\r\n");
    file.close();
    Show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text,
              "Invalid data type for 'Rows'\nInvalid data type for 'Cols'\nThese values in \""
                  + StoreFile().toStdString() + "\" are not text, so their defaults were used.");
    // The wrong values took their defaults; the right one was read.
    EXPECT_EQ(form.GameGrid->colCount(), 3);
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
    EXPECT_TRUE(state.settings.ShowLetters);
    PlayCells({0});
    EXPECT_EQ(Text(form.lblFound), "1");
}

TEST_F(GameFormStoreTest, AStoreThatCouldNotBeReadIsReportedOnceWithTheCopyKept)
{
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\r\nWindows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\r\n");
    file.close();
    Show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Information");
    const QStringList copies = QDir(dir.path()).entryList({QStringLiteral("Tandoro.reg.corrupt-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_NE(boxes[0].text.find(StoreFile().toStdString()), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(dir.filePath(copies[0]).toStdString()), std::string::npos) << boxes[0].text;
    // The game plays on the defaults.
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
}

}  // namespace
}  // namespace tandoro::test
