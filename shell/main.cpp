// The program's entry: application options, the store and the windows, the event loop.
#include "rules/Random.h"
#include "shell/ApplicationOptions.h"
#include "shell/CommandLine.h"
#include "shell/DisplayCheck.h"
#include "shell/FontWarmUp.h"
#include "shell/PlayerChoice.h"
#include "shell/ProgramEnd.h"
#include "shell/ProgramWindows.h"
#include "shell/Report.h"
#include "shell/SignalNotifier.h"
#include "shell/StartChoices.h"
#include "sound/GameSound.h"
#include "sound/SoundModule.h"
#include "store/SettingsStore.h"
#include "windows/FamilyPictures.h"
#include "windows/Language.h"
#include "windows/RosterForm.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    QStringList line;
    for (const std::string& argument : arguments)
        line << QString::fromLocal8Bit(argument.c_str());
    // Read once, for the language and the lock now and for the store's load.
    const tandoro::MachineFile machine = tandoro::MachineFile::FromEnvironment();
    // The language chosen (see SettleStart), else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG), for what is said before the application object exists; installed in it once it does.
    const tandoro::StartChoices start = tandoro::SettleStart(
        line, machine, tandoro::SettingsStore::DefaultFilePath(), QLocale::system().uiLanguages());
    std::fputs(start.Notes.toLocal8Bit().constData(), stderr);
    // The whole line is judged before anything looks for a display: help and the version need
    // none, and an argument the program does not take is refused wherever it is started.
    const tandoro::CommandLine commandLine(line);
    if (const QString answer = commandLine.answer(); !answer.isEmpty()) {
        std::fputs(answer.toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    }
    if (const QString refusal = commandLine.refusal(); !refusal.isEmpty()) {
        std::fputs(refusal.toLocal8Bit().constData(), stderr);
        return tandoro::UsageError;
    }
    // The report for grown-ups is text: it needs no display and only reads the stores.
    if (commandLine.isSet(QStringLiteral("report"))) {
        const tandoro::ReportOutput report =
            tandoro::MakeReport(commandLine.reportStores(), commandLine.isSet(QStringLiteral("csv")),
                                QString::fromLocal8Bit(tandoro::SettingsStore::DefaultFilePath().c_str()));
        std::fputs(report.Text.toLocal8Bit().constData(), stdout);
        std::fputs(report.Problems.toLocal8Bit().constData(), stderr);
        return report.Status;
    }
    // A display that is missing or cannot be opened, or a platform that is not there, would
    // have Qt's platform plugin abort.
    QStringList qtLine = commandLine.qtLine();
    std::vector<std::string> qtArguments;
    for (const QString& argument : qtLine)
        qtArguments.push_back(argument.toLocal8Bit().toStdString());
    tandoro::SystemProbes probes;
    const tandoro::DisplayVerdict verdict =
        tandoro::CheckDisplay(qtArguments, tandoro::ProcessEnvironment(), probes.probes());
    if (!verdict.Problem.empty()) {
        std::fputs(verdict.Problem.c_str(), stderr);
        return EXIT_FAILURE;
    }
    // Fontconfig's configuration, read while Qt starts. Not beside the display check, which it
    // made 3 ms slower.
    tandoro::FontWarmUp fonts;
    // The last -platform is the one Qt takes.
    if (!verdict.Platform.empty())
        qtLine << QStringLiteral("-platform") << QString::fromLocal8Bit(verdict.Platform.c_str());
    tandoro::ArgumentVector qtArgv(qtLine);
    QApplication app(qtArgv.argc(), qtArgv.argv());
    probes.release();
    // Before anything measures text, the first window the first.
    fonts.Join();
    // Before any window is made.
    tandoro::InstallLanguage();
    tandoro::SetApplicationOptions(app);
    // The shell's for the run: the windows are handed what it reads and say what to keep in it.
    tandoro::SettingsStore store(tandoro::SettingsStore::DefaultFilePath(), machine);
    // Made before the windows, so that it outlives them; it loads nothing before the first frame.
    tandoro::GameSound sound(commandLine.isSet(QStringLiteral("mute")), tandoro::LoadedLanguage());
    tandoro::ProgramWindows windows(store, std::make_unique<tandoro::ClockRandom>());
    // Recording loads the sound module only when a grown-up first records.
    tandoro::SetRecorderFactory(&tandoro::MakeSoundRecorder);
    windows.GameForm->SetChildLock(start.ChildLock);
    QObject::connect(windows.GameForm.get(), &tandoro::TGameForm::gameEvent, &sound,
                     &tandoro::GameSound::Cue);
    QObject::connect(windows.GameForm.get(), &tandoro::TGameForm::findUncovered, &sound,
                     &tandoro::GameSound::FindUncovered);
    QObject::connect(windows.GameForm.get(), &tandoro::TGameForm::accessSpoken, &sound,
                     &tandoro::GameSound::SayMarkup);
    QObject::connect(windows.GameForm.get(), &tandoro::TGameForm::firstFramePainted, &sound,
                     &tandoro::GameSound::Start);
    QObject::connect(windows.GameForm.get(), &tandoro::TGameForm::pictureSetShown, &sound,
                     &tandoro::GameSound::SetPictureSet);
    windows.GameForm->setFullScreenAtStart(start.FullScreen);
    // A session ending, kill, Ctrl+C or a closed terminal (SIGHUP) closes the windows as the
    // player would, so the program ends cleanly; closing a dialog saves nothing.
    tandoro::ProgramEnd programEnd(*windows.GameForm);
    tandoro::SignalNotifier termination({SIGTERM, SIGINT, SIGHUP});
    QObject::connect(&termination, &tandoro::SignalNotifier::received, &programEnd,
                     &tandoro::ProgramEnd::Begin);
    QObject::connect(windows.GameForm.get(), &tandoro::TGameForm::sayAloud, &sound,
                     [&sound](const QString& sentence, const tandoro::Settings& settings) {
                         sound.SaySentence(sentence, settings.Voice);
                     });
    // With a roster of children, "Who is playing?" first, unless --player names one of them.
    tandoro::PlayerChoice players(windows, store);
    QObject::connect(&players, &tandoro::PlayerChoice::sayAloud, &sound, &tandoro::GameSound::SaySentence);
    QObject::connect(&players, &tandoro::PlayerChoice::firstFramePainted, &sound, &tandoro::GameSound::Start);
    QObject::connect(&termination, &tandoro::SignalNotifier::received, &players, [&players] {
        if (players.roster().isVisible())
            players.roster().close();
    });
    // The first showing of the game window deals the first game. Closing the game window, or
    // the roster while it stands in the game window's place, ends the loop; nothing new is
    // saved then.
    const QString playerNote = players.Start(commandLine.value(QStringLiteral("player")), start.FullScreen);
    std::fputs(playerNote.toLocal8Bit().constData(), stderr);
    const int status = app.exec();
    // A save the player set off just before (F11, a finished game's score) still ends first.
    windows.Operations.Finish();
    // A sound server that never answers can hold the sound thread; the program ends all the same,
    // at once and without the teardown that would wait for it.
    if (!sound.Finish(std::chrono::milliseconds(300))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
