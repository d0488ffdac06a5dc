// A player's history of games per board, and what a grown-up reads from it: the figures and the
// next board to try.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

// How many games of one board the history keeps: the newest, the oldest going first.
constexpr int HistoryPerBoard = 50;
// The games the "recent" median is taken over, the newest finished ones.
constexpr int RecentGames = 10;
// The newest games that must all be steady before a bigger board is suggested.
constexpr int SteadyGames = 5;

// One game that ended: finished (every square found) or stopped by the must-win rule.
struct GameRecord {
    std::string When;  // local time, "YYYY-MM-DD HH:MM"
    int Columns = 0;   // squares across, 2..5 (the setting's Cols + 1)
    int Rows = 0;      // squares down, 2..5
    std::int32_t Tries = 0;
    bool Stopped = false;

    int Squares() const { return Columns * Rows; }
    bool operator==(const GameRecord&) const = default;
};

// The record as the store's file holds it, for a parent to read there:
// "2027-01-04 17:50; 2 x 3; 7 tries; finished" (or "stopped").
std::string FormatGameRecord(const GameRecord& record);
// The record of such a text; none for any other text (a damaged line), or for a board outside
// 2..5 by 2..5 or tries below 1.
std::optional<GameRecord> ParseGameRecord(std::string_view text);

// A board as the scores table lists it, orientation aside: Smaller <= Larger, both 2..5. The
// square count names it, since each of the ten shapes has a count of its own.
struct BoardShape {
    int Smaller = 0;
    int Larger = 0;
    int Squares() const { return Smaller * Larger; }
};
// The ten shapes in the scores table's order: 2 x 2, 2 x 3, ... 5 x 5.
const std::array<BoardShape, 10>& BoardShapes();
// The shape of that many squares; none when no board has that count.
std::optional<BoardShape> ShapeOf(int squares);

// What the history of one board says, over its games oldest first.
struct BoardFigures {
    int Games = 0;  // finished and stopped
    int Finished = 0;
    std::int32_t Best = 0;  // fewest tries of a finished game; 0 for none
    // The median tries of the newest finished games, at most RecentGames of them, doubled so
    // that a median between two counts stays whole (13 is 6.5 tries); 0 for none.
    std::int32_t RecentMedianTimesTwo = 0;
    int RecentCount = 0;  // how many games that median is taken over
};
BoardFigures FiguresOf(std::span<const GameRecord> games);

// "6.5" for a doubled median of 13, "6" for 12.
std::string HalfText(std::int32_t timesTwo);

// The board one step up from a shape: one more column on a square board (2 x 2 to 3 x 2), one
// more along the shorter side otherwise (3 x 2 to 3 x 3, 2 x 4 to 3 x 4); none after 5 x 5. As
// columns and rows of squares, the wider side across.
struct NextBoard {
    int Columns = 0;
    int Rows = 0;
    std::int32_t MostTries = 0;  // the most tries among the steady games that earned it
};
std::optional<NextBoard> BoardAfter(int squares);

// The gentle next step for a board's history, oldest first: when its newest SteadyGames games
// were all finished, each in at most one and a half times the board's squares, the next board
// up. Never when one of them was stopped, or fewer have been played.
std::optional<NextBoard> SuggestNextBoard(std::span<const GameRecord> games, int squares);

// A player's history as read: each board's games oldest first, by square count, and how many
// lines that should have been games could not be read (kept as they are, and skipped).
struct GameHistory {
    std::map<int, std::vector<GameRecord>> Boards;
    int Damaged = 0;

    // The board's games, oldest first; empty for a board without any. Valid while this history
    // lives and is not changed.
    std::span<const GameRecord> GamesOf(int squares) const;
};

}  // namespace tandoro
