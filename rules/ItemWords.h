// What an item, a board square or the Find box shows, put into words for a screen reader, in
// the player's language (rules/Words.h); the examples below are the English.
#pragma once

#include "rules/ItemLook.h"
#include "rules/Settings.h"

#include <cstdint>
#include <string>

namespace tandoro {

class BoardModel;

// How the fill is named: a board square says "red" or "hatched red"; the setup dialog, where
// the fill is what is chosen, always says which: "solid red".
enum class FillWording { SolidUnsaid, SolidSaid };

// The shown parts in words, joined by ", ": the picture's subject, then "letter M" and
// "number 12", then the fill. Only what shows is said, so two items that look alike sound
// alike. Empty when nothing shows. Precondition: 0 <= item < 25.
std::string ItemWords(std::int32_t item, const ItemShowing& showing, FillWording fill);

// Item as the board and the Find box show it under these settings.
std::string ItemWords(const Settings& settings, std::int32_t item);

// A square by its place, counted from 1, then what it shows: "column 2, row 3, face down",
// "column 2, row 3, cheese" or "column 2, row 3, found". A face-down square never says more,
// whatever lies under it. A place outside the board reads as face down, as it is painted.
std::string SquareWords(const BoardModel& model, int col, int row);

}  // namespace tandoro
