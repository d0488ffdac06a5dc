// The cue table and the find sentences.
#include "rules/SoundCues.h"

#include "rules/ColorNames.h"
#include "rules/ItemLook.h"
#include "rules/PictureWords.h"
#include "rules/Words.h"

#include <array>

namespace tandoro {

namespace {

// The context every sentence here is marked in, for the translators.
const char* const WordsContext = "SoundCues";

// The thing on the square, without its fill.
enum class Thing { Picture, Letter, Number, LetterAndNumber, FillOnly };
// How the fill is said: not at all (colours off), or a colour, solid or with stripes.
enum class Ground { Unsaid, Solid, Striped };

// One whole sentence for each thing on each ground, so that a translation orders its words
// and agrees them as its grammar wants. %1 is the thing's word (the picture's subject, the
// letter or the number), %2 the number beside a letter, and the colour comes last: %2 or %3.
// A colour alone has no unsaid ground, since something always shows.
//: The game says these aloud to a child who cannot read yet. %1 is what the picture shows ("cheese")
constexpr std::array<std::array<const char*, 3>, 5> Sentences = {{
    {TANDORO_WORDS("SoundCues", "Find the %1."),
     //: %1 is what the picture shows, %2 the colour of its square ("red")
     TANDORO_WORDS("SoundCues", "Find the %1 on %2."),
     //: %1 is what the picture shows, %2 the colour of the stripes on its square
     TANDORO_WORDS("SoundCues", "Find the %1 on %2 with stripes.")},
    {TANDORO_WORDS("SoundCues", "Find the letter %1."),
     //: %1 is a letter, %2 the colour of its square
     TANDORO_WORDS("SoundCues", "Find the letter %1 on %2."),
     //: %1 is a letter, %2 the colour of the stripes on its square
     TANDORO_WORDS("SoundCues", "Find the letter %1 on %2 with stripes.")},
    {TANDORO_WORDS("SoundCues", "Find number %1."),
     //: %1 is a number, %2 the colour of its square
     TANDORO_WORDS("SoundCues", "Find number %1 on %2."),
     //: %1 is a number, %2 the colour of the stripes on its square
     TANDORO_WORDS("SoundCues", "Find number %1 on %2 with stripes.")},
    {//: %1 is a letter, %2 the number written after it ("B1")
     TANDORO_WORDS("SoundCues", "Find the letter %1 with number %2."),
     //: %1 is a letter, %2 the number after it, %3 the colour of its square
     TANDORO_WORDS("SoundCues", "Find the letter %1 with number %2 on %3."),
     //: %1 is a letter, %2 the number after it, %3 the colour of the stripes on its square
     TANDORO_WORDS("SoundCues", "Find the letter %1 with number %2 on %3 with stripes.")},
    {nullptr,
     //: %1 is a colour: the square to find is filled with it
     TANDORO_WORDS("SoundCues", "Find %1."),
     //: %1 is a colour: the square to find has stripes of it
     TANDORO_WORDS("SoundCues", "Find %1 with stripes.")},
}};

const char* const AllFoundText = TANDORO_WORDS("SoundCues", "All found!");
//: Said when the last square is found in fewer tries than ever on this board
const char* const NewBestText = TANDORO_WORDS("SoundCues", "All found! That is a new best!");
//: Said when the must-win rule ends a game that can no longer beat the best score
const char* const PlayAgainText = TANDORO_WORDS("SoundCues", "Let's play again!");

std::string Say(const char* text)
{
    return Words(WordsContext, text);
}

}  // namespace

std::string FindPhrase(const Settings& settings, std::int32_t item)
{
    if (item < 0 || item >= ItemCount)
        return {};
    const ItemShowing showing = ShowingOf(settings, item);
    // A clear fill paints nothing, so its colour is not there to be named.
    const bool colorShows = showing.Colors && showing.Style != bsClear;
    const Ground ground = !colorShows ? Ground::Unsaid
        : showing.Style == bsSolid    ? Ground::Solid
                                      : Ground::Striped;
    const std::string letter(1, static_cast<char>('A' + item));
    const std::string number = std::to_string(item);
    Thing thing = Thing::FillOnly;
    std::string first;
    std::string second;
    if (showing.Pictures) {
        thing = Thing::Picture;
        first = Words("PictureWords", PictureSubject(item));
    } else if (showing.Letters && showing.Numbers) {
        thing = Thing::LetterAndNumber;
        first = letter;
        second = number;
    } else if (showing.Letters) {
        thing = Thing::Letter;
        first = letter;
    } else if (showing.Numbers) {
        thing = Thing::Number;
        first = number;
    }
    const char* const sentence = Sentences[static_cast<std::size_t>(thing)][static_cast<std::size_t>(ground)];
    if (sentence == nullptr)
        return {};
    const std::string color =
        ground == Ground::Unsaid ? std::string() : Words("ColorNames", ColorName(showing.Color));
    const std::string pattern = Say(sentence);
    switch (thing) {
    case Thing::FillOnly: return Fill(pattern, {color});
    case Thing::LetterAndNumber: return Fill(pattern, {first, second, color});
    default: return Fill(pattern, {first, color});
    }
}

SoundEvent LastFindEvent(std::int32_t tries, std::int32_t bestForBoard)
{
    return bestForBoard == 0 || tries < bestForBoard ? SoundEvent::NewBest : SoundEvent::AllFound;
}

SoundCue CueFor(SoundEvent event, const Settings& settings, std::int32_t target,
                const SoundSwitches& switches)
{
    SoundCue cue;
    switch (event) {
    case SoundEvent::GameStarted:
    case SoundEvent::FindAsked: cue.Phrase = FindPhrase(settings, target); break;
    case SoundEvent::TargetFound:
        cue.Effect = SoundEffect::Found;
        cue.Phrase = FindPhrase(settings, target);
        break;
    case SoundEvent::AllFound:
        cue.Effect = SoundEffect::GameOver;
        cue.Phrase = Say(AllFoundText);
        break;
    case SoundEvent::NewBest:
        cue.Effect = SoundEffect::NewBest;
        cue.Phrase = Say(NewBestText);
        break;
    case SoundEvent::GameStopped:
        cue.Effect = SoundEffect::GameOver;
        cue.Phrase = Say(PlayAgainText);
        break;
    case SoundEvent::WrongPick: break;
    }
    if (!settings.Sounds || switches.Muted)
        cue.Effect = SoundEffect::None;
    if (!settings.Voice || switches.Muted || switches.ScreenReader)
        cue.Phrase.clear();
    return cue;
}

}  // namespace tandoro
