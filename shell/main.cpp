// The program's entry: application options, the program's state and windows, the event loop.
#include "rules/Random.h"
#include "shell/ApplicationOptions.h"
#include "shell/DisplayCheck.h"
#include "shell/ProgramEnd.h"
#include "shell/ProgramWindows.h"
#include "shell/SignalNotifier.h"
#include "store/SettingsStore.h"
#include "windows/GameState.h"
#include "windows/Language.h"

#include <QApplication>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    // Without a display Qt would abort with a message about platform plugins.
    if (!tandoro::HasDisplay()) {
        std::fputs(tandoro::NoDisplayMessage(argc > 0 ? argv[0] : "tandoro").c_str(), stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    tandoro::SetApplicationOptions(app);
    // The desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), before any window is made.
    tandoro::LoadLanguage(QLocale::system().uiLanguages());
    tandoro::GameState state(std::make_unique<tandoro::ClockRandom>(), tandoro::SettingsStore());
    tandoro::ProgramWindows windows(state);
    // A session ending, kill, Ctrl+C or a closed terminal (SIGHUP) closes the windows as the
    // player would, so the program ends cleanly and the scores dialog, if open, still saves.
    tandoro::ProgramEnd programEnd(*windows.GameForm);
    tandoro::SignalNotifier termination({SIGTERM, SIGINT, SIGHUP});
    QObject::connect(&termination, &tandoro::SignalNotifier::received, &programEnd,
                     &tandoro::ProgramEnd::Begin);
    // The first showing deals the first game. Closing the game window ends the loop; nothing
    // is saved then.
    windows.GameForm->show();
    return app.exec();
}
