// Composing the words for items and squares.
#include "rules/ItemWords.h"

#include "rules/BoardModel.h"
#include "rules/ColorNames.h"
#include "rules/PictureWords.h"

namespace tandoro {

namespace {

void Add(std::string& words, std::string_view part)
{
    if (part.empty())
        return;
    if (!words.empty())
        words += ", ";
    words += part;
}

std::string FillWords(TColor color, std::uint8_t style, FillWording wording)
{
    if (style == bsSolid && wording == FillWording::SolidUnsaid)
        return std::string(ColorName(color));
    return std::string(FillName(style)) + " " + std::string(ColorName(color));
}

}  // namespace

std::string ItemWords(std::int32_t item, const ItemShowing& showing, FillWording fill)
{
    std::string words;
    if (showing.Pictures)
        Add(words, PictureSubject(item));
    if (showing.Letters)
        Add(words, "letter " + std::string(1, static_cast<char>('A' + item)));
    if (showing.Numbers)
        Add(words, "number " + std::to_string(item));
    if (showing.Colors)
        Add(words, FillWords(showing.Color, showing.Style, fill));
    return words;
}

std::string ItemWords(const Settings& settings, std::int32_t item)
{
    return ItemWords(item, ShowingOf(settings, item), FillWording::SolidUnsaid);
}

std::string SquareWords(const BoardModel& model, int col, int row)
{
    std::string words = "column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1) + ", ";
    const std::int32_t cell = model.CellIndex(col, row);
    const bool onBoard =
        col >= 0 && row >= 0 && row <= model.settings().Rows && cell >= 0 && cell <= model.LastCell;
    const CellStatus state = onBoard ? model.CellState[static_cast<std::size_t>(cell)] : CellStatus::Covered;
    switch (state) {
    case CellStatus::Covered: return words + "face down";
    case CellStatus::Cleared: return words + "found";
    case CellStatus::Shown: break;
    }
    const std::int32_t item = model.CellItem[static_cast<std::size_t>(cell)];
    const std::string shown =
        item >= 0 && item < ItemCount ? ItemWords(model.settings(), item) : std::string();
    return words + (shown.empty() ? "uncovered" : shown);
}

}  // namespace tandoro
