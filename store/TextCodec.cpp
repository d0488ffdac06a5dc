// UTF-8 and UTF-16LE conversions for the registry file.
#include "store/TextCodec.h"

#include "rules/Utf8.h"

namespace tandoro {
namespace {

// Text is converted here between a file's bytes, UTF-8 and the UTF-16LE of registry values. The
// decoders never stop at bad input: they put in a replacement character, clear Clean and go on.
// DecodeFileBytes picks the encoding, using Clean from a strict UTF-8 attempt to decide line by
// line whether to fall back to Windows-1252. EncodeUtf16Le goes the other way and reports nothing,
// so its input has to be valid already.
constexpr char32_t Replacement = ReplacementCharacter;

// Windows-1252's bytes 80..9F; 0 marks the five it leaves unassigned. The rest is Latin-1.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

DecodedText DecodeWindows1252(std::string_view bytes)
{
    DecodedText text;
    text.Utf8.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t u = byte;
        if (byte >= 0x80 && byte < 0xA0)
            u = Windows1252High[byte - 0x80];
        // The test on byte keeps a real NUL apart from an unassigned byte: 81 finds 0 at index 1
        // and is replaced, while 00 stays U+0000.
        if (u == 0 && byte != 0) {
            u = Replacement;
            text.Clean = false;
        }
        AppendUtf8(text.Utf8, u);
    }
    return text;
}

DecodedText DecodeUtf8(std::string_view bytes)
{
    DecodedText text;
    text.Utf8.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Utf8Char read = DecodeUtf8Char(bytes.substr(i));
        if (read.Valid) {
            text.Utf8.append(bytes.substr(i, read.Length));
        } else {
            AppendUtf8(text.Utf8, Replacement);
            text.Clean = false;
        }
        // An invalid sequence is skipped by its Length too, so the loop ends only if
        // DecodeUtf8Char gives at least 1 for any input that is not empty.
        i += read.Length;
    }
    return text;
}

DecodedText DecodeUtf16Le(const std::uint8_t* data, std::size_t size, bool stopAtNul)
{
    DecodedText text;
    const std::size_t units = size / 2;
    const auto unit = [&](std::size_t k) -> char32_t { return data[2 * k] | (data[2 * k + 1] << 8); };
    std::size_t k = 0;
    for (; k < units; ++k) {
        const char32_t u = unit(k);
        // Whatever follows the NUL, an odd last byte included, leaves Clean as it is.
        if (u == 0 && stopAtNul)
            return text;
        // A high surrogate counts only with a low one right after it. D83D DE00 gives 10000 + (3D
        // << 10) + 200 = 1F600, and the extra ++k steps over the second unit.
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
            AppendUtf8(text.Utf8, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
            ++k;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(text.Utf8, Replacement);
            text.Clean = false;
        } else {
            AppendUtf8(text.Utf8, u);
        }
    }
    if (size % 2 != 0) {
        AppendUtf8(text.Utf8, Replacement);
        text.Clean = false;
    }
    return text;
}

DecodedText DecodeFileBytes(std::string_view bytes)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xFE) {
        return DecodeUtf16Le(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2, bytes.size() - 2,
                             false);
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    DecodedText text;
    text.Utf8.reserve(bytes.size());
    while (!bytes.empty()) {
        // Each piece keeps its line feed, so no piece is empty and the loop advances. A line feed
        // byte is never part of a longer UTF-8 sequence, so the cut splits no character.
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
        DecodedText decoded = DecodeUtf8(line);
        // The whole line is decoded again, not just the bad byte: a lone E9 becomes é, but a valid
        // C3 A9 on the same line then reads as Ã©.
        if (!decoded.Clean)
            decoded = DecodeWindows1252(line);
        text.Utf8 += decoded.Utf8;
        text.Clean = text.Clean && decoded.Clean;
        bytes.remove_prefix(line.size());
    }
    return text;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Utf16LeBytes EncodeUtf16Le(std::string_view utf8)
{
    Utf16LeBytes out;
    out.reserve(utf8.size() * 2);
    const auto push = [&](char32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const Utf8Char read = DecodeUtf8Char(utf8.substr(i));
        const char32_t c = read.Char;
        i += read.Length;
        // The reverse of the pair in DecodeUtf16Le: 1F600 less 10000 is F600, whose upper bits 3D
        // give D83D and lower ten bits 200 give DE00.
        if (c >= 0x10000) {
            push(0xD800 + ((c - 0x10000) >> 10));
            push(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            push(c);
        }
    }
    return out;
}

}  // namespace tandoro
