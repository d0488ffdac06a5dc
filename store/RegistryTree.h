// A registry file in memory: the keys and values the game reads, parsed, and every other line
// kept as the text it was, in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// A value found by name, or none: a pointer to the value in place, valid until the key next
// changes.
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

// One line of a key: a value, a deleted one, or text the key keeps as it stood (comments,
// values the game does not read, lines it cannot parse). Read in place: valid until that key
// next changes.
struct RegLine {
    enum class Kind : std::uint8_t { Value, Kept, Deleted };
    Kind What = Kind::Value;
    // Kind::Value and Kind::Deleted: the value (a deleted one's name only). Kind::Kept: Value.Name
    // holds the text, its lines joined by '\n', without the last one's line break.
    RegValueView Value;

    std::string_view Text() const { return Value.Name; }
};

// Which keys of a file are parsed and which of their values: each root and each key below it
// whose path under the root Sections names (any one level below, when Sections is empty) is
// parsed; of their lines, a value whose section and name Known accepts ("" for the root's own
// values). A section of Sections is a path of one or more components, a "*" among them standing
// for any one component ("Players\\*\\Scores"). Everything else stays the text it was.
struct RegSchema {
    std::vector<std::string> Roots;
    std::function<bool(std::string_view section, std::string_view name)> Known;
    std::vector<std::string> Sections;
};

// Whether schema parses the key at section below one of its roots ("" is a root itself).
bool ParsesSection(const RegSchema& schema, std::string_view section);

// The lines of one parsed key in the order the file holds them. Finding a value looks at each
// line: a key holds the few values the game reads, and kept text between them is one line.
class RegKey {
public:
    std::size_t LineCount() const { return m_lines.size(); }
    RegLine LineAt(std::size_t place) const;
    // Names compare without regard to ASCII case.
    RegValueRef FindValue(std::string_view name) const;
    // Replaces type and data of the value of that name, keeping its spelling, its place and
    // whatever its line holds after the data (a comment); a new value goes after the key's
    // last line. Returns whether anything changed.
    bool SetValue(RegValue value);
    // The value's line says it is deleted from now on ("name"=-). Returns whether it was there.
    bool DeleteValue(std::string_view name);
    // The value's line leaves the file, and with it whatever the line held after the data (a
    // comment): for a value of the game's own that is gone once it has served. Returns whether
    // it was there.
    bool RemoveValue(std::string_view name);
    // A line kept as it stands, after the lines so far; one kept right after another joins it.
    void KeepLine(std::string_view text);

    // Equal when the values, deleted values and kept text are, in order.
    bool operator==(const RegKey& other) const;

private:
    friend class RegFileParser;
    friend std::string FormatRegFile(const class RegistryTree& tree);

    // Laid out without padding, as a file of many small values holds one for each of them:
    // offsets into a line of a file of at most 16 MiB fit 32 bits.
    struct Line {
        std::string Name;  // a kept line's text, without its last line break
        std::vector<std::uint8_t> Data;
        // The line as the file holds it, with its line breaks, written back while unchanged;
        // empty for a line made since. Data lies between Raw[DataBegin] and Raw[DataEnd].
        std::string Raw;
        std::uint32_t DataBegin = 0;
        std::uint32_t DataEnd = 0;
        std::uint32_t Type = REG_NONE;
        // The appearance of the key's line in the file that this line follows.
        std::uint32_t Part = 0;
        RegLine::Kind What = RegLine::Kind::Kept;
        bool Changed = false;
    };

    // The live value of that name, or none.
    std::optional<std::size_t> Find(std::string_view name) const;
    // A line read from the file: a value, or with no value the line is kept as it stood.
    void AddRead(std::optional<RegValue> value, std::string raw, std::size_t dataBegin, std::size_t dataEnd);
    // The line at place becomes kept text, joined with kept text beside it in the same part.
    void MakeKept(std::size_t place);

    std::vector<Line> m_lines;
    std::uint32_t m_parts = 1;  // how often the key's line appears in the file
};

// Orders paths without regard to ASCII case. Takes std::string or string_view alike.
struct FoldedPathLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// The file: its header, then pieces in the file's order, each text kept as it stood or the
// line of a parsed key followed by that key's lines. A parsed key whose line appears more than
// once holds the lines of every appearance.
class RegistryTree {
public:
    // Path as first spelled -> key.
    using KeyMap = std::map<std::string, RegKey, FoldedPathLess>;

    // Its pieces point at its own keys: a copy points at the copy's.
    RegistryTree() = default;
    RegistryTree(RegistryTree&&) noexcept = default;
    RegistryTree& operator=(RegistryTree&&) noexcept = default;
    RegistryTree(const RegistryTree& other);
    RegistryTree& operator=(const RegistryTree& other);

    // A path the file format can hold: non-empty components separated by single '\', no line
    // break, not beginning with '-' (which the format reads as a deletion).
    static bool IsValidKeyPath(std::string_view path);
    // A value name the file format can hold: no line break.
    static bool IsValidValueName(std::string_view name);

    const RegKey* FindKey(std::string_view path) const;
    RegKey* FindKey(std::string_view path);
    // The key exists as the registry sees it: a parsed key at or below path, or path a root of
    // the schema the file was read with and some key line of the file at or below it.
    bool KeyExists(std::string_view path) const;
    // Gives the key, creating it when missing at the end of the file; created, when given,
    // says whether it was. Precondition: IsValidKeyPath(path).
    RegKey& CreateKey(std::string_view path, bool* created = nullptr);
    // Takes the parsed key at path and every parsed key below it out of the file, with their
    // lines. Returns whether there was one.
    bool RemoveKeys(std::string_view path);
    // Moves the parsed key at from and every parsed key below it to the same place below to,
    // each key line rewritten and the key's lines kept. Does nothing and returns false when a
    // parsed key is at or below to already, or none at or below from. Precondition:
    // IsValidKeyPath(to).
    bool RenameKeys(std::string_view from, std::string_view to);

    const KeyMap& Keys() const { return m_keys; }

    // Equal when the parsed keys and the text kept around them are; the header does not count.
    bool operator==(const RegistryTree& other) const;

private:
    friend class RegFileParser;
    friend std::string FormatRegFile(const RegistryTree& tree);

    struct Piece {
        std::string Raw;         // text as it stood, or a parsed key's line with its line break
        RegKey* Key = nullptr;   // none for text
        std::uint32_t Part = 0;  // which appearance of Key's line
    };
    // The text piece at the end, made when the last piece is none.
    std::string& TrailingText();

    std::string m_header;          // the header line as it stood, without its line break; empty for none
    bool m_oldFormat = false;      // the header is the older format's: text written as one byte a character
    std::string m_lineEnd = "\n";  // the file's own, for lines made
    std::vector<Piece> m_pieces;
    KeyMap m_keys;
    std::vector<std::string> m_rootsSeen;  // roots with a key line at or below them
};

// ASCII letters to lower case; everything else unchanged.
std::string FoldCase(std::string_view text);

}  // namespace tandoro
