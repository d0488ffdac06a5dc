// Integers stored as text: the rule that reads them and the text that writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandoro {

// A text longer than two characters that begins "0x" or "0X" reads as if it began "$". Then:
// spaces (character 32 only), and either "$" with hex digits of which at most eight are
// significant, read as a 32-bit pattern ($FFFFFFFF is -1), or an optional sign and decimal
// digits in -2147483647..2147483647. Nothing may follow the digits. Anything else is no integer.
std::optional<std::int32_t> ParseRegInteger(std::string_view text);

// Plain decimal with '-' before negatives, except the one value the decimal form cannot carry,
// -2147483648, which is written "$80000000". ParseRegInteger reads every result back unchanged.
std::string FormatRegInteger(std::int32_t value);

}  // namespace tandoro
