// The Access dialog as the setup dialog opens it: its values edited in the setup dialog's working
// copy and kept only by Setup OK, and the values a policy fixes shown disabled, holding in the
// game, and never written.
#include "FakeClock.h"
#include "ModalScript.h"
#include "ProgramRig.h"
#include "store/MachineFile.h"
#include "windows/AccessDialog.h"
#include "windows/SwitchAccess.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <sstream>
#include <string>

namespace tandoro {
namespace {

using test::ModalScript;

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Access dialog opened from the setup dialog, acted on, and closed by its OK or Cancel;
// then the setup dialog closed by its own.
void EditAccess(ModalScript& script, const std::function<void(TdlgAccess&)>& act, bool accessOk, bool setupOk)
{
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { setup.btnAccess->click(); });
    script.OnModal<TdlgAccess>([act, accessOk](TdlgAccess& access) {
        act(access);
        (accessOk ? access.btnOK : access.btnCancel)->click();
    });
    script.OnModal<TdlgSetup>(
        [setupOk](TdlgSetup& setup) { (setupOk ? setup.btnOK : setup.btnCancel)->click(); });
}

TEST(AccessSetupTest, TheValuesAreTheSetupDialogsWorkingCopyKeptOnlyBySetupOk)
{
    test::ProgramRig rig;
    TGameForm& form = *rig.windows.GameForm;
    form.show();
    const auto choose = [](TdlgAccess& access) {
        access.rbOneSwitch->setChecked(true);
        access.seScanTime->setValue(2.5);
        access.cbDwell->setChecked(true);
        access.seDwellTime->setValue(0.5);
        access.seGameLimit->setValue(3);
        access.seTimeLimit->setValue(15);
    };

    // Access OK, then Setup Cancel: nothing kept.
    ModalScript script;
    EditAccess(script, choose, true, false);
    form.btnSetup->click();
    rig.Settle();
    EXPECT_EQ(script.StepsMet(), 3u);
    EXPECT_EQ(rig.state.settings.Scanning, 0);
    EXPECT_EQ(ReadAll(rig.File()).find("\"Scanning\""), std::string::npos);

    // Access Cancel, then Setup OK: the defaults kept.
    EditAccess(script, choose, false, true);
    form.btnSetup->click();
    rig.Settle();
    EXPECT_EQ(script.StepsMet(), 6u);
    EXPECT_EQ(rig.state.settings.Scanning, 0);
    EXPECT_FALSE(form.access()->scanning());

    // Access OK, then Setup OK: kept in the file and in play at once.
    EditAccess(script, choose, true, true);
    form.btnSetup->click();
    rig.Settle();
    EXPECT_EQ(script.StepsMet(), 9u);
    const Settings& kept = rig.state.settings;
    EXPECT_EQ(kept.Scanning, 1);
    EXPECT_EQ(kept.ScanTime, 2500);
    EXPECT_TRUE(kept.Dwell);
    EXPECT_EQ(kept.DwellTime, 500);
    EXPECT_EQ(kept.GameLimit, 3);
    EXPECT_EQ(kept.TimeLimit, 15);
    const std::string stored = ReadAll(rig.File());
    for (const char* line : {"\"Scanning\"=\"1\"", "\"ScanTime\"=\"2500\"", "\"Dwell\"=\"1\"",
                             "\"DwellTime\"=\"500\"", "\"GameLimit\"=\"3\"", "\"TimeLimit\"=\"15\""})
        EXPECT_NE(stored.find(line), std::string::npos) << line;
    EXPECT_TRUE(form.access()->scanning());
    EXPECT_EQ(form.access()->scan().stepMs(), 2500);
    EXPECT_TRUE(form.access()->dwelling());

    // The next showing shows what was kept.
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { setup.btnAccess->click(); });
    script.OnModal<TdlgAccess>([](TdlgAccess& access) {
        EXPECT_TRUE(access.rbOneSwitch->isChecked());
        EXPECT_DOUBLE_EQ(access.seScanTime->value(), 2.5);
        EXPECT_EQ(access.seTimeLimit->value(), 15);
        access.reject();
    });
    script.OnModal<TdlgSetup>([](TdlgSetup& setup) { setup.reject(); });
    // Scanning is on: the button is pressed without the mouse, whose press is the switch's.
    form.btnSetup->click();
    EXPECT_EQ(script.StepsMet(), 12u);
}

TEST(AccessSetupTest, FixedValuesShowDisabledHoldInTheGameAndSetupOkWritesNoneOfThem)
{
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("machine.reg").toStdString();
    std::ofstream(file, std::ios::binary) << "Windows Registry Editor Version 5.00\n\n"
                                          << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n"
                                          << "\"Scanning\"=\"2\"\n\"GameLimit\"=\"4\"\n";
    const MachineFile machine(file);
    ASSERT_TRUE(machine.Problems().empty()) << machine.Problems()[0];
    test::ProgramRig rig(machine);
    TGameForm& form = *rig.windows.GameForm;
    form.show();
    EXPECT_TRUE(form.access()->scanning()) << "scanning from the first game";
    EXPECT_EQ(form.access()->scan().mode(), ScanMode::TwoSwitches);

    ModalScript script;
    EditAccess(
        script,
        [](TdlgAccess& access) {
            EXPECT_TRUE(access.rbTwoSwitches->isChecked());
            EXPECT_FALSE(access.rbScanOff->isEnabled());
            EXPECT_FALSE(access.rbOneSwitch->isEnabled());
            EXPECT_EQ(access.rbScanOff->toolTip(), QStringLiteral("Set for this computer"));
            EXPECT_EQ(access.seGameLimit->value(), 4);
            EXPECT_FALSE(access.seGameLimit->isEnabled());
            EXPECT_TRUE(access.seTimeLimit->isEnabled()) << "not fixed";
            // A click that got through still changes nothing fixed.
            access.rbScanOff->setChecked(true);
            access.seGameLimit->setValue(9);
            access.seTimeLimit->setValue(20);
        },
        true, true);
    form.btnSetup->click();
    rig.Settle();
    EXPECT_EQ(script.StepsMet(), 3u);
    EXPECT_EQ(rig.state.settings.Scanning, 2);
    EXPECT_EQ(rig.state.settings.GameLimit, 4);
    EXPECT_EQ(rig.state.settings.TimeLimit, 20);
    const std::string stored = ReadAll(rig.File());
    EXPECT_EQ(stored.find("\"Scanning\""), std::string::npos);
    EXPECT_EQ(stored.find("\"GameLimit\""), std::string::npos);
    EXPECT_NE(stored.find("\"TimeLimit\"=\"20\""), std::string::npos);
    EXPECT_TRUE(form.access()->scanning());
}

}  // namespace
}  // namespace tandoro
