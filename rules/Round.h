// Rounding as the game's arithmetic does it: to the nearest integer, halves to the even one.
#pragma once

#include <cstdint>

namespace tandoro {

// 208.5 gives 208, 209.5 gives 210, -2.5 gives -2. Precondition: the result fits 32 bits.
std::int32_t Round(double x);

}  // namespace tandoro
