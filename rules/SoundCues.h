// What the game plays and says when something happens in play: an effect and a phrase for each
// event, in the player's language, under the sound switches.
#pragma once

#include "rules/PictureSet.h"
#include "rules/Settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tandoro {

// What happened, as the game window sees it.
enum class SoundEvent {
    GameStarted,  // a new board is dealt: there is a first thing to find
    TargetFound,  // a find that leaves squares on the board: there is a next thing to find
    AllFound,     // the last find, no new best
    NewBest,      // the last find, with a new best score
    GameStopped,  // the must-win rule has ended the game
    WrongPick,    // an uncovered square that is not the one sought
    FindAsked,    // the player asked to hear the thing to find again
};

// The game's own sounds. A wrong pick has none: nothing scolds.
enum class SoundEffect { None, Found, NewBest, GameOver };

// What the run and the desktop add to the settings' Sounds and Voice.
struct SoundSwitches {
    // A --mute run: nothing is heard, whatever the settings.
    bool Muted = false;
    // A screen reader is running: it announces the game's news, so the game does not speak
    // over it; effects still play.
    bool ScreenReader = false;
};

// A sentence to be said, twice over: as a person reads it, and as the synthesiser takes it.
struct Phrase {
    // A whole sentence in the player's language; empty for silence.
    std::string Text;
    // The same sentence as SSML content: every text in it escaped, so that nothing a translation
    // or a name holds is read as markup, and a letter marked to be spelled
    // (<say-as interpret-as="characters">), so that "A" is said as the letter's name, not as an
    // article, "D" not as a Roman numeral, "Y" not as a word. It has no <speak> root: inside one
    // the synthesiser reads a full stop right after a spelled letter as a word ("dot"). Empty
    // when Text is.
    std::string Markup;
};

struct SoundCue {
    SoundEffect Effect = SoundEffect::None;
    // A whole sentence in the player's language; empty for silence.
    std::string Phrase;
    // Phrase as Phrase::Markup gives it, for the synthesiser.
    std::string Markup;
    // A picture set's recording of the phrase, played in its place; the synthesiser says Markup
    // when it cannot be played. Empty for none.
    std::string Recording;
};

// The sentence that asks for item as the settings show it: "Find the cheese.", "Find the
// letter B on red.", "Find number 7.", "Find red with stripes.". Empty when nothing of the
// item shows or it is outside 0..24.
// A picture set's word, when given, names the picture instead: "Find grandma.".
Phrase FindPhrase(const Settings& settings, std::int32_t item, std::string_view pictureWord = {});

// text with the characters that SSML reserves (& < > " ') written as entities.
std::string EscapeMarkup(std::string_view text);

// The last find's event: NewBest when the board had no best yet or tries beats it (a tie is no
// new best), else AllFound. bestForBoard: 0 for none.
SoundEvent LastFindEvent(std::int32_t tries, std::int32_t bestForBoard);

// What the next judgement makes of the thing sought, uncovered with found squares found before
// it on a board of lastCell + 1 squares: TargetFound while squares are left after it, else the
// last find's event.
SoundEvent UncoveredFindEvent(std::int32_t found, std::int32_t lastCell, std::int32_t tries,
                              std::int32_t bestForBoard);

// The cue for an event: the effect only with Sounds on, the phrase only with Voice on and no
// screen reader, neither in a muted run. target is the thing to find after it (the first after GameStarted,
// the next after TargetFound, the present one for FindAsked), ignored by the other events.
// With a picture set in play (set), its word names a picture it has, and its recordings are
// played in place of the sentences they hold: a picture's for the thing to find while pictures
// show, all-found, new-best and play-again for the end of a game.
SoundCue CueFor(SoundEvent event, const Settings& settings, std::int32_t target,
                const SoundSwitches& switches, const SetInLanguage* set = nullptr);

}  // namespace tandoro
