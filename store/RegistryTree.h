// The keys and typed values of a registry file, held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// A value as a key holds it, read in place: valid until that key next changes.
struct RegValueView {
    std::string_view Name;
    std::uint32_t Type = REG_NONE;
    std::span<const std::uint8_t> Data;
};

// A value found by name, or none: used as a pointer to the value in place, valid until the key
// next changes.
class RegValueRef {
public:
    RegValueRef() = default;
    explicit RegValueRef(RegValueView view) : m_view(view), m_found(true) {}

    explicit operator bool() const { return m_found; }
    const RegValueView* operator->() const { return &m_view; }
    const RegValueView& operator*() const { return m_view; }
    bool operator==(std::nullptr_t) const { return !m_found; }

private:
    RegValueView m_view;
    bool m_found = false;
};

// One line of a key as the file holds it: a value, or a line the reader could not use (a
// comment, a value it cannot parse), kept as it stands so that writing the file loses nothing.
// Read in place: valid until that key next changes.
struct RegLine {
    enum class Kind : std::uint8_t { Value, Kept, Deleted };
    Kind What = Kind::Value;
    // Kind::Value: the value. Kind::Kept: Value.Name holds the line without its line break.
    RegValueView Value;

    std::string_view Text() const { return Value.Name; }
};

// A key's path as first spelled, components joined by '\', in 16 bytes: up to 15 bytes in
// place, a longer one on the heap. A file of tiny keys holds one per key.
class KeyPath {
public:
    explicit KeyPath(std::string_view text);
    KeyPath(const KeyPath& other) : KeyPath(other.View()) {}
    KeyPath& operator=(const KeyPath& other);
    ~KeyPath();

    std::string_view View() const;
    bool operator==(const KeyPath& other) const { return View() == other.View(); }

private:
    static constexpr std::size_t InPlace = 15;
    // In place: the bytes, then their count in the last byte. On the heap: a pointer to the
    // count (a size_t) followed by the bytes, and HeapMark in the last byte.
    static constexpr unsigned char HeapMark = 0xFF;
    alignas(std::size_t) unsigned char m_bytes[16] = {};
};

// Orders paths component by component without regard to ASCII case: the '\' between
// components sorts below every other byte, so comparing whole paths byte by byte gives that
// order, a key followed by its subkeys. Takes KeyPath or string_view alike.
struct FoldedPathLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
    bool operator()(const KeyPath& a, const KeyPath& b) const { return (*this)(a.View(), b.View()); }
    bool operator()(const KeyPath& a, std::string_view b) const { return (*this)(a.View(), b); }
    bool operator()(std::string_view a, const KeyPath& b) const { return (*this)(a, b.View()); }
};

// A key's lines, packed: small fixed records pointing into one buffer of names, data and kept
// text. A key of a few lines is one allocation of its header, records and bytes; a key of many
// has its records and bytes in two arrays and an index of its values by folded name.
class RegKey {
public:
    RegKey() = default;
    RegKey(const RegKey& other);
    RegKey& operator=(const RegKey& other);
    RegKey(RegKey&& other) noexcept : m_body(std::exchange(other.m_body, 0)) {}
    RegKey& operator=(RegKey&& other) noexcept;
    ~RegKey();

    // The lines in the order they were first set. Deleted values may show as Kind::Deleted
    // in their place, so that deleting takes constant time: skip those when reading.
    std::size_t LineCount() const;
    RegLine LineAt(std::size_t place) const;
    // Names compare without regard to ASCII case. Finding, setting and deleting take constant
    // time, amortised, so reading a key of many values is linear in their number.
    RegValueRef FindValue(std::string_view name) const;
    // Replaces type and data of an existing value, keeping its spelling and place. Returns
    // whether anything changed. Names and data are each below 512 MiB.
    bool SetValue(RegValue value);
    bool DeleteValue(std::string_view name);
    // A line kept as it stands, after the values and lines set so far. Kept lines that follow
    // each other are held as one, joined by '\n', so that a line of a few bytes costs a few
    // bytes.
    void KeepLine(std::string_view text);

    // Equal when the values and kept lines are, in order; deleted ones do not count.
    bool operator==(const RegKey& other) const;

private:
    struct Small;
    struct Large;
    Small* AsSmall() const;
    Large* AsLarge() const;
    void Free() noexcept;
    // A Small key becomes Large, for a line or bytes too many for it.
    void MakeLarge();
    // 0 while the key holds no line, as most keys of a large file do: an empty key costs one
    // word. Otherwise a Small block, or a Large one with the lowest bit set.
    std::uintptr_t m_body = 0;
};

// Keys are ordered component by component without regard to ASCII case, so a key is followed by
// its subkeys; that order is the file's. A subkey does not imply its parent: only keys that were
// created exist.
class RegistryTree {
public:
    // Path as first spelled -> key. A node holds the path, one pointer and the map's links.
    using KeyMap = std::map<KeyPath, RegKey, FoldedPathLess>;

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
    // Lines before the first key that the reader could not use, kept as they stand: none, or
    // one text of them all joined by '\n', so that a line of a few bytes costs a few bytes.
    const std::vector<std::string>& Preamble() const { return m_preamble; }
    void KeepLine(std::string_view text);
    bool operator==(const RegistryTree&) const = default;

private:
    KeyMap m_keys;
    std::vector<std::string> m_preamble;
};

// ASCII letters to lower case; everything else unchanged.
std::string FoldCase(std::string_view text);

}  // namespace tandoro
