// The search-choice rule's click table, the one reference for the rule's own test and the setup
// dialog's: a set is the letters of the choices that are on, colours, pictures, letters, numbers.
#pragma once

#include <array>

namespace tandoro::test {

struct SearchChoiceClick {
    const char* before;
    // After a click on colours, pictures, letters, numbers.
    std::array<const char*, 4> after;
};

// Every allowed set, with what each of the four clicks makes of it.
inline constexpr SearchChoiceClick SearchChoiceClicks[] = {
    {"C", {"P", "CP", "CL", "CN"}},  {"P", {"CP", "C", "L", "N"}},   {"L", {"CL", "P", "P", "LN"}},
    {"N", {"CN", "P", "LN", "P"}},   {"CP", {"P", "C", "CL", "CN"}}, {"CL", {"L", "CP", "C", "CLN"}},
    {"CN", {"N", "CP", "CLN", "C"}}, {"LN", {"CLN", "P", "N", "L"}}, {"CLN", {"LN", "CP", "CN", "CL"}},
};

}  // namespace tandoro::test
