// Speech through libespeak-ng, synthesising synchronously into a buffer of our own.
#include "sound/Speech.h"

#include <array>
#include <espeak-ng/speak_lib.h>

namespace tandoro {

namespace {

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

SpeakingVoice VoiceFor(std::string_view language)
{
    // One row per language the game speaks, English first. Every language takes the same choice,
    // judged from recordings of the game's phrases: the Klatt synthesiser's variants were
    // understood far better than the default voice and the female variants (a recogniser held to
    // the game's words got 2 words of 88 wrong, against 28 for the default voice and 11 to 77
    // for the female variants); of those the third (klatt3) is the one that never clipped or
    // clicked in any phrase of any language (the softer fourth and fifth spiked on some letters),
    // and its spectrum is still softer than the female variants'. Pitch 85 lifts it from the
    // default 105 Hz to about 150 Hz, a lighter, kinder tone understood as well (95 and 100
    // were understood less well); 140 words a minute, slower than the library's 175, was
    // clearer than 130; volume 60 keeps every phrase below full scale (75 clipped some), about
    // as loud as the default voice.
    struct Row {
        std::string_view Language;
        std::string_view Voice;
    };
    static constexpr std::array<Row, 8> Rows = {{
        {"en", "en"},
        {"de", "de"},
        {"es", "es"},
        {"fr", "fr"},
        {"it", "it"},
        {"nl", "nl"},
        {"pl", "pl"},
        {"pt_BR", "pt-br"},
    }};
    constexpr std::string_view Variant = "+klatt3";
    constexpr int Pitch = 85;
    constexpr int Rate = 140;
    constexpr int Volume = 60;
    const auto voice = [&](const Row& row) {
        return SpeakingVoice{std::string(row.Voice) + std::string(Variant), Pitch, Rate, Volume};
    };
    for (const Row& row : Rows) {
        if (language == row.Language)
            return voice(row);
    }
    // A regional name ("de_AT") speaks its language's voice.
    const std::string_view base = language.substr(0, language.find('_'));
    for (const Row& row : Rows) {
        if (base == row.Language)
            return voice(row);
    }
    return voice(Rows[0]);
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
    m_sampleRate = rate;
    if (rate > 0 && !SetVoice(VoiceFor("")))
        m_sampleRate = 0;
}

Speech::~Speech() = default;

bool Speech::SetVoice(const SpeakingVoice& voice)
{
    if (!Ready() || espeak_SetVoiceByName(voice.Name.c_str()) != EE_OK)
        return false;
    // A new voice takes its own pitch, rate and volume: set them after it.
    espeak_SetParameter(espeakPITCH, voice.Pitch, 0);
    espeak_SetParameter(espeakRATE, voice.Rate, 0);
    espeak_SetParameter(espeakVOLUME, voice.Volume, 0);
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
