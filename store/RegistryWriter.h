// Writes a registry file back: its text as it stood, the lines of the values set since anew.
#pragma once

#include "store/RegistryTree.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tandoro {

// The tree as it was read, with the version 5 header where it had none or the older one, in
// UTF-8 without a byte-order mark. A value set since is written in its line, between the text
// before its data and what follows the data (a comment); a new value at the end of its key, a
// new key at the end of the file after a blank line, each with the file's own line breaks.
// Text values are written quoted unless they hold a control character, a NUL before their end
// or undecodable data: those, and every other type, are written as byte lists, so
// ParseRegFile gives back the same tree.
std::string FormatRegFile(const RegistryTree& tree);

// A value's data as the version 5 format writes it: quoted text, dword: or a byte list, whose
// lines are wrapped for a line that holds column characters before the data.
std::string FormatValueData(std::uint32_t type, std::span<const std::uint8_t> data, std::size_t column,
                            std::string_view lineEnd);

}  // namespace tandoro
