// What both dialogs share: a fixed frame with a close box only, centred on the screen, the
// window font, and no closing by Escape.
#include "ModalDriver.h"
#include "rules/BestScores.h"
#include "store/SettingsStore.h"
#include "windows/AskName.h"
#include "windows/Scores.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

namespace tandoro {
namespace {

// Both dialogs over a store in a folder of the test's own.
struct Dialogs {
    // The members are built in this order: the store's path needs the folder, and the scores
    // dialog needs the store.
    QTemporaryDir folder;
    BestScoreTable scores;
    SettingsStore store{std::filesystem::path(folder.path().toStdString()) / "Tandoro.reg"};
    TdlgScores scoresDialog{store};
    TdlgAskName prompt;
    // The pointers lead to members of this struct, so they hold only as long as it lives.
    std::vector<QDialog*> all() { return {&scoresDialog, &prompt}; }
};

TEST(DialogFrameTest, FixedFrameWithACloseBoxOnlyCentredOnTheScreen)
{
    Dialogs dialogs;
    for (QDialog* dialog : dialogs.all()) {
        const QString name = dialog->windowTitle();
        // Equal smallest and largest sizes leave no room for resizing.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << name.toStdString();
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint)) << name.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name.toStdString();
        EXPECT_EQ(QFontInfo(dialog->font()).pixelSize(), 13) << name.toStdString();
        EXPECT_EQ(dialog->font().family(), "Arial") << name.toStdString();

        // Moved away first: the next showing centres it again.
        dialog->move(0, 0);
        // The lambda runs while the dialog is open modally, and has to close it for ExecWith to
        // return.
        test::ExecWith(*dialog, [&](QDialog& shown) {
            const QRect screen = shown.screen()->geometry();
            const QRect frame = shown.frameGeometry();
            // One pixel is allowed for rounding. A frame 301 wide on a screen 800 wide would start
            // at 249.5: from 249 its centre is 399, like the screen's, from 250 it is 400.
            EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1) << name.toStdString();
            EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << name.toStdString();
            shown.close();
        });
    }
}

TEST(DialogFrameTest, EscapeClosesNeitherDialog)
{
    Dialogs dialogs;
    for (QDialog* dialog : dialogs.all()) {
        const int result = test::ExecWith(*dialog, [&](QDialog& shown) {
            // Sent to the widget with the focus, as a real key press would be, so it also passes
            // through a line edit on its way to the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QApplication::processEvents();
            // Checked before accept(), which hides the dialog itself and would blur the finding.
            EXPECT_TRUE(shown.isVisible()) << shown.windowTitle().toStdString();
            shown.accept();
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
}

}  // namespace
}  // namespace tandoro
