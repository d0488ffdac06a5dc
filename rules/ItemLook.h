// What an item looks like, apart from any pixels: its text, and black or white text over a fill.
#pragma once

#include "rules/Settings.h"

#include <cstdint>
#include <string>

namespace tandoro {

// White (clWhite) or black (clBlack) text for a fill of this colour and brush style. The three
// components weigh the same; for any style but solid the choice is inverted, since the text then
// stands on what shows between the hatch lines rather than on the fill colour.
TColor ContrastColor(TColor color, std::uint8_t style);

// The letter "A" + item when letters are on, followed by the item in decimal when numbers are
// on: item 12 reads "M12", "M" or "12"; empty when both are off. Precondition: 0 <= item < 25.
std::string ItemText(std::int32_t item, bool showLetters, bool showNumbers);

}  // namespace tandoro
