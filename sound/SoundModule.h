// Finding the sound module, which the program loads only once it makes or records a sound.
#pragma once

#include <QStringList>

namespace tandoro {

class SoundRecorder;

// Where the module may be: where the package installs it, relative to the program, then beside
// the program, as in a build folder.
QStringList SoundModulePaths();

// A recorder from the module, loaded now if it was not; null when the module is missing. The
// caller owns it and uses it on this thread.
SoundRecorder* MakeSoundRecorder();

}  // namespace tandoro
