// The name a player gives with a new best score, as the table keeps it.
#pragma once

#include <string>
#include <string_view>

namespace tandoro {

// The name as the scores grid is to show it: valid UTF-8, with each control character (tab,
// newline, carriage return and the rest of C0, DEL, C1) a space, a carriage return and line
// feed together one space. Bytes that are not UTF-8 become U+FFFD, one for each longest run
// that starts a sequence and breaks off, or for a single byte that starts none.
std::string EnteredName(std::string_view typed);

}  // namespace tandoro
