// Writes a tree of keys and typed values in the registry export text format.
#pragma once

#include "store/RegistryTree.h"

#include <string>

namespace tandoro {

// UTF-8 without a byte-order mark, the version 5 header, keys in the tree's order, values in
// theirs. Text values are written quoted unless they hold a control character, a NUL before
// their end or undecodable data: those, and every other type, are written as byte lists, so
// ParseRegFile gives back the same tree.
std::string FormatRegFile(const RegistryTree& tree);

}  // namespace tandoro
