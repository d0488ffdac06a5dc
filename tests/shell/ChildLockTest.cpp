// The child lock: what it hides, the ways out it refuses and those it keeps, and what a screen
// reader still finds.
#include "ProgramRig.h"
#include "XServer.h"
#include "shell/ProgramEnd.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/MessageDlg.h"
#include "windows/FullScreen.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

class ChildLockTest : public ::testing::Test, public test::ProgramRig {
public:
    void Start(bool locked)
    {
        windows.GameForm->SetChildLock(locked);
        windows.GameForm->show();
        windows.GameForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.GameForm.get()));
        SetMessageDlgHook([this](QMessageBox& box) {
            asked.push_back(box.text().toStdString());
            const ModalResult answer = answers.empty() ? mrNo : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
    }
    ~ChildLockTest() override { SetMessageDlgHook({}); }

    // A close as the window system sends it: the close box, Alt+F4, the taskbar's menu.
    bool CloseFromTheWindowSystem()
    {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        // Delivered as it stands: sending an event would make it the program's own.
        static_cast<QObject*>(windows.GameForm.get())->event(&close);
        return close.isAccepted();
    }

    std::vector<std::string> asked;
    std::deque<ModalResult> answers;
};

// Everything a reader can reach below the interface, by the widgets they stand for.
void CollectWidgets(QAccessibleInterface* object, std::vector<QObject*>& found)
{
    found.push_back(object->object());
    for (int i = 0; i < object->childCount(); ++i)
        CollectWidgets(object->child(i), found);
}

TEST_F(ChildLockTest, ExitSetupResetAndProgressAreHiddenAndEveryOtherControlKeepsItsPlace)
{
    for (const bool locked : {false, true}) {
        test::ProgramRig rig;
        rig.windows.GameForm->SetChildLock(locked);
        rig.windows.GameForm->show();
        TGameForm& form = *rig.windows.GameForm;
        TdlgScores& scores = *rig.windows.dlgScores.get();
        scores.show();

        struct Control {
            QWidget* widget;
            bool hiddenByTheLock;
            QRect place;
        };
        const Control controls[] = {
            {form.btnSetup, true, {448, 279, 137, 41}},       {form.btnExit, true, {448, 374, 137, 41}},
            {scores.btnClearScores, true, {52, 304, 81, 33}}, {form.btnNewGame, false, {448, 184, 137, 41}},
            {form.btnAbout, false, {448, 232, 137, 41}},      {form.btnScores, false, {448, 327, 137, 41}},
            {scores.btnOK, false, {220, 304, 81, 33}},        {scores.btnProgress, true, {52, 344, 110, 33}},
        };
        // The band that holds Progress... goes with it.
        EXPECT_EQ(scores.size(), locked ? QSize(353, 345) : QSize(353, 385));
        std::vector<QObject*> listed;
        CollectWidgets(QAccessible::queryAccessibleInterface(&form), listed);
        CollectWidgets(QAccessible::queryAccessibleInterface(&scores), listed);
        for (const Control& control : controls) {
            const bool shown = !(locked && control.hiddenByTheLock);
            const std::string name = control.widget->objectName().isEmpty()
                ? qobject_cast<QPushButton*>(control.widget)->text().toStdString()
                : control.widget->objectName().toStdString();
            EXPECT_EQ(control.widget->isVisible(), shown) << name << (locked ? ", locked" : "");
            EXPECT_EQ(control.widget->geometry(), control.place) << name;
            // A screen reader lists exactly the controls that show.
            EXPECT_EQ(std::count(listed.begin(), listed.end(), control.widget), shown ? 1 : 0) << name;
        }
        // Tab goes round the board, the Find box and the buttons that show.
        QWidget* widget = form.GameGrid;
        int stops = 0;
        do {
            widget = widget->nextInFocusChain();
            stops += widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0;
        } while (widget != form.GameGrid);
        EXPECT_EQ(stops, locked ? 5 : 7);
        scores.hide();
    }
}

TEST_F(ChildLockTest, TheWindowSystemsCloseIsRefusedWhileTheProgramsOwnStillEndsTheGame)
{
    struct Case {
        bool locked;
        std::function<bool(ChildLockTest&)> close;  // whether the close went through
        bool closes;
        const char* way;
    };
    const Case cases[] = {
        {false, &ChildLockTest::CloseFromTheWindowSystem, true, "close box"},
        {true, &ChildLockTest::CloseFromTheWindowSystem, false, "close box"},
        // Exit's and Ctrl+Shift+Q's Yes, a termination signal and the session's end close it so.
        {true,
         [](ChildLockTest& t) { return t.windows.GameForm->close() && !t.windows.GameForm->isVisible(); },
         true, "the program's close"},
    };
    for (const Case& c : cases) {
        Start(c.locked);
        EXPECT_EQ(c.close(*this), c.closes) << c.way << (c.locked ? ", locked" : "");
        if (!c.closes) {
            EXPECT_TRUE(windows.GameForm->isVisible()) << c.way;
        }
        EXPECT_EQ(windows.GameForm->fullScreen().MayLeave(), !c.locked);
    }
    EXPECT_TRUE(asked.empty());
}

// Under the lock F11 neither enters full screen, which would be kept for every later start,
// nor leaves it: a parent starts a locked game full screen with --fullscreen or the stored value.
TEST_F(ChildLockTest, F11DoesNothingUnderTheLockAndTurnsFullScreenOverOtherwise)
{
    for (const bool locked : {true, false}) {
        const char* what = locked ? "locked" : "unlocked";
        test::ProgramRig rig;
        TGameForm& form = *rig.windows.GameForm;
        form.SetChildLock(locked);
        form.show();
        QTest::keyClick(&form, Qt::Key_F11);
        rig.Settle();
        EXPECT_EQ(form.fullScreen().isOn(), !locked) << what;
        // The store's file is made after the first frame; a game that saved nothing may have none.
        QFile stored(QString::fromStdString(rig.File().string()));
        const QByteArray bytes = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
        EXPECT_EQ(bytes.contains("\"FullScreen\"=\"1\""), !locked) << what;
        form.fullScreen().Enter();
        QTest::keyClick(&form, Qt::Key_F11);
        rig.Settle();
        EXPECT_EQ(form.fullScreen().isOn(), locked) << what;
    }
}

TEST_F(ChildLockTest, ControlShiftQAsksAsExitDoesAndOnlyYesEndsTheGame)
{
    Start(true);
    answers = {mrNo};
    QTest::keyClick(windows.GameForm.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, std::vector<std::string>{"Exit Tandoro?"});
    EXPECT_TRUE(windows.GameForm->isVisible());

    answers = {mrYes};
    QTest::keyClick(windows.GameForm.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(windows.GameForm->isVisible());
}

TEST_F(ChildLockTest, ATerminationSignalStillEndsALockedGame)
{
    Start(true);
    ProgramEnd end(*windows.GameForm);
    QTimer::singleShot(0, [&] { end.Begin(); });
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    patience.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(windows.GameForm->isVisible());
}

TEST_F(ChildLockTest, TheAboutBoxsHintTellsGrownUpsTheWayOut)
{
    EXPECT_NE(windows.AboutBox->toolTip().indexOf(QStringLiteral("Ctrl+Shift+Q")), -1);
}

// The real program on an X server under a real window manager: asked to close the window, the
// manager sends the game what its close box and Alt+F4 send.
TEST(ChildLockTestOnX, TheWindowManagersCloseEndsOnlyAnUnlockedGameAndSigtermEndsEither)
{
    test::XServer server(QSize(1024, 768), true);
    ASSERT_TRUE(server.ready());
    for (const bool locked : {true, false}) {
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), server.display());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
        // Under LeakSanitizer the status is the game's, not that of the system's libraries.
        env.insert(QStringLiteral("LSAN_OPTIONS"),
                   QStringLiteral("suppressions=%1").arg(QStringLiteral(TANDORO_LSAN_SUPPRESSIONS)));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TANDORO_PROGRAM),
                      locked ? QStringList{QStringLiteral("--child-lock")} : QStringList{});
        std::optional<xcb_window_t> window;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (window = server.FindWindow("Tandoro")).has_value(); }, 20000))
            << locked;
        server.AskToClose(*window);
        const bool ended = program.waitForFinished(locked ? 1500 : 20000);
        EXPECT_EQ(ended, !locked) << (locked ? "locked" : "unlocked");
        if (locked) {
            EXPECT_TRUE(server.FindWindow("Tandoro").has_value());
            program.terminate();
            ASSERT_TRUE(program.waitForFinished(20000));
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
}

}  // namespace
}  // namespace tandoro
