// What an item shows and its fill, text colour over a fill, and the text of an item.
#include "rules/ItemLook.h"

#include "rules/Round.h"

namespace tandoro {

TColor ContrastColor(TColor color, std::uint8_t style)
{
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t r = value & 0xFF;
    const std::uint32_t g = (value >> 8) & 0xFF;
    // The top byte is no part of the colour painted (a hand-edited store may hold the old
    // platform's system colours, top byte 0x80), so it is no part of the colour judged.
    const std::uint32_t b = (value >> 16) & 0xFF;
    const std::uint32_t sum = r + g + b;
    // sum / 3 never ends in one half, so this is the integer nearest to it: sum <= 382 is dark.
    const std::int32_t brightness = Round(static_cast<double>(sum) / 3.0);
    TColor text = brightness <= 127 ? clWhite : clBlack;
    if (style != bsSolid)
        text ^= 0x00FFFFFF;
    return text;
}

ItemShowing ShowingOf(const Settings& settings, std::int32_t item)
{
    ItemShowing showing;
    showing.Colors = settings.ShowColors;
    showing.Pictures = settings.ShowPictures;
    showing.Letters = settings.ShowLetters;
    showing.Numbers = settings.ShowNumbers;
    if (item >= 0 && item < ItemCount) {
        showing.Color = settings.Colors[static_cast<std::size_t>(item)];
        showing.Style = settings.Styles[static_cast<std::size_t>(item)];
    }
    return showing;
}

ItemFill ShownFill(const ItemShowing& showing)
{
    if (!showing.Colors)
        return {clAqua, bsSolid};
    return {showing.Color, showing.Style};
}

std::string ItemText(std::int32_t item, bool showLetters, bool showNumbers)
{
    std::string text;
    if (showLetters)
        text += static_cast<char>('A' + item);
    if (showNumbers)
        text += std::to_string(item);
    return text;
}

}  // namespace tandoro
