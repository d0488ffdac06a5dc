// The best-score table: the fewest tries per square count 4..25, with the holder's name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tandoro {

struct Settings;

struct ScoreEntry {
    std::int32_t Score = 0;  // fewest tries; 0 = none recorded; compared signed
    std::string Name;        // UTF-8; may be empty
};

// Asked once for the name of a player who has just made a new best.
using NameSource = std::function<std::string()>;

class BestScoreTable {
public:
    static constexpr int MinSquares = 4;
    static constexpr int MaxSquares = 25;
    static constexpr int EntryCount = MaxSquares - MinSquares + 1;

    static bool HasEntry(int squares) { return squares >= MinSquares && squares <= MaxSquares; }

    // The entry for a square count. Outside 4..25 there is no entry: an empty one is read and
    // writes are dropped, so the table is never addressed outside its 22 entries.
    const ScoreEntry& Entry(int squares) const;
    void SetEntry(int squares, std::int32_t score, std::string name);

    // Every entry 4..25, those no board reaches included, back to 0 with an empty name.
    void ClearBestScores();

    // Tests a finished game's tries against the entry of the board's square count. A new best
    // (no score recorded, or a recorded one greater than tries) is recorded, then the name
    // source is asked and its answer, possibly empty, replaces the old name as EnteredName
    // cleans it. A tie is no new best. Writes nothing to the store.
    bool RecordBestScore(const Settings& settings, std::int32_t tries, const NameSource& askName);

private:
    std::array<ScoreEntry, EntryCount> m_entries{};
};

}  // namespace tandoro
