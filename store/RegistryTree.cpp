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

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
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
    const auto it = std::ranges::find_if(Values, [&](const RegValue& v) { return SameName(v.Name, name); });
    return it == Values.end() ? nullptr : &*it;
}

void RegKey::SetValue(RegValue value)
{
    const auto it =
        std::ranges::find_if(Values, [&](const RegValue& v) { return SameName(v.Name, value.Name); });
    if (it == Values.end()) {
        Values.push_back(std::move(value));
    } else {
        it->Type = value.Type;
        it->Data = std::move(value.Data);
    }
}

void RegKey::DeleteValue(std::string_view name)
{
    std::erase_if(Values, [&](const RegValue& v) { return SameName(v.Name, name); });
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

RegKey& RegistryTree::CreateKey(std::string_view path)
{
    auto [it, created] = m_keys.try_emplace(FoldedComponents(path));
    if (created)
        it->second.Path = std::string(path);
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
