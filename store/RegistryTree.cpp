// Keys and values in memory: case-blind lookup, creation, deletion.
#include "store/RegistryTree.h"

#include <algorithm>
#include <cstring>

namespace tandoro {
namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A byte's place in the order of paths: folded, with the separator below everything else.
int PathRank(char c)
{
    return c == '\\' ? -1 : static_cast<unsigned char>(LowerAscii(c));
}

// The key itself or one below it. Those follow the key without a gap in the map's order.
bool IsAtOrBelow(std::string_view path, std::string_view key)
{
    if (path.size() < key.size() || (path.size() > key.size() && path[key.size()] != '\\'))
        return false;
    return std::equal(key.begin(), key.end(), path.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

std::size_t HashFolded(std::string_view name) noexcept
{
    std::size_t hash = 14695981039346656037ULL;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 1099511628211ULL;
    return hash;
}

bool EqualFolded(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), LowerAscii);
    return folded;
}

KeyPath::KeyPath(std::string_view text)
{
    if (text.size() <= InPlace) {
        std::memcpy(m_bytes, text.data(), text.size());
        m_bytes[InPlace] = static_cast<unsigned char>(text.size());
        return;
    }
    auto* heap = static_cast<unsigned char*>(::operator new(sizeof(std::size_t) + text.size()));
    const std::size_t size = text.size();
    std::memcpy(heap, &size, sizeof size);
    std::memcpy(heap + sizeof size, text.data(), text.size());
    std::memcpy(m_bytes, &heap, sizeof heap);
    m_bytes[InPlace] = HeapMark;
}

KeyPath& KeyPath::operator=(const KeyPath& other)
{
    if (this != &other) {
        KeyPath copy(other.View());
        std::swap(m_bytes, copy.m_bytes);
    }
    return *this;
}

KeyPath::~KeyPath()
{
    if (m_bytes[InPlace] != HeapMark)
        return;
    unsigned char* heap = nullptr;
    std::memcpy(&heap, m_bytes, sizeof heap);
    ::operator delete(heap);
}

std::string_view KeyPath::View() const
{
    if (m_bytes[InPlace] != HeapMark)
        return {reinterpret_cast<const char*>(m_bytes), m_bytes[InPlace]};
    const unsigned char* heap = nullptr;
    std::memcpy(&heap, m_bytes, sizeof heap);
    std::size_t size = 0;
    std::memcpy(&size, heap, sizeof size);
    return {reinterpret_cast<const char*>(heap + sizeof size), size};
}

bool FoldedPathLess::operator()(std::string_view a, std::string_view b) const
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < common; ++k) {
        const int x = PathRank(a[k]);
        const int y = PathRank(b[k]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// Lines and, for finding a value by name, the places of the live values in an index that
// hashes and compares the names where the lines hold them, folded as it goes.
struct RegKey::Body {
    // Places hash and compare by the names the lines hold; a name is looked up as it is.
    struct Hash {
        using is_transparent = void;
        const std::vector<RegLine>* Lines;
        std::size_t operator()(std::string_view name) const noexcept { return HashFolded(name); }
        std::size_t operator()(std::uint32_t place) const noexcept { return HashFolded((*Lines)[place].Value.Name); }
    };
    struct Equal {
        using is_transparent = void;
        const std::vector<RegLine>* Lines;
        std::string_view NameAt(std::uint32_t place) const noexcept { return (*Lines)[place].Value.Name; }
        bool operator()(std::uint32_t a, std::uint32_t b) const noexcept { return EqualFolded(NameAt(a), NameAt(b)); }
        bool operator()(std::string_view a, std::uint32_t b) const noexcept { return EqualFolded(a, NameAt(b)); }
        bool operator()(std::uint32_t a, std::string_view b) const noexcept { return EqualFolded(NameAt(a), b); }
    };

    Body() : Index(0, Hash{&Lines}, Equal{&Lines}) {}
    Body(const Body& other)
        : Lines(other.Lines), Index(other.Index.begin(), other.Index.end(), 0, Hash{&Lines}, Equal{&Lines})
    {
    }

    std::unordered_set<std::uint32_t, Hash, Equal>::iterator Find(std::string_view name) { return Index.find(name); }

    std::vector<RegLine> Lines;
    std::unordered_set<std::uint32_t, Hash, Equal> Index;
};

RegKey::RegKey(const RegKey& other) : m_body(other.m_body ? std::make_unique<Body>(*other.m_body) : nullptr) {}

RegKey& RegKey::operator=(const RegKey& other)
{
    if (this != &other)
        m_body = other.m_body ? std::make_unique<Body>(*other.m_body) : nullptr;
    return *this;
}

RegKey::RegKey(RegKey&&) noexcept = default;
RegKey& RegKey::operator=(RegKey&&) noexcept = default;
RegKey::~RegKey() = default;

RegKey::Body& RegKey::MakeBody()
{
    if (!m_body)
        m_body = std::make_unique<Body>();
    return *m_body;
}

const std::vector<RegLine>& RegKey::Lines() const
{
    static const std::vector<RegLine> none;
    return m_body ? m_body->Lines : none;
}

const RegValue* RegKey::FindValue(std::string_view name) const
{
    if (!m_body)
        return nullptr;
    const auto it = m_body->Find(name);
    return it == m_body->Index.end() ? nullptr : &m_body->Lines[*it].Value;
}

bool RegKey::SetValue(RegValue value)
{
    Body& body = MakeBody();
    if (const auto it = body.Find(value.Name); it != body.Index.end()) {
        RegValue& old = body.Lines[*it].Value;
        if (old.Type == value.Type && old.Data == value.Data)
            return false;
        old.Type = value.Type;
        old.Data = std::move(value.Data);
        return true;
    }
    body.Lines.push_back(RegLine{RegLine::Kind::Value, std::move(value)});
    body.Index.insert(static_cast<std::uint32_t>(body.Lines.size() - 1));
    return true;
}

bool RegKey::DeleteValue(std::string_view name)
{
    if (!m_body)
        return false;
    const auto it = m_body->Find(name);
    if (it == m_body->Index.end())
        return false;
    std::vector<RegLine>& lines = m_body->Lines;
    RegLine& line = lines[*it];
    m_body->Index.erase(it);
    line.What = RegLine::Kind::Deleted;
    line.Value = RegValue{};
    // The last line is never a deleted one, so that a kept line after it joins the kept
    // lines before it, as it will when the file is read again.
    while (!lines.empty() && lines.back().What == RegLine::Kind::Deleted)
        lines.pop_back();
    return true;
}

void RegKey::KeepLine(std::string_view text)
{
    std::vector<RegLine>& lines = MakeBody().Lines;
    if (!lines.empty() && lines.back().What == RegLine::Kind::Kept) {
        std::string& kept = lines.back().Value.Name;
        kept += '\n';
        kept += text;
        return;
    }
    lines.push_back(RegLine{RegLine::Kind::Kept, RegValue{std::string(text), REG_NONE, {}}});
}

namespace {

// The live lines, kept lines next to each other joined as one, as writing and reading again
// would give them.
std::vector<RegLine> Written(const std::vector<RegLine>& lines)
{
    std::vector<RegLine> out;
    for (const RegLine& line : lines) {
        if (line.What == RegLine::Kind::Deleted)
            continue;
        if (line.What == RegLine::Kind::Kept && !out.empty() && out.back().What == RegLine::Kind::Kept)
            out.back().Value.Name += '\n' + line.Text();
        else
            out.push_back(line);
    }
    return out;
}

}  // namespace

bool RegKey::operator==(const RegKey& other) const
{
    return Written(Lines()) == Written(other.Lines());
}

bool RegistryTree::IsValidKeyPath(std::string_view path)
{
    if (path.empty() || path.front() == '-' || path.find_first_of("\r\n") != std::string_view::npos)
        return false;
    return path.front() != '\\' && path.back() != '\\' && path.find("\\\\") == std::string_view::npos;
}

bool RegistryTree::IsValidValueName(std::string_view name)
{
    return name.find('\n') == std::string_view::npos;
}

void RegistryTree::KeepLine(std::string_view text)
{
    if (m_preamble.empty()) {
        m_preamble.emplace_back(text);
        return;
    }
    m_preamble.back() += '\n';
    m_preamble.back() += text;
}

const RegKey* RegistryTree::FindKey(std::string_view path) const
{
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

RegKey* RegistryTree::FindKey(std::string_view path)
{
    const auto it = m_keys.find(path);
    return it == m_keys.end() ? nullptr : &it->second;
}

bool RegistryTree::KeyExists(std::string_view path) const
{
    const auto it = m_keys.lower_bound(path);
    return it != m_keys.end() && IsAtOrBelow(it->first.View(), path);
}

RegKey& RegistryTree::CreateKey(std::string_view path, bool* created)
{
    auto it = m_keys.lower_bound(path);
    const bool added = it == m_keys.end() || FoldedPathLess{}(path, it->first);
    if (added)
        it = m_keys.emplace_hint(it, KeyPath(path), RegKey{});
    if (created != nullptr)
        *created = added;
    return it->second;
}

void RegistryTree::DeleteKey(std::string_view path)
{
    auto it = m_keys.lower_bound(path);
    while (it != m_keys.end() && IsAtOrBelow(it->first.View(), path))
        it = m_keys.erase(it);
}

}  // namespace tandoro
