// What the sound module offers the program: the game's effects and its voice, behind a plain
// interface, so that the program loads Qt Multimedia and the synthesiser only when it first
// makes a sound.
#pragma once

#include "rules/SoundCues.h"

#include <string>

namespace tandoro {

// Lives on the sound thread, which makes it, calls it and destroys it; it needs that thread's
// event loop to play. Nothing here waits on the sound server: a server that is missing or never
// answers leaves every call silent.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the effect; its length in milliseconds, 0 for None.
    virtual int Play(SoundEffect effect) = 0;
    // The language of the phrases, as the translations name it ("de", "pt_BR"; empty for English).
    virtual void SetLanguage(const std::string& language) = 0;
    // Cuts off the phrase still sounding, if any, and says this one: a sentence in SSML, as
    // SoundCue::Markup gives it.
    virtual void Say(const std::string& markup) = 0;
    // Cuts off the phrase still sounding, if any, and plays a family's recording of one in its
    // place; false, playing nothing, when the file is no recording it can play.
    virtual bool PlayRecording(const std::string& file) = 0;
};

// The module's one exported function, resolved by name; the caller owns what it returns.
using MakeSoundOutputFunction = SoundOutput* (*)();
constexpr const char* MakeSoundOutputSymbol = "tandoro_make_sound_output";

}  // namespace tandoro
