// What an item looks like, apart from any pixels: what shows, its fill and text, and black or
// white text over a fill.
#pragma once

#include "rules/Settings.h"

#include <cstdint>
#include <string>

namespace tandoro {

// Which parts of an item are shown, and the fill it shows when colours are.
struct ItemShowing {
    bool Colors = false;
    bool Pictures = false;
    bool Letters = false;
    bool Numbers = false;
    TColor Color = clAqua;
    std::uint8_t Style = bsSolid;
};

// The item as the board and the Find box show it under the settings. An item outside 0..24
// keeps the fill of a default ItemShowing.
ItemShowing ShowingOf(const Settings& settings, std::int32_t item);

struct ItemFill {
    TColor Color = clAqua;
    std::uint8_t Style = bsSolid;
};

// What the item is filled with: its colour and style while colours are shown, else plain aqua,
// solid, whatever its own fill.
ItemFill ShownFill(const ItemShowing& showing);

// White (clWhite) or black (clBlack) text for a fill of this colour and brush style. The three
// components weigh the same; for any style but solid the choice is inverted, since the text then
// stands on what shows between the hatch lines rather than on the fill colour.
TColor ContrastColor(TColor color, std::uint8_t style);

// The letter "A" + item when letters are on, followed by the item in decimal when numbers are
// on: item 12 reads "M12", "M" or "12"; empty when both are off. Precondition: 0 <= item < 25.
std::string ItemText(std::int32_t item, bool showLetters, bool showNumbers);

}  // namespace tandoro
