// The setup dialog: board size, what the squares show, each item's colour and fill, must-win,
// sound.
#pragma once

#include "rules/ItemLook.h"
#include "rules/SearchChoices.h"
#include "rules/Settings.h"

#include <QDialog>
#include <QPoint>

#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QColorDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class QShowEvent;
class QSpinBox;

namespace tandoro {

class TDrawGrid;
struct BoardPictures;

// Created once and shown modally as often as the player asks. It edits a working copy of the
// colours and styles and its own controls; only OK (QDialog::Accepted) writes them into the
// settings, after which the caller saves them and deals a new game. Cancel, Esc and the close
// box end it with QDialog::Rejected and change no setting. Every showing loads the controls
// from the settings again; the grid's current cell and the colour menu's point are kept.
//
// The four search boxes follow the search-choice rule (SearchChoices.h): a click on a box or
// on its picture turns that choice over with the rules it sets off, and a showing loads the
// settings' choices repaired, so a record from a hand-edited store shows as the rule allows.
//
// To assistive technology the colour grid is a table whose cells say their item as it shows
// and, while colours are on, its fill: "cheese, solid white"; the controls without a caption
// have names of their own.
class TdlgSetup : public QDialog {
    Q_OBJECT

public:
    // The settings and the pictures must outlive the dialog.
    TdlgSetup(Settings& settings, const BoardPictures& pictures, QWidget* parent = nullptr);

    // The four search choices that are on; the must-win box is not one of them.
    SearchChoices SearchFlags() const;
    // When SearchFlags has changed since last noted: repaints the grid, notes the flags, and
    // gives the grid its hint exactly while colours are on.
    void RefreshOnSearchChange();
    // Lets the player choose item col × 5 + row's colour in the colour chooser; dismissing the
    // chooser changes nothing. Precondition: 0 <= col, row < 5.
    void EditCellColor(int col, int row);

    // Each showing: the working copy, the grid's cell sizes, the spin edits and the check
    // boxes from the settings, then the three sample pictures. Run by the show event.
    void FormActivate();
    // Paints item col × 5 + row into its cell, inside the grid's own background and focus mark.
    void ColorsGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const;
    // What the cell shows, in words, as a reader hears it.
    QString ColorsGridCellName(int col, int row) const;

    const std::array<TColor, ItemCount>& workColors() const { return WorkColors; }
    const std::array<std::uint8_t, ItemCount>& workStyles() const { return WorkStyles; }
    SearchChoices lastSearchFlags() const { return LastSearchFlags; }
    // The screen point at which the colour menu opens.
    QPoint popupPoint() const { return QPoint(PopupX, PopupY); }

    QGroupBox* grpGridSize = nullptr;
    QLabel* imgWidthArrow = nullptr;
    QLabel* imgHeightArrow = nullptr;
    TDrawGrid* ColorsGrid = nullptr;
    QSpinBox* seColumns = nullptr;
    QSpinBox* seRows = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QGroupBox* grpSearchFor = nullptr;
    QLabel* imgColors = nullptr;
    QLabel* imgPicture1 = nullptr;
    QLabel* imgPicture2 = nullptr;
    QLabel* imgPicture3 = nullptr;
    QCheckBox* cbColors = nullptr;
    QCheckBox* cbPictures = nullptr;
    QCheckBox* cbLetters = nullptr;
    QCheckBox* cbNumbers = nullptr;
    QCheckBox* cbMustWin = nullptr;
    // The game's effects and its voice, in a row of their own below the must-win box.
    QCheckBox* cbSounds = nullptr;
    QCheckBox* cbVoice = nullptr;
    // Made when the player first picks a colour; null until then.
    QColorDialog* ColorDialog = nullptr;
    QMenu* puColor = nullptr;
    QAction* menuColor = nullptr;
    QAction* menuSeparator = nullptr;
    QAction* menuSolid = nullptr;
    QAction* menuHatch = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void cbColorsClick(bool on);
    void cbPicturesClick(bool on);
    void cbLettersClick(bool on);
    void cbNumbersClick(bool on);
    // The box of the choice has just turned on or off: the rule's outcome for the choices as
    // they were before.
    void searchBoxClick(SearchChoices choice, bool on);
    // Every search box set at once, running no rule, then RefreshOnSearchChange.
    void setSearchBoxes(SearchChoices choices);
    void imgColorsClick();
    void imgPictureClick();
    void ColorsGridMouseDown(const QPoint& clientPoint);
    void ColorsGridClick();
    void menuColorClick();
    void menuSolidClick();
    void menuHatchClick();
    void OKBtnClick();

    void createComponents();
    // Each component's object name is its field's, for style sheets and for finding it.
    void nameComponents();
    // The names a reader hears for the controls that have no caption.
    void nameForReaders();
    void drawSamplePictures();
    std::int32_t currentItem() const;
    // Item 0..24 as the grid shows it: the boxes' choices and the working copy's fill.
    ItemShowing showingOf(std::int32_t item) const;

    Settings& m_settings;
    const BoardPictures& m_pictures;

    // The grid's outer size as laid out, from which each showing sizes its cells.
    std::int32_t InitialGridWidth = 0;
    std::int32_t InitialGridHeight = 0;
    // Entry i is item i's; kept from one showing to the next but reloaded at each.
    std::array<TColor, ItemCount> WorkColors{};
    std::array<std::uint8_t, ItemCount> WorkStyles{};
    SearchChoices LastSearchFlags = 0;
    // Screen coordinates of the last press in the grid; where the colour menu opens.
    std::int32_t PopupX = 200;
    std::int32_t PopupY = 200;
    // The image a left press went down on, until its release: the release clicks it.
    const QLabel* m_pressedImage = nullptr;
    // While setSearchBoxes sets the boxes, whose changes are then no clicks.
    bool m_settingSearchBoxes = false;
};

}  // namespace tandoro
