// Reading and writing Unicode characters as UTF-8.
#include "rules/Utf8.h"

namespace tandoro {

// The branches follow how many bits fit: 7 in one byte, 11 in two, 16 in three, 21 in four. U+20AC
// gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Utf8Char DecodeUtf8Char(std::string_view bytes)
{
    // Plain char may be signed, which would make bytes from 0x80 up negative and upset the range
    // tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Utf8Char{lead, 1, true};
    std::size_t length = 0;
    // The range the second byte must lie in; it is narrower than 0x80..0xBF after some leads,
    // which rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return Utf8Char{};
    }
    // Drops the length marker bits: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // Tested first, the size keeps a cut-off sequence from being read past its end. Length i
        // leaves the offending byte for the next read: E2 82 42 gives 2.
        if (i >= bytes.size() || byte(i) < low || byte(i) > high)
            return Utf8Char{ReplacementCharacter, i, false};
        value = (value << 6) | (byte(i) & 0x3F);
        // Only the second byte has a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return Utf8Char{value, length, true};
}

}  // namespace tandoro
