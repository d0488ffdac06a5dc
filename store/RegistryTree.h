// The keys and typed values of a registry file, held in memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tandoro {

// Registry value types. Any other 32-bit number is a valid type too and is kept as it is.
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;
constexpr std::uint32_t REG_MULTI_SZ = 7;

// Data is kept as the registry keeps it: text types as UTF-16LE, normally NUL-terminated;
// REG_DWORD as four bytes, low first. Nothing checks that data matches its type.
struct RegValue {
    std::string Name;  // UTF-8; empty is the key's default value
    std::uint32_t Type = REG_NONE;
    std::vector<std::uint8_t> Data;

    bool operator==(const RegValue&) const = default;
};

// One line of a key as the file holds it: a value, or a line the reader could not use (a
// comment, a value it cannot parse), kept as it stands so that writing the file loses nothing.
struct RegLine {
    enum class Kind { Value, Kept, Deleted };
    Kind What = Kind::Value;
    RegValue Value;    // Kind::Value
    std::string Text;  // Kind::Kept: the line without its line break

    bool operator==(const RegLine&) const = default;
};

class RegKey {
public:
    std::string Path;  // full path as first spelled, components joined by '\'

    // Values and kept lines in the order they were first set; deleted values are marked
    // Deleted in place, so deleting takes constant time. Skip those when reading.
    const std::vector<RegLine>& Lines() const { return m_lines; }
    // Names compare without regard to ASCII case. Finding, setting and deleting take constant
    // time, so reading a key of many values is linear in their number.
    const RegValue* FindValue(std::string_view name) const;
    // Replaces type and data of an existing value, keeping its spelling and place. Returns
    // whether anything changed.
    bool SetValue(RegValue value);
    bool DeleteValue(std::string_view name);
    // A line kept as it stands, after the values and lines set so far.
    void KeepLine(std::string_view text);

    // Equal when the values and kept lines are, in order; deleted ones do not count.
    bool operator==(const RegKey& other) const;

private:
    std::vector<RegLine> m_lines;
    std::unordered_map<std::string, std::size_t> m_index;  // folded name -> place in m_lines
};

// Keys are ordered component by component without regard to ASCII case, so a key is followed by
// its subkeys; that order is the file's. A subkey does not imply its parent: only keys that were
// created exist.
class RegistryTree {
public:
    using KeyMap = std::map<std::vector<std::string>, RegKey>;

    // A path the file format can hold: non-empty components separated by single '\', no line
    // break, not beginning with '-' (which the format reads as a deletion).
    static bool IsValidKeyPath(std::string_view path);
    // A value name the file format can hold: no line break.
    static bool IsValidValueName(std::string_view name);

    const RegKey* FindKey(std::string_view path) const;
    RegKey* FindKey(std::string_view path);
    // The key exists as the registry sees it: itself or any key below it is in the tree.
    bool KeyExists(std::string_view path) const;
    // Gives the key, creating it when missing; created, when given, says whether it was.
    // Precondition: IsValidKeyPath(path).
    RegKey& CreateKey(std::string_view path, bool* created = nullptr);
    // Removes the key and every key below it.
    void DeleteKey(std::string_view path);

    const KeyMap& Keys() const { return m_keys; }
    // Lines before the first key that the reader could not use, kept as they stand.
    const std::vector<std::string>& Preamble() const { return m_preamble; }
    void KeepLine(std::string_view text) { m_preamble.emplace_back(text); }
    bool operator==(const RegistryTree&) const = default;

private:
    KeyMap m_keys;  // folded path components -> key
    std::vector<std::string> m_preamble;
};

// ASCII letters to lower case; everything else unchanged.
std::string FoldCase(std::string_view text);

}  // namespace tandoro
