// The program's entry: application options, the program's state and windows, the event loop.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/GameState.h"
#include "game/Random.h"
#include "settings/SettingsStore.h"
#include "shell/ApplicationOptions.h"
#include "shell/DisplayCheck.h"
#include "shell/ProgramWindows.h"

int main(int argc, char** argv)
{
    // Without a display Qt would abort with a message about platform plugins.
    if (!tandoro::HasDisplay()) {
        std::fputs(tandoro::NoDisplayMessage(argc > 0 ? argv[0] : "tandoro").c_str(), stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    tandoro::SetApplicationOptions(app);
    tandoro::GameState state(std::make_unique<tandoro::ClockRandom>(), tandoro::SettingsStore());
    tandoro::ProgramWindows windows(state);
    // The first showing deals the first game. Closing the game window ends the loop; nothing
    // is saved then.
    windows.GameForm->show();
    return app.exec();
}
