// What an item, a board square or the Find box shows, put into words for a screen reader, in
// the player's language (rules/Words.h); the examples below are the English.
#pragma once

#include "rules/ItemLook.h"
#include "rules/Settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

class BoardModel;

// How the fill is named: a board square says "red" or "hatched red"; the setup dialog, where
// the fill is what is chosen, always says which: "solid red".
enum class FillWording { SolidUnsaid, SolidSaid };

// The shown parts in words, joined by ", ": the picture's subject, then "letter M" and
// "number 12", then the fill. Only what shows is said, so two items that look alike sound
// alike. Empty when nothing shows. A picture set's word, when given, is said in place of the
// game's own picture's subject. Precondition: 0 <= item < 25.
std::string ItemWords(std::int32_t item, const ItemShowing& showing, FillWording fill,
                      std::string_view pictureWord = {});

// The words of a picture set's pictures, index = item: a set shorter than the board leaves the
// others to the game's own subjects.
using PictureWordList = std::vector<std::string>;

// Item as the board and the Find box show it under these settings.
std::string ItemWords(const Settings& settings, std::int32_t item,
                      const PictureWordList* pictureWords = nullptr);

// A square by its place, counted from 1, then what it shows: "column 2, row 3, face down",
// "column 2, row 3, cheese" or "column 2, row 3, found". A face-down square never says more,
// whatever lies under it. A place outside the board reads as face down, as it is painted.
std::string SquareWords(const BoardModel& model, int col, int row,
                        const PictureWordList* pictureWords = nullptr);

}  // namespace tandoro
