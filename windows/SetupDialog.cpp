// The setup dialog: its layout, the loading at each showing and the search rules.
#include "windows/SetupDialog.h"

#include "rules/PictureWords.h"
#include "rules/Words.h"
#include "toolkit/DesignScale.h"
#include "toolkit/Fit.h"
#include "toolkit/Forms.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Icon.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/PixelArt.h"
#include "toolkit/Resources.h"
#include "view/BoardPictures.h"
#include "view/ItemPainter.h"
#include "windows/AccessDialog.h"
#include "windows/FamilyPictures.h"
#include "windows/SetupLocks.h"
#include "windows/SetupPictures.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace tandoro {

namespace {

// The board sizes the spin edits offer, in columns or rows.
constexpr int MinSpinSide = 2;
constexpr int MaxSpinSide = 5;
constexpr int SamplePictureCount = 3;
// The gap a widened caption keeps from the control beside it.
constexpr int CaptionGap = 8;

// Marked here and translated where they are shown, in the dialog's context.
const char* const ColorsHint = QT_TRANSLATE_NOOP("tandoro::TdlgSetup", "Click here to turn colors on or off");
const char* const PicturesHint =
    QT_TRANSLATE_NOOP("tandoro::TdlgSetup", "Click here to turn pictures on or off");

// A stored count minus one as the spin edits show it. Widened first: a hand-edited store may
// hold any 32-bit value, and the largest would overflow.
int SpinValue(std::int32_t countMinusOne)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{countMinusOne} + 1, MinSpinSide, MaxSpinSide));
}

QSpinBox* MakeSpinEdit(QWidget* parent, const QRect& geometry, const QString& hint)
{
    auto* spin = new QSpinBox(parent);
    spin->setGeometry(geometry);
    spin->setFont(ArialFont(16, true));
    spin->setToolTip(hint);
    spin->setRange(MinSpinSide, MaxSpinSide);
    // The number is only stepped, never typed.
    if (auto* edit = spin->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    return spin;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QRect& geometry, const QString& caption, const QString& hint)
{
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(geometry);
    box->setToolTip(hint);
    return box;
}

QLabel* MakeImage(QWidget* parent, const QRect& geometry, const QString& hint)
{
    auto* image = new TPixelImage(parent);
    image->setGeometry(geometry);
    image->setToolTip(hint);
    return image;
}

QPushButton* MakeButton(QWidget* parent, const QRect& geometry, const QString& caption, const char* glyph)
{
    auto* button = new QPushButton(LoadGlyph(QString::fromLatin1(glyph)), caption, parent);
    button->setGeometry(geometry);
    button->setIconSize(QSize(18, 18));
    return button;
}

}  // namespace

TdlgSetup::TdlgSetup(const BoardPictures& pictures, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(Settings::Defaults()),
      m_pictures(pictures)
{
    BuildComponents();
    NameComponents();
    NameForReaders();
    FormCreate();
}

void TdlgSetup::BuildComponents()
{
    setWindowTitle(tr("Tandoro Setup"));
    // The sound's row below the must-win box adds 24 pixels to the height, and the band of
    // buttons below it (top 320) 53 more; nothing above them moves.
    setFixedSize(442, 369);
    setFont(ArialFont(13, false));
    UseGamePalette(*this);

    grpGridSize = new TGroupBox(tr("Grid size"), this);
    grpGridSize->setGeometry(8, 8, 281, 241);
    // The arrows first, so that the spin edits lie on top of them.
    imgWidthArrow = new TPixelImage(grpGridSize);
    imgWidthArrow->setGeometry(32, 208, 161, 11);
    imgWidthArrow->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral("IMAGE_WIDTH"))));
    imgHeightArrow = new TPixelImage(grpGridSize);
    imgHeightArrow->setGeometry(232, 24, 11, 161);
    imgHeightArrow->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral("IMAGE_HEIGHT"))));

    ColorsGrid = new TColorGrid(m_work, m_pictures, grpGridSize);
    ColorsGrid->setGeometry(28, 20, 169, 169);

    seColumns = MakeSpinEdit(grpGridSize, QRect(84, 199, 57, 29),
                             tr("Selects how many squares wide the board will be"));
    seRows = MakeSpinEdit(grpGridSize, QRect(209, 90, 57, 29),
                          tr("Selects how many squares high the board will be"));

    btnOK = MakeButton(this, QRect(310, 184, 115, 41), tr("OK"), "GLYPH_OK");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        accept();
    });
    btnCancel = MakeButton(this, QRect(310, 240, 115, 41), tr("Cancel"), "GLYPH_CANCEL");
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    grpSearchFor = new TGroupBox(tr("Search for"), this);
    grpSearchFor->setGeometry(296, 8, 137, 161);
    grpSearchFor->setToolTip(tr("Check the things you want to match"));
    imgColors = MakeImage(grpSearchFor, QRect(32, 24, 89, 17), tr(ColorsHint));
    // Stretched pixel for pixel, as a bitmap is stretched: no smoothing between the swatches.
    imgColors->setPixmap(
        QPixmap::fromImage(LoadPicture(QStringLiteral("IMAGE_COLORS"))
                               .scaled(imgColors->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    imgPicture1 = MakeImage(grpSearchFor, QRect(32, 51, 32, 32), tr(PicturesHint));
    imgPicture2 = MakeImage(grpSearchFor, QRect(63, 51, 32, 32), tr(PicturesHint));
    imgPicture3 = MakeImage(grpSearchFor, QRect(94, 51, 32, 32), tr(PicturesHint));
    for (QLabel* image : {imgColors, imgPicture1, imgPicture2, imgPicture3})
        image->installEventFilter(this);

    cbColors = MakeCheckBox(grpSearchFor, QRect(10, 24, 15, 17), QString(), tr(ColorsHint));
    cbColors->setChecked(true);
    cbPictures = MakeCheckBox(grpSearchFor, QRect(10, 59, 15, 17), QString(), tr(PicturesHint));
    cbLetters = MakeCheckBox(grpSearchFor, QRect(10, 93, 97, 17), QStringLiteral(" A,B,C,D..."),
                             tr("Click here to turn letters on or off"));
    cbNumbers = MakeCheckBox(grpSearchFor, QRect(10, 128, 97, 17), QStringLiteral(" 1,2,3,4..."),
                             tr("Click here to turn numbers on or off"));
    cbLetters->setFont(ArialFont(16, true));
    cbNumbers->setFont(ArialFont(16, true));
    // Connected after the boxes take their laid-out states, so that building them runs no rule.
    connect(cbColors, &QCheckBox::toggled, this, &TdlgSetup::cbColorsClick);
    connect(cbPictures, &QCheckBox::toggled, this, &TdlgSetup::cbPicturesClick);
    connect(cbLetters, &QCheckBox::toggled, this, &TdlgSetup::cbLettersClick);
    connect(cbNumbers, &QCheckBox::toggled, this, &TdlgSetup::cbNumbersClick);

    cbMustWin =
        MakeCheckBox(this, QRect(16, 264, 249, 17), tr("Stop game if best score can't be beat"),
                     tr("If you check this, you have to beat the best score or else you'll get shut down!"));
    // A longer translation takes the room up to the Cancel button, level with it.
    WidenRightwards(*cbMustWin, CaptionWidth(*cbMustWin), btnCancel->x() - CaptionGap);
    cbSounds = MakeCheckBox(this, QRect(16, 288, 89, 17), tr("Sounds"),
                            tr("Check this to hear a sound when something is found"));
    cbVoice = MakeCheckBox(this, QRect(120, 288, 145, 17), tr("Say what to find"),
                           tr("Check this to hear what to find, for children who cannot read yet"));
    WidenRightwards(*cbSounds, CaptionWidth(*cbSounds), cbVoice->x() - CaptionGap);
    WidenRightwards(*cbVoice, CaptionWidth(*cbVoice), btnCancel->x() + btnCancel->width());

    btnPlayers = MakeButton(this, QRect(8, 320, 137, 41), tr("Players..."), "GLYPH_PLAYERS");
    btnPlayers->setAutoDefault(false);
    connect(btnPlayers, &QPushButton::clicked, this, &TdlgSetup::playersAsked);
    // Its words are the Access dialog's.
    btnAccess = MakeButton(this, QRect(298, 320, 137, 41), TdlgAccess::tr("Access..."), "GLYPH_SETUP");
    btnAccess->setToolTip(TdlgAccess::tr("Playing with switches or by looking, and playtime"));
    connect(btnAccess, &QPushButton::clicked, this, &TdlgSetup::btnAccessClick);

    setTabOrder(ColorsGrid, seColumns);
    setTabOrder(seColumns, seRows);
    setTabOrder(seRows, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, cbColors);
    setTabOrder(cbColors, cbPictures);
    setTabOrder(cbPictures, cbLetters);
    setTabOrder(cbLetters, cbNumbers);
    setTabOrder(cbNumbers, cbMustWin);
    setTabOrder(cbMustWin, cbSounds);
    setTabOrder(cbSounds, cbVoice);

    btnFamilyPictures = new QPushButton(tr("Family pictures..."), this);
    btnFamilyPictures->setGeometry(153, 320, 137, 41);
    btnFamilyPictures->setToolTip(tr("Choose the pictures the game shows, or make your own"));
    connect(btnFamilyPictures, &QPushButton::clicked, this, &TdlgSetup::btnFamilyPicturesClick);
    setTabOrder(cbVoice, btnPlayers);
    setTabOrder(btnPlayers, btnFamilyPictures);
    setTabOrder(btnFamilyPictures, btnAccess);
}

void TdlgSetup::btnFamilyPicturesClick()
{
    if (m_familyPictures == nullptr)
        m_familyPictures = new TdlgFamilyPictures(this);
    m_work.PictureSet = m_familyPictures->Edit(m_work.PictureSet, m_fixed.Has(SettingId::PictureSet));
    DrawSamplePictures();
}

void TdlgSetup::NameComponents()
{
    const std::pair<QObject*, const char*> names[] = {
        {grpGridSize, "grpGridSize"},
        {imgWidthArrow, "imgWidthArrow"},
        {imgHeightArrow, "imgHeightArrow"},
        {ColorsGrid, "ColorsGrid"},
        {seColumns, "seColumns"},
        {seRows, "seRows"},
        {btnOK, "btnOK"},
        {btnCancel, "btnCancel"},
        {btnPlayers, "btnPlayers"},
        {grpSearchFor, "grpSearchFor"},
        {imgColors, "imgColors"},
        {imgPicture1, "imgPicture1"},
        {imgPicture2, "imgPicture2"},
        {imgPicture3, "imgPicture3"},
        {cbColors, "cbColors"},
        {cbPictures, "cbPictures"},
        {cbLetters, "cbLetters"},
        {cbNumbers, "cbNumbers"},
        {cbMustWin, "cbMustWin"},
        {cbSounds, "cbSounds"},
        {cbVoice, "cbVoice"},
        {btnAccess, "btnAccess"},
    };
    for (const auto& [component, name] : names)
        component->setObjectName(QLatin1String(name));
}

void TdlgSetup::NameForReaders()
{
    ColorsGrid->setAccessibleName(tr("Item colors"));
    seColumns->setAccessibleName(tr("Columns"));
    seRows->setAccessibleName(tr("Rows"));
    cbColors->setAccessibleName(tr("Colors"));
    cbPictures->setAccessibleName(tr("Pictures"));
    cbLetters->setAccessibleName(tr("Letters"));
    cbNumbers->setAccessibleName(tr("Numbers"));
    imgColors->setAccessibleName(tr("Colors"));
    const std::array<QLabel*, SamplePictureCount> samples = {imgPicture1, imgPicture2, imgPicture3};
    for (int i = 0; i < SamplePictureCount; ++i)
        samples[i]->setAccessibleName(QString::fromStdString(Words("PictureWords", PictureSubject(i))));
}

void TdlgSetup::FormCreate()
{
    ColorsGrid->KeepLaidOutSize();
    // Until the first showing the working copy holds the choices the boxes were laid out with.
    m_work.ShowColors = cbColors->isChecked();
}

void TdlgSetup::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        FormActivate();
        CentreOnScreen(*this);
    }
    // Moved already, so the dialog's own placement over its parent keeps out of it.
    QDialog::showEvent(event);
}

std::optional<Settings> TdlgSetup::Edit(const Settings& settings)
{
    Load(settings);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_settings;
}

void TdlgSetup::SetFixed(const SettingSlots& fixed)
{
    m_fixed = fixed;
    ColorsGrid->SetFixed(fixed);
}

void TdlgSetup::FormActivate()
{
    m_work = m_settings;
    // A record against the rule shows repaired, whatever the boxes showed before.
    RepairSearchChoices(m_work);
    ColorsGrid->LayOutCells();

    seColumns->setRange(MinSpinSide, MaxSpinSide);
    seRows->setRange(MinSpinSide, MaxSpinSide);
    seColumns->setValue(SpinValue(m_settings.Cols));
    seRows->setValue(SpinValue(m_settings.Rows));

    ShowSearchChoices();
    cbMustWin->setChecked(m_work.MustWin);
    cbSounds->setChecked(m_work.Sounds);
    cbVoice->setChecked(m_work.Voice);

    LastSearchFlags = SearchFlags();
    LockFixedControls(*this, m_fixed);
    DrawSamplePictures();
    // The working copy may differ from what readers were last told, with the choices the same.
    ColorsGrid->updateAccessibleNames();
}

void TdlgSetup::DrawSamplePictures()
{
    const std::array<QLabel*, SamplePictureCount> images = {imgPicture1, imgPicture2, imgPicture3};
    // The chosen set's first pictures, so that the pictures choice shows the set it plays.
    const SetSamples samples = ReadSetSamples(m_work.PictureSet);
    for (int i = 0; i < SamplePictureCount; ++i) {
        // Each image is a white bitmap of its own size with the picture at its top-left corner.
        QImage canvas(DesignGeometry(*images[i]).size(), QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        if (samples.Images[i].isNull())
            m_pictures.Pictures[i].draw(painter, QPoint(0, 0));
        else
            DrawPhotoFitted(painter, QRect(0, 0, TIcon::Size, TIcon::Size), samples.Images[i]);
        painter.end();
        images[i]->setPixmap(QPixmap::fromImage(canvas));
        images[i]->setAccessibleName(samples.Words[i].isEmpty()
                                         ? QString::fromStdString(Words("PictureWords", PictureSubject(i)))
                                         : samples.Words[i]);
    }
}

void TdlgSetup::RefreshOnSearchChange()
{
    const SearchChoices flags = SearchFlags();
    if (flags == LastSearchFlags)
        return;
    LastSearchFlags = flags;
    ColorsGrid->SearchChoicesChanged();
}

void TdlgSetup::cbColorsClick(bool)
{
    SearchBoxClick(sfColors);
}

void TdlgSetup::cbPicturesClick(bool)
{
    SearchBoxClick(sfPictures);
}

void TdlgSetup::cbLettersClick(bool)
{
    SearchBoxClick(sfLetters);
}

void TdlgSetup::cbNumbersClick(bool)
{
    SearchBoxClick(sfNumbers);
}

void TdlgSetup::SearchBoxClick(SearchChoices choice)
{
    if (m_settingSearchBoxes)
        return;
    const SearchChoices before = SearchChoicesOf(m_work);
    const SearchChoices after = ToggleSearchChoice(before, choice);
    // A click that would change a choice set for this computer changes nothing.
    if (!ChangesAFixedChoice(before, after, m_fixed))
        SetSearchChoices(m_work, after);
    ShowSearchChoices();
}

void TdlgSetup::ShowSearchChoices()
{
    const SearchChoices choices = SearchChoicesOf(m_work);
    m_settingSearchBoxes = true;
    cbColors->setChecked((choices & sfColors) != 0);
    cbPictures->setChecked((choices & sfPictures) != 0);
    cbLetters->setChecked((choices & sfLetters) != 0);
    cbNumbers->setChecked((choices & sfNumbers) != 0);
    m_settingSearchBoxes = false;
    RefreshOnSearchChange();
}

void TdlgSetup::imgColorsClick()
{
    cbColors->setChecked(!cbColors->isChecked());
}

void TdlgSetup::imgPictureClick()
{
    cbPictures->setChecked(!cbPictures->isChecked());
}

bool TdlgSetup::eventFilter(QObject* watched, QEvent* event)
{
    auto* image = qobject_cast<QLabel*>(watched);
    const bool clickable =
        image == imgColors || image == imgPicture1 || image == imgPicture2 || image == imgPicture3;
    if (!clickable)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Taken, so that the release comes to the image too.
        m_pressedImage = image;
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double-click makes no click of its own.
        m_pressedImage = nullptr;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool click = m_pressedImage == image && image->rect().contains(mouse->position().toPoint());
        m_pressedImage = nullptr;
        if (click && image == imgColors)
            imgColorsClick();
        else if (click)
            imgPictureClick();
        return true;
    }
    default: return false;
    }
}

void TdlgSetup::OKBtnClick()
{
    // Only what the dialog shows; the others stay as given.
    m_settings.Cols = seColumns->value() - 1;
    m_settings.Rows = seRows->value() - 1;
    SetSearchChoices(m_settings, SearchChoicesOf(m_work));
    m_settings.MustWin = cbMustWin->isChecked();
    m_settings.Sounds = cbSounds->isChecked();
    m_settings.Voice = cbVoice->isChecked();
    m_settings.Colors = m_work.Colors;
    m_settings.Styles = m_work.Styles;
    m_settings.Scanning = m_work.Scanning;
    m_settings.ScanTime = m_work.ScanTime;
    m_settings.Dwell = m_work.Dwell;
    m_settings.DwellTime = m_work.DwellTime;
    m_settings.GameLimit = m_work.GameLimit;
    m_settings.TimeLimit = m_work.TimeLimit;
    m_settings.PictureSet = m_work.PictureSet;
    // A set too small for the board chosen plays a smaller one; said before the game does.
    if (m_settings.ShowPictures) {
        const QString note = BoardFitNote(m_settings.PictureSet, m_settings.Cols, m_settings.Rows);
        if (!note.isEmpty())
            MessageDlg(note, mtInformation, mbOK);
    }
}

void TdlgSetup::btnAccessClick()
{
    if (m_access == nullptr)
        m_access = new TdlgAccess(this);
    m_access->Edit(m_work, m_fixed);
}

}  // namespace tandoro
