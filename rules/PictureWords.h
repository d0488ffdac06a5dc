// What each of the 25 item pictures shows, in the words a young child would use for it: in
// English, as marked for translation; Words("PictureWords", subject) says one in the player's
// language.
#pragma once

#include <cstdint>
#include <string_view>

namespace tandoro {

// The subject of PICICON(item + 1), lower case: "cheese" for item 0, "standing person" for
// item 24. Every subject differs from every other, so a player who hears them can tell the
// items apart. Empty for an item outside 0..24.
std::string_view PictureSubject(std::int32_t item);

// The same subject as the thing a spoken sentence asks for ("Find the %1."), to be said as
// Words(PictureToFindContext, PictureToFind(item)): its English is the bare subject, and a
// translation gives it with the article and in the case its sentences need ("den Käse", "ser"),
// which a screen reader, reading the bare word, never says. Empty outside 0..24.
std::string_view PictureToFind(std::int32_t item);
constexpr const char* PictureToFindContext = "PictureToFind";

}  // namespace tandoro
