// Speech synthesised into memory: a sentence in one of the game's languages as 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

// Mono, signed 16-bit samples at SampleRate() per second.
struct SpokenSamples {
    int SampleRate = 0;
    std::vector<std::int16_t> Samples;
};

// How the synthesiser speaks one language.
struct SpeakingVoice {
    // The synthesiser's voice and variant: "pt-br+klatt3".
    std::string Name;
    // The library's units: pitch 0..100 (50 its default), words a minute, volume 0..200 (100
    // its default).
    int Pitch = 50;
    int Rate = 175;
    int Volume = 100;
};

// The voice for a translation as the program names it ("de", "pt_BR"); English for an empty
// name or a language the game does not speak. All the voices are chosen in this one table.
SpeakingVoice VoiceFor(std::string_view language);

// The synthesiser: the library beneath keeps its state in globals, initialised at the first
// Speech and kept for the process, so at most one Speech may exist at a time, used from one
// thread. Made without its voice data (a system without the data package), it stays silent:
// every Say gives no samples.
class Speech {
public:
    Speech();
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    bool Ready() const { return m_sampleRate > 0; }
    // Chooses the voice; false, and the voice left as it was, when there is none by that name.
    bool SetVoice(const SpeakingVoice& voice);
    // The sentence, UTF-8 SSML as SoundCue::Markup gives it (plain text without & or < reads as
    // itself), in the voice's warm tone and pace. Takes milliseconds.
    SpokenSamples Say(std::string_view markup);

private:
    int m_sampleRate = 0;
};

}  // namespace tandoro
