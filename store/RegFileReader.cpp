// The registry file reader: header, key lines, value lines with their data forms, continuations.
#include "store/RegFileReader.h"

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

class Reader {
public:
    Reader(std::vector<std::string_view> lines, bool unicode) : m_lines(std::move(lines)), m_unicode(unicode)
    {
    }

    RegistryTree Read()
    {
        for (m_line = 1; m_line < m_lines.size(); ++m_line) {
            const std::string_view line = TrimLeft(m_lines[m_line]);
            const std::size_t first = m_line;
            if (line.empty())
                continue;
            if (line.starts_with('[')) {
                ReadKeyLine(line);
            } else if ((line.starts_with('"') || line.starts_with('@')) && m_key != nullptr) {
                if (!ReadValueLine(line))
                    Keep(first);
            } else {
                Keep(first);
            }
        }
        return std::move(m_tree);
    }

    bool Damaged() const { return m_damaged; }

private:
    // Lines first..m_line as they stand, where they are: in the key they follow, or before
    // every key. Lines after a deletion line go with the deleted key, as the format says.
    // Carriage returns at a line's end are line-end noise: kept, they would lose one at each
    // reading.
    void Keep(std::size_t first)
    {
        for (std::size_t n = first; n <= m_line; ++n) {
            std::string_view line = m_lines[n];
            while (line.ends_with('\r'))
                line.remove_suffix(1);
            if (m_key != nullptr)
                m_key->KeepLine(line);
            else if (!m_afterKeyLine)
                m_tree.KeepLine(line);
        }
    }

    void ReadKeyLine(std::string_view line)
    {
        m_key = nullptr;
        m_afterKeyLine = true;
        const std::size_t close = line.rfind(']');
        const std::string_view path = close == std::string_view::npos ? std::string_view()
                                                                      : line.substr(1, close - 1);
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
        while (continues && m_line + 1 < m_lines.size()) {
            const std::string_view next = m_lines[m_line + 1];
            if (Trim(next).empty() || !ReadByteChunk(next, bytes, continues)) {
                m_damaged = true;
                return true;
            }
            ++m_line;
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

    std::vector<std::string_view> m_lines;
    bool m_unicode;
    std::size_t m_line = 0;
    // The key that value lines go to, if any. A map node stays where it is until it is erased,
    // and only a key line, which resets this, erases keys.
    RegKey* m_key = nullptr;
    bool m_afterKeyLine = false;
    bool m_damaged = false;
    RegistryTree m_tree;
};

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

ParsedRegFile ParseRegFile(std::string_view bytes)
{
    ParsedRegFile result;
    const DecodedText text = DecodeFileBytes(bytes);
    result.Damaged = !text.Clean;
    if (text.Utf8.find_first_not_of(" \t\r\n") == std::string::npos)
        return result;
    std::vector<std::string_view> lines = SplitLines(text.Utf8);
    const std::string_view header = TrimRight(lines.front());
    if (header != Version5Header && header != Version4Header) {
        result.Damaged = true;
        return result;
    }
    Reader reader(std::move(lines), header == Version5Header);
    result.Tree = reader.Read();
    result.Damaged = result.Damaged || reader.Damaged();
    return result;
}

}  // namespace tandoro
