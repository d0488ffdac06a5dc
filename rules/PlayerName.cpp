// Cleaning a typed name: control characters to spaces, and nothing but valid UTF-8.
#include "rules/PlayerName.h"

#include "rules/Utf8.h"

#include <cstddef>

namespace tandoro {

namespace {

constexpr char32_t Replacement = ReplacementCharacter;

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Reads one character at the start of text, which is not empty, into c and returns how many
// bytes it took. Where the bytes are no UTF-8, c is U+FFFD and the count covers the lead byte
// and the continuation bytes that were valid after it, at least one byte.
std::size_t DecodeOne(std::string_view text, char32_t& c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    c = Replacement;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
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
        return 1;
    }
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size() || byte(i) < low || byte(i) > high)
            return i;
        value = (value << 6) | (byte(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    c = value;
    return length;
}

}  // namespace

std::string EnteredName(std::string_view typed)
{
    std::string name;
    name.reserve(typed.size());
    while (!typed.empty()) {
        char32_t c = 0;
        std::size_t used = DecodeOne(typed, c);
        if (c == U'\r' && used < typed.size() && typed[used] == '\n')
            ++used;
        AppendUtf8(name, IsControl(c) ? U' ' : c);
        typed.remove_prefix(used);
    }
    return name;
}

}  // namespace tandoro
