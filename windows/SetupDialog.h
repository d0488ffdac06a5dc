// The setup dialog: board size, what the squares show, each item's colour and fill, must-win,
// sound.
#pragma once

#include "rules/SearchChoices.h"
#include "rules/Settings.h"
#include "rules/SettingsTable.h"
#include "windows/ColorGrid.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QSpinBox;

namespace tandoro {

struct BoardPictures;
class TdlgAccess;
class TdlgFamilyPictures;

// Created once and shown modally as often as the player asks (Edit). It edits a working copy
// of the settings it was given, whose search choices it keeps by the rules, and its own
// controls; only OK (QDialog::Accepted) gives back the settings with what the dialog shows,
// which the caller saves before it deals a new game. Cancel, Esc and the close box end it with
// QDialog::Rejected and give back nothing. Every showing loads the working copy and the
// controls from the settings last given; the grid's current cell and the colour menu's point
// are kept.
//
// The four search boxes follow the search-choice rule (SearchChoices.h): a click on a box or
// on its picture turns that choice over with the rules it sets off, and a showing loads the
// settings' choices repaired, so a record from a hand-edited store shows as the rule allows.
// The controls without a caption have names of their own for assistive technology.
class TdlgSetup : public QDialog {
    Q_OBJECT

public:
    // The pictures must outlive the dialog.
    explicit TdlgSetup(const BoardPictures& pictures, QWidget* parent = nullptr);

    // Shows the dialog modally over these settings: on OK the settings with the values the
    // dialog shows, on Cancel none.
    std::optional<Settings> Edit(const Settings& settings);
    // The settings the next showing loads; after OK, those chosen.
    void Load(const Settings& settings) { m_settings = settings; }
    const Settings& chosen() const { return m_settings; }

    // The values set for this computer: each showing shows them as they are, disabled, with the
    // hint "Set for this computer", and no click changes them (see SetupLocks.h).
    void SetFixed(const SettingSlots& fixed);

    // The four search choices that are on; the must-win box is not one of them.
    SearchChoices SearchFlags() const { return SearchChoicesOf(m_work); }
    // When SearchFlags has changed since last noted: repaints the grid, notes the flags, and
    // gives the grid its hint exactly while colours are on.
    void RefreshOnSearchChange();

    // Each showing: the working copy, the grid's cell sizes, the spin edits and the check
    // boxes from the settings, then the three sample pictures. Run by the show event.
    void FormActivate();

    // The settings as the dialog now shows them, but for the board size and must-win, which
    // stay in their controls until OK.
    const Settings& work() const { return m_work; }
    SearchChoices lastSearchFlags() const { return LastSearchFlags; }

    QGroupBox* grpGridSize = nullptr;
    QLabel* imgWidthArrow = nullptr;
    QLabel* imgHeightArrow = nullptr;
    TColorGrid* ColorsGrid = nullptr;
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
    // The band of buttons along the bottom, each opening a dialog of its own. The players'
    // saves its changes itself, not by OK; the Access dialog works on the working copy.
    QPushButton* btnPlayers = nullptr;
    QPushButton* btnAccess = nullptr;
    // In the band below the sound's row: the Family pictures dialog, where the picture set is
    // chosen and a family's sets are made.
    QPushButton* btnFamilyPictures = nullptr;
    // Made at its first opening; null before.
    TdlgAccess* dlgAccess() const { return m_access; }

signals:
    // "Players..." was clicked: the Players dialog is wanted, over this one.
    void playersAsked();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildComponents();
    // Each component's object name is its field's, for style sheets and for finding it.
    void NameComponents();
    // The names a reader hears for the controls that have no caption.
    void NameForReaders();
    void FormCreate();
    void cbColorsClick(bool on);
    void cbPicturesClick(bool on);
    void cbLettersClick(bool on);
    void cbNumbersClick(bool on);
    // The box of the choice has just turned on or off: the rule's outcome for the working
    // copy's choices, which are those from before the click.
    void SearchBoxClick(SearchChoices choice);
    // Every search box set from the working copy at once, running no rule, then
    // RefreshOnSearchChange.
    void ShowSearchChoices();
    void imgColorsClick();
    void imgPictureClick();
    void OKBtnClick();
    void btnAccessClick();
    void DrawSamplePictures();
    void btnFamilyPicturesClick();

    // As last given, and after OK as chosen.
    Settings m_settings;
    const BoardPictures& m_pictures;
    SettingSlots m_fixed;
    // Loaded from the settings at each showing.
    Settings m_work;
    SearchChoices LastSearchFlags = 0;
    // The image a left press went down on, until its release: the release clicks it.
    const QLabel* m_pressedImage = nullptr;
    // While ShowSearchChoices sets the boxes, whose changes are then no clicks.
    bool m_settingSearchBoxes = false;
    TdlgAccess* m_access = nullptr;
    TdlgFamilyPictures* m_familyPictures = nullptr;
};

}  // namespace tandoro
