// Writing Unicode characters as UTF-8, for the rules and the store alike.
#pragma once

#include <string>

namespace tandoro {

// Where text cannot be decoded, this character stands for what was there.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Appends c as UTF-8. Precondition: c <= 0x10FFFF and is no surrogate (0xD800..0xDFFF).
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tandoro
