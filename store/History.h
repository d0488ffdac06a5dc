// A player's history of games in the registry file: where it is kept, reading it, and adding a
// game's line under the lock.
#pragma once

#include "rules/History.h"
#include "store/Players.h"
#include "store/SettingsStore.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace tandoro {

// Where a player's history is kept below HKEY_CURRENT_USER\Tandoro: "History" for 0, the one
// player of a game without players; "Players\N\History" for N >= 1.
std::string HistoryKey(int player);

// The value a game's line is kept under: "Game6.17" for the 17th game kept on a board of 6
// squares. The number only grows, so the lines of a board read in the order they were played.
std::string HistoryValueName(int squares, int number);

// The history as the file holds it now, read without the lock (a save replaces the file in one
// step), so it never waits for a game. Each board's newest HistoryPerBoard games; a line named
// as a game's that is no game (a hand edit, a broken line) is counted in Damaged and skipped.
// error, when given, receives LoadRegistryFile's error (0 when the file was read or is missing).
GameHistory ReadHistory(const std::filesystem::path& file, int player, int* error = nullptr);

// A player whose history may be kept: the number (0 for the one player of a game without
// players) and the name, UTF-8, possibly empty.
struct HistoryPlayer {
    int Number = 0;
    std::string Name;
};
// The players the file holds, each key Players\N (N >= 1) with its value Name, by number, read
// without the lock; none for a game without players. error as for ReadHistory.
std::vector<HistoryPlayer> StoredPlayers(const std::filesystem::path& file, int* error = nullptr);

// The local time as a record keeps it, "YYYY-MM-DD HH:MM".
std::string RecordTime(std::time_t when);

// One ended game, as one operation under the lock on the file as it is now: its line added after
// the board's newest, and the board's oldest lines past HistoryPerBoard taken out, so no other
// game's line is lost and the history never grows past its bound. Damaged lines stay as they
// are. Every other key and value of the file is left as it stands.
StoreSaveResult RecordGame(const std::filesystem::path& file, int player, const GameRecord& record);

}  // namespace tandoro
