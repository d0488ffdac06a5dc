// The registry file writer: quoted text, dword and byte-list forms, lines wrapped as the format does.
#include "store/RegistryWriter.h"

#include "store/TextCodec.h"

#include <optional>

namespace tandoro {
namespace {

// Byte-list lines are wrapped to stay within 80 characters, the last one being the '\'.
constexpr std::size_t WrapColumn = 77;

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
    if (data.size() < 2 || data.size() % 2 != 0 || data[data.size() - 2] != 0 || data.back() != 0)
        return std::nullopt;
    const DecodedText text = DecodeUtf16Le(data.data(), data.size() - 2, false);
    if (!text.Clean)
        return std::nullopt;
    for (const char c : text.Utf8) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;
    }
    return text.Utf8;
}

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

void AppendByteList(std::string& out, std::string line, std::span<const std::uint8_t> data)
{
    for (std::size_t k = 0; k < data.size(); ++k) {
        AppendHex(line, data[k], 2);
        if (k + 1 < data.size()) {
            line += ',';
            if (line.size() >= WrapColumn) {
                out += line;
                out += "\\\n";
                line = "  ";
            }
        }
    }
    out += line;
    out += '\n';
}

void AppendValue(std::string& out, const RegValueView& value)
{
    std::string line;
    if (value.Name.empty())
        line = "@";
    else
        AppendQuoted(line, value.Name);
    line += '=';
    if (value.Type == REG_SZ) {
        if (const std::optional<std::string> text = QuotableText(value.Data)) {
            AppendQuoted(line, *text);
            out += line;
            out += '\n';
            return;
        }
    }
    if (value.Type == REG_DWORD && value.Data.size() == 4) {
        const unsigned dword = value.Data[0] | value.Data[1] << 8 | value.Data[2] << 16
            | static_cast<unsigned>(value.Data[3]) << 24;
        line += "dword:";
        AppendHex(line, dword, 8);
        out += line;
        out += '\n';
        return;
    }
    if (value.Type == REG_BINARY) {
        line += "hex:";
    } else {
        line += "hex(";
        AppendHex(line, value.Type, 1);
        line += "):";
    }
    AppendByteList(out, std::move(line), value.Data);
}

}  // namespace

std::string FormatRegFile(const RegistryTree& tree)
{
    std::string out = "Windows Registry Editor Version 5.00\n";
    for (const std::string& line : tree.Preamble()) {
        out += line;
        out += '\n';
    }
    for (const auto& [path, key] : tree.Keys()) {
        out += "\n[";
        out += path.View();
        out += "]\n";
        for (std::size_t k = 0; k < key.LineCount(); ++k) {
            const RegLine line = key.LineAt(k);
            if (line.What == RegLine::Kind::Value) {
                AppendValue(out, line.Value);
            } else if (line.What == RegLine::Kind::Kept) {
                out += line.Text();
                out += '\n';
            }
        }
    }
    return out;
}

}  // namespace tandoro
