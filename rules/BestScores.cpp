// The best-score table's rules.
#include "rules/BestScores.h"

#include "rules/PlayerName.h"
#include "rules/Settings.h"

namespace tandoro {

const ScoreEntry& BestScoreTable::Entry(int squares) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const ScoreEntry none;
    return HasEntry(squares) ? m_entries[squares - MinSquares] : none;
}

void BestScoreTable::SetEntry(int squares, std::int32_t score, std::string name)
{
    if (!HasEntry(squares))
        return;
    m_entries[squares - MinSquares] = ScoreEntry{score, std::move(name)};
}

void BestScoreTable::ClearBestScores()
{
    m_entries.fill(ScoreEntry{});
}

bool BestScoreTable::RecordBestScore(const Settings& settings, std::int32_t tries, const NameSource& askName)
{
    const int squares = settings.SquareCount();
    if (!HasEntry(squares))
        return false;
    ScoreEntry& entry = m_entries[squares - MinSquares];
    // A recorded 0 lets any count of tries in; otherwise only a lower one passes: with 12
    // recorded, 12 is refused and 11 accepted.
    if (entry.Score != 0 && entry.Score <= tries)
        return false;
    entry.Score = tries;
    // An empty std::function throws when called, so without a name source the name is simply left
    // empty.
    entry.Name = askName ? EnteredName(askName()) : std::string();
    return true;
}

}  // namespace tandoro
