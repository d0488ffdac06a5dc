// The pictures' subjects, kept beside the pictures so that a picture redrawn as something else
// is renamed here in the same change.
#include "rules/PictureWords.h"

#include "rules/Words.h"

#include <array>

namespace tandoro {

namespace {

// Index = item; entry i names icons/PICICON<i + 1>.xpm. Each subject is marked twice: as the
// bare word a screen reader says, and as the thing to find in a spoken sentence, which a
// translation gives with its article and in the case its sentences take ("den Käse", "ser").
struct Subject {
    std::string_view Bare;
    std::string_view ToFind;
};

constexpr std::array<Subject, 25> Subjects = {{
    // PICICON1: a wedge of yellow cheese with holes
    {TANDORO_WORDS("PictureWords", "cheese"), TANDORO_WORDS("PictureToFind", "cheese")},
    // PICICON2
    {TANDORO_WORDS("PictureWords", "light bulb"), TANDORO_WORDS("PictureToFind", "light bulb")},
    // PICICON3: with a green-and-yellow golf bag
    {TANDORO_WORDS("PictureWords", "golf cart"), TANDORO_WORDS("PictureToFind", "golf cart")},
    // PICICON4
    {TANDORO_WORDS("PictureWords", "sun"), TANDORO_WORDS("PictureToFind", "sun")},
    // PICICON5: blue oceans, green land
    {TANDORO_WORDS("PictureWords", "globe"), TANDORO_WORDS("PictureToFind", "globe")},
    // PICICON6
    {TANDORO_WORDS("PictureWords", "key"), TANDORO_WORDS("PictureToFind", "key")},
    // PICICON7: standing on a shelf
    {TANDORO_WORDS("PictureWords", "books"), TANDORO_WORDS("PictureToFind", "books")},
    // PICICON8: a grey padlock
    {TANDORO_WORDS("PictureWords", "lock"), TANDORO_WORDS("PictureToFind", "lock")},
    // PICICON9: on a post, with a red flag
    {TANDORO_WORDS("PictureWords", "mailbox"), TANDORO_WORDS("PictureToFind", "mailbox")},
    // PICICON10: a crescent
    {TANDORO_WORDS("PictureWords", "moon"), TANDORO_WORDS("PictureToFind", "moon")},
    // PICICON11
    {TANDORO_WORDS("PictureWords", "pencil"), TANDORO_WORDS("PictureToFind", "pencil")},
    // PICICON12
    {TANDORO_WORDS("PictureWords", "telephone"), TANDORO_WORDS("PictureToFind", "telephone")},
    // PICICON13: a black figure on sky blue over yellow
    {TANDORO_WORDS("PictureWords", "walking person"), TANDORO_WORDS("PictureToFind", "walking person")},
    // PICICON14: on a golf green
    {TANDORO_WORDS("PictureWords", "flag"), TANDORO_WORDS("PictureToFind", "flag")},
    // PICICON15: on a red disc
    {TANDORO_WORDS("PictureWords", "crown"), TANDORO_WORDS("PictureToFind", "crown")},
    // PICICON16: white, with a curled tail
    {TANDORO_WORDS("PictureWords", "mouse"), TANDORO_WORDS("PictureToFind", "mouse")},
    // PICICON17
    {TANDORO_WORDS("PictureWords", "magnifying glass"), TANDORO_WORDS("PictureToFind", "magnifying glass")},
    // PICICON18
    {TANDORO_WORDS("PictureWords", "stop sign"), TANDORO_WORDS("PictureToFind", "stop sign")},
    // PICICON19
    {TANDORO_WORDS("PictureWords", "stopwatch"), TANDORO_WORDS("PictureToFind", "stopwatch")},
    // PICICON20: with a lid
    {TANDORO_WORDS("PictureWords", "trash can"), TANDORO_WORDS("PictureToFind", "trash can")},
    // PICICON21
    {TANDORO_WORDS("PictureWords", "video camera"), TANDORO_WORDS("PictureToFind", "video camera")},
    // PICICON22: a wristwatch
    {TANDORO_WORDS("PictureWords", "watch"), TANDORO_WORDS("PictureToFind", "watch")},
    // PICICON23: spiral-bound, lined
    {TANDORO_WORDS("PictureWords", "notepad"), TANDORO_WORDS("PictureToFind", "notepad")},
    // PICICON24: with its pieces set out
    {TANDORO_WORDS("PictureWords", "checkerboard"), TANDORO_WORDS("PictureToFind", "checkerboard")},
    // PICICON25: a blue figure
    {TANDORO_WORDS("PictureWords", "standing person"), TANDORO_WORDS("PictureToFind", "standing person")},
}};

}  // namespace

std::string_view PictureSubject(std::int32_t item)
{
    if (item < 0 || item >= static_cast<std::int32_t>(Subjects.size()))
        return {};
    return Subjects[static_cast<std::size_t>(item)].Bare;
}

std::string_view PictureToFind(std::int32_t item)
{
    if (item < 0 || item >= static_cast<std::int32_t>(Subjects.size()))
        return {};
    return Subjects[static_cast<std::size_t>(item)].ToFind;
}

}  // namespace tandoro
