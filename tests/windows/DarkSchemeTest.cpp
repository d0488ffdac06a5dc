// Every window of the game under a dark colour scheme of the desktop: each keeps the game's light
// face, and every caption reads at 4.5:1 or better against what lies behind it.
#include "Contrast.h"
#include "ModalScript.h"
#include "WindowRig.h"
#include "rules/BestScores.h"
#include "store/SettingsStore.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/MessageDlg.h"
#include "view/BoardPictures.h"
#include "windows/About.h"
#include "windows/AskName.h"
#include "windows/Progress.h"
#include "windows/Scores.h"
#include "windows/SetupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

using test::CaptionContrast;
using test::CaptionOf;
using test::Grab;
using test::Luminance;
using test::StrongestContrast;

// Compared with EXPECT_GE below, so a caption at exactly 4.5 still passes.
constexpr double LeastContrast = 4.5;

// A dark scheme as desktops ship them: white text on dark greys (the "darker" colours of the
// qt6ct colour-scheme tool, role by role).
QPalette DarkScheme()
{
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::WindowText, "#ffffff"},    {QPalette::Button, "#424245"},
        {QPalette::Light, "#979797"},         {QPalette::Midlight, "#5e5c5b"},
        {QPalette::Dark, "#302f2e"},          {QPalette::Mid, "#4a4947"},
        {QPalette::Text, "#ffffff"},          {QPalette::BrightText, "#ffffff"},
        {QPalette::ButtonText, "#ffffff"},    {QPalette::Base, "#3d3d3d"},
        {QPalette::Window, "#222020"},        {QPalette::Shadow, "#e7e4e0"},
        {QPalette::Highlight, "#12608a"},     {QPalette::HighlightedText, "#f9f9f9"},
        {QPalette::AlternateBase, "#5c5b5a"},
    };
    QPalette palette;
    // No colour group is named, so each colour goes to the active, inactive and disabled state
    // alike, and a disabled caption is put under the dark scheme too.
    for (const auto& [role, color] : roles)
        palette.setColor(role, QColor(QLatin1String(color)));
    return palette;
}

// What one case reads of its window, with the name of what it looked at.
struct Reading {
    std::string what;
    double contrast;
};

// Gathers what one case reads; the test checks it once the window is gone. OfWindow overwrites
// face, while both methods append to list, so a case may add texts after the captions but should
// call OfWindow for one window only.
class Readings {
public:
    // The window's face where nothing lies on it, and every caption of a label, button or
    // group box that shows.
    void OfWindow(QWidget& window)
    {
        // Near the top left corner, inside the edge. A control laid over this pixel would be read
        // in place of the face.
        face = Grab(window).pixel(3, 3);
        // The search goes through all levels, so captions inside group boxes and nested panels are
        // read as well.
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const std::optional<QString> caption = CaptionOf(*widget);
            // Left out are widgets without a caption, those whose caption is blank, and those
            // hidden within the window, which the grab would not show.
            if (!caption || caption->trimmed().isEmpty() || !widget->isVisibleTo(&window))
                continue;
            list.push_back({caption->toStdString(), CaptionContrast(window, *widget)});
        }
    }
    // A text painted in a rectangle of the window, with only its background around it.
    void OfText(QWidget& window, const QRect& rect, const std::string& what)
    {
        // The rectangle is in the window's own coordinates. The window is grabbed anew on each
        // call, so the reading shows it as it stands now.
        list.push_back({what, StrongestContrast(Grab(window), rect)});
    }

    // Starts at 0, which is black: a case that never reaches OfWindow fails the check for a light
    // face instead of passing unread.
    QRgb face = 0;
    std::vector<Reading> list;
};

// The number of a spin box is drawn by the line edit inside it, not as the caption of a label,
// button or group box, so OfWindow does not cover it.
void ReadSpinEdits(QWidget& window, Readings& readings)
{
    for (QSpinBox* spin : window.findChildren<QSpinBox*>()) {
        if (!spin->isVisibleTo(&window))
            continue;
        const QLineEdit* edit = spin->findChild<QLineEdit*>();
        // The edit's position is relative to its spin box, hence mapTo, which carries it through
        // all parents up to the window.
        readings.OfText(window, QRect(edit->mapTo(&window, QPoint(0, 0)), edit->size()),
                        "number " + spin->text().toStdString());
    }
}

// Opens the window under the dark scheme, hands it to the readings, and closes it.
using Opening = std::function<void(Readings&)>;

void GameWindow(Readings& readings)
{
    test::WindowRig rig;
    rig.Show();
    readings.OfWindow(rig.form);
}

// The order of the members matters: the dialog is built from the pictures, so they are declared
// before it and destroyed after it.
struct SetupRig {
    Settings settings = [] {
        Settings s = Settings::Defaults();
        s.ShowColors = true;
        s.ShowPictures = false;
        s.ShowLetters = true;
        return s;
    }();
    BoardPictures pictures = LoadBoardPictures();
    TdlgSetup dialog{pictures};
};

void SetupDialog(Readings& readings)
{
    SetupRig rig;
    rig.dialog.Load(rig.settings);
    rig.dialog.show();
    // Lets the events that follow show() be handled, so that the grab finds the dialog laid out.
    QCoreApplication::processEvents();
    readings.OfWindow(rig.dialog);
    ReadSpinEdits(rig.dialog, readings);
}

void ColourMenu(Readings& readings)
{
    SetupRig rig;
    rig.dialog.Load(rig.settings);
    rig.dialog.show();
    QCoreApplication::processEvents();
    test::ModalScript script;
    // Set before the click, because the step has to run while the menu is open; by the time the
    // click returns, StepsMet must already count it.
    script.OnMenu([&](QMenu& menu) {
        readings.OfWindow(menu);
        // Menu items are actions, not child widgets, so OfWindow does not find them. Each is read
        // from the rectangle the menu gives it; separators have no text.
        for (QAction* item : menu.actions()) {
            if (!item->isSeparator())
                readings.OfText(menu, menu.actionGeometry(item), item->text().toStdString());
        }
        menu.close();
    });
    const QPoint cell = rig.dialog.ColorsGrid->cellRect(1, 1).center();
    QTest::mouseClick(rig.dialog.ColorsGrid, Qt::LeftButton, {}, cell);
    EXPECT_EQ(script.StepsMet(), 1u);
}

void ColourChooser(Readings& readings)
{
    SetupRig rig;
    rig.dialog.Load(rig.settings);
    rig.dialog.show();
    QCoreApplication::processEvents();
    test::ModalScript script;
    // The first of two steps: clicking the colour item closes the menu and leads to the chooser,
    // which the second step reads.
    script.OnMenu([&](QMenu& menu) {
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(rig.dialog.ColorsGrid->menuColor).center());
    });
    script.OnModal<QColorDialog>([&](QColorDialog& chooser) {
        readings.OfWindow(chooser);
        ReadSpinEdits(chooser, readings);
        // Rejected, so the chooser closes without a colour being taken.
        chooser.reject();
    });
    const QPoint cell = rig.dialog.ColorsGrid->cellRect(1, 1).center();
    QTest::mouseClick(rig.dialog.ColorsGrid, Qt::LeftButton, {}, cell);
    // One step for the menu and one for the chooser. A count of 1 would mean that the chooser
    // never opened and nothing was read.
    EXPECT_EQ(script.StepsMet(), 2u);
}

void ScoresDialog(Readings& readings)
{
    QTemporaryDir folder;
    BestScoreTable scores;
    scores.SetEntry(4, 7, "Ann");
    SettingsStore store((folder.path() + QStringLiteral("/Tandoro.reg")).toStdString());
    // Saved before the dialog is made from the store, so that the table has an entry to show.
    store.SaveScores(scores);
    TdlgScores dialog(store);
    dialog.show();
    QCoreApplication::processEvents();
    readings.OfWindow(dialog);
    // cellRect leaves out the grid's border, so the offset to the dialog is the grid's position
    // plus the border's width on both axes.
    const QPoint grid =
        dialog.ScoreGrid->mapTo(&dialog, QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth));
    // Inside the header's raised edges.
    for (int col = 0; col < TdlgScores::ColCount; ++col)
        readings.OfText(dialog, dialog.ScoreGrid->cellRect(col, 0).translated(grid).adjusted(2, 2, -2, -2),
                        dialog.Cells(col, 0).toStdString());
    // Row 0 is the header; the single entry stands in row 1 with its name in column 3. The grid
    // paints its texts itself, so they are read by rectangle, not as captions.
    readings.OfText(dialog, dialog.ScoreGrid->cellRect(3, 1).translated(grid), "Ann");
    dialog.hide();
}

void ProgressDialog(Readings& readings)
{
    TdlgProgress dialog([](int) {
        GameHistory history;
        // Filed under 4, the same number that SetPlayers is given below, so the dialog has games
        // to show.
        for (const std::int32_t tries : {9, 6, 5, 6, 5, 6})
            history.Boards[4].push_back(GameRecord{"2027-01-04 17:50", 2, 2, tries, false});
        return history;
    });
    dialog.SetPlayers({ProgressPlayer{0, QString()}}, 4);
    dialog.show();
    QCoreApplication::processEvents();
    readings.OfWindow(dialog);
    dialog.hide();
}

void NamePrompt(Readings& readings)
{
    TdlgAskName dialog;
    dialog.show();
    QCoreApplication::processEvents();
    readings.OfWindow(dialog);
}

void AboutBox(Readings& readings)
{
    TAboutBox box;
    box.show();
    QCoreApplication::processEvents();
    readings.OfWindow(box);
}

void MessageBox(Readings& readings)
{
    // The hook gets the box in place of a person answering it. It has to show the box itself for
    // the grab; its answer does not matter, as the result of MessageDlg is dropped.
    SetMessageDlgHook([&](QMessageBox& box) {
        box.show();
        QCoreApplication::processEvents();
        readings.OfWindow(box);
        box.hide();
        return mrOK;
    });
    MessageDlg(QStringLiteral("Exit Tandoro?"), mtConfirmation, mbYes | mbNo);
    // The hook holds a reference to this case's readings, so it must not outlive the call.
    SetMessageDlgHook({});
}

TEST(DarkSchemeTest, EveryWindowKeepsItsLightFaceAndEveryCaptionReads)
{
    const struct {
        const char* window;
        Opening open;
    } cases[] = {
        {"game window", GameWindow},
        {"setup dialog", SetupDialog},
        {"colour menu", ColourMenu},
        {"colour chooser", ColourChooser},
        {"scores dialog", ScoresDialog},
        {"name prompt", NamePrompt},
        {"about box", AboutBox},
        {"message box", MessageBox},
        {"progress dialog", ProgressDialog},
    };
    // Kept before the first case changes it, and put back after each one.
    const QPalette desktop = QApplication::palette();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Set before the window is built, so the window meets the dark scheme from its
        // construction on, as it would on such a desktop.
        QApplication::setPalette(DarkScheme());
        Readings readings;
        c.open(readings);
        QApplication::setPalette(desktop);
        // A face that took the scheme's window colour, #222020, would have a relative luminance of
        // about 0.015; white has 1.
        EXPECT_GT(Luminance(readings.face), 0.8)
            << "the face is " << QColor(readings.face).name().toStdString();
        // With nothing read, the loop below would pass without checking a single caption.
        EXPECT_FALSE(readings.list.empty());
        // This catches a window that keeps its light face but takes the scheme's white text: white
        // on near white comes out close to 1:1.
        for (const Reading& reading : readings.list)
            EXPECT_GE(reading.contrast, LeastContrast) << '"' << reading.what << '"';
    }
}

}  // namespace
}  // namespace tandoro
