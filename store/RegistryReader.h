// Reads the registry export text format into a tree of keys and typed values.
#pragma once

#include "store/RegistryTree.h"

#include <string_view>

namespace tandoro {

struct ParsedRegFile {
    RegistryTree Tree;
    // The header was not one of the two the format knows, some bytes could not be decoded, a
    // key line could not be read (the values after it would belong to no key) or a byte list
    // broke off after its first line. Such a file
    // may hold what this reader could not see, so it is kept aside before it is replaced. An
    // empty or blank file is not damaged: it is an empty store.
    bool Damaged = false;
};

// Never fails. A line that is neither a key nor a value it can read (a comment, a value line
// broken by a hand edit) is kept as it stands, in its place, so that writing the tree back
// loses no line; a key line it cannot read, or a byte list broken off, makes the file
// damaged. A bad header gives an empty tree. Linear in the file's size.
ParsedRegFile ParseRegFile(std::string_view bytes);

}  // namespace tandoro
