// Keys and values in memory: case-blind lookup, creation, deletion.
#include "store/RegistryTree.h"

#include <algorithm>

namespace tandoro {
namespace {

std::vector<std::string> FoldedComponents(std::string_view path)
{
    std::vector<std::string> components;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        components.push_back(FoldCase(path.substr(start, end - start)));
        if (end == std::string_view::npos)
            return components;
        start = end + 1;
    }
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The key itself or one below it. Those follow the key without a gap in the map's order.
bool IsAtOrBelow(const std::vector<std::string>& components, const std::vector<std::string>& key)
{
    return components.size() >= key.size() && std::equal(key.begin(), key.end(), components.begin());
}

}  // namespace

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), LowerAscii);
    return folded;
}

const RegValue* RegKey::FindValue(std::string_view name) const
{
    const auto it = m_index.find(FoldCase(name));
    return it == m_index.end() ? nullptr : &m_lines[it->second].Value;
}

bool RegKey::SetValue(RegValue value)
{
    const auto [it, added] = m_index.try_emplace(FoldCase(value.Name), m_lines.size());
    if (added) {
        m_lines.push_back(RegLine{RegLine::Kind::Value, std::move(value), {}});
        return true;
    }
    RegValue& old = m_lines[it->second].Value;
    if (old.Type == value.Type && old.Data == value.Data)
        return false;
    old.Type = value.Type;
    old.Data = std::move(value.Data);
    return true;
}

bool RegKey::DeleteValue(std::string_view name)
{
    const auto it = m_index.find(FoldCase(name));
    if (it == m_index.end())
        return false;
    RegLine& line = m_lines[it->second];
    line.What = RegLine::Kind::Deleted;
    line.Value = RegValue{};
    m_index.erase(it);
    return true;
}

void RegKey::KeepLine(std::string_view text)
{
    m_lines.push_back(RegLine{RegLine::Kind::Kept, {}, std::string(text)});
}

bool RegKey::operator==(const RegKey& other) const
{
    if (Path != other.Path)
        return false;
    const auto live = [](const RegLine& line) { return line.What != RegLine::Kind::Deleted; };
    auto a = std::ranges::find_if(m_lines, live);
    auto b = std::ranges::find_if(other.m_lines, live);
    while (a != m_lines.end() && b != other.m_lines.end()) {
        if (!(*a == *b))
            return false;
        a = std::find_if(a + 1, m_lines.end(), live);
        b = std::find_if(b + 1, other.m_lines.end(), live);
    }
    return a == m_lines.end() && b == other.m_lines.end();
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

const RegKey* RegistryTree::FindKey(std::string_view path) const
{
    const auto it = m_keys.find(FoldedComponents(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

RegKey* RegistryTree::FindKey(std::string_view path)
{
    const auto it = m_keys.find(FoldedComponents(path));
    return it == m_keys.end() ? nullptr : &it->second;
}

bool RegistryTree::KeyExists(std::string_view path) const
{
    const std::vector<std::string> prefix = FoldedComponents(path);
    const auto it = m_keys.lower_bound(prefix);
    return it != m_keys.end() && IsAtOrBelow(it->first, prefix);
}

RegKey& RegistryTree::CreateKey(std::string_view path, bool* created)
{
    auto [it, added] = m_keys.try_emplace(FoldedComponents(path));
    if (added)
        it->second.Path = std::string(path);
    if (created != nullptr)
        *created = added;
    return it->second;
}

void RegistryTree::DeleteKey(std::string_view path)
{
    const std::vector<std::string> prefix = FoldedComponents(path);
    auto it = m_keys.lower_bound(prefix);
    while (it != m_keys.end() && IsAtOrBelow(it->first, prefix))
        it = m_keys.erase(it);
}

}  // namespace tandoro
