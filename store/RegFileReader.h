// Reads the registry export text format into a tree of keys and typed values.
#pragma once

#include "store/RegistryTree.h"

#include <string_view>

namespace tandoro {

struct ParsedRegFile {
    RegistryTree Tree;
    // The header was not one of the two the format knows, or some bytes could not be decoded.
    // Such a file may hold what this reader could not see, so it is kept aside before it is
    // replaced. An empty or blank file is not damaged: it is an empty store.
    bool Damaged = false;
};

// Never fails: a line that cannot be read is skipped, and values that follow a key line that
// cannot be read are skipped with it, as they belong to no known key. A bad header gives an
// empty tree.
ParsedRegFile ParseRegFile(std::string_view bytes);

}  // namespace tandoro
