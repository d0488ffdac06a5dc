// The words of scanning and of playtime's end, marked for translation.
#include "rules/AccessWords.h"

#include "rules/Words.h"

namespace tandoro {

namespace {

// The same context is spelled out again in each TANDORO_WORDS below; change them together.
constexpr const char* Context = "AccessWords";

}  // namespace

std::string ScanRowWords(int row)
{
    // Rows count from 0 but are worded from 1.
    return Fill(Words(Context, TANDORO_WORDS("AccessWords", "Row %1")), {std::to_string(row + 1)});
}

std::string ScanSquareWords(int col, int row)
{
    // The row fills %1 and the column %2, the reverse of the parameters: (2, 1) gives "Row 2,
    // square 3".
    return Fill(Words(Context, TANDORO_WORDS("AccessWords", "Row %1, square %2")),
                {std::to_string(row + 1), std::to_string(col + 1)});
}

std::string LastGameWords()
{
    return Words(Context, TANDORO_WORDS("AccessWords", "This is the last game."));
}

std::string RestWords()
{
    return Words(Context, TANDORO_WORDS("AccessWords", "Time for a break!"));
}

}  // namespace tandoro
