// Parsed keys and the text around them: case-blind lookup, setting values in their lines.
#include "store/RegistryTree.h"

#include <algorithm>

namespace tandoro {
namespace {

// Folds only A to Z, whatever the locale, so the bytes of a multi-byte UTF-8 character pass
// unchanged. Names that differ only in the case of a non-ASCII letter therefore stay different.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualFolded(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// The key itself or one below it.
bool IsAtOrBelow(std::string_view path, std::string_view key)
{
    // A longer path counts only when a '\\' follows the prefix: "Game\\Audio" is below "Game", but
    // "Gamepad" is not.
    if (path.size() < key.size() || (path.size() > key.size() && path[key.size()] != '\\'))
        return false;
    return EqualFolded(path.substr(0, key.size()), key);
}

// A kept line's text: its raw bytes without the last line break.
std::string_view KeptText(const std::string& raw)
{
    std::string_view text = raw;
    // Takes off one line break at most, '\n' before '\r' as they stand in "\r\n". Blank lines at
    // the end of joined text survive: "; a\n\n" gives "; a\n".
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return text;
}

// The components of a path, split at each '\\'.
std::vector<std::string_view> Components(std::string_view path)
{
    // The result has at least one component: an empty path gives one empty part, and "A\\" gives
    // "A" and an empty one. The parts are views into path.
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = path.find('\\', begin);
        parts.push_back(
            path.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos)
            return parts;
        begin = end + 1;
    }
}

bool MatchesSection(std::string_view pattern, std::string_view section)
{
    const std::vector<std::string_view> wanted = Components(pattern);
    const std::vector<std::string_view> parts = Components(section);
    if (wanted.size() != parts.size())
        return false;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // An empty component fails even against "*". "Players\\*\\Scores" matches
        // "players\\7\\scores", but neither "Players\\\\Scores" nor "Players\\7", which has two
        // components against three.
        if (parts[k].empty() || (wanted[k] != "*" && !EqualFolded(wanted[k], parts[k])))
            return false;
    }
    return true;
}

}  // namespace

bool ParsesSection(const RegSchema& schema, std::string_view section)
{
    // A root is parsed whatever Sections lists, so this comes before the patterns are looked at.
    if (section.empty())
        return true;
    // Without patterns, "Audio" is parsed and "Audio\\Mix" is not. Once there are patterns, a key
    // one level down needs one that matches it too.
    if (schema.Sections.empty())
        return section.find('\\') == std::string_view::npos;
    return std::ranges::any_of(schema.Sections,
                               [&](const std::string& pattern) { return MatchesSection(pattern, section); });
}

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), LowerAscii);
    return folded;
}

bool FoldedPathLess::operator()(std::string_view a, std::string_view b) const
{
    // Paths that differ only in ASCII case are equivalent here, so a KeyMap holds one entry for
    // them. Keys below a path need not follow it directly: "A B" sorts between "A" and "A\\C", as
    // a space is less than '\\'. Searches for a whole subtree therefore walk the entire map.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

RegLine RegKey::LineAt(std::size_t place) const
{
    // The place is not checked: it must be less than LineCount(). The views returned point into
    // this line's own strings and bytes.
    const Line& line = m_lines[place];
    if (line.What == RegLine::Kind::Kept)
        return RegLine{line.What, RegValueView{KeptText(line.Raw), REG_NONE, {}}};
    return RegLine{line.What, RegValueView{line.Name, line.Type, line.Data}};
}

std::optional<std::size_t> RegKey::Find(std::string_view name) const
{
    // The test comes before the decrement, so an empty key ends the loop without the unsigned
    // index wrapping. Deleted and kept lines are passed over, so a value once deleted is no longer
    // found.
    for (std::size_t k = m_lines.size(); k-- > 0;) {
        if (m_lines[k].What == RegLine::Kind::Value && EqualFolded(m_lines[k].Name, name))
            return k;
    }
    return std::nullopt;
}

RegValueRef RegKey::FindValue(std::string_view name) const
{
    const std::optional<std::size_t> place = Find(name);
    return place ? RegValueRef(LineAt(*place).Value) : RegValueRef();
}

bool RegKey::SetValue(RegValue value)
{
    if (const std::optional<std::size_t> place = Find(value.Name)) {
        Line& line = m_lines[*place];
        // Setting what is already there leaves Changed alone, so the line can still be written
        // back from its raw text.
        if (line.Type == value.Type && line.Data == value.Data)
            return false;
        // Raw, DataBegin and DataEnd are left as they were read: they still mark where the old
        // data lay in the line, which is what lets the text around it be kept.
        line.Type = value.Type;
        line.Data = std::move(value.Data);
        line.Changed = true;
        return true;
    }
    // Also reached when the name has only a deleted line: that line stays, and the new value
    // follows it. Raw stays empty, as there is no text from a file to go back to.
    Line line;
    line.What = RegLine::Kind::Value;
    line.Name = std::move(value.Name);
    line.Type = value.Type;
    line.Data = std::move(value.Data);
    line.Changed = true;
    // Parts count from 0, so the new line belongs to the last appearance of the key's line: with
    // three appearances, Part is 2.
    line.Part = m_parts - 1;
    m_lines.push_back(std::move(line));
    return true;
}

bool RegKey::DeleteValue(std::string_view name)
{
    const std::optional<std::size_t> place = Find(name);
    if (!place)
        return false;
    Line& line = m_lines[*place];
    // The name stays, since the deletion line has to say what it deletes. A second call finds no
    // live value and returns false.
    line.What = RegLine::Kind::Deleted;
    line.Type = REG_NONE;
    line.Data.clear();
    line.Changed = true;
    return true;
}

bool RegKey::RemoveValue(std::string_view name)
{
    const std::optional<std::size_t> place = Find(name);
    if (!place)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*place));
    return true;
}

void RegKey::KeepLine(std::string_view text)
{
    // With no value, the line takes the path of text read from a file, joining included: keeping
    // "; a" and then "; b" gives one line with Raw "; a\n; b\n". The offsets mean nothing for kept
    // text.
    AddRead(std::nullopt, std::string(text) + "\n", 0, 0);
}

void RegKey::AddRead(std::optional<RegValue> value, std::string raw, std::size_t dataBegin,
                     std::size_t dataEnd)
{
    const std::uint32_t part = m_parts - 1;
    if (!value) {
        // Text joins only within one appearance of the key's line. Joined across two, it would
        // move from below the later key line to below the earlier one.
        if (!m_lines.empty() && m_lines.back().What == RegLine::Kind::Kept && m_lines.back().Part == part) {
            m_lines.back().Raw += raw;
            return;
        }
        Line line;
        line.Raw = std::move(raw);
        line.Part = part;
        m_lines.push_back(std::move(line));
        return;
    }
    // A value read again takes the place of the one before, whose line stays as text: the key
    // holds at most one line for each name it reads, however often the file repeats it.
    if (const std::optional<std::size_t> before = Find(value->Name))
        MakeKept(*before);
    // Made only after MakeKept, which may erase lines and shift those behind them; the lookup also
    // needs value->Name before it is moved from.
    Line line;
    line.What = RegLine::Kind::Value;
    line.Name = std::move(value->Name);
    line.Type = value->Type;
    line.Data = std::move(value->Data);
    line.Raw = std::move(raw);
    line.DataBegin = static_cast<std::uint32_t>(dataBegin);
    line.DataEnd = static_cast<std::uint32_t>(dataEnd);
    line.Part = part;
    m_lines.push_back(std::move(line));
}

void RegKey::MakeKept(std::size_t place)
{
    Line& line = m_lines[place];
    line.What = RegLine::Kind::Kept;
    line.Name.clear();
    line.Data.clear();
    line.Type = REG_NONE;
    const auto joins = [&](std::size_t a, std::size_t b) {
        return m_lines[a].What == RegLine::Kind::Kept && m_lines[b].What == RegLine::Kind::Kept
            && m_lines[a].Part == m_lines[b].Part;
    };
    // The following line is joined first, because erasing it leaves place valid. For text "a",
    // this line "b" and text "c", the first step gives "a" and "bc", the second "abc". In the
    // other order, place would no longer be this line's index by the second step.
    if (place + 1 < m_lines.size() && joins(place, place + 1)) {
        m_lines[place].Raw += m_lines[place + 1].Raw;
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(place) + 1);
    }
    if (place > 0 && joins(place - 1, place)) {
        m_lines[place - 1].Raw += m_lines[place].Raw;
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(place));
    }
}

bool RegKey::operator==(const RegKey& other) const
{
    return std::ranges::equal(m_lines, other.m_lines, [](const Line& a, const Line& b) {
        if (a.What != b.What || a.Part != b.Part)
            return false;
        // Kept text must match byte for byte. For values, Raw, the offsets and Changed are left
        // out, so a value set in memory equals the same value read from a file.
        if (a.What == RegLine::Kind::Kept)
            return a.Raw == b.Raw;
        return EqualFolded(a.Name, b.Name) && a.Type == b.Type && a.Data == b.Data;
    });
}

bool RegistryTree::IsValidKeyPath(std::string_view path)
{
    // The empty path is turned away first, as front() and back() need at least one character.
    if (path.empty() || path.front() == '-' || path.find_first_of("\r\n") != std::string_view::npos)
        return false;
    // Together these three tests rule out an empty component at the start, at the end and in
    // between.
    return path.front() != '\\' && path.back() != '\\' && path.find("\\\\") == std::string_view::npos;
}

bool RegistryTree::IsValidValueName(std::string_view name)
{
    return name.find('\n') == std::string_view::npos;
}

const RegKey* RegistryTree::FindKey(std::string_view path) const
{
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

RegKey* RegistryTree::FindKey(std::string_view path)
{
    // The pointer stays good while other keys are added or removed, since a std::map does not move
    // its elements. It ends when this key is removed.
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

bool RegistryTree::KeyExists(std::string_view path) const
{
    for (const auto& [keyPath, key] : m_keys) {
        if (IsAtOrBelow(keyPath, path))
            return true;
    }
    return std::ranges::any_of(m_rootsSeen, [&](const std::string& root) { return EqualFolded(root, path); });
}

RegistryTree::RegistryTree(const RegistryTree& other)
    : m_header(other.m_header),
      m_oldFormat(other.m_oldFormat),
      m_lineEnd(other.m_lineEnd),
      m_pieces(other.m_pieces),
      m_keys(other.m_keys),
      m_rootsSeen(other.m_rootsSeen)
{
    // The copied pieces still point at the other tree's keys. Both maps hold the same paths in the
    // same order, so walking them side by side pairs each old address with its new one. Without
    // this, a change to the copy's pieces would reach into the source, or into freed memory once
    // it is gone.
    std::map<const RegKey*, RegKey*> copies;
    auto to = m_keys.begin();
    for (const auto& [path, key] : other.m_keys)
        copies.emplace(&key, &(to++)->second);
    for (Piece& piece : m_pieces) {
        if (piece.Key != nullptr)
            piece.Key = copies.at(piece.Key);
    }
}

RegistryTree& RegistryTree::operator=(const RegistryTree& other)
{
    if (this != &other) {
        // The copy is made in full before this tree is touched, so a failed allocation leaves it
        // as it was. Moving a map keeps its elements' addresses, so the pieces need no second
        // correction.
        RegistryTree copy(other);
        *this = std::move(copy);
    }
    return *this;
}

std::string& RegistryTree::TrailingText()
{
    if (m_pieces.empty() || m_pieces.back().Key != nullptr)
        m_pieces.emplace_back();
    return m_pieces.back().Raw;
}

RegKey& RegistryTree::CreateKey(std::string_view path, bool* created)
{
    auto it = m_keys.find(path);
    const bool added = it == m_keys.end();
    if (added) {
        // The address of a map element is stable, so the piece below may store it. Part 0 matches
        // the new key's m_parts of 1, which gives its first values Part 0 as well.
        it = m_keys.emplace(std::string(path), RegKey{}).first;
        // A blank line before a key, as the format sets keys apart.
        m_pieces.push_back(Piece{m_lineEnd + "[" + std::string(path) + "]" + m_lineEnd, &it->second, 0});
    }
    if (created != nullptr)
        *created = added;
    return it->second;
}

bool RegistryTree::RemoveKeys(std::string_view path)
{
    std::vector<const RegKey*> gone;
    for (const auto& [keyPath, key] : m_keys) {
        if (IsAtOrBelow(keyPath, path))
            gone.push_back(&key);
    }
    if (gone.empty())
        return false;
    std::ranges::sort(gone);
    // The pieces go before the keys, while the addresses they hold still belong to live keys. A
    // key whose line appears several times has several pieces, and all of them go; text pieces
    // stay.
    std::erase_if(m_pieces, [&](const Piece& piece) {
        return piece.Key != nullptr
            && std::ranges::binary_search(gone, static_cast<const RegKey*>(piece.Key));
    });
    std::erase_if(m_keys, [&](const auto& entry) { return IsAtOrBelow(entry.first, path); });
    return true;
}

bool RegistryTree::RenameKeys(std::string_view from, std::string_view to)
{
    // This pass only looks, so a false return leaves the tree unchanged. The paths are copied
    // because extracting keys while walking the map would upset the walk. Renaming an existing key
    // to itself, even in another case, returns false.
    std::vector<std::string> moving;
    for (const auto& [keyPath, key] : m_keys) {
        if (IsAtOrBelow(keyPath, to))
            return false;
        if (IsAtOrBelow(keyPath, from))
            moving.push_back(keyPath);
    }
    if (moving.empty())
        return false;
    std::map<const RegKey*, std::string> renamed;
    for (const std::string& old : moving) {
        auto node = m_keys.extract(old);
        // Moving "Old" to "New\\X" turns "Old\\Audio" into "New\\X" plus "\\Audio". As nothing was
        // at or below the target, the insert cannot meet a key already there.
        node.key() = std::string(to) + old.substr(from.size());
        // The key keeps its place in memory, so the pieces that point at it still do.
        renamed.emplace(&node.mapped(), node.key());
        m_keys.insert(std::move(node));
    }
    for (Piece& piece : m_pieces) {
        const auto found = piece.Key == nullptr ? renamed.end() : renamed.find(piece.Key);
        if (found == renamed.end())
            continue;
        // The first '[' and the last ']' are taken, so a path that itself holds a ']' is replaced
        // whole. What stands outside them, such as line breaks, stays.
        const std::size_t open = piece.Raw.find('[');
        const std::size_t close = piece.Raw.rfind(']');
        if (open != std::string::npos && close != std::string::npos && close > open)
            piece.Raw.replace(open + 1, close - open - 1, found->second);
    }
    return true;
}

bool RegistryTree::operator==(const RegistryTree& other) const
{
    const auto samePiece = [](const Piece& a, const Piece& b) {
        if ((a.Key == nullptr) != (b.Key == nullptr) || a.Raw != b.Raw || a.Part != b.Part)
            return false;
        // The pointers differ between two trees, so the keys they point at are compared. Raw was
        // compared exactly before, so key lines spelled in different case make the trees unequal.
        return a.Key == nullptr || *a.Key == *b.Key;
    };
    return std::ranges::equal(m_pieces, other.m_pieces, samePiece);
}

}  // namespace tandoro
