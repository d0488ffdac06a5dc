// The integer rule for values stored as text.
#include "store/RegistryInteger.h"

#include "store/TextCodec.h"

#include <limits>

namespace tandoro {
namespace {

std::optional<std::int32_t> ParseHexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char c : digits) {
        const int v = HexDigitValue(c);
        if (v < 0)
            return std::nullopt;
        // Leading zeros are not counted, so "$0000000001" reads as 1, while a ninth significant
        // digit is refused before the shift could push out high bits.
        if (significant > 0 || v != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(v);
    }
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches a lone sign too, which would otherwise read as 0.
    if (text.empty())
        return std::nullopt;
    // Bounds the magnitude before the sign is applied, so "-2147483648" is refused just like
    // "2147483648".
    constexpr std::int64_t Limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > Limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ParseRegInteger(std::string_view text)
{
    // Declared outside the block because text may become a view into it and is read until the
    // return.
    std::string replaced;
    // Tested before spaces are skipped, so " 0x10" is not rewritten and fails in ParseDecimal at
    // the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        replaced = "$";
        replaced += text.substr(2);
        text = replaced;
    }
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    if (text.front() == '$')
        return ParseHexPattern(text.substr(1));
    return ParseDecimal(text);
}

std::string FormatRegInteger(std::int32_t value)
{
    // ParseDecimal refuses this magnitude, but ParseHexPattern's cast turns the pattern back into
    // the same value.
    if (value == std::numeric_limits<std::int32_t>::min())
        return "$80000000";
    return std::to_string(value);
}

}  // namespace tandoro
