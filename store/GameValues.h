// The keys and values of the registry file that the game reads: all it parses of a file.
#pragma once

#include "store/RegistryTree.h"

#include <string_view>

namespace tandoro {

// The best scores' section, and its values' names, each followed by a board's square count
// ("Score16", "Name16", "NameAsked16").
constexpr std::string_view ScoresSection = "Scores";
constexpr std::string_view ScoreValue = "Score";  // the fewest tries
constexpr std::string_view NameValue = "Name";    // who played them
// Beside a score while its game asks its player's name: a text naming that game.
constexpr std::string_view NameAskedValue = "NameAsked";

// The players' key below the game's, a key per player below it ("Players\\1"), holding the
// player's name and the number of the player's picture, and below that the player's own
// sections of the same names as the game's (Settings, Colors, Styles, Scores).
constexpr std::string_view PlayersSection = "Players";
constexpr std::string_view PlayerNameValue = "Name";
constexpr std::string_view PlayerPictureValue = "Picture";

// A value of the sections Settings, Colors, Styles and Scores that the game reads or writes:
// the settings by name, Color0..Color24, Style0..Style24, Score4..Score25 and Name4..Name25;
// and of a player's key (Players\\N): its Name and Picture, and the same values in the
// player's own sections. Names compare without regard to ASCII case. A new setting is a name
// here too.
bool IsGameValue(std::string_view section, std::string_view name);

// The player's file: HKEY_CURRENT_USER\Tandoro and its sections, their game values.
RegSchema PlayerSchema();
// The computer's file: its defaults and its policies for the same sections and values.
RegSchema MachineSchema();

}  // namespace tandoro
