// Composing the words for items and squares.
#include "rules/ItemWords.h"

#include "rules/BoardModel.h"
#include "rules/ColorNames.h"
#include "rules/PictureWords.h"
#include "rules/Words.h"

namespace tandoro {

namespace {

void Add(std::string& words, std::string_view part)
{
    // An empty part is passed over, so it leaves no stray comma. ItemWords can therefore add its
    // parts in order without looking at what came before.
    if (part.empty())
        return;
    if (!words.empty())
        words += ", ";
    words += part;
}

std::string FillWords(TColor color, std::uint8_t style, FillWording wording)
{
    // Said in the bare form, since here the colour stands alone or after the fill's name.
    const std::string colorName = Words("ColorNames", ColorName(color));
    if (style == bsSolid && wording == FillWording::SolidUnsaid)
        return colorName;
    // A fill and a colour: "hatched red".
    //: %1 is how the square is filled ("hatched", "solid"), %2 its colour ("red")
    return Fill(Words("ItemWords", TANDORO_WORDS("ItemWords", "%1 %2")),
                {Words("ColorNames", FillName(style)), colorName});
}

}  // namespace

// Adds the parts in a fixed order, so that an item always sounds the same. An empty pictureWord
// means that the game's own subject is said.
std::string ItemWords(std::int32_t item, const ItemShowing& showing, FillWording fill,
                      std::string_view pictureWord)
{
    std::string words;
    if (showing.Pictures)
        Add(words,
            pictureWord.empty() ? Words("PictureWords", PictureSubject(item)) : std::string(pictureWord));
    if (showing.Letters)
        Add(words,
            Fill(Words("ItemWords", TANDORO_WORDS("ItemWords", "letter %1")),
                 {std::string(1, static_cast<char>('A' + item))}));
    if (showing.Numbers)
        Add(words, Fill(Words("ItemWords", TANDORO_WORDS("ItemWords", "number %1")), {std::to_string(item)}));
    if (showing.Colors)
        Add(words, FillWords(showing.Color, showing.Style, fill));
    return words;
}

std::string ItemWords(const Settings& settings, std::int32_t item, const PictureWordList* pictureWords)
{
    // A missing list or an item past its end passes on an empty view, and so does an empty word in
    // the list. In all these cases the game's own subject is said.
    const bool ofSet =
        pictureWords != nullptr && item >= 0 && static_cast<std::size_t>(item) < pictureWords->size();
    return ItemWords(item, ShowingOf(settings, item), FillWording::SolidUnsaid,
                     ofSet ? std::string_view((*pictureWords)[static_cast<std::size_t>(item)])
                           : std::string_view());
}

std::string SquareWords(const BoardModel& model, int col, int row, const PictureWordList* pictureWords)
{
    // A square's place, then what it shows: "column 2, row 3, cheese".
    const auto words = [col, row](std::string_view shown) {
        //: A square of the board: its column and row, counted from 1, then what it shows
        return Fill(Words("ItemWords", TANDORO_WORDS("ItemWords", "column %1, row %2, %3")),
                    {std::to_string(col + 1), std::to_string(row + 1), shown});
    };
    const std::int32_t cell = model.CellIndex(col, row);
    // The setting's Rows is one less than the number of rows, hence <=. Both arrays below are
    // indexed by cell, so this check has to come before they are read.
    const bool onBoard =
        col >= 0 && row >= 0 && row <= model.settings().Rows && cell >= 0 && cell <= model.LastCell;
    // A place outside the board counts as covered and returns in the switch, so CellItem is never
    // read for it.
    const CellStatus state = onBoard ? model.CellState[static_cast<std::size_t>(cell)] : CellStatus::Covered;
    switch (state) {
    case CellStatus::Covered: return words(Words("ItemWords", TANDORO_WORDS("ItemWords", "face down")));
    case CellStatus::Cleared: return words(Words("ItemWords", TANDORO_WORDS("ItemWords", "found")));
    case CellStatus::Shown: break;
    }
    const std::int32_t item = model.CellItem[static_cast<std::size_t>(cell)];
    // Empty for an item outside 0..24, and also when the settings show no part of an item; both
    // are said as "uncovered".
    const std::string shown =
        item >= 0 && item < ItemCount ? ItemWords(model.settings(), item, pictureWords) : std::string();
    return words(shown.empty() ? Words("ItemWords", TANDORO_WORDS("ItemWords", "uncovered")) : shown);
}

}  // namespace tandoro
