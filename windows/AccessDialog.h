// The setup dialog's Access dialog: scanning, dwell and playtime's limit.
#pragma once

#include "rules/Settings.h"
#include "rules/SettingsTable.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tandoro {

// Shown modally from the setup dialog over its working copy: each showing shows the copy's
// six values, and OK writes back those not set for this computer; Cancel, Esc and the close box
// leave the copy as it was. Only the setup dialog's OK keeps them. The values set for this
// computer show as they are, disabled, with the hint "Set for this computer".
class TdlgAccess : public QDialog {
    Q_OBJECT

public:
    explicit TdlgAccess(QWidget* parent = nullptr);

    // Returns whether OK was chosen, the working copy then holding what the dialog showed.
    bool Edit(Settings& work, const SettingSlots& fixed);
    // The controls from the values, and the fixed ones locked; run by Edit before showing.
    void Load(const Settings& work, const SettingSlots& fixed);
    // The values the controls show, written over work but for the fixed ones.
    void Store(Settings& work) const;

    QGroupBox* grpScanning = nullptr;
    QRadioButton* rbScanOff = nullptr;
    QRadioButton* rbOneSwitch = nullptr;
    QRadioButton* rbTwoSwitches = nullptr;
    QLabel* lblScanTime = nullptr;
    QDoubleSpinBox* seScanTime = nullptr;
    QGroupBox* grpDwell = nullptr;
    QCheckBox* cbDwell = nullptr;
    QLabel* lblDwellTime = nullptr;
    QDoubleSpinBox* seDwellTime = nullptr;
    QGroupBox* grpPlaytime = nullptr;
    QLabel* lblGameLimit = nullptr;
    QSpinBox* seGameLimit = nullptr;
    QLabel* lblTimeLimit = nullptr;
    QSpinBox* seTimeLimit = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void BuildComponents();
    SettingSlots m_fixed;
};

}  // namespace tandoro
