// The pictures' subjects, kept beside the pictures so that a picture redrawn as something else
// is renamed here in the same change.
#include "rules/PictureWords.h"

#include <array>

namespace tandoro {

namespace {

// Index = item; entry i names icons/PICICON<i + 1>.xpm.
constexpr std::array<std::string_view, 25> Subjects = {
    "cheese",            // PICICON1: a wedge of yellow cheese with holes
    "light bulb",        // PICICON2
    "golf cart",         // PICICON3: with a green-and-yellow golf bag
    "sun",               // PICICON4
    "globe",             // PICICON5: blue oceans, green land
    "key",               // PICICON6
    "books",             // PICICON7: standing on a shelf
    "lock",              // PICICON8: a grey padlock
    "mailbox",           // PICICON9: on a post, with a red flag
    "moon",              // PICICON10: a crescent
    "pencil",            // PICICON11
    "telephone",         // PICICON12
    "walking person",    // PICICON13: a black figure on sky blue over yellow
    "flag",              // PICICON14: on a golf green
    "crown",             // PICICON15: on a red disc
    "mouse",             // PICICON16: white, with a curled tail
    "magnifying glass",  // PICICON17
    "stop sign",         // PICICON18
    "stopwatch",         // PICICON19
    "trash can",         // PICICON20: with a lid
    "video camera",      // PICICON21
    "watch",             // PICICON22: a wristwatch
    "notepad",           // PICICON23: spiral-bound, lined
    "checkerboard",      // PICICON24: with its pieces set out
    "standing person",   // PICICON25: a blue figure
};

}  // namespace

std::string_view PictureSubject(std::int32_t item)
{
    if (item < 0 || item >= static_cast<std::int32_t>(Subjects.size()))
        return {};
    return Subjects[static_cast<std::size_t>(item)];
}

}  // namespace tandoro
