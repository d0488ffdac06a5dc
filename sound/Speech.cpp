// Speech through libespeak-ng, synthesising synchronously into a buffer of our own.
#include "sound/Speech.h"

#include <array>
#include <espeak-ng/speak_lib.h>

namespace tandoro {

namespace {

// Words a minute; the library's default of 175 runs too fast for a child of three.
constexpr int SpeakingRate = 140;

// The samples of the sentence being said, handed to the library's callback through its user
// data.
int Collect(short* samples, int count, espeak_EVENT* events)
{
    if (samples == nullptr || count <= 0 || events == nullptr)
        return 0;
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    if (out != nullptr)
        out->insert(out->end(), samples, samples + count);
    return 0;
}

}  // namespace

std::string VoiceFor(std::string_view language)
{
    struct Voice {
        std::string_view Language;
        std::string_view Name;
    };
    static constexpr std::array<Voice, 7> Voices = {{
        {"de", "de"},
        {"es", "es"},
        {"fr", "fr"},
        {"it", "it"},
        {"nl", "nl"},
        {"pl", "pl"},
        {"pt_BR", "pt-br"},
    }};
    for (const Voice& voice : Voices) {
        if (language == voice.Language)
            return std::string(voice.Name);
    }
    // A regional name ("de_AT") speaks its language's voice.
    const std::string_view base = language.substr(0, language.find('_'));
    for (const Voice& voice : Voices) {
        if (base == voice.Language)
            return std::string(voice.Name);
    }
    return "en";
}

namespace {

// The library, initialised at the first Speech and kept to the end of the process: its
// espeak_Terminate waits forever on a thread of its own after synchronous use. Gives the sample
// rate, or 0 without voice data.
int InitialisedRate()
{
    static const int rate = [] {
        // Synchronous: espeak_Synth returns once every sample has passed through Collect. The
        // library would exit the process on missing data without DONT_EXIT.
        const int initialised =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (initialised <= 0)
            return 0;
        espeak_SetSynthCallback(&Collect);
        return initialised;
    }();
    return rate;
}

}  // namespace

Speech::Speech()
{
    const int rate = InitialisedRate();
    if (rate > 0 && espeak_SetVoiceByName("en") == EE_OK) {
        espeak_SetParameter(espeakRATE, SpeakingRate, 0);
        m_sampleRate = rate;
    }
}

Speech::~Speech() = default;

bool Speech::SetVoice(const std::string& voice)
{
    if (!Ready() || espeak_SetVoiceByName(voice.c_str()) != EE_OK)
        return false;
    // A new voice takes its own rate.
    espeak_SetParameter(espeakRATE, SpeakingRate, 0);
    return true;
}

SpokenSamples Speech::Say(std::string_view markup)
{
    SpokenSamples spoken;
    if (!Ready() || markup.empty())
        return spoken;
    spoken.SampleRate = m_sampleRate;
    const std::string text(markup);
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML, nullptr,
                 &spoken.Samples);
    return spoken;
}

}  // namespace tandoro
