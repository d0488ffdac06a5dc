// Cleaning a typed name: control characters to spaces, and nothing but valid UTF-8.
#include "rules/PlayerName.h"

#include "rules/Utf8.h"

namespace tandoro {

namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string EnteredName(std::string_view typed)
{
    std::string name;
    name.reserve(typed.size());
    while (!typed.empty()) {
        const Utf8Char read = DecodeUtf8Char(typed);
        const char32_t c = read.Char;
        std::size_t used = read.Length;
        if (c == U'\r' && used < typed.size() && typed[used] == '\n')
            ++used;
        AppendUtf8(name, IsControl(c) ? U' ' : c);
        typed.remove_prefix(used);
    }
    return name;
}

}  // namespace tandoro
