// Every value the computer's file may fix, fixed: it holds in the game and in its setup dialog,
// which shows it disabled with the hint and whose OK writes none of it; F11 and --fullscreen
// give way to a fixed full screen.
#include "ModalScript.h"
#include "ProgramRig.h"
#include "rules/SettingsTable.h"
#include "shell/StartChoices.h"
#include "store/MachineFile.h"
#include "toolkit/MessageDlg.h"
#include "windows/FullScreen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <sstream>
#include <string>

namespace tandoro {
namespace {

constexpr char Header[] = "Windows Registry Editor Version 5.00\n\n";

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A computer's file with one policy, in a folder of the test's own.
class PolicyFile {
public:
    PolicyFile(std::string_view section, const std::string& name, const std::string& value)
    {
        std::ofstream(path(), std::ios::binary)
            << Header << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\" << section << "]\n\"" << name
            << "\"=\"" << value << "\"\n";
    }
    std::filesystem::path path() const { return m_dir.filePath("machine.reg").toStdString(); }

private:
    QTemporaryDir m_dir;
};

// The control of the setup dialog that shows a value, for the values it shows one for.
QWidget* ControlOf(TdlgSetup& setup, SettingId id)
{
    switch (id) {
    case SettingId::Cols: return setup.seColumns;
    case SettingId::Rows: return setup.seRows;
    case SettingId::ShowColors: return setup.cbColors;
    case SettingId::ShowPictures: return setup.cbPictures;
    case SettingId::ShowLetters: return setup.cbLetters;
    case SettingId::ShowNumbers: return setup.cbNumbers;
    case SettingId::MustWin: return setup.cbMustWin;
    case SettingId::Sounds: return setup.cbSounds;
    case SettingId::Voice: return setup.cbVoice;
    default: return nullptr;
    }
}

TEST(PoliciesTest, EveryFixedValueHoldsInTheGameAndItsSetupDialogAndOkWritesNoneOfIt)
{
    for (const SettingRow& row : SettingsTable()) {
        if (!row.SetsBy(BySetupDialog))
            continue;
        // Another value than the game's own, as text.
        const std::int32_t fixed = row.Type == SettingType::Flag ? 1 - row.DefaultOf(0)
            : row.Id == SettingId::Colors                        ? 255
            : row.Id == SettingId::Styles                        ? bsBDiagonal
            : row.InRange(1)                                     ? 1
                                                                 : row.Min + 1;
        const std::string fixedText = row.Type == SettingType::Text ? "family" : std::to_string(fixed);
        const std::string name = row.ValueName(0);
        const PolicyFile file(row.Section, name, fixedText);
        // A set this computer has not got is named in a box, over a game that plays on.
        const MessageDlgHook before = SetMessageDlgHook([](QMessageBox&) { return mrOK; });
        const MachineFile machine(file.path());
        ASSERT_TRUE(machine.Problems().empty()) << name;
        test::ProgramRig rig(machine);
        TGameForm& form = *rig.windows.GameForm;
        form.show();
        if (row.Type == SettingType::Text)
            EXPECT_EQ(row.Text(rig.state.settings), fixedText) << name << " in the game";
        else
            EXPECT_EQ(row.Get(rig.state.settings, 0), fixed) << name << " in the game";

        test::ModalScript script;
        bool shown = false;
        script.OnModal<TdlgSetup>([&](TdlgSetup& setup) {
            shown = true;
            if (QWidget* control = ControlOf(setup, row.Id)) {
                EXPECT_FALSE(control->isEnabled()) << name;
                EXPECT_EQ(control->toolTip(), QStringLiteral("Set for this computer")) << name;
                if (auto* box = qobject_cast<QCheckBox*>(control)) {
                    EXPECT_EQ(box->isChecked(), fixed != 0) << name << " shown";
                }
            }
            QTest::mouseClick(setup.btnOK, Qt::LeftButton);
        });
        // Clicked without the mouse: with scanning fixed on, a press on the window is the switch's.
        form.btnSetup->click();
        rig.Settle();
        EXPECT_TRUE(shown) << name;
        if (row.Type == SettingType::Text)
            EXPECT_EQ(row.Text(rig.state.settings), fixedText) << name << " after OK";
        else
            EXPECT_EQ(row.Get(rig.state.settings, 0), fixed) << name << " after OK";
        SetMessageDlgHook(before);
        const std::string stored = ReadAll(rig.File());
        const std::string other = row.Id == SettingId::Cols ? "\"Rows\"" : "\"Cols\"";
        EXPECT_NE(stored.find(other), std::string::npos) << name << ": OK saved nothing";
        EXPECT_EQ(stored.find("\"" + name + "\""), std::string::npos) << name << " written by OK";
    }
}

TEST(PoliciesTest, AFixedFullScreenGivesNoWayToF11OrToTheOption)
{
    for (const char* value : {"0", "1"}) {
        const PolicyFile file("Settings", "FullScreen", value);
        const MachineFile machine(file.path());
        test::ProgramRig rig(machine);
        TGameForm& form = *rig.windows.GameForm;
        const bool on = value[0] == '1';
        // What start-up settles from the line: --fullscreen beats no policy.
        const StartChoices start =
            SettleStart({QStringLiteral("tandoro"), QStringLiteral("--fullscreen")}, machine, rig.File(), {});
        EXPECT_EQ(start.FullScreen, on) << value;
        EXPECT_EQ(start.Notes.contains(QStringLiteral("--fullscreen is not used")), !on) << value;
        form.setFullScreenAtStart(start.FullScreen);
        form.show();
        EXPECT_EQ(form.fullScreen().isOn(), on) << value;
        QTest::keyClick(&form, Qt::Key_F11);
        rig.Settle();
        EXPECT_EQ(form.fullScreen().isOn(), on) << value << " after F11";
        EXPECT_EQ(ReadAll(rig.File()).find("FullScreen"), std::string::npos) << value;
    }
}

}  // namespace
}  // namespace tandoro
