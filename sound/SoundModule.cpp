// The sound module's place and its recorder.
#include "sound/SoundModule.h"

#include "rules/SoundRecorder.h"
#include "sound/ServerProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <chrono>

namespace tandoro {

QStringList SoundModulePaths()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(TANDORO_SOUND_MODULE_INSTALLED)),
            folder + QStringLiteral("/tandoro-sound.so")};
}

SoundRecorder* MakeSoundRecorder()
{
    // Qt Multimedia waits on a server that never answers: asked first, as the game's sound does.
    if (AskSoundServer(std::chrono::milliseconds(500)) == ServerAnswer::None)
        return nullptr;
    for (const QString& path : SoundModulePaths()) {
        QLibrary module(path);
        // Qt Multimedia keeps threads and handlers of its own: never unloaded.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto make = reinterpret_cast<MakeSoundRecorderFunction>(module.resolve(MakeSoundRecorderSymbol)))
            return make();
    }
    return nullptr;
}

}  // namespace tandoro
