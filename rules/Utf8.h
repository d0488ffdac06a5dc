// Reading and writing Unicode characters as UTF-8, for the rules and the store alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tandoro {

// Where text cannot be decoded, this character stands for what was there.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Appends c as UTF-8. Precondition: c <= 0x10FFFF and is no surrogate (0xD800..0xDFFF).
void AppendUtf8(std::string& out, char32_t c);

// One character read from the start of some bytes.
struct Utf8Char {
    char32_t Char = ReplacementCharacter;  // ReplacementCharacter where Valid is false
    std::size_t Length = 1;                // bytes it took, at least 1
    bool Valid = false;
};

// Reads the character at the start of bytes, which is not empty. Where the bytes are no
// UTF-8, one replacement stands for each maximal subpart (Unicode's rule): the lead byte and
// the continuation bytes valid after it, or a single byte that starts no sequence. So
// 41 E2 82 42 F0 9F 98 43 reads as A, U+FFFD, B, U+FFFD, C. Overlong forms, surrogates and
// values past U+10FFFF are no UTF-8.
Utf8Char DecodeUtf8Char(std::string_view bytes);

}  // namespace tandoro
