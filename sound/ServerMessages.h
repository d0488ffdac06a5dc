// Qt Multimedia's warnings that there is no sound server or device, kept off standard error.
#pragma once

namespace tandoro {

// From now on, for the whole process: Qt Multimedia's warnings that no sound server answers
// ("PulseAudioService: ...") or that it has no device ("No audio device detected") are dropped,
// since a game without sound plays on silently and has nothing to tell its player. A developer
// sees them with QT_LOGGING_RULES="tandoro.sound.debug=true". Every other message goes to the
// handler that was installed before. Safe to call more than once.
void HushNoSoundServerWarnings();

}  // namespace tandoro
