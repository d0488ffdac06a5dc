// The history's text form, its figures and the suggestion of the next board.
#include "rules/History.h"

#include <algorithm>
#include <charconv>

namespace tandoro {
namespace {

// Written by FormatGameRecord and split on by TakeField. The words below are shared in the same
// way, so a changed text makes the lines already stored unreadable.
constexpr std::string_view Separator = "; ";
constexpr std::string_view FinishedWord = "finished";
constexpr std::string_view StoppedWord = "stopped";
constexpr std::string_view TriesWord = " tries";

// These bound both the boards ParseGameRecord accepts and the shapes BoardShapes lists.
constexpr int MinSide = 2;
constexpr int MaxSide = 5;

// The whole text as a decimal number without sign or leading zeros; none otherwise.
std::optional<int> WholeNumber(std::string_view text)
{
    // Nine digits at most, so the largest, 999999999, fits a 32-bit int. "0" passes, "07" does
    // not.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops without an error at the first character that is no digit, so the end is
    // compared too: "7a" is refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "YYYY-MM-DD HH:MM", digits where digits go; the calendar is not checked.
bool IsWhen(std::string_view text)
{
    constexpr std::string_view Form = "0000-00-00 00:00";
    if (text.size() != Form.size())
        return false;
    for (std::size_t i = 0; i < Form.size(); ++i) {
        // A '0' in the form stands for any digit, and every other character must be the same:
        // "2027-13-45 99:99" passes.
        if (Form[i] == '0' ? !IsDigit(text[i]) : text[i] != Form[i])
            return false;
    }
    return true;
}

// The next field up to the separator, taken off text; the rest when there is none.
std::string_view TakeField(std::string_view& text)
{
    const std::size_t at = text.find(Separator);
    const std::string_view field = text.substr(0, at);
    // Without a separator the text becomes empty, which is how ParseGameRecord sees that no field
    // is left.
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + Separator.size());
    return field;
}

}  // namespace

std::string FormatGameRecord(const GameRecord& record)
{
    return record.When + std::string(Separator) + std::to_string(record.Columns) + " x "
        + std::to_string(record.Rows) + std::string(Separator) + std::to_string(record.Tries)
        + std::string(TriesWord) + std::string(Separator)
        + std::string(record.Stopped ? StoppedWord : FinishedWord);
}

// Takes the four fields apart first, then checks each in turn. The record is returned only after
// the last check, so a half-filled one never gets out.
std::optional<GameRecord> ParseGameRecord(std::string_view text)
{
    const std::size_t fields = 4;
    std::array<std::string_view, fields> field;
    for (std::size_t i = 0; i < fields; ++i) {
        if (text.empty())
            return std::nullopt;
        field[i] = TakeField(text);
    }
    // Something left after four fields means a fifth, so the line is not one of ours.
    if (!text.empty())
        return std::nullopt;
    GameRecord record;
    if (!IsWhen(field[0]))
        return std::nullopt;
    record.When = std::string(field[0]);
    const std::size_t by = field[1].find(" x ");
    if (by == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> columns = WholeNumber(field[1].substr(0, by));
    // The 3 is the length of " x ": in "2 x 3" it is found at 1, so the rows start at 4.
    const std::optional<int> rows = WholeNumber(field[1].substr(by + 3));
    if (!columns || !rows || *columns < MinSide || *columns > MaxSide || *rows < MinSide || *rows > MaxSide)
        return std::nullopt;
    record.Columns = *columns;
    record.Rows = *rows;
    if (!field[2].ends_with(TriesWord))
        return std::nullopt;
    const std::optional<int> tries = WholeNumber(field[2].substr(0, field[2].size() - TriesWord.size()));
    if (!tries || *tries < 1)
        return std::nullopt;
    record.Tries = *tries;
    if (field[3] == StoppedWord)
        record.Stopped = true;
    else if (field[3] != FinishedWord)
        return std::nullopt;
    return record;
}

// Built once, on the first call; the reference stays valid as long as the program runs.
const std::array<BoardShape, 10>& BoardShapes()
{
    static const std::array<BoardShape, 10> shapes = [] {
        std::array<BoardShape, 10> made{};
        std::size_t at = 0;
        // Starting j at i gives each pair once, smaller side first: 4 + 3 + 2 + 1 = 10 shapes. A
        // wider range of sides needs a larger array, or this writes past its end.
        for (int i = MinSide; i <= MaxSide; ++i)
            for (int j = i; j <= MaxSide; ++j)
                made[at++] = BoardShape{i, j};
        return made;
    }();
    return shapes;
}

std::optional<BoardShape> ShapeOf(int squares)
{
    for (const BoardShape& shape : BoardShapes()) {
        if (shape.Squares() == squares)
            return shape;
    }
    return std::nullopt;
}

BoardFigures FiguresOf(std::span<const GameRecord> games)
{
    BoardFigures figures;
    std::vector<std::int32_t> recent;
    // Newest first, so the first RecentGames finished games met are the ones for the median. The
    // counts and the best still cover the whole history.
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        ++figures.Games;
        if (game->Stopped)
            continue;
        ++figures.Finished;
        // 0 means no best yet, which works because a parsed record has at least 1 try.
        if (figures.Best == 0 || game->Tries < figures.Best)
            figures.Best = game->Tries;
        if (static_cast<int>(recent.size()) < RecentGames)
            recent.push_back(game->Tries);
    }
    figures.RecentCount = static_cast<int>(recent.size());
    if (!recent.empty()) {
        std::ranges::sort(recent);
        const std::size_t middle = recent.size() / 2;
        // Tries 5, 6, 7, 8 have their middle at index 2 and give 6 + 7 = 13; tries 5, 6, 9 give 2
        // * 6 = 12.
        figures.RecentMedianTimesTwo =
            recent.size() % 2 == 1 ? 2 * recent[middle] : recent[middle - 1] + recent[middle];
    }
    return figures;
}

std::string HalfText(std::int32_t timesTwo)
{
    return std::to_string(timesTwo / 2) + (timesTwo % 2 != 0 ? ".5" : "");
}

std::optional<NextBoard> BoardAfter(int squares)
{
    const std::optional<BoardShape> shape = ShapeOf(squares);
    // A smaller side of 5 is found only in 5 x 5, the last board.
    if (!shape || shape->Smaller == MaxSide)
        return std::nullopt;
    if (shape->Smaller == shape->Larger)
        return NextBoard{shape->Larger + 1, shape->Smaller, 0};
    const int shorter = shape->Smaller + 1;
    // 8 squares are 2 x 4: the shorter side becomes 3, and the result is 4 columns by 3 rows. 6
    // squares give 3 by 3.
    return NextBoard{std::max(shorter, shape->Larger), std::min(shorter, shape->Larger), 0};
}

std::optional<NextBoard> SuggestNextBoard(std::span<const GameRecord> games, int squares)
{
    std::optional<NextBoard> next = BoardAfter(squares);
    if (!next || static_cast<int>(games.size()) < SteadyGames)
        return std::nullopt;
    // last needs at least SteadyGames games, which the check above has made sure of. On 6 squares
    // a game of 9 tries still counts as steady (18 <= 18), one of 10 does not.
    for (const GameRecord& game : games.last(SteadyGames)) {
        // At most one and a half times the squares, in whole numbers: 2 × tries <= 3 × squares.
        if (game.Stopped || game.Squares() != squares
            || 2 * static_cast<std::int64_t>(game.Tries) > 3 * squares)
            return std::nullopt;
        next->MostTries = std::max(next->MostTries, game.Tries);
    }
    return next;
}

std::span<const GameRecord> GameHistory::GamesOf(int squares) const
{
    const auto found = Boards.find(squares);
    if (found == Boards.end())
        return {};
    return found->second;
}

}  // namespace tandoro
