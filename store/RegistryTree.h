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

class RegKey {
public:
    std::string Path;  // full path as first spelled, components joined by '\'

    // In the order they were first set.
    const std::vector<RegValue>& Values() const { return m_values; }
    // Names compare without regard to ASCII case. Finding and setting take constant time, so
    // reading a key of many values is linear in their number.
    const RegValue* FindValue(std::string_view name) const;
    // Replaces type and data of an existing value, keeping its spelling and place.
    void SetValue(RegValue value);
    // Linear in the key's number of values.
    void DeleteValue(std::string_view name);

    bool operator==(const RegKey& other) const { return Path == other.Path && m_values == other.m_values; }

private:
    std::vector<RegValue> m_values;
    std::unordered_map<std::string, std::size_t> m_index;  // folded name -> place in m_values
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
    // Gives the key, creating it when missing. Precondition: IsValidKeyPath(path).
    RegKey& CreateKey(std::string_view path);
    // Removes the key and every key below it.
    void DeleteKey(std::string_view path);

    const KeyMap& Keys() const { return m_keys; }
    bool operator==(const RegistryTree&) const = default;

private:
    KeyMap m_keys;  // folded path components -> key
};

// ASCII letters to lower case; everything else unchanged.
std::string FoldCase(std::string_view text);

}  // namespace tandoro
