// What the sound module offers the Family pictures dialog: recording a sentence from the
// desktop's default source, its level while it records, and playing a take back. Plain C++, so
// that the dialog and the module both know it and neither the other.
#pragma once

#include <functional>
#include <string>

namespace tandoro {

// Lives on the thread that made it (the dialog's) and needs its event loop. Nothing of it
// waits on the sound server.
class SoundRecorder {
public:
    virtual ~SoundRecorder() = default;
    // Records the default source into file, a WAV file, for at most maxMilliseconds; false,
    // recording nothing, when there is no source or the recorder cannot start.
    virtual bool Record(const std::string& file, int maxMilliseconds) = 0;
    // Ends the recording under way, if any.
    virtual void Stop() = 0;
    virtual bool recording() const = 0;
    // The loudest sound since it was last asked, 0 (silence) to 1 (full scale).
    virtual double TakeLevel() = 0;
    // Runs when a recording has ended, stopped or at its time: whether the file was written.
    virtual void SetOnEnded(std::function<void(bool written)> ended) = 0;
    // Plays a recording; false when the file is no recording it can play.
    virtual bool Play(const std::string& file) = 0;
};

// The module's function that makes one, resolved by name; the caller owns what it returns.
using MakeSoundRecorderFunction = SoundRecorder* (*)();
constexpr const char* MakeSoundRecorderSymbol = "tandoro_make_sound_recorder";

}  // namespace tandoro
