// Every phrase the board can deal, synthesised in each of the game's languages, is heard: more
// than 0.3 s of it is sound, not silence, and none of it clipped.
#include "sound/Speech.h"

#include "rules/SoundCues.h"
#include "windows/Language.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tandoro {
namespace {

// A 10 ms stretch counts as sound when its level is above -40 dB of full scale.
constexpr double SilenceRms = 32767 * 0.01;

double SoundingSeconds(const SpokenSamples& spoken)
{
    if (spoken.SampleRate <= 0)
        return 0;
    const std::size_t window = static_cast<std::size_t>(spoken.SampleRate / 100);
    std::size_t sounding = 0;
    for (std::size_t start = 0; start + window <= spoken.Samples.size(); start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += static_cast<double>(spoken.Samples[i]) * spoken.Samples[i];
        if (std::sqrt(sum / static_cast<double>(window)) > SilenceRms)
            ++sounding;
    }
    return static_cast<double>(sounding) / 100.0;
}

// What the squares show: 'c' colours, 'p' pictures, 'l' letters, 'n' numbers. Every other item
// has stripes, so that each sentence meets both fills.
Settings Showing(const std::string& kinds)
{
    Settings settings = Settings::Defaults();
    settings.ShowColors = kinds.find('c') != std::string::npos;
    settings.ShowPictures = kinds.find('p') != std::string::npos;
    settings.ShowLetters = kinds.find('l') != std::string::npos;
    settings.ShowNumbers = kinds.find('n') != std::string::npos;
    for (int item = 1; item < ItemCount; item += 2)
        settings.Styles[static_cast<std::size_t>(item)] = bsBDiagonal;
    return settings;
}

class SpeechTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        // English is the language the program is written in: nothing is loaded for it.
        ASSERT_EQ(LoadLanguage({language}), language == QLatin1String("en") ? QString() : language);
        ASSERT_TRUE(speech.Ready()) << "no voice data (Debian package espeak-ng-data)";
        ASSERT_TRUE(speech.SetVoice(VoiceFor(GetParam()))) << VoiceFor(GetParam()).Name;
    }
    void TearDown() override { LoadLanguage({QStringLiteral("en")}); }

    void ExpectHeard(const std::string& phrase, const std::string& where)
    {
        ASSERT_FALSE(phrase.empty()) << where;
        const SpokenSamples spoken = speech.Say(phrase);
        EXPECT_GT(SoundingSeconds(spoken), 0.3) << where << ": \"" << phrase << "\"";
        // A sample at full scale is one the voice's volume clipped.
        const auto clipped =
            std::count_if(spoken.Samples.begin(), spoken.Samples.end(),
                          [](std::int16_t sample) { return sample == 32767 || sample == -32768; });
        EXPECT_EQ(clipped, 0) << where << ": \"" << phrase << "\"";
    }

    Speech speech;
};

TEST_P(SpeechTest, EveryPhraseTheBoardCanDealIsHeard)
{
    // Each kind the setup dialog allows, on and off colours; every item of the largest board.
    for (const char* kinds : {"p", "l", "n", "ln", "c", "cp", "cl", "cn", "cln"}) {
        const Settings settings = Showing(kinds);
        for (int item = 0; item < ItemCount; ++item)
            ExpectHeard(FindPhrase(settings, item).Markup,
                        std::string(kinds) + " item " + std::to_string(item));
    }
    const Settings settings = Showing("p");
    for (SoundEvent event : {SoundEvent::AllFound, SoundEvent::NewBest, SoundEvent::GameStopped})
        ExpectHeard(CueFor(event, settings, 0, {}).Markup,
                    "event " + std::to_string(static_cast<int>(event)));
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeechTest,
                         ::testing::Values("en", "de", "fr", "es", "it", "nl", "pt_BR", "pl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(SpeechTestVoices, EachTranslationHasItsVoiceAndEverythingElseEnglish)
{
    EXPECT_EQ(VoiceFor("pt_BR").Name, "pt-br+klatt3");
    EXPECT_EQ(VoiceFor("de").Name, "de+klatt3");
    EXPECT_EQ(VoiceFor("de_AT").Name, "de+klatt3");
    EXPECT_EQ(VoiceFor("").Name, "en+klatt3");
    EXPECT_EQ(VoiceFor("sv").Name, "en+klatt3");
}

}  // namespace
}  // namespace tandoro
