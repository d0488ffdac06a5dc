// The search-choice rule: a choice turned over with the rules it sets off, and the repair.
#include "rules/SearchChoices.h"

namespace tandoro {

namespace {

constexpr SearchChoices TextChoices = sfLetters | sfNumbers;

// A mask of several bits needs just one of them on: On(5, TextChoices) is true through letters
// (4).
bool On(SearchChoices choices, SearchChoices choice)
{
    return (choices & choice) != 0;
}

// Sets one choice; a change runs that choice's rule, which may set others in turn. A rule run
// by another rule changes nothing more, so the nesting is at most two deep.
SearchChoices SetChoice(SearchChoices choices, SearchChoices choice, bool on)
{
    // A choice already in the wanted state runs no rule, which ends the calls between rules that
    // name each other.
    if (On(choices, choice) == on)
        return choices;
    // Stored before the rule runs, so nested calls test the changed set: colours alone, turned
    // off, go from 1 to 0, then to 8.
    choices = static_cast<SearchChoices>(on ? choices | choice : choices & ~choice);
    switch (choice) {
    case sfColors:
        if (!on && !On(choices, TextChoices))
            choices = SetChoice(choices, sfPictures, true);
        break;
    case sfPictures:
        if (on) {
            // Pictures are already on here, so when letters go last and their rule asks for
            // pictures, that call returns at once: 14 becomes 12, then 8.
            choices = SetChoice(choices, sfNumbers, false);
            choices = SetChoice(choices, sfLetters, false);
        } else if (!On(choices, TextChoices)) {
            choices = SetChoice(choices, sfColors, true);
        }
        break;
    case sfLetters:
    case sfNumbers: {
        // Letters and numbers share one rule, each with the other as its partner.
        const SearchChoices partner = choice == sfLetters ? sfNumbers : sfLetters;
        // The text bit is already in, so the pictures rule does not bring colours on: 8 becomes
        // 12, then 4.
        if (on)
            choices = SetChoice(choices, sfPictures, false);
        else if (!On(choices, sfColors | partner))
            choices = SetChoice(choices, sfPictures, true);
        break;
    }
    default: break;
    }
    return choices;
}

}  // namespace

bool SearchChoicesAllowed(SearchChoices choices)
{
    const SearchChoices all = sfColors | sfPictures | TextChoices;
    if ((choices & all) == 0 || (choices & ~all) != 0)
        return false;
    return !(On(choices, sfPictures) && On(choices, TextChoices));
}

SearchChoices ToggleSearchChoice(SearchChoices choices, SearchChoices choice)
{
    return SetChoice(choices, choice, !On(choices, choice));
}

SearchChoices RepairSearchChoices(SearchChoices choices)
{
    if (On(choices, sfPictures))
        choices = static_cast<SearchChoices>(choices & ~TextChoices);
    if (choices == 0)
        choices = sfColors;
    return choices;
}

SearchChoices RepairSearchChoices(SearchChoices choices, SearchChoices fixed)
{
    if (SearchChoicesAllowed(choices))
        return choices;
    SearchChoices repaired = choices;
    const SearchChoices fixedOn = choices & fixed;
    // Starting from 12, fixed 4 leaves 4 and fixed 8 leaves 8; with both or neither fixed, 12 goes
    // on to the plain repair.
    if (On(repaired, sfPictures) && On(repaired, TextChoices)) {
        if (On(fixedOn, sfPictures) && !On(fixedOn, TextChoices))
            repaired = static_cast<SearchChoices>(repaired & ~TextChoices);
        else if (On(fixedOn, TextChoices) && !On(fixed, sfPictures))
            repaired = static_cast<SearchChoices>(repaired & ~sfPictures);
    }
    if (repaired == 0) {
        // The list order is the preference, not the bit order: an empty set with colours alone
        // fixed becomes pictures (8).
        for (const SearchChoices choice : {sfColors, sfPictures, sfLetters, sfNumbers}) {
            if (!On(fixed, choice)) {
                repaired = choice;
                break;
            }
        }
    }
    // The fallback starts again from the set as it came in. An empty set with all four choices
    // fixed ends here as colours alone.
    return SearchChoicesAllowed(repaired) ? repaired : RepairSearchChoices(choices);
}

SearchChoices SearchChoicesOf(const Settings& settings)
{
    SearchChoices choices = 0;
    if (settings.ShowColors)
        choices |= sfColors;
    if (settings.ShowNumbers)
        choices |= sfNumbers;
    if (settings.ShowLetters)
        choices |= sfLetters;
    if (settings.ShowPictures)
        choices |= sfPictures;
    return choices;
}

// Writes all four flags, so a choice missing from the set is cleared.
void SetSearchChoices(Settings& settings, SearchChoices choices)
{
    settings.ShowColors = On(choices, sfColors);
    settings.ShowNumbers = On(choices, sfNumbers);
    settings.ShowLetters = On(choices, sfLetters);
    settings.ShowPictures = On(choices, sfPictures);
}

void RepairSearchChoices(Settings& settings)
{
    SetSearchChoices(settings, RepairSearchChoices(SearchChoicesOf(settings)));
}

}  // namespace tandoro
