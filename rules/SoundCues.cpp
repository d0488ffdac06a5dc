// The cue table and the find sentences.
#include "rules/SoundCues.h"

#include "rules/ColorNames.h"
#include "rules/ItemLook.h"
#include "rules/PictureWords.h"
#include "rules/Words.h"

#include <array>
#include <utility>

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
// A colour alone has no unsaid ground, since something always shows. A picture's word comes
// from PictureToFind, a colour's from ColorOnGround on a solid ground and ColorOfStripes with
// stripes, so that a translation can give each the form its sentence needs.
constexpr std::array<std::array<const char*, 3>, 5> Sentences = {{
    {//: The game says these aloud to a child who cannot read yet. %1 is what the picture shows,
     //: as PictureToFind gives it: "cheese" in English, which has "the" here; a translation
     //: puts the article and the case in PictureToFind ("den Käse") and leaves it out here
     TANDORO_WORDS("SoundCues", "Find the %1."),
     //: %1 is what the picture shows (PictureToFind), %2 the colour of its square (ColorOnGround)
     TANDORO_WORDS("SoundCues", "Find the %1 on %2."),
     //: %1 is what the picture shows (PictureToFind), %2 the colour of the stripes on its square
     //: (ColorOfStripes)
     TANDORO_WORDS("SoundCues", "Find the %1 on %2 with stripes.")},
    {TANDORO_WORDS("SoundCues", "Find the letter %1."),
     //: %1 is a letter, %2 the colour of its square (ColorOnGround)
     TANDORO_WORDS("SoundCues", "Find the letter %1 on %2."),
     //: %1 is a letter, %2 the colour of the stripes on its square (ColorOfStripes)
     TANDORO_WORDS("SoundCues", "Find the letter %1 on %2 with stripes.")},
    {TANDORO_WORDS("SoundCues", "Find number %1."),
     //: %1 is a number, %2 the colour of its square (ColorOnGround)
     TANDORO_WORDS("SoundCues", "Find number %1 on %2."),
     //: %1 is a number, %2 the colour of the stripes on its square (ColorOfStripes)
     TANDORO_WORDS("SoundCues", "Find number %1 on %2 with stripes.")},
    {//: %1 is a letter, %2 the number written after it ("B1")
     TANDORO_WORDS("SoundCues", "Find the letter %1 with number %2."),
     //: %1 is a letter, %2 the number after it, %3 the colour of its square (ColorOnGround)
     TANDORO_WORDS("SoundCues", "Find the letter %1 with number %2 on %3."),
     //: %1 is a letter, %2 the number after it, %3 the colour of the stripes on its square
     //: (ColorOfStripes)
     TANDORO_WORDS("SoundCues", "Find the letter %1 with number %2 on %3 with stripes.")},
    {nullptr,
     //: %1 is a colour (ColorNames): the square to find is filled with it
     TANDORO_WORDS("SoundCues", "Find %1."),
     //: %1 is a colour (ColorOfStripes): the square to find has stripes of it
     TANDORO_WORDS("SoundCues", "Find %1 with stripes.")},
}};

// The find sentences for a picture set's picture, whose word is the family's own ("grandma",
// "Oma"): said as it stands, without an article.
constexpr std::array<const char*, 3> SetSentences = {
    //: The game says these aloud to a child. %1 is the word a family gave its own picture
    //: ("grandma"), said as it stands
    TANDORO_WORDS("FamilyPictures", "Find %1."),
    //: %1 is the word a family gave its own picture, %2 the colour of its square (ColorOnGround)
    TANDORO_WORDS("FamilyPictures", "Find %1 on %2."),
    //: %1 is the word a family gave its own picture, %2 the colour of the stripes on its square
    //: (ColorOfStripes)
    TANDORO_WORDS("FamilyPictures", "Find %1 on %2 with stripes."),
};

const char* const AllFoundText = TANDORO_WORDS("SoundCues", "All found!");
//: Said when the last square is found in fewer tries than ever on this board
const char* const NewBestText = TANDORO_WORDS("SoundCues", "All found! That is a new best!");
//: Said when the must-win rule ends a game that can no longer beat the best score
const char* const PlayAgainText = TANDORO_WORDS("SoundCues", "Let's play again!");

// A part of a sentence, as said and as marked up.
struct Part {
    std::string Text;
    std::string Markup;
};

Part Plain(std::string text)
{
    std::string markup = EscapeMarkup(text);
    return {std::move(text), std::move(markup)};
}

// A letter, said by its name.
Part Spelled(char letter)
{
    const std::string text(1, letter);
    return {text, "<say-as interpret-as=\"characters\">" + EscapeMarkup(text) + "</say-as>"};
}

// The sentence, marked in SoundCues, in the player's language, with up to three parts put in.
Phrase Compose(const char* sentence, const std::array<Part, 3>& parts = {},
               const char* context = WordsContext)
{
    const std::string pattern = Words(context, sentence);
    Phrase phrase;
    phrase.Text = Fill(pattern, {parts[0].Text, parts[1].Text, parts[2].Text});
    // The pattern's markers (%1) hold nothing that escaping changes.
    phrase.Markup = Fill(EscapeMarkup(pattern), {parts[0].Markup, parts[1].Markup, parts[2].Markup});
    return phrase;
}

}  // namespace

std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

Phrase FindPhrase(const Settings& settings, std::int32_t item, std::string_view pictureWord)
{
    if (item < 0 || item >= ItemCount)
        return {};
    const ItemShowing showing = ShowingOf(settings, item);
    // A clear fill paints nothing, so its colour is not there to be named.
    const bool colorShows = showing.Colors && showing.Style != bsClear;
    const Ground ground = !colorShows ? Ground::Unsaid
        : showing.Style == bsSolid    ? Ground::Solid
                                      : Ground::Striped;
    const char letter = static_cast<char>('A' + item);
    const std::string number = std::to_string(item);
    Thing thing = Thing::FillOnly;
    std::array<Part, 3> parts;
    std::size_t colorPart = 1;
    if (showing.Pictures) {
        thing = Thing::Picture;
        parts[0] = Plain(pictureWord.empty() ? Words(PictureToFindContext, PictureToFind(item))
                                             : std::string(pictureWord));
    } else if (showing.Letters && showing.Numbers) {
        thing = Thing::LetterAndNumber;
        parts[0] = Spelled(letter);
        parts[1] = Plain(number);
        colorPart = 2;
    } else if (showing.Letters) {
        thing = Thing::Letter;
        parts[0] = Spelled(letter);
    } else if (showing.Numbers) {
        thing = Thing::Number;
        parts[0] = Plain(number);
    } else {
        colorPart = 0;
    }
    const bool ofSet = thing == Thing::Picture && !pictureWord.empty();
    const char* const sentence = ofSet
        ? SetSentences[static_cast<std::size_t>(ground)]
        : Sentences[static_cast<std::size_t>(thing)][static_cast<std::size_t>(ground)];
    if (sentence == nullptr)
        return {};
    if (ground != Ground::Unsaid) {
        const ColorForm form = ground == Ground::Striped ? ColorForm::OfStripes
            : thing == Thing::FillOnly                   ? ColorForm::Bare
                                                         : ColorForm::OnGround;
        parts[colorPart] = Plain(Words(ColorFormContext(form), ColorName(showing.Color)));
    }
    return Compose(sentence, parts, ofSet ? "FamilyPictures" : WordsContext);
}

SoundEvent LastFindEvent(std::int32_t tries, std::int32_t bestForBoard)
{
    return bestForBoard == 0 || tries < bestForBoard ? SoundEvent::NewBest : SoundEvent::AllFound;
}

SoundEvent UncoveredFindEvent(std::int32_t found, std::int32_t lastCell, std::int32_t tries,
                              std::int32_t bestForBoard)
{
    return found + 1 < lastCell + 1 ? SoundEvent::TargetFound : LastFindEvent(tries, bestForBoard);
}

SoundCue CueFor(SoundEvent event, const Settings& settings, std::int32_t target,
                const SoundSwitches& switches, const SetInLanguage* set)
{
    SoundCue cue;
    Phrase phrase;
    std::string recording;
    // The set's own for the thing to find, where it has the picture and pictures show.
    const auto find = [&] {
        const bool ofSet = set != nullptr && settings.ShowPictures && target >= 0
            && static_cast<std::size_t>(target) < set->Words.size();
        const auto index = static_cast<std::size_t>(target);
        if (ofSet && index < set->Recordings.size())
            recording = set->Recordings[index].string();
        return FindPhrase(settings, target, ofSet ? std::string_view(set->Words[index]) : std::string_view());
    };
    const auto ending = [&](SetPhrase which, const char* text) {
        if (set != nullptr)
            recording = set->Phrases[static_cast<std::size_t>(which)].string();
        return Compose(text);
    };
    switch (event) {
    case SoundEvent::GameStarted:
    case SoundEvent::FindAsked: phrase = find(); break;
    case SoundEvent::TargetFound:
        cue.Effect = SoundEffect::Found;
        phrase = find();
        break;
    case SoundEvent::AllFound:
        cue.Effect = SoundEffect::GameOver;
        phrase = ending(SetPhrase::AllFound, AllFoundText);
        break;
    case SoundEvent::NewBest:
        cue.Effect = SoundEffect::NewBest;
        phrase = ending(SetPhrase::NewBest, NewBestText);
        break;
    case SoundEvent::GameStopped:
        cue.Effect = SoundEffect::GameOver;
        phrase = ending(SetPhrase::PlayAgain, PlayAgainText);
        break;
    case SoundEvent::WrongPick: break;
    }
    if (!settings.Sounds || switches.Muted)
        cue.Effect = SoundEffect::None;
    if (settings.Voice && !switches.Muted && !switches.ScreenReader) {
        cue.Phrase = std::move(phrase.Text);
        cue.Markup = std::move(phrase.Markup);
        if (!cue.Phrase.empty())
            cue.Recording = std::move(recording);
    }
    return cue;
}

}  // namespace tandoro
