// Reads the registry export text format: the keys and values a schema names, parsed, and the
// rest kept as the text it was.
#pragma once

#include "store/GameValues.h"
#include "store/RegistryTree.h"

#include <string_view>

namespace tandoro {

struct ParsedRegFile {
    RegistryTree Tree;
    // The header was not one of the two the format knows, some bytes could not be decoded, a
    // key line could not be read (the values after it would belong to no key), a deletion line
    // would delete a key the schema parses, or a byte list of a parsed value broke off after its
    // first line. Such a file may hold what this reader could not see, so it is kept aside
    // before it is replaced; the lines after such a key line, and the broken list, are not in
    // the tree. An empty or blank file is not damaged: it is an empty store.
    bool Damaged = false;
};

// Never fails. Of the keys the schema parses, each value it knows is read; every other line
// (other keys, values it does not know, comments, a value line broken by a hand edit) is kept
// as it stands, in its place, so that writing the tree back changes no line of them. A bad
// header gives an empty tree. Linear in the file's size.
ParsedRegFile ParseRegFile(std::string_view bytes, const RegSchema& schema = PlayerSchema());

}  // namespace tandoro
