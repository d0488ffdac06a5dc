// The words of playing by switch and by looking, and of playtime's end, in the player's language.
#pragma once

#include <string>

namespace tandoro {

// As the highlight comes to a row of the board, 0 <= row: "Row 2".
std::string ScanRowWords(int row);
// As it comes to a square, 0 <= col, 0 <= row: "Row 2, square 3".
std::string ScanSquareWords(int col, int row);
// Said once in the last game: "This is the last game."
std::string LastGameWords();
// The resting picture's words, shown and said: "Time for a break!"
std::string RestWords();

}  // namespace tandoro
