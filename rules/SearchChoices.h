// The four search choices (colours, pictures, letters, numbers) and the rule of which combine.
#pragma once

#include "rules/Settings.h"

#include <cstdint>

namespace tandoro {

// A set of search choices, one bit for each that is on.
using SearchChoices = std::uint8_t;

constexpr SearchChoices sfColors = 1;
constexpr SearchChoices sfNumbers = 2;
constexpr SearchChoices sfLetters = 4;
constexpr SearchChoices sfPictures = 8;

// The rule: pictures never stand with letters or numbers, and at least one choice is on.
// Colours combine with any of the others.
bool SearchChoicesAllowed(SearchChoices choices);

// One choice (a single sf bit) turned over, as a click on its box does, and then each rule that
// the change sets off, nested, until nothing more changes:
//   colours off    with letters and numbers off: pictures on
//   pictures on    numbers off, then letters off
//   pictures off   with letters and numbers off: colours on
//   letters on     pictures off (numbers likewise)
//   letters off    with colours and numbers off: pictures on (numbers likewise, with letters)
// From an allowed set the result is allowed.
SearchChoices ToggleSearchChoice(SearchChoices choices, SearchChoices choice);

// A set brought to the rule, as a hand-edited store may break it: pictures with letters or
// numbers keep pictures only, colours as they were; none on gives colours alone. An allowed set
// comes back unchanged.
SearchChoices RepairSearchChoices(SearchChoices choices);
// The repair where the choices in fixed (set for the whole computer) keep their state: the
// choices beside them give way instead, pictures to a text choice fixed on, a text choice to
// pictures fixed on, and the first of colours, pictures, letters, numbers not fixed off comes on
// when none is. Where the fixed choices themselves break the rule, the plain repair holds.
SearchChoices RepairSearchChoices(SearchChoices choices, SearchChoices fixed);

SearchChoices SearchChoicesOf(const Settings& settings);
void SetSearchChoices(Settings& settings, SearchChoices choices);
// The record's four choices repaired; nothing else in it changes.
void RepairSearchChoices(Settings& settings);

}  // namespace tandoro
