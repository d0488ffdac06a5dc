// The registry file reader: header, key lines, value lines with their data forms, continuations.
#include "store/RegistryReader.h"

#include "rules/Utf8.h"
#include "store/RegistryWriter.h"
#include "store/TextCodec.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

constexpr std::string_view Version5Header = "Windows Registry Editor Version 5.00";
constexpr std::string_view Version4Header = "REGEDIT4";
constexpr std::string_view Blank = " \t\r";

std::string_view TrimLeft(std::string_view s)
{
    const std::size_t start = s.find_first_not_of(Blank);
    return start == std::string_view::npos ? std::string_view() : s.substr(start);
}

std::string_view TrimRight(std::string_view s)
{
    const std::size_t end = s.find_last_not_of(Blank);
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string_view Trim(std::string_view s)
{
    return TrimRight(TrimLeft(s));
}

// What may follow a value's data: blanks, then nothing or a ';' comment.
bool IsEmptyTail(std::string_view s)
{
    s = TrimLeft(s);
    return s.empty() || s.front() == ';';
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && FoldCase(s.substr(0, prefix.size())) == prefix;
}

bool EqualFolded(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && FoldCase(a) == FoldCase(b);
}

// The key itself or one below it.
bool IsAtOrBelow(std::string_view path, std::string_view key)
{
    return (path.size() == key.size() || (path.size() > key.size() && path[key.size()] == '\\'))
        && EqualFolded(path.substr(0, key.size()), key);
}

// 1 to 8 hex digits at the start of s; count says how many were read.
std::optional<std::uint32_t> ReadHex32(std::string_view s, std::size_t& count)
{
    std::uint32_t value = 0;
    count = 0;
    while (count < s.size() && HexDigitValue(s[count]) >= 0) {
        if (count == 8)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(HexDigitValue(s[count]));
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return value;
}

// A quoted string starting at s[pos] == '"', with the escapes \\ and \"; a backslash before
// any other character stands for itself. pos ends after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view s, std::size_t& pos)
{
    std::string out;
    for (++pos; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (c == '\\' && pos + 1 < s.size() && (s[pos + 1] == '\\' || s[pos + 1] == '"')) {
            out += s[++pos];
        } else if (c == '"') {
            ++pos;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// One line's part of a byte list: "xx,xx,...", an optional ',' at the end, an optional '\'
// after it saying the list goes on, an optional ';' comment. end is where the data ends in chunk.
bool ReadByteChunk(std::string_view chunk, std::vector<std::uint8_t>& bytes, bool& continues,
                   std::size_t& end)
{
    if (const std::size_t comment = chunk.find(';'); comment != std::string_view::npos)
        chunk = chunk.substr(0, comment);
    chunk = TrimRight(chunk);
    end = chunk.size();
    chunk = Trim(chunk);
    continues = !chunk.empty() && chunk.back() == '\\';
    if (continues)
        chunk = TrimRight(chunk.substr(0, chunk.size() - 1));
    while (!chunk.empty()) {
        const std::size_t comma = chunk.find(',');
        const std::string_view token = Trim(chunk.substr(0, comma));
        std::size_t digits = 0;
        const std::optional<std::uint32_t> byte = ReadHex32(token, digits);
        if (!byte || digits > 2 || digits != token.size())
            return false;
        bytes.push_back(static_cast<std::uint8_t>(*byte));
        if (comma == std::string_view::npos)
            break;
        chunk = TrimLeft(chunk.substr(comma + 1));
    }
    return true;
}

// The older format keeps text data one byte per character: taken as UTF-8 where it is valid,
// else as Windows-1252, with its unassigned bytes kept as the same code points.
std::vector<std::uint8_t> EightBitToUtf16Le(const std::vector<std::uint8_t>& bytes)
{
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (DecodeUtf8(raw).Clean)
        return EncodeUtf16Le(raw);
    std::vector<std::uint8_t> out;
    for (const std::uint8_t b : bytes) {
        const std::string_view one(reinterpret_cast<const char*>(&b), 1);
        const DecodedText decoded = DecodeWindows1252(one);
        if (!decoded.Clean) {
            out.insert(out.end(), {b, 0});
            continue;
        }
        const Utf16LeBytes unit = EncodeUtf16Le(decoded.Utf8);
        out.insert(out.end(), unit.begin(), unit.end());
    }
    return out;
}

bool IsTextType(std::uint32_t type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The lines of a text one after the other, each with its line break, as views into the text:
// no list of them is made, which for a file of short lines would take more room than the file.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }
    // The next line with its line break, without taking it.
    std::string_view PeekRaw() const
    {
        const std::size_t end = m_rest.find('\n');
        return end == std::string_view::npos ? m_rest : m_rest.substr(0, end + 1);
    }
    std::string_view TakeRaw()
    {
        const std::string_view line = PeekRaw();
        m_rest.remove_prefix(line.size());
        return line;
    }

private:
    std::string_view m_rest;
};

// A line without its line break and one carriage return before it.
std::string_view Content(std::string_view raw)
{
    if (raw.ends_with('\n'))
        raw.remove_suffix(1);
    if (raw.ends_with('\r'))
        raw.remove_suffix(1);
    return raw;
}

// A value line read whole: the value (none for a deletion), its lines and where its data lies
// in them.
struct ReadValue {
    std::string Name;
    std::optional<RegValue> Value;
    std::string_view Raw;
    std::size_t DataBegin = 0;
    std::size_t DataEnd = 0;
};

}  // namespace

class RegFileParser {
public:
    RegFileParser(std::string_view text, bool unicode, const RegSchema& schema)
        : m_lines(text), m_unicode(unicode), m_schema(schema)
    {
    }

    // headerLine is the header with its line break.
    void Read(RegistryTree& tree, std::string_view headerLine)
    {
        m_tree = &tree;
        tree.m_header = std::string(headerLine);
        tree.m_oldFormat = !m_unicode;
        if (headerLine.ends_with("\r\n"))
            tree.m_lineEnd = "\r\n";
        while (!m_lines.AtEnd()) {
            const std::string_view raw = m_lines.TakeRaw();
            const std::string_view line = TrimLeft(Content(raw));
            if (line.starts_with('[')) {
                ReadKeyLine(line, raw);
            } else if (m_dropping) {
                continue;
            } else if (m_key != nullptr) {
                ReadKeyContent(line, raw);
            } else {
                KeepText(line, raw);
            }
        }
        // A key's lines grew one by one: a key of 22 scores would otherwise hold room for 32,
        // which, over a roster of thousands of children, passes the memory a file may cost.
        for (auto& [path, key] : tree.m_keys)
            key.m_lines.shrink_to_fit();
        tree.m_pieces.shrink_to_fit();
    }

    bool Damaged() const { return m_damaged; }

private:
    // The section of a key the schema parses: "" for a root, the path below the root for a key
    // the schema names; none for any other key.
    std::optional<std::string_view> SectionOf(std::string_view path) const
    {
        for (const std::string& root : m_schema.Roots) {
            if (!IsAtOrBelow(path, root))
                continue;
            if (path.size() == root.size())
                return std::string_view();
            const std::string_view section = path.substr(root.size() + 1);
            if (ParsesSection(m_schema, section))
                return section;
        }
        return std::nullopt;
    }

    void ReadKeyLine(std::string_view line, std::string_view raw)
    {
        m_key = nullptr;
        m_dropping = false;
        const std::size_t close = line.rfind(']');
        const std::string_view path =
            close == std::string_view::npos ? std::string_view() : line.substr(1, close - 1);
        const bool deletion = path.starts_with('-');
        const std::string_view named = deletion ? path.substr(1) : path;
        if (!RegistryTree::IsValidKeyPath(named)) {
            // Its values would belong to no key, and kept they would join the key before.
            m_damaged = true;
            m_dropping = true;
            return;
        }
        for (const std::string& root : m_schema.Roots) {
            if (IsAtOrBelow(named, root) || IsAtOrBelow(root, named)) {
                if (std::ranges::none_of(m_tree->m_rootsSeen,
                                         [&](const std::string& seen) { return EqualFolded(seen, root); }))
                    m_tree->m_rootsSeen.push_back(root);
            }
        }
        if (deletion) {
            // Deleting a key the game reads would take its values with it, unseen: the file is
            // kept aside instead, the deletion and the lines after it dropped from the rest.
            const bool parsed = SectionOf(named).has_value()
                || std::ranges::any_of(m_schema.Roots,
                                       [&](const std::string& root) { return IsAtOrBelow(root, named); });
            if (parsed) {
                m_damaged = true;
                m_dropping = true;
            } else {
                KeepText(line, raw);
            }
            return;
        }
        const std::optional<std::string_view> section = SectionOf(named);
        if (!section) {
            KeepText(line, raw);
            return;
        }
        auto found = m_tree->m_keys.find(named);
        if (found == m_tree->m_keys.end()) {
            found = m_tree->m_keys.emplace(std::string(named), RegKey{}).first;
        } else {
            ++found->second.m_parts;
        }
        m_key = &found->second;
        m_section = std::string(*section);
        m_tree->m_pieces.push_back(RegistryTree::Piece{std::string(raw), m_key, m_key->m_parts - 1});
    }

    // Text outside the keys the schema parses. The older format's text in byte lists becomes
    // the newer's here, as the file is written in the newer format.
    void KeepText(std::string_view line, std::string_view raw)
    {
        if (!m_unicode && (line.starts_with('"') || line.starts_with('@'))) {
            std::string converted;
            if (ConvertedOldText(line, raw, converted)) {
                m_tree->TrailingText() += converted;
                return;
            }
        }
        m_tree->TrailingText() += raw;
    }

    void ReadKeyContent(std::string_view line, std::string_view raw)
    {
        if (line.starts_with('"') || line.starts_with('@')) {
            std::size_t pos = 0;
            std::optional<std::string> name;
            if (line.front() == '@')
                name = std::string();
            else
                name = ReadQuoted(line, pos);
            if (name && m_schema.Known && m_schema.Known(m_section, *name)) {
                std::optional<ReadValue> value = ReadValueLine(line, raw);
                if (!value) {
                    m_key->AddRead(std::nullopt, std::string(raw), 0, 0);
                    return;
                }
                if (value->Raw.empty())
                    return;  // a byte list broken off: dropped, and the file damaged
                if (!value->Value) {
                    // A deletion: the value goes, its line and this one stay as text.
                    if (const std::optional<std::size_t> before = m_key->Find(value->Name))
                        m_key->MakeKept(*before);
                    m_key->AddRead(std::nullopt, std::string(value->Raw), 0, 0);
                    return;
                }
                std::string lines(value->Raw);
                if (!m_unicode && IsTextType(value->Value->Type)
                    && StartsWithNoCase(value->Raw.substr(value->DataBegin), "hex(")) {
                    // Written again in the newer format's form.
                    const std::string data = FormatValueData(value->Value->Type, value->Value->Data,
                                                             value->DataBegin, m_tree->m_lineEnd);
                    lines = lines.substr(0, value->DataBegin) + data + lines.substr(value->DataEnd);
                    value->DataEnd = value->DataBegin + data.size();
                }
                m_key->AddRead(std::move(value->Value), std::move(lines), value->DataBegin, value->DataEnd);
                return;
            }
            if (!m_unicode) {
                std::string converted;
                if (ConvertedOldText(line, raw, converted)) {
                    m_key->AddRead(std::nullopt, std::move(converted), 0, 0);
                    return;
                }
            }
        }
        m_key->AddRead(std::nullopt, std::string(raw), 0, 0);
    }

    // A text value's byte list in the older format, written in the newer's: false when line is
    // none (it is then kept as it stands).
    bool ConvertedOldText(std::string_view line, std::string_view raw, std::string& converted)
    {
        const LineCursor before = m_lines;
        const bool damaged = m_damaged;
        std::optional<ReadValue> value = ReadValueLine(line, raw);
        if (!value || value->Raw.empty() || !value->Value || !IsTextType(value->Value->Type)
            || !StartsWithNoCase(value->Raw.substr(value->DataBegin), "hex(")) {
            // Lines the game does not read are no damage, however they end.
            m_lines = before;
            m_damaged = damaged;
            return false;
        }
        converted = std::string(value->Raw.substr(0, value->DataBegin))
            + FormatValueData(value->Value->Type, value->Value->Data, value->DataBegin, m_tree->m_lineEnd)
            + std::string(value->Raw.substr(value->DataEnd));
        return true;
    }

    // The value line that starts at line (within raw), with its continuation lines taken; none
    // when it is no value this reader can read. A byte list broken off gives an empty Raw.
    std::optional<ReadValue> ReadValueLine(std::string_view line, std::string_view raw)
    {
        ReadValue read;
        std::size_t pos = 0;
        if (line.front() == '@') {
            pos = 1;
        } else if (std::optional<std::string> quoted = ReadQuoted(line, pos)) {
            read.Name = std::move(*quoted);
        } else {
            return std::nullopt;
        }
        const std::string_view afterName = TrimLeft(line.substr(pos));
        if (!afterName.starts_with('='))
            return std::nullopt;
        const std::string_view data = TrimLeft(afterName.substr(1));
        const std::size_t start = static_cast<std::size_t>(data.data() - raw.data());
        read.DataBegin = start;
        read.Raw = raw;
        std::uint32_t type = REG_NONE;
        std::string_view chunk;
        if (data.starts_with('"')) {
            std::size_t end = 0;
            const std::optional<std::string> text = ReadQuoted(data, end);
            if (!text || !IsEmptyTail(data.substr(end)))
                return std::nullopt;
            Utf16LeBytes bytes = EncodeUtf16Le(*text);
            bytes.insert(bytes.end(), {0, 0});
            read.Value = RegValue{read.Name, REG_SZ, std::move(bytes)};
            read.DataEnd = start + end;
            return read;
        }
        if (data.starts_with('-')) {
            if (!IsEmptyTail(data.substr(1)))
                return std::nullopt;
            read.DataEnd = start + 1;
            return read;
        }
        if (StartsWithNoCase(data, "dword:")) {
            std::size_t digits = 0;
            const std::optional<std::uint32_t> dword = ReadHex32(data.substr(6), digits);
            if (!dword || !IsEmptyTail(data.substr(6 + digits)))
                return std::nullopt;
            read.Value =
                RegValue{read.Name,
                         REG_DWORD,
                         {static_cast<std::uint8_t>(*dword), static_cast<std::uint8_t>(*dword >> 8),
                          static_cast<std::uint8_t>(*dword >> 16), static_cast<std::uint8_t>(*dword >> 24)}};
            read.DataEnd = start + 6 + digits;
            return read;
        }
        if (StartsWithNoCase(data, "hex:")) {
            type = REG_BINARY;
            chunk = data.substr(4);
        } else if (StartsWithNoCase(data, "hex(")) {
            std::size_t digits = 0;
            const std::optional<std::uint32_t> number = ReadHex32(data.substr(4), digits);
            if (!number || data.substr(4 + digits, 2) != "):")
                return std::nullopt;
            type = *number;
            chunk = data.substr(4 + digits + 2);
        } else {
            return std::nullopt;
        }
        // A continuation line that is no byte list, or blank, is left to be read as a line of
        // its own. The lines of the list before it make the file damaged: kept as they stand,
        // they could read as a whole list when the file is read again, with whatever line is
        // written after them.
        std::vector<std::uint8_t> bytes;
        bool continues = false;
        std::size_t end = 0;
        if (!ReadByteChunk(chunk, bytes, continues, end))
            return std::nullopt;
        std::size_t dataEnd = static_cast<std::size_t>(chunk.data() - raw.data()) + end;
        std::size_t length = raw.size();
        while (continues && !m_lines.AtEnd()) {
            const std::string_view next = m_lines.PeekRaw();
            const std::string_view content = Content(next);
            if (Trim(content).empty() || !ReadByteChunk(content, bytes, continues, end)) {
                m_damaged = true;
                read.Raw = {};
                return read;
            }
            m_lines.TakeRaw();
            dataEnd = length + end;
            length += next.size();
        }
        if (IsTextType(type) && !m_unicode)
            bytes = EightBitToUtf16Le(bytes);
        read.Value = RegValue{read.Name, type, std::move(bytes)};
        read.Raw = std::string_view(raw.data(), length);
        read.DataEnd = dataEnd;
        return read;
    }

    LineCursor m_lines;
    bool m_unicode;
    const RegSchema& m_schema;
    RegistryTree* m_tree = nullptr;
    // The key that lines go to, if any. A map node stays where it is.
    RegKey* m_key = nullptr;
    std::string m_section;
    // After a key line that could not be read, or a deletion of a parsed key: its lines belong
    // to no key.
    bool m_dropping = false;
    bool m_damaged = false;
};

namespace {

// Every byte sequence of bytes is UTF-8, as DecodeUtf8 would leave it unchanged.
bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char read = DecodeUtf8Char(bytes.substr(i));
        if (!read.Valid)
            return false;
        i += read.Length;
    }
    return true;
}

ParsedRegFile ParseText(std::string_view text, bool clean, const RegSchema& schema)
{
    ParsedRegFile result;
    result.Damaged = !clean;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return result;
    LineCursor lines(text);
    const std::string_view headerLine = lines.TakeRaw();
    const std::string_view header = TrimRight(Content(headerLine));
    if (header != Version5Header && header != Version4Header) {
        result.Damaged = true;
        return result;
    }
    RegFileParser parser(text.substr(headerLine.size()), header == Version5Header, schema);
    parser.Read(result.Tree, headerLine);
    result.Damaged = result.Damaged || parser.Damaged();
    return result;
}

}  // namespace

ParsedRegFile ParseRegFile(std::string_view bytes, const RegSchema& schema)
{
    // A file in UTF-8, as every file this store writes is, is read where it lies: a decoded
    // copy of a large file would be held beside it and the tree.
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (IsUtf8(text))
        return ParseText(text, true, schema);
    const DecodedText decoded = DecodeFileBytes(bytes);
    return ParseText(decoded.Utf8, decoded.Clean, schema);
}

}  // namespace tandoro
