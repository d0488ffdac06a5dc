// The Access dialog's layout, loading and storing.
#include "windows/AccessDialog.h"

#include "rules/Dwell.h"
#include "rules/PlayLimit.h"
#include "rules/SwitchScan.h"
#include "toolkit/Forms.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Resources.h"
#include "windows/SetupLocks.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <utility>

namespace tandoro {

namespace {

// Settings keep whole milliseconds while the spin boxes show seconds; SecondsEdit, Load and
// Milliseconds all convert by this factor, so 1500 ms shows as 1.5.
constexpr double MsPerSecond = 1000.0;

// A caption's buddy has to exist already, so BuildComponents makes each control before the label
// that names it. Both share a parent, which makes their geometries comparable.
QLabel* Caption(QWidget* parent, const QRect& geometry, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

// Seconds, stepped by half a second.
QDoubleSpinBox* SecondsEdit(QWidget* parent, const QRect& geometry, std::int64_t minMs, std::int64_t maxMs)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setGeometry(geometry);
    // The box also keeps its value rounded to this one decimal. Where the range allows it, a
    // stored 1234 ms shows as 1.2 s, and OK writes it back as 1200.
    spin->setDecimals(1);
    spin->setSingleStep(0.5);
    spin->setRange(static_cast<double>(minMs) / MsPerSecond, static_cast<double>(maxMs) / MsPerSecond);
    //: Seconds, after a number of them
    spin->setSuffix(TdlgAccess::tr(" s"));
    return spin;
}

QSpinBox* CountEdit(QWidget* parent, const QRect& geometry, int max, int step)
{
    auto* spin = new QSpinBox(parent);
    spin->setGeometry(geometry);
    // Zero has to be the minimum: Qt shows the special value text only while a box stands at its
    // lowest value.
    spin->setRange(0, max);
    spin->setSingleStep(step);
    //: A playtime limit of 0: none
    spin->setSpecialValueText(TdlgAccess::tr("No limit"));
    // Stepped only, so that the minutes are never 1 to 4.
    if (auto* edit = spin->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    return spin;
}

// Rounded, not cut: most tenths have no exact double, so a product could fall just short of the
// whole number and lose a millisecond.
std::int32_t Milliseconds(const QDoubleSpinBox& spin)
{
    return static_cast<std::int32_t>(std::lround(spin.value() * MsPerSecond));
}

}  // namespace

TdlgAccess::TdlgAccess(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    BuildComponents();
}

// Run once, by the constructor. Every widget gets a parent and is deleted with the dialog.
// Controls are made in the order Tab visits them, and those in a group are placed relative to the
// group's corner.
void TdlgAccess::BuildComponents()
{
    setWindowTitle(tr("Access"));
    // The groups fill this height with 7 pixels between them: the first ends at 8 + 105 = 113 and
    // the second starts at 120, that one ends at 209 and the third starts at 216. The buttons end
    // at 332, 6 above the bottom edge. A taller group moves everything below it.
    setFixedSize(402, 338);
    setFont(ArialFont(13, false));
    UseGamePalette(*this);

    grpScanning = new TGroupBox(tr("Switches"), this);
    grpScanning->setGeometry(8, 8, 386, 105);
    // The three buttons share grpScanning as their parent, which makes them exclusive: checking
    // one in Load clears the others, and Store can take Off when neither of the other two is
    // checked.
    rbScanOff = new QRadioButton(tr("Off"), grpScanning);
    rbScanOff->setGeometry(12, 22, 80, 20);
    rbOneSwitch = new QRadioButton(tr("One switch"), grpScanning);
    rbOneSwitch->setGeometry(96, 22, 136, 20);
    rbTwoSwitches = new QRadioButton(tr("Two switches"), grpScanning);
    rbTwoSwitches->setGeometry(236, 22, 144, 20);
    // The limits come from the rules, here and for the dwell time, so the boxes cannot hold a time
    // outside them.
    seScanTime =
        SecondsEdit(grpScanning, QRect(196, 58, 90, 29), SwitchScan::MinStepMs, SwitchScan::MaxStepMs);
    seScanTime->setToolTip(tr("How long the highlight stays on each place with one switch"));
    lblScanTime = Caption(grpScanning, QRect(8, 58, 180, 29), tr("Step time:"), seScanTime);

    grpDwell = new TGroupBox(tr("Looking"), this);
    grpDwell->setGeometry(8, 120, 386, 89);
    cbDwell = new QCheckBox(tr("Pick by resting the pointer"), grpDwell);
    cbDwell->setGeometry(12, 22, 366, 20);
    cbDwell->setToolTip(tr("For a head or eye pointer: resting on a square or a button picks it"));
    seDwellTime = SecondsEdit(grpDwell, QRect(196, 50, 90, 29), Dwell::MinDwellMs, Dwell::MaxDwellMs);
    lblDwellTime = Caption(grpDwell, QRect(8, 50, 180, 29), tr("Resting time:"), seDwellTime);

    grpPlaytime = new TGroupBox(tr("Playtime"), this);
    grpPlaytime->setGeometry(8, 216, 386, 69);
    seGameLimit = CountEdit(grpPlaytime, QRect(84, 26, 110, 29), PlayLimit::MaxGames, 1);
    seGameLimit->setToolTip(tr("After this many games the game says it is time for a break"));
    lblGameLimit = Caption(grpPlaytime, QRect(4, 26, 76, 29), tr("Games:"), seGameLimit);
    // The step is the smallest limit allowed, so one step up from "No limit" lands on MinMinutes.
    seTimeLimit =
        CountEdit(grpPlaytime, QRect(270, 26, 110, 29), PlayLimit::MaxMinutes, PlayLimit::MinMinutes);
    seTimeLimit->setToolTip(tr("After this many minutes the game in play is the last"));
    lblTimeLimit = Caption(grpPlaytime, QRect(196, 26, 70, 29), tr("Minutes:"), seTimeLimit);

    btnOK = new QPushButton(LoadGlyph(QStringLiteral("GLYPH_OK")), tr("OK"), this);
    btnOK->setGeometry(160, 291, 115, 41);
    btnOK->setIconSize(QSize(18, 18));
    btnOK->setDefault(true);
    // The buttons only end exec() with a result; Edit decides by that result whether anything is
    // written.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(LoadGlyph(QStringLiteral("GLYPH_CANCEL")), tr("Cancel"), this);
    btnCancel->setGeometry(279, 291, 115, 41);
    btnCancel->setIconSize(QSize(18, 18));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Object names equal the member names, so that findChild can look a control up. The caption
    // labels are not given one.
    const std::pair<QObject*, const char*> names[] = {
        {grpScanning, "grpScanning"}, {rbScanOff, "rbScanOff"},
        {rbOneSwitch, "rbOneSwitch"}, {rbTwoSwitches, "rbTwoSwitches"},
        {seScanTime, "seScanTime"},   {grpDwell, "grpDwell"},
        {cbDwell, "cbDwell"},         {seDwellTime, "seDwellTime"},
        {grpPlaytime, "grpPlaytime"}, {seGameLimit, "seGameLimit"},
        {seTimeLimit, "seTimeLimit"}, {btnOK, "btnOK"},
        {btnCancel, "btnCancel"},
    };
    for (const auto& [component, name] : names)
        component->setObjectName(QLatin1String(name));
    seScanTime->setAccessibleName(tr("Step time"));
    seDwellTime->setAccessibleName(tr("Resting time"));
    seGameLimit->setAccessibleName(tr("Games"));
    seTimeLimit->setAccessibleName(tr("Minutes"));
}

// The controls outlive a showing, so Load sets them all anew and nothing from a cancelled showing
// remains. Load takes work as const; only Store, after OK, changes it.
bool TdlgAccess::Edit(Settings& work, const SettingSlots& fixed)
{
    Load(work, fixed);
    if (exec() != QDialog::Accepted)
        return false;
    Store(work);
    return true;
}

void TdlgAccess::Load(const Settings& work, const SettingSlots& fixed)
{
    // Kept for Store, which is not handed the fixed settings itself and must skip the same ones
    // that are locked here.
    m_fixed = fixed;
    switch (ScanModeOf(work.Scanning)) {
    case ScanMode::Off: rbScanOff->setChecked(true); break;
    case ScanMode::OneSwitch: rbOneSwitch->setChecked(true); break;
    case ScanMode::TwoSwitches: rbTwoSwitches->setChecked(true); break;
    }
    // Out of range values show as the rules use them.
    seScanTime->setValue(static_cast<double>(work.ScanTime) / MsPerSecond);
    cbDwell->setChecked(work.Dwell);
    seDwellTime->setValue(static_cast<double>(work.DwellTime) / MsPerSecond);
    // The box's own range does the clipping: a stored -3 becomes 0 and shows as "No limit".
    seGameLimit->setValue(work.GameLimit);
    // The box's range starts at 0 and would let 3 minutes through, so a positive limit below
    // MinMinutes is raised here first. Zero and less stay "No limit".
    seTimeLimit->setValue(
        work.TimeLimit <= 0 ? 0 : std::clamp(work.TimeLimit, PlayLimit::MinMinutes, PlayLimit::MaxMinutes));

    // Captions are listed with their controls so that both grey out together.
    const std::pair<SettingId, std::vector<QWidget*>> controls[] = {
        {SettingId::Scanning, {rbScanOff, rbOneSwitch, rbTwoSwitches}},
        {SettingId::ScanTime, {seScanTime, lblScanTime}},
        {SettingId::Dwell, {cbDwell}},
        {SettingId::DwellTime, {seDwellTime, lblDwellTime}},
        {SettingId::GameLimit, {seGameLimit, lblGameLimit}},
        {SettingId::TimeLimit, {seTimeLimit, lblTimeLimit}},
    };
    for (const auto& [id, widgets] : controls) {
        for (QWidget* widget : widgets) {
            // Set in both directions, as the fixed settings are passed anew at each showing and
            // one locked before may be free now.
            widget->setEnabled(!fixed.Has(id));
            if (fixed.Has(id))
                widget->setToolTip(FixedHint());
        }
    }
}

// Writes what the controls show, so a value that Load clipped is stored clipped even if the player
// touched nothing. A fixed setting keeps its original number in work.
void TdlgAccess::Store(Settings& work) const
{
    const auto set = [this](SettingId id, std::int32_t& field, std::int32_t value) {
        if (!m_fixed.Has(id))
            field = value;
    };
    set(SettingId::Scanning, work.Scanning,
        static_cast<std::int32_t>(rbOneSwitch->isChecked()         ? ScanMode::OneSwitch
                                      : rbTwoSwitches->isChecked() ? ScanMode::TwoSwitches
                                                                   : ScanMode::Off));
    set(SettingId::ScanTime, work.ScanTime, Milliseconds(*seScanTime));
    // Written out because set takes its field as a std::int32_t reference, while this setting is a
    // yes or no.
    if (!m_fixed.Has(SettingId::Dwell))
        work.Dwell = cbDwell->isChecked();
    set(SettingId::DwellTime, work.DwellTime, Milliseconds(*seDwellTime));
    set(SettingId::GameLimit, work.GameLimit, seGameLimit->value());
    set(SettingId::TimeLimit, work.TimeLimit, seTimeLimit->value());
}

}  // namespace tandoro
