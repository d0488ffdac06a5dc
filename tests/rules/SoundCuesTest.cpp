// Which effect and which phrase each event gives, per item kind, under the switches, in English
// and in a translation that reorders its sentences.
#include "rules/SoundCues.h"

#include "rules/ItemWords.h"
#include "rules/Words.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

// What the squares show, as a string: 'c' colours, 'p' pictures, 'l' letters, 'n' numbers.
Settings Showing(const std::string& kinds)
{
    // Defaults has pictures on, so all four switches are set from the string, including to false;
    // otherwise "c" would show pictures as well.
    Settings settings = Settings::Defaults();
    settings.ShowColors = kinds.find('c') != std::string::npos;
    settings.ShowPictures = kinds.find('p') != std::string::npos;
    settings.ShowLetters = kinds.find('l') != std::string::npos;
    settings.ShowNumbers = kinds.find('n') != std::string::npos;
    settings.Styles[3] = bsBDiagonal;  // item 3, blue, has stripes
    return settings;
}

// One row: the kinds string for Showing, the item to find, and the whole sentence expected in
// English.
struct PhraseCase {
    std::string kinds;
    std::int32_t item;
    std::string english;
};

// The picture or letter leads, a number beside a letter follows as "with number", and the colour
// comes last after "on". A colour by itself is the thing to find and takes no "on". Item 3 is the
// only hatched one, so only its colour gets "with stripes"; a solid fill is never mentioned.
// Letters count from A at 0, so item 24 is Y.
const std::vector<PhraseCase> PhraseCases = {
    {"p", 0, "Find the cheese."},
    {"p", 1, "Find the light bulb."},
    {"l", 1, "Find the letter B."},
    {"n", 7, "Find number 7."},
    {"n", 0, "Find number 0."},
    {"c", 2, "Find red."},
    {"c", 3, "Find blue with stripes."},
    {"cl", 2, "Find the letter C on red."},
    {"cn", 3, "Find number 3 on blue with stripes."},
    {"cp", 0, "Find the cheese on white."},
    {"cp", 3, "Find the sun on blue with stripes."},
    {"ln", 9, "Find the letter J with number 9."},
    {"cln", 24, "Find the letter Y with number 24 on light pink."},
};

TEST(SoundCuesTest, FindPhraseSaysWhatShowsInAWholeSentence)
{
    for (const PhraseCase& c : PhraseCases)
        EXPECT_EQ(FindPhrase(Showing(c.kinds), c.item).Text, c.english) << c.kinds << " item " << c.item;
}

TEST(SoundCuesTest, NothingIsSaidForAnItemThatIsNotThere)
{
    const Settings settings = Showing("p");
    EXPECT_EQ(FindPhrase(settings, -1).Text, "");
    EXPECT_EQ(FindPhrase(settings, 25).Text, "");
    // A clear fill paints nothing: a colours-only square shows nothing to name.
    Settings clear = Showing("c");
    clear.Styles[5] = 1;
    EXPECT_EQ(FindPhrase(clear, 5).Text, "");
    clear.ShowLetters = true;
    EXPECT_EQ(FindPhrase(clear, 5).Text, "Find the letter F.");
}

// One row: the event, the effect it should play and the phrase it should speak. SoundEffect::None
// and an empty phrase mean silence.
struct CueCase {
    SoundEvent event;
    SoundEffect effect;
    std::string phrase;
};

TEST(SoundCuesTest, EachEventGivesItsEffectAndPhrase)
{
    const Settings settings = Showing("l");
    // All rows use item 4 with letters showing, hence E. A find plays its effect and then asks for
    // the item passed in, so the caller must pass the next item to find and not the one just
    // found. The events that end a game ignore the item.
    const std::vector<CueCase> cases = {
        {SoundEvent::GameStarted, SoundEffect::None, "Find the letter E."},
        {SoundEvent::TargetFound, SoundEffect::Found, "Find the letter E."},
        {SoundEvent::FindAsked, SoundEffect::None, "Find the letter E."},
        {SoundEvent::AllFound, SoundEffect::GameOver, "All found!"},
        {SoundEvent::NewBest, SoundEffect::NewBest, "All found! That is a new best!"},
        {SoundEvent::GameStopped, SoundEffect::GameOver, "Let's play again!"},
        {SoundEvent::WrongPick, SoundEffect::None, ""},
    };
    for (const CueCase& c : cases) {
        // Empty switches mean neither muted nor under a screen reader, so nothing is held back
        // here.
        const SoundCue cue = CueFor(c.event, settings, 4, {});
        EXPECT_EQ(cue.Effect, c.effect) << static_cast<int>(c.event);
        EXPECT_EQ(cue.Phrase, c.phrase) << static_cast<int>(c.event);
    }
}

// A family's set: its word names the picture, its recording is played in place of the sentence
// where it has one, the word said where it has none; its own end-of-game phrases replace the
// game's; and nothing of it is heard where pictures do not show or the voice is off.
TEST(SoundCuesTest, APictureSetsWordsAndRecordingsStandForTheGamesOwn)
{
    SetInLanguage set;
    set.Words = {"grandma", "dog", "Tom & Jerry"};
    set.Recordings = {"/sets/family/grandma.wav", "", ""};
    set.Phrases[static_cast<std::size_t>(SetPhrase::AllFound)] = "/sets/family/all-found.ogg";
    set.Phrases[static_cast<std::size_t>(SetPhrase::PlayAgain)] = "/sets/family/play-again.wav";
    struct Case {
        std::string kinds;
        SoundEvent event;
        std::int32_t target;
        std::string phrase;
        std::string recording;
    };
    for (const Case& c : std::vector<Case>{
             {"p", SoundEvent::GameStarted, 0, "Find grandma.", "/sets/family/grandma.wav"},
             {"p", SoundEvent::TargetFound, 1, "Find dog.", ""},
             {"cp", SoundEvent::FindAsked, 1, "Find dog on yellow.", ""},
             {"cp", SoundEvent::FindAsked, 0, "Find grandma on white.", "/sets/family/grandma.wav"},
             // Past the set's pictures the game's own picture shows, and is named.
             {"p", SoundEvent::FindAsked, 3, "Find the sun.", ""},
             // Letters show, not pictures: the set has nothing to say.
             {"l", SoundEvent::GameStarted, 0, "Find the letter A.", ""},
             {"p", SoundEvent::AllFound, 0, "All found!", "/sets/family/all-found.ogg"},
             {"p", SoundEvent::NewBest, 0, "All found! That is a new best!", ""},
             {"p", SoundEvent::GameStopped, 0, "Let's play again!", "/sets/family/play-again.wav"},
         }) {
        Settings settings = Showing(c.kinds);
        settings.Sounds = true;
        settings.Voice = true;
        const SoundCue cue = CueFor(c.event, settings, c.target, {}, &set);
        EXPECT_EQ(cue.Phrase, c.phrase) << c.kinds << " " << c.target;
        EXPECT_EQ(cue.Recording, c.recording) << c.kinds << " " << c.target;
        settings.Voice = false;
        EXPECT_EQ(CueFor(c.event, settings, c.target, {}, &set).Recording, "") << "voice off";
    }
    // A family's word is text to the synthesiser, never markup.
    Settings settings = Showing("p");
    EXPECT_EQ(FindPhrase(settings, 2, set.Words[2]).Markup, "Find Tom &amp; Jerry.");
}

TEST(SoundCuesTest, TheLastFindCheersOnlyForAStrictlyBetterScore)
{
    // The second argument is the best score so far and lower is better. A best of 0 stands for
    // none yet, so 9 counts as a new best although it is larger. Equalling the best, 9 against 9,
    // is only AllFound.
    EXPECT_EQ(LastFindEvent(9, 0), SoundEvent::NewBest);
    EXPECT_EQ(LastFindEvent(8, 9), SoundEvent::NewBest);
    EXPECT_EQ(LastFindEvent(9, 9), SoundEvent::AllFound);
    EXPECT_EQ(LastFindEvent(10, 9), SoundEvent::AllFound);
}

TEST(SoundCuesTest, TheSwitchesMuteAndAScreenReaderSilenceWhatTheyCover)
{
    struct Case {
        bool sounds;
        bool voice;
        SoundSwitches switches;
        bool effectHeard;
        bool phraseHeard;
    };
    // Sounds governs the effect and Voice the phrase, each without touching the other. Muted
    // silences both, while ScreenReader silences only the phrase. A switch left out of the braces
    // keeps its default, which is off.
    const std::vector<Case> cases = {
        {true, true, {}, true, true},
        {false, true, {}, false, true},
        {true, false, {}, true, false},
        {false, false, {}, false, false},
        {true, true, {.Muted = true}, false, false},
        // The reader announces the next thing to find itself; the effect still plays.
        {true, true, {.ScreenReader = true}, true, false},
        {false, true, {.ScreenReader = true}, false, false},
    };
    for (const Case& c : cases) {
        Settings settings = Showing("p");
        settings.Sounds = c.sounds;
        settings.Voice = c.voice;
        // TargetFound is used because it has both an effect and a phrase, so either one going
        // missing shows up.
        const SoundCue cue = CueFor(SoundEvent::TargetFound, settings, 2, c.switches);
        // Four digits name the failing row in the order sounds, voice, muted, reader: 1101 is
        // everything on with a screen reader running.
        const std::string label = std::to_string(c.sounds) + std::to_string(c.voice)
            + std::to_string(c.switches.Muted) + std::to_string(c.switches.ScreenReader);
        EXPECT_EQ(cue.Effect, c.effectHeard ? SoundEffect::Found : SoundEffect::None) << label;
        EXPECT_EQ(cue.Phrase, c.phraseHeard ? "Find the golf cart." : "") << label;
    }
}

// A translator as the windows install one, over a small Polish table: its sentences put the
// colour where Polish wants it, and it inflects the picture's word and the colours.
class SoundCuesTestInPolish : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWordsTranslator([](const char* context, const char* phrase) -> std::string {
            static const std::map<std::pair<std::string, std::string>, std::string> polish = {
                {{"SoundCues", "Find the %1."}, "Znajdź %1."},
                {{"SoundCues", "Find the %1 on %2."}, "Znajdź %1 na %2 tle."},
                {{"SoundCues", "Find the letter %1 on %2 with stripes."},
                 "Znajdź literę %1 na tle w %2 paski."},
                {{"SoundCues", "Find %1."}, "Znajdź kolor %1."},
                {{"SoundCues", "Find %1 with stripes."}, "Znajdź %1 paski."},
                {{"SoundCues", "All found!"}, "Wszystko <znalezione> & już!"},
                {{"PictureWords", "light bulb"}, "żarówka"},
                {{"PictureToFind", "light bulb"}, "żarówkę"},
                {{"ColorNames", "red"}, "czerwony"},
                {{"ColorOnGround", "red"}, "czerwonym"},
                {{"ColorOfStripes", "red"}, "czerwone"},
                {{"ColorNames", "blue"}, "niebieski"},
                {{"ColorOfStripes", "blue"}, "niebieskie"},
            };
            const auto found = polish.find({context, phrase});
            return found == polish.end() ? std::string() : found->second;
        });
    }
    void TearDown() override { SetWordsTranslator({}); }

    // Item 1 (the light bulb, yellow by default) on red, or with stripes of red.
    static Settings RedItemOne(const std::string& kinds, bool stripes)
    {
        Settings settings = Showing(kinds);
        settings.Colors[1] = clRed;
        settings.Styles[1] = stripes ? bsBDiagonal : bsSolid;
        return settings;
    }
};

TEST_F(SoundCuesTestInPolish, EachPartTakesTheFormItsSentenceNeeds)
{
    // The picture's word as the thing to find; the screen reader keeps the bare word.
    EXPECT_EQ(FindPhrase(Showing("p"), 1).Text, "Znajdź żarówkę.");
    EXPECT_EQ(ItemWords(Showing("p"), 1), "żarówka");
    EXPECT_EQ(FindPhrase(RedItemOne("cp", false), 1).Text, "Znajdź żarówkę na czerwonym tle.");
    EXPECT_EQ(FindPhrase(RedItemOne("cl", true), 1).Text, "Znajdź literę B na tle w czerwone paski.");
    EXPECT_EQ(FindPhrase(RedItemOne("c", false), 1).Text, "Znajdź kolor czerwony.");
    EXPECT_EQ(FindPhrase(Showing("c"), 3).Text, "Znajdź niebieskie paski.");
    EXPECT_EQ(CueFor(SoundEvent::TargetFound, Showing("c"), 3, {}).Phrase, "Znajdź niebieskie paski.");
    // What the table lacks is said in English, as any untranslated text is.
    EXPECT_EQ(FindPhrase(Showing("n"), 7).Text, "Find number 7.");
}

TEST_F(SoundCuesTestInPolish, TheMarkupSpellsTheLetterAndEscapesEveryText)
{
    EXPECT_EQ(FindPhrase(RedItemOne("cl", true), 1).Markup,
              "Znajdź literę <say-as interpret-as=\"characters\">B</say-as> na tle w czerwone paski.");
    const SoundCue cue = CueFor(SoundEvent::AllFound, Showing("c"), 2, {});
    EXPECT_EQ(cue.Phrase, "Wszystko <znalezione> & już!");
    EXPECT_EQ(cue.Markup, "Wszystko &lt;znalezione&gt; &amp; już!");
}

TEST(SoundCuesTest, TheMarkupSpellsEveryLetterInEachSentenceForm)
{
    for (const char* kinds : {"l", "cl", "ln", "cln"}) {
        const Settings settings = Showing(kinds);
        for (int item = 0; item < ItemCount; ++item) {
            const Phrase phrase = FindPhrase(settings, item);
            const std::string letter(1, static_cast<char>('A' + item));
            const std::string spelled = "<say-as interpret-as=\"characters\">" + letter + "</say-as>";
            EXPECT_NE(phrase.Markup.find(spelled), std::string::npos) << kinds << " " << phrase.Markup;
            // Apart from the markup, the same sentence.
            std::string unmarked = phrase.Markup;
            unmarked.replace(unmarked.find(spelled), spelled.size(), letter);
            EXPECT_EQ(unmarked, phrase.Text) << kinds << " item " << item;
        }
    }
    EXPECT_EQ(EscapeMarkup("Tom & \"Jerry\" <3 'x'"), "Tom &amp; &quot;Jerry&quot; &lt;3 &apos;x&apos;");
}

}  // namespace
}  // namespace tandoro
