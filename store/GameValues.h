// The keys and values of the registry file that the game reads: all it parses of a file.
#pragma once

#include "store/RegistryTree.h"

#include <string_view>

namespace tandoro {

// A value of the sections Settings, Colors, Styles and Scores that the game reads or writes:
// the settings by name, Color0..Color24, Style0..Style24, Score4..Score25 and Name4..Name25.
// Names compare without regard to ASCII case. A new setting is a name here too.
bool IsGameValue(std::string_view section, std::string_view name);

// The player's file: HKEY_CURRENT_USER\Tandoro and its sections, their game values.
RegSchema PlayerSchema();
// The computer's file: its defaults and its policies for the same sections and values.
RegSchema MachineSchema();

}  // namespace tandoro
