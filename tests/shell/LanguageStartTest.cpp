// The program's start-up in the desktop's language: the translations are loaded before the
// application object exists, as the program's own start-up does, and must then be installed in
// it, or every window would be in English. This executable has a start of its own for that.
#include "rules/Random.h"
#include "shell/ProgramWindows.h"
#include "store/SettingsStore.h"
#include "toolkit/MessageDlg.h"
#include "windows/Language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace tandoro {
namespace {

TEST(LanguageStartTest, WithLanguageDeTheWindowsAndQtsOwnWordsAreGerman)
{
    QTemporaryDir folder;
    SettingsStore store((folder.path() + QStringLiteral("/Tandoro.reg")).toStdString());
    ProgramWindows windows(store, std::make_unique<ClockRandom>());
    EXPECT_EQ(windows.GameForm->btnNewGame->text(), QStringLiteral("Neues Spiel"));
    EXPECT_EQ(windows.GameForm->btnScores->text(), QStringLiteral("Rekorde..."));
    EXPECT_EQ(windows.dlgScores->btnOK->text(), QStringLiteral("OK"));

    // Qt's own words: the buttons of a question, and the colour chooser's.
    QString yes;
    SetMessageDlgHook([&](QMessageBox& box) {
        yes = box.button(QMessageBox::Yes)->text();
        return mrNo;
    });
    MessageDlg(QStringLiteral("?"), mtConfirmation, mbYes | mbNo);
    SetMessageDlgHook({});
    EXPECT_EQ(yes, QStringLiteral("&Ja"));
    QColorDialog chooser;
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    bool basic = false;
    QStringList labels;
    for (const QLabel* label : chooser.findChildren<QLabel*>()) {
        labels << label->text();
        basic = basic || label->text() == QStringLiteral("Grundfar&ben");
    }
    EXPECT_TRUE(basic) << labels.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace tandoro

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "de_DE.UTF-8");
    QTemporaryDir home;
    if (!home.isValid())
        return EXIT_FAILURE;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // As the program starts: loaded first, installed once the application exists.
    tandoro::LoadLanguage(QLocale::system().uiLanguages());
    QApplication app(argc, argv);
    tandoro::InstallLanguage();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
