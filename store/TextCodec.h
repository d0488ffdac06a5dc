// UTF-8 and UTF-16LE conversions for the registry file, with undecodable input made visible.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

// Bytes in the UTF-16LE layout the registry keeps text in: two bytes per code unit, low first.
using Utf16LeBytes = std::vector<std::uint8_t>;

// Text as valid UTF-8. Every undecodable byte sequence became U+FFFD; Clean says none did.
struct DecodedText {
    std::string Utf8;
    bool Clean = true;
};

// Checks and repairs UTF-8: overlong forms, encoded surrogates and values past U+10FFFF count
// as undecodable.
DecodedText DecodeUtf8(std::string_view bytes);

// Reads code units from data until a NUL unit (when stopAtNul) or the end. A lone surrogate,
// or an odd last byte, is undecodable.
DecodedText DecodeUtf16Le(const std::uint8_t* data, std::size_t size, bool stopAtNul);

// Windows-1252, the 8-bit text of older exports. Its five unassigned bytes (81, 8D, 8F, 90, 9D)
// are undecodable.
DecodedText DecodeWindows1252(std::string_view bytes);

// A registry file's bytes as text: UTF-8 with or without its byte-order mark, or UTF-16LE
// after its byte-order mark. A line that is not valid UTF-8 is read as Windows-1252, the text
// of older exports and of hand edits made on Windows.
DecodedText DecodeFileBytes(std::string_view bytes);

// 0..15 for a hex digit of either case, -1 for any other character.
int HexDigitValue(char c);

// Precondition: utf8 is valid UTF-8 (as DecodeUtf8 gives). No terminating NUL is added.
Utf16LeBytes EncodeUtf16Le(std::string_view utf8);

}  // namespace tandoro
