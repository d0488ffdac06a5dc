// The pictures' subjects, kept beside the pictures so that a picture redrawn as something else
// is renamed here in the same change.
#include "rules/PictureWords.h"

#include "rules/Words.h"

#include <array>

namespace tandoro {

namespace {

// Index = item; entry i names icons/PICICON<i + 1>.xpm.
constexpr std::array<std::string_view, 25> Subjects = {
    TANDORO_WORDS("PictureWords", "cheese"),            // PICICON1: a wedge of yellow cheese with holes
    TANDORO_WORDS("PictureWords", "light bulb"),        // PICICON2
    TANDORO_WORDS("PictureWords", "golf cart"),         // PICICON3: with a green-and-yellow golf bag
    TANDORO_WORDS("PictureWords", "sun"),               // PICICON4
    TANDORO_WORDS("PictureWords", "globe"),             // PICICON5: blue oceans, green land
    TANDORO_WORDS("PictureWords", "key"),               // PICICON6
    TANDORO_WORDS("PictureWords", "books"),             // PICICON7: standing on a shelf
    TANDORO_WORDS("PictureWords", "lock"),              // PICICON8: a grey padlock
    TANDORO_WORDS("PictureWords", "mailbox"),           // PICICON9: on a post, with a red flag
    TANDORO_WORDS("PictureWords", "moon"),              // PICICON10: a crescent
    TANDORO_WORDS("PictureWords", "pencil"),            // PICICON11
    TANDORO_WORDS("PictureWords", "telephone"),         // PICICON12
    TANDORO_WORDS("PictureWords", "walking person"),    // PICICON13: a black figure on sky blue over yellow
    TANDORO_WORDS("PictureWords", "flag"),              // PICICON14: on a golf green
    TANDORO_WORDS("PictureWords", "crown"),             // PICICON15: on a red disc
    TANDORO_WORDS("PictureWords", "mouse"),             // PICICON16: white, with a curled tail
    TANDORO_WORDS("PictureWords", "magnifying glass"),  // PICICON17
    TANDORO_WORDS("PictureWords", "stop sign"),         // PICICON18
    TANDORO_WORDS("PictureWords", "stopwatch"),         // PICICON19
    TANDORO_WORDS("PictureWords", "trash can"),         // PICICON20: with a lid
    TANDORO_WORDS("PictureWords", "video camera"),      // PICICON21
    TANDORO_WORDS("PictureWords", "watch"),             // PICICON22: a wristwatch
    TANDORO_WORDS("PictureWords", "notepad"),           // PICICON23: spiral-bound, lined
    TANDORO_WORDS("PictureWords", "checkerboard"),      // PICICON24: with its pieces set out
    TANDORO_WORDS("PictureWords", "standing person"),   // PICICON25: a blue figure
};

}  // namespace

std::string_view PictureSubject(std::int32_t item)
{
    if (item < 0 || item >= static_cast<std::int32_t>(Subjects.size()))
        return {};
    return Subjects[static_cast<std::size_t>(item)];
}

}  // namespace tandoro
