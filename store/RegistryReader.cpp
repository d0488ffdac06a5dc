// The registry file reader: header, key lines, value lines with their data forms, continuations.
#include "store/RegistryReader.h"

#include "rules/Utf8.h"
#include "store/TextCodec.h"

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
// after it saying the list goes on, an optional ';' comment.
bool ReadByteChunk(std::string_view chunk, std::vector<std::uint8_t>& bytes, bool& continues)
{
    if (const std::size_t comment = chunk.find(';'); comment != std::string_view::npos)
        chunk = chunk.substr(0, comment);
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

// The lines of a text one after the other, each without its line break and one carriage
// return before it, as views into the text: no list of them is made, which for a file of
// short lines would take more room than the file.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_done; }
    // The next line, without taking it.
    std::string_view Peek() const
    {
        std::string_view line = m_rest.substr(0, m_rest.find('\n'));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }
    std::string_view Take()
    {
        const std::string_view line = Peek();
        const std::size_t end = m_rest.find('\n');
        if (end == std::string_view::npos)
            m_done = true;
        else
            m_rest.remove_prefix(end + 1);
        return line;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
};

class Reader {
public:
    // lines is past the header.
    Reader(LineCursor lines, bool unicode) : m_lines(lines), m_unicode(unicode) {}

    RegistryTree Read()
    {
        while (!m_lines.AtEnd()) {
            const std::string_view whole = m_lines.Take();
            const std::string_view line = TrimLeft(whole);
            if (line.empty())
                continue;
            if (line.starts_with('[')) {
                ReadKeyLine(line);
            } else if ((line.starts_with('"') || line.starts_with('@')) && m_key != nullptr) {
                if (!ReadValueLine(line))
                    Keep(whole);
            } else {
                Keep(whole);
            }
        }
        return std::move(m_tree);
    }

    bool Damaged() const { return m_damaged; }

private:
    // A line as it stands, where it is: in the key it follows, or before every key. Lines
    // after a deletion line go with the deleted key, as the format says. Carriage returns at a
    // line's end are line-end noise: kept, they would lose one at each reading.
    void Keep(std::string_view line)
    {
        while (line.ends_with('\r'))
            line.remove_suffix(1);
        if (m_key != nullptr)
            m_key->KeepLine(line);
        else if (!m_afterKeyLine)
            m_tree.KeepLine(line);
    }

    void ReadKeyLine(std::string_view line)
    {
        m_key = nullptr;
        m_afterKeyLine = true;
        const std::size_t close = line.rfind(']');
        const std::string_view path =
            close == std::string_view::npos ? std::string_view() : line.substr(1, close - 1);
        if (path.starts_with('-') && RegistryTree::IsValidKeyPath(path.substr(1)))
            m_tree.DeleteKey(path.substr(1));
        else if (RegistryTree::IsValidKeyPath(path))
            m_key = &m_tree.CreateKey(path);
        else
            m_damaged = true;
    }

    // False when the line is no value this reader can read.
    bool ReadValueLine(std::string_view line)
    {
        std::size_t pos = 0;
        std::string name;
        if (line.front() == '@') {
            pos = 1;
        } else if (std::optional<std::string> quoted = ReadQuoted(line, pos)) {
            name = std::move(*quoted);
        } else {
            return false;
        }
        const std::string_view afterName = TrimLeft(line.substr(pos));
        if (!afterName.starts_with('='))
            return false;
        const std::string_view data = TrimLeft(afterName.substr(1));

        RegKey* key = m_key;
        if (data.starts_with('"')) {
            std::size_t end = 0;
            const std::optional<std::string> text = ReadQuoted(data, end);
            if (!text || !IsEmptyTail(data.substr(end)))
                return false;
            Utf16LeBytes bytes = EncodeUtf16Le(*text);
            bytes.insert(bytes.end(), {0, 0});
            key->SetValue(RegValue{std::move(name), REG_SZ, std::move(bytes)});
        } else if (data.starts_with('-')) {
            if (!IsEmptyTail(data.substr(1)))
                return false;
            key->DeleteValue(name);
        } else if (StartsWithNoCase(data, "dword:")) {
            std::size_t digits = 0;
            const std::optional<std::uint32_t> dword = ReadHex32(data.substr(6), digits);
            if (!dword || !IsEmptyTail(data.substr(6 + digits)))
                return false;
            key->SetValue(
                RegValue{std::move(name),
                         REG_DWORD,
                         {static_cast<std::uint8_t>(*dword), static_cast<std::uint8_t>(*dword >> 8),
                          static_cast<std::uint8_t>(*dword >> 16), static_cast<std::uint8_t>(*dword >> 24)}});
        } else if (StartsWithNoCase(data, "hex:")) {
            return ReadByteValue(std::move(name), REG_BINARY, data.substr(4));
        } else if (StartsWithNoCase(data, "hex(")) {
            std::size_t digits = 0;
            const std::optional<std::uint32_t> type = ReadHex32(data.substr(4), digits);
            if (!type || data.substr(4 + digits, 2) != "):")
                return false;
            return ReadByteValue(std::move(name), *type, data.substr(4 + digits + 2));
        } else {
            return false;
        }
        return true;
    }

    // A continuation line that is no byte list, or blank, is left to be read as a line of its
    // own. The lines of the list before it make the file damaged: kept as they stand, they
    // could read as a whole list when the file is read again, with whatever line is written
    // after them.
    bool ReadByteValue(std::string name, std::uint32_t type, std::string_view chunk)
    {
        std::vector<std::uint8_t> bytes;
        bool continues = false;
        if (!ReadByteChunk(chunk, bytes, continues))
            return false;
        while (continues && !m_lines.AtEnd()) {
            const std::string_view next = m_lines.Peek();
            if (Trim(next).empty() || !ReadByteChunk(next, bytes, continues)) {
                m_damaged = true;
                return true;
            }
            m_lines.Take();
        }
        const bool isText = type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
        if (isText && !m_unicode)
            bytes = EightBitToUtf16Le(bytes);
        m_key->SetValue(RegValue{std::move(name), type, std::move(bytes)});
        return true;
    }

    // The older format keeps text data one byte per character: taken as UTF-8 where it is
    // valid, else as Windows-1252, with its unassigned bytes kept as the same code points.
    static std::vector<std::uint8_t> EightBitToUtf16Le(const std::vector<std::uint8_t>& bytes)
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

    LineCursor m_lines;
    bool m_unicode;
    // The key that value lines go to, if any. A map node stays where it is until it is erased,
    // and only a key line, which resets this, erases keys.
    RegKey* m_key = nullptr;
    bool m_afterKeyLine = false;
    bool m_damaged = false;
    RegistryTree m_tree;
};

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

ParsedRegFile ParseText(std::string_view text, bool clean)
{
    ParsedRegFile result;
    result.Damaged = !clean;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return result;
    LineCursor lines(text);
    const std::string_view header = TrimRight(lines.Take());
    if (header != Version5Header && header != Version4Header) {
        result.Damaged = true;
        return result;
    }
    Reader reader(lines, header == Version5Header);
    result.Tree = reader.Read();
    result.Damaged = result.Damaged || reader.Damaged();
    return result;
}

}  // namespace

ParsedRegFile ParseRegFile(std::string_view bytes)
{
    // A file in UTF-8, as every file this store writes is, is read where it lies: a decoded
    // copy of a large file would be held beside it and the tree.
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (IsUtf8(text))
        return ParseText(text, true);
    const DecodedText decoded = DecodeFileBytes(bytes);
    return ParseText(decoded.Utf8, decoded.Clean);
}

}  // namespace tandoro
