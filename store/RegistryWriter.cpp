// The registry file writer: quoted text, dword and byte-list forms, lines wrapped as the format does.
#include "store/RegistryWriter.h"

#include "store/TextCodec.h"

#include <optional>
#include <unordered_map>

namespace tandoro {
namespace {

// Byte-list lines are wrapped to stay within 80 characters, the last one being the '\'.
constexpr std::size_t WrapColumn = 77;

// Only the backslash and the quote get a backslash before them, so C:\a becomes "C:\\a". Other
// characters pass as they are, which is why QuotableText turns down control characters first.
void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
}

// The text a REG_SZ value can be written as, quoted: one NUL unit, at the end, and nothing a
// line of the file cannot hold.
std::optional<std::string> QuotableText(std::span<const std::uint8_t> data)
{
    // Empty data, an odd byte count or a missing final NUL unit gives nullopt, and the caller
    // falls back to a byte list that keeps the exact bytes.
    if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 2] != 0 || data.back() != 0)
        return std::nullopt;
    const DecodedText text = DecodeUtf16Le(data.data(), data.size() - 2, false);
    if (!text.Clean)
        return std::nullopt;
    for (const char c : text.Utf8) {
        // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative where char is signed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;
    }
    return text.Utf8;
}

// width is a minimum, not a limit: 0xA with width 2 gives "0a", while a larger value keeps all its
// digits. The do loop gives zero one digit.
void AppendHex(std::string& out, unsigned value, int width)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), Digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
    out += digits;
}

// The column of the end of out's last line.
std::size_t LastLineSize(std::string_view text)
{
    const std::size_t end = text.rfind('\n');
    return end == std::string_view::npos ? text.size() : text.size() - end - 1;
}

// Testing for '\n' alone serves both LF and CRLF files. Empty output gets no break.
void StartLine(std::string& out, std::string_view lineEnd)
{
    if (!out.empty() && out.back() != '\n')
        out += lineEnd;
}

}  // namespace

std::string FormatValueData(std::uint32_t type, std::span<const std::uint8_t> data, std::size_t column,
                            std::string_view lineEnd)
{
    std::string out;
    if (type == REG_SZ) {
        if (const std::optional<std::string> text = QuotableText(data)) {
            AppendQuoted(out, *text);
            return out;
        }
    }
    if (type == REG_DWORD && data.size() == 4) {
        // The bytes are little-endian: 10 00 00 00 gives dword:00000010. The top byte is cast
        // first because shifting it as an int could reach the sign bit.
        const unsigned dword = data[0] | data[1] << 8 | data[2] << 16 | static_cast<unsigned>(data[3]) << 24;
        out += "dword:";
        AppendHex(out, dword, 8);
        return out;
    }
    // Text that can't be quoted and a REG_DWORD not four bytes long also end up here, with their
    // type in the parentheses.
    if (type == REG_BINARY) {
        out += "hex:";
    } else {
        out += "hex(";
        AppendHex(out, type, 1);
        out += "):";
    }
    std::size_t width = column + out.size();
    for (std::size_t k = 0; k < data.size(); ++k) {
        AppendHex(out, data[k], 2);
        width += 2;
        if (k + 1 < data.size()) {
            out += ',';
            // A continuation line starts at 2 and grows by 3 a byte, so it breaks after 25 bytes,
            // at 77. At 76 one more byte and comma make 79, and the backslash makes 80.
            if (++width >= WrapColumn) {
                out += '\\';
                out += lineEnd;
                out += "  ";
                width = 2;
            }
        }
    }
    return out;
}

std::string FormatRegFile(const RegistryTree& tree)
{
    const std::string_view lineEnd = tree.m_lineEnd;
    std::string out;
    if (tree.m_header.empty() || tree.m_oldFormat) {
        out = "Windows Registry Editor Version 5.00";
        out += lineEnd;
    } else {
        out = tree.m_header;
    }
    // Each key's lines in order of the appearances of its line, one cursor a key.
    std::unordered_map<const RegKey*, std::size_t> next;
    for (const RegistryTree::Piece& piece : tree.m_pieces) {
        StartLine(out, lineEnd);
        out += piece.Raw;
        if (piece.Key == nullptr)
            continue;
        // The cursor outlives the piece, so a key appearing again resumes where it stopped. With
        // lines of parts 0, 0, 1, the piece of part 0 writes two and that of part 1 the third.
        // This relies on m_lines being ordered by Part.
        std::size_t& k = next[piece.Key];
        const auto& lines = piece.Key->m_lines;
        for (; k < lines.size() && lines[k].Part <= piece.Part; ++k) {
            const RegKey::Line& line = lines[k];
            StartLine(out, lineEnd);
            if (!line.Changed) {
                out += line.Raw;
                continue;
            }
            std::string before;
            // An empty Raw marks a line with no text in the file yet, so its name is built here;
            // an empty name is written as @.
            if (line.Raw.empty()) {
                if (line.Name.empty())
                    before = "@";
                else
                    AppendQuoted(before, line.Name);
                before += '=';
            } else {
                before = line.Raw.substr(0, line.DataBegin);
            }
            out += before;
            if (line.What == RegLine::Kind::Deleted)
                out += '-';
            else
                out += FormatValueData(line.Type, line.Data, LastLineSize(before), lineEnd);
            // The old text after the data already carries its own ending, so only a new line needs
            // a break added.
            if (line.Raw.empty())
                out += lineEnd;
            else
                out += line.Raw.substr(line.DataEnd);
        }
    }
    return out;
}

}  // namespace tandoro
