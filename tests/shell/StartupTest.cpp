// Start-up: the application's options, the program's windows, the program without a display or
// with one it cannot open, and its command line.
#include "rules/Random.h"
#include "shell/ApplicationOptions.h"
#include "shell/CommandLine.h"
#include "shell/ProgramWindows.h"
#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

// Qt shows tool tips in an internal widget class with no public header, so the search goes by
// class name. The visibility test matters because a hidden tip can still be among the top-level
// widgets. Returns null when no tip is up, which the caller must check before it uses the result.
QWidget* ShownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

TEST(StartupTest, HintsShowInAquaAfterHalfASecond)
{
    // This changes the one application object of the process, so whatever it sets is still in
    // force after this test.
    SetApplicationOptions(*qApp);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tandoro"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QWidget hinted;
    hinted.setToolTip(QStringLiteral("Click a color to change it"));
    hinted.show();
    // The delay is asked of the widget's own style, in milliseconds, so the half second is checked
    // without waiting for it.
    EXPECT_EQ(hinted.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &hinted), 500);

    // Puts the tip up directly, with no mouse to hover and no wake-up delay. The text shown is the
    // widget's own tool tip, as it would be after a real hover.
    QToolTip::showText(hinted.mapToGlobal(QPoint(5, 5)), hinted.toolTip(), &hinted);
    QWidget* tip = ShownToolTip();
    ASSERT_NE(tip, nullptr);
    // A pixel of the box's inside, left of the text.
    const QImage shot = tip->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, shot.height() / 2), QColor(0, 255, 255));
}

TEST(StartupTest, TheProgramEndsWhenTheGameWindowClosesAndWritesNothingThen)
{
    // Declared first, so it is destroyed last: the store and the windows are gone before their
    // folder is removed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tandoro.reg"));
    SettingsStore store(file.toStdString());
    ProgramWindows windows(store, std::make_unique<ClockRandom>());
    ASSERT_NE(windows.GameForm, nullptr);
    windows.GameForm->show();
    // Closed once the player can see it: by then the first run has made the store's key.
    QElapsedTimer patience;
    patience.start();
    // The file is made by the form's own event handling, so events have to be processed here; a
    // plain sleep would never let it appear. After 20 seconds the loop gives up and the open below
    // fails the test.
    while (!QFile::exists(file) && patience.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    // The contents as the first run left them, read before the close so that anything written
    // while closing shows up as a difference.
    const QByteArray before = made.readAll();
    // Queued, not called: the close happens once exec below is running its loop, and it is that
    // loop the closing must end. With the form as the timer's context, the call is dropped if the
    // form is gone by then.
    QTimer::singleShot(0, windows.GameForm.get(), [&] { windows.GameForm->close(); });
    // Only so that a loop that never ends fails instead of hanging the suite.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    // The status tells the two ways out apart: 0 when closing the window ended the loop, 1 when
    // the 20-second timer had to.
    EXPECT_EQ(QApplication::exec(), 0);
    // A second QFile reads from the start again, because the first one stands at its end after
    // readAll.
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), before);
}

// The environment of a machine with no display at all, in English.
QProcessEnvironment WithoutDisplays()
{
    // Starts from the tester's own environment, so PATH and the like remain, and takes out only
    // what would choose a display or a language. A case puts back what it needs afterwards. The
    // settings folders are not touched here, so a test that depends on settings must set
    // XDG_CONFIG_HOME and XDG_CONFIG_DIRS itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// How a run ended and what it wrote. The defaults describe a failure: a run that timed out or
// never started has code -1 and CrashExit, so a test that checks only the code still fails.
struct Ended {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Runs the program to its end, which a program that would go on running never reaches.
Ended RunProgram(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TANDORO_PROGRAM), arguments);
    Ended ended;
    // False after 20 seconds, and also when the program could not be started at all; both are
    // reported as not finished, with the other fields left at their defaults.
    ended.finished = program.waitForFinished(20000);
    if (!ended.finished) {
        program.kill();
        // Waits for the killed process to be gone, since a QProcess must not be destroyed while
        // its process is still running.
        program.waitForFinished();
        return ended;
    }
    // The exit code means something only with NormalExit, which is why the status is handed on
    // beside it.
    ended.status = program.exitStatus();
    ended.code = program.exitCode();
    ended.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    ended.err = QString::fromLocal8Bit(program.readAllStandardError());
    return ended;
}

TEST(StartupTest, HelpAndVersionArePrintedWithNoDisplay)
{
    struct Case {
        QString option;
        QString printed;
    };
    // Built from the same function the program's version comes from, so a new version number needs
    // no change here.
    const QString version = QStringLiteral("Tandoro %1\n").arg(ProgramVersion());
    const std::vector<Case> cases = {
        {QStringLiteral("--help"), QStringLiteral("Usage: tandoro [options]\n")},
        {QStringLiteral("-h"), QStringLiteral("Usage: tandoro [options]\n")},
        {QStringLiteral("--version"), version},
        {QStringLiteral("-v"), version},
        {QStringLiteral("-version"), version},
    };
    // The cases compare the program's output with ProgramVersion() itself and would agree on a
    // malformed value too, so its form is checked on its own: three numbers with dots between,
    // such as 1.2.3.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(ProgramVersion()).hasMatch());
    for (const Case& c : cases) {
        const Ended ended = RunProgram({c.option}, WithoutDisplays());
        ASSERT_TRUE(ended.finished) << c.option.toStdString();
        EXPECT_EQ(ended.status, QProcess::NormalExit);
        EXPECT_EQ(ended.code, 0) << c.option.toStdString();
        EXPECT_TRUE(ended.out.startsWith(c.printed))
            << c.option.toStdString() << ": " << ended.out.toStdString();
        // Help and version go to standard output alone; a complaint about the absent display would
        // show up here.
        EXPECT_EQ(ended.err, QString()) << c.option.toStdString();
    }
    // The loop compares only how the output begins. This run looks further down, for the lines
    // that list both spellings of an option.
    const Ended help = RunProgram({QStringLiteral("--help")}, WithoutDisplays());
    for (const char* option : {"-h, --help", "-v, --version"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;
}

// Refused before anything looks for a display, so on a machine with none too.
TEST(StartupTest, AnOptionOrArgumentTheProgramDoesNotTakeIsRefusedWithoutADisplay)
{
    struct Case {
        QStringList given;
        QString said;
    };
    // Each text is looked for anywhere in standard error, so most rows leave out the "tandoro: "
    // prefix that the first one includes. In the -platform row, "offscreen" is taken as the value
    // of -platform, which leaves -style last with nothing after it, and so -style is the one
    // named.
    const std::vector<Case> cases = {
        {{QStringLiteral("--frobnicate")}, QStringLiteral("tandoro: Unknown option 'frobnicate'.\n")},
        {{QStringLiteral("-x")}, QStringLiteral("Unknown option 'x'.")},
        {{QStringLiteral("scores.reg")},
         QStringLiteral("the game takes no arguments, but was given 'scores.reg'.")},
        // Qt's own: -sync is no option of Qt 6, a flag takes no value, -style wants one.
        {{QStringLiteral("-sync")}, QStringLiteral("Unknown option 'sync'.")},
        {{QStringLiteral("-reverse=yes")}, QStringLiteral("Unknown option 'reverse'.")},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style")},
         QStringLiteral("Missing value after '-style'.")},
        {{QStringLiteral("-geometry"), QStringLiteral("big")},
         QStringLiteral("'big' given to -geometry is no place on the screen, such as +100+50.")},
        {{QStringLiteral("--language")}, QStringLiteral("Missing value after '--language'.")},
    };
    for (const Case& c : cases) {
        const std::string what = c.given.join(QLatin1Char(' ')).toStdString();
        const Ended ended = RunProgram(c.given, WithoutDisplays());
        ASSERT_TRUE(ended.finished) << what;
        EXPECT_EQ(ended.status, QProcess::NormalExit) << what;
        // A status of its own for a wrong command line, taken from the program's header; a display
        // that cannot be used ends with 1 instead.
        EXPECT_EQ(ended.code, UsageError) << what;
        EXPECT_TRUE(ended.err.contains(c.said)) << what << ": " << ended.err.toStdString();
        // The pointer to the help must be the last thing said, whatever the refusal before it.
        EXPECT_TRUE(ended.err.endsWith(QStringLiteral("See 'tandoro --help' for the options.\n")))
            << ended.err.toStdString();
        EXPECT_EQ(ended.out, QString()) << what;
    }
}

TEST(StartupTest, QtIsGivenItsOptionsAsItReadsThemAndAPlaceForTheWindowWithoutASize)
{
    struct Case {
        QStringList given;
        QStringList qt;  // what the application object is given after the program's name
    };
    // The rows show how the line is rewritten for Qt. "--style=Fusion" becomes two arguments with
    // a single dash. "99999999x99999999+10+20" loses its size and keeps "+10+20", and "=-0-0"
    // loses its equals sign. "--qwindowgeometry=640x480" is a size with no place, so nothing is
    // left of it and option and value both go.
    const std::vector<Case> cases = {
        {{QStringLiteral("--style=Fusion")}, {QStringLiteral("-style"), QStringLiteral("Fusion")}},
        {{QStringLiteral("-geometry"), QStringLiteral("99999999x99999999+10+20")},
         {QStringLiteral("-geometry"), QStringLiteral("+10+20")}},
        {{QStringLiteral("--qwindowgeometry=640x480")}, {}},
        {{QStringLiteral("-geometry"), QStringLiteral("=-0-0")},
         {QStringLiteral("-geometry"), QStringLiteral("-0-0")}},
        {{QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("-reverse")},
         {QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("-reverse")}},
        // A value is the next argument, whatever it looks like, as Qt takes it.
        {{QStringLiteral("-title"), QStringLiteral("--version")},
         {QStringLiteral("-title"), QStringLiteral("--version")}},
    };
    for (const Case& c : cases) {
        // The class is tried in this process, without starting the program. Its list begins with
        // the program's name, as argv does, and qtLine() gives that name back first.
        const CommandLine line(QStringList{QStringLiteral("tandoro")} + c.given);
        const std::string what = c.given.join(QLatin1Char(' ')).toStdString();
        // Neither refused nor answered, so the program would go on to start. For "-title
        // --version" this shows that "--version" was taken as the title and not as a request for
        // the version.
        EXPECT_EQ(line.refusal(), QString()) << what;
        EXPECT_EQ(line.answer(), QString()) << what;
        EXPECT_EQ(line.qtLine(), QStringList{QStringLiteral("tandoro")} + c.qt) << what;
    }
}

// A platform that is not there would have Qt abort with a core dump.
// Without a display it can use, the program says why and how to run it on a virtual one, and
// exits with status 1 before Qt's platform would abort it with a core dump. The same on a
// machine with Qt's Wayland plugin (Debian's qt6-wayland) and on one without it.
TEST(StartupTest, WithoutAUsableDisplayTheProgramSaysWhyAndHowToRunItAndExits)
{
    // A display number no server here listens on.
    int number = 199;
    // An X server on display N has its socket at /tmp/.X11-unix/XN. The search goes down from 199
    // to the first number without one: if X199 and X198 exist, it stops at 197 and the display is
    // ":197". It ends at 100 in any case.
    while (number > 100 && QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        --number;
    const QString x11 = QStringLiteral(":%1").arg(number);
    // Wayland sockets are looked up by name in XDG_RUNTIME_DIR. In an empty folder no name finds
    // one, so a desktop session running on the tester's machine cannot be reached by accident.
    QTemporaryDir runtime;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QString>> env;
        QStringList arguments;
        QString said;
    };
    const QString notInstalled = QStringLiteral("the Qt platform \"bogus\": its plugin is not installed");
    // Variables that are set but empty must count as not set, hence the same message in the first
    // two rows. A missing platform plugin must give the same words whether it was named on the
    // command line or in the environment.
    const std::vector<Case> cases = {
        {"nothing set", {}, {}, QStringLiteral("no display")},
        {"set but empty",
         {{"DISPLAY", QString()}, {"WAYLAND_DISPLAY", QString()}, {"QT_QPA_PLATFORM", QString()}},
         {},
         QStringLiteral("no display")},
        {"a stale X display",
         {{"DISPLAY", x11}},
         {},
         QStringLiteral("the X display \"%1\" (DISPLAY)").arg(x11)},
        {"a stale Wayland display",
         {{"WAYLAND_DISPLAY", QStringLiteral("wayland-tandoro-test")}},
         {},
         QStringLiteral("the Wayland display \"wayland-tandoro-test\"")},
        {"a platform not installed, on the command line",
         {},
         {QStringLiteral("-platform"), QStringLiteral("bogus")},
         notInstalled},
        {"a platform not installed, in QT_QPA_PLATFORM",
         {{"QT_QPA_PLATFORM", QStringLiteral("bogus")}},
         {},
         notInstalled},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that a variable one case sets is not still there in the
        // next.
        QProcessEnvironment env = WithoutDisplays();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const auto& [name, value] : c.env)
            env.insert(QString::fromLatin1(name), value);
        const Ended ended = RunProgram(c.arguments, env);
        ASSERT_TRUE(ended.finished) << c.what;
        EXPECT_EQ(ended.status, QProcess::NormalExit) << c.what;
        EXPECT_EQ(ended.code, 1) << c.what;
        EXPECT_TRUE(ended.err.contains(c.said)) << c.what << ": " << ended.err.toStdString();
        EXPECT_TRUE(ended.err.contains(QStringLiteral("xvfb-run"))) << c.what;
        // Qt's messages about platform plugins carry a logging category that begins with qt.qpa.
        // One of them here would mean the program had let Qt try the platform instead of stopping
        // before it.
        EXPECT_FALSE(ended.err.contains(QStringLiteral("qt.qpa")))
            << c.what << ": " << ended.err.toStdString();
    }
}

// Said before the application object exists or before any window: in the desktop's language.
TEST(StartupTest, WhatIsSaidBeforeTheWindowIsInTheDesktopsLanguage)
{
    // LANG has the last word only where LANGUAGE, LC_ALL and LC_MESSAGES are not set, and
    // WithoutDisplays has removed those three.
    QProcessEnvironment env = WithoutDisplays();
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Ended help = RunProgram({QStringLiteral("--help")}, env);
    EXPECT_TRUE(
        help.out.startsWith(QStringLiteral("Aufruf: tandoro [Optionen]\nTandoro, ein Gedächtnisspiel")))
        << help.out.toStdString();
    // The spaces between option and description are matched as one or more, so the width of the
    // column may change without breaking this.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\n  -h, --help +Diese Hilfe zeigen und beenden.\n"))
                    .match(help.out)
                    .hasMatch())
        << help.out.toStdString();
    const Ended noDisplay = RunProgram({}, env);
    EXPECT_EQ(noDisplay.code, 1);
    EXPECT_TRUE(noDisplay.err.startsWith(
        QStringLiteral("tandoro: es gibt kein Display, auf dem das Spiel erscheinen kann")))
        << noDisplay.err.toStdString();
    const Ended refused = RunProgram({QStringLiteral("scores.reg")}, env);
    EXPECT_EQ(refused.code, UsageError);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("tandoro: das Spiel nimmt keine Argumente, bekam aber „scores.reg“.\n"
                       "„tandoro --help“ zeigt die Optionen.\n")))
        << refused.err.toStdString();  // Qt's own refusals, from Qt's translation.
    for (const auto& [given, said] : std::vector<std::pair<QStringList, QString>>{
             {{QStringLiteral("--frobnicate")}, QStringLiteral("tandoro: Unbekannte Option 'frobnicate'.\n")},
             {{QStringLiteral("--language")}, QStringLiteral("tandoro: Nach '--language' fehlt der Wert.\n")},
         }) {
        const Ended ended = RunProgram(given, env);
        EXPECT_EQ(ended.code, UsageError);
        EXPECT_TRUE(ended.err.startsWith(said)) << ended.err.toStdString();
    }
}

// --language, a stored Language and the machine's file choose among the shipped languages; an
// unknown one falls back to the desktop's and says so.
TEST(StartupTest, TheLanguageIsTheOneAskedForStoredOrSetForTheComputer)
{
    // One run of --help: the sources a language can come from, and what must be seen of the
    // choice. The program's language is read off the first words of its help.
    struct Case {
        QStringList arguments;
        const char* player;   // the player's Settings values
        const char* machine;  // the machine's file, after its header
        const char* desktop;  // LANG
        QString usage;        // how help begins
        QString said;         // on standard error
    };
    // The table writes POLICY and DEFAULTS for these two key lines, which are put in when the
    // machine's file is written.
    const QString policy = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n");
    const QString defaults = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tandoro\\Settings]\n");
    // The order the rows pin down: policy, then --language, then the player's value, then the
    // computer's default, then the desktop. With policy "nl", option "fr" and player's "it" the
    // help is Dutch, and a line names the option that was overruled. An empty policy still sets
    // the player's "it" aside and leaves the desktop's German. "de_AT" finds German, but "pt_PT"
    // does not find "pt-BR". French differs from English here only by the no-break space before
    // the colon, and "Uso: tandoro" begins three languages, so those rows go on to the next word.
    const std::vector<Case> cases = {
        {{"--language", "de"}, "", "", "", "Aufruf: tandoro [Optionen]", ""},
        {{"--language=pt-BR"}, "", "", "", "Uso: tandoro [opções]", ""},
        {{"-language", "de_AT"}, "", "", "", "Aufruf:", ""},
        {{"--language", "en"}, "", "", "de_DE.UTF-8", "Usage: tandoro [options]", ""},
        {{"--language", "xx"}, "", "", "nl_NL.UTF-8", "Gebruik:", "xx"},
        {{"--language", "pt_PT"}, "", "", "", "Usage:", "'pt_PT'"},
        {{}, "\"Language\"=\"it\"\n", "", "de_DE.UTF-8", "Uso: tandoro [opzioni]", ""},
        {{}, "\"Language\"=\"\"\n", "", "pl_PL.UTF-8", "Użycie:", ""},
        {{"--language", "fr"}, "\"Language\"=\"it\"\n", "", "", "Usage\u00a0: tandoro", ""},
        {{}, "", "DEFAULTS\"Language\"=\"es\"\n", "", "Uso: tandoro [opciones]", ""},
        {{}, "\"Language\"=\"it\"\n", "DEFAULTS\"Language\"=\"es\"\n", "", "Uso: tandoro [opzioni]", ""},
        {{"--language", "fr"},
         "\"Language\"=\"it\"\n",
         "POLICY\"Language\"=\"nl\"\n",
         "",
         "Gebruik:",
         "--language"},
        {{}, "\"Language\"=\"it\"\n", "POLICY\"Language\"=\"\"\n", "de_DE.UTF-8", "Aufruf:", ""},
    };
    for (const Case& c : cases) {
        // A new folder for every case, so that no settings file is carried over, and both config
        // variables point into it to keep the tester's own settings out.
        QTemporaryDir home;
        QProcessEnvironment env = WithoutDisplays();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("xdg")));
        if (*c.desktop != 0)
            env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.desktop));
        // Makes the folders on the way and puts the header before the text. The file is closed,
        // and so written out, when the lambda ends, before the program starts. A failed ASSERT
        // leaves only the lambda, not the test.
        const auto write = [&](const QString& name, const QString& text) {
            QDir().mkpath(QFileInfo(home.filePath(name)).path());
            QFile file(home.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(("Windows Registry Editor Version 5.00\n\n" + text).toUtf8());
        };
        write(QStringLiteral("config/Tandoro/Tandoro.reg"),
              QStringLiteral("[HKEY_CURRENT_USER\\Tandoro\\Settings]\n") + QString::fromUtf8(c.player));
        write(QStringLiteral("xdg/Tandoro/Tandoro.reg"),
              QString::fromUtf8(c.machine)
                  .replace(QStringLiteral("DEFAULTS"), defaults)
                  .replace(QStringLiteral("POLICY"), policy));
        // Put last, after any --language and its value, so that it is not taken for that value. It
        // also makes the program print and end, with no display needed.
        const Ended help = RunProgram(QStringList(c.arguments) << QStringLiteral("--help"), env);
        const std::string which =
            c.arguments.join(QLatin1Char(' ')).toStdString() + " " + c.player + c.machine;
        EXPECT_EQ(help.code, 0) << which;
        EXPECT_TRUE(help.out.startsWith(c.usage)) << which << ": " << help.out.toStdString();
        if (c.said.isEmpty()) {
            EXPECT_EQ(help.err, QString()) << which;
        } else {
            EXPECT_TRUE(help.err.contains(c.said)) << which << ": " << help.err.toStdString();
            // Exactly one line: the complaint is made once and nothing else comes with it.
            EXPECT_EQ(help.err.count(QLatin1Char('\n')), 1) << which << ": " << help.err.toStdString();
        }
    }
}

TEST(StartupTest, ADamagedMachinesFileIsOneLineOnStandardErrorAndNoBox)
{
    QTemporaryDir home;
    QProcessEnvironment env = WithoutDisplays();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // A list separated by a colon. Its first folder does not exist, so the program has to pass
    // over it and find the file in the second.
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"),
               home.filePath(QStringLiteral("none")) + QLatin1Char(':')
                   + home.filePath(QStringLiteral("xdg")));
    const QString machine = home.filePath(QStringLiteral("xdg/Tandoro/Tandoro.reg"));
    QDir().mkpath(QFileInfo(machine).path());
    QFile file(machine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is not the header the other tests write. The policy below it asks for German,
    // yet the message expected is English: nothing of a damaged file is put to use.
    file.write(
        "REGEDIT9\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Tandoro\\Settings]\n\"Language\"=\"de\"\n");
    file.close();
    const Ended version = RunProgram({QStringLiteral("--version")}, env);
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.err.count(QLatin1Char('\n')), 1) << version.err.toStdString();
    EXPECT_TRUE(version.err.startsWith(
        QStringLiteral("tandoro: The settings for this computer in \"%1\"").arg(machine)))
        << version.err.toStdString();
    // The damaged file is still there under its own name with no other beside it: the program
    // neither moved it aside nor left a copy.
    EXPECT_EQ(QDir(QFileInfo(machine).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Tandoro.reg")});
}

TEST(StartupTest, QtsOwnOptionsStillWork)
{
    QTemporaryDir home;
    QProcessEnvironment env = WithoutDisplays();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess program;
    program.setProcessEnvironment(env);
    // A value joined by '=', as the program's own options take one; an X option, which means
    // nothing elsewhere and is no fault; and a place for the window with a size that is dropped.
    program.start(QStringLiteral(TANDORO_PROGRAM),
                  {QStringLiteral("--platform=offscreen"), QStringLiteral("-style"), QStringLiteral("Fusion"),
                   QStringLiteral("--reverse"), QStringLiteral("-display"), QStringLiteral(":99"),
                   QStringLiteral("-geometry"), QStringLiteral("99999999x99999999+10+20")});
    ASSERT_TRUE(program.waitForStarted());
    // The game window's first showing loads the store, which makes the settings file.
    const QString settings = home.filePath(QStringLiteral("config/Tandoro/Tandoro.reg"));
    // Also stops when the program has ended, so that an early exit fails at once with its own
    // words in the next check instead of after 20 seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(settings) || program.state() == QProcess::NotRunning; }, 20000));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    // Sends SIGTERM, so the normal exit with 0 expected below depends on the program handling that
    // signal.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(StartupTest, TheManualListsEveryOptionTheHelpDoes)
{
    QFile manual(QStringLiteral(TANDORO_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(manual.readAll());
    // The newline before the heading ties it to the start of a line, so the same words inside a
    // paragraph are not taken for it.
    const qsizetype from = text.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    ASSERT_GE(from, 0);
    // The search for the next heading starts one character on, or it would find this same one
    // again. With headings at 500 and 1700, the section is the 1200 characters from 500.
    const QString options = text.mid(from, text.indexOf(QStringLiteral("\n.SH "), from + 1) - from);
    const Ended help = RunProgram({QStringLiteral("--help")}, WithoutDisplays());
    QStringList listed;
    // Looks only after "Options:" and takes one or two dashes followed by lower-case letters. The
    // line "-h, --help" gives "-h" and "--help". A dash that follows a letter, a digit or another
    // dash starts no match, so hyphenated words in the descriptions are left out.
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"))
             .globalMatch(help.out.section(QStringLiteral("Options:"), 1))) {
        listed << match.captured(1);
        // Dashes in a manual are written \-.
        EXPECT_TRUE(
            options.contains(QString(match.captured(1)).replace(QLatin1Char('-'), QStringLiteral("\\-"))))
            << match.captured(1).toStdString();
    }
    // Without this the test would pass when the pattern found no options at all, since the loop
    // would then have checked nothing.
    EXPECT_TRUE(listed.contains(QStringLiteral("--help")) && listed.contains(QStringLiteral("--version")))
        << listed.join(QLatin1Char(' ')).toStdString();
}

// A closed terminal or a logout (SIGHUP) ends the game as kill and Ctrl+C do: cleanly, through
// the windows' own closing, not by the signal's default of ending the process on the spot.
TEST(StartupTest, TerminationSignalsEndTheProgramCleanly)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TANDORO_PROGRAM), QStringList());
        ASSERT_TRUE(program.waitForStarted(20000)) << signalNumber;
        // The store's key is written at the game window's first activation.
        const QString store = config.filePath(QStringLiteral("Tandoro/Tandoro.reg"));
        // Up to 400 waits of 50 ms, 20 seconds in all. Waiting for the store to appear means the
        // signal meets a game whose window is up, not one still starting.
        for (int wait = 0; wait < 400 && !QFile::exists(store); ++wait)
            program.waitForFinished(50);
        ASSERT_TRUE(QFile::exists(store)) << signalNumber;
        ::kill(static_cast<pid_t>(program.processId()), signalNumber);
        ASSERT_TRUE(program.waitForFinished(20000)) << signalNumber;
        // A process ended by a signal's default action is reported as CrashExit, so NormalExit
        // shows that the program caught the signal and ended by itself.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(program.exitCode(), 0) << signalNumber;
    }
}

}  // namespace
}  // namespace tandoro
