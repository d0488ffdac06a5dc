// The INI-style view over the registry file: typed reads, pending writes, commit under the lock.
#include "store/TRegIniFile.h"

#include "rules/Words.h"
#include "store/RegistryInteger.h"
#include "store/TextCodec.h"

#include <algorithm>
#include <set>

namespace tandoro {

// Keeps one registry key as a tree in memory together with a queue of pending writes. Reads look
// only at the tree, while Write and DeleteValue change the tree and also queue the same step.
// Update swaps in the tree just read from the file, replays the queue on it, runs the caller's
// change and hands the tree back. The queue is what carries edits over that swap, and it is
// emptied only after a success. m_changed gathers whether any step made a difference, which
// decides the answer given to UpdateRegistryFile.
RegistryTypeError::RegistryTypeError(std::string_view valueName)
    : std::runtime_error(
        Fill(Words("TRegIniFile", TANDORO_WORDS("TRegIniFile", "Invalid data type for '%1'")), {valueName}))
{
}

TRegIniFile::TRegIniFile(std::string_view keyName, std::filesystem::path file, Opening opening,
                         RegSchema schema)
    : m_file(std::move(file)),
      m_keyPath("HKEY_CURRENT_USER\\" + std::string(keyName)),
      m_schema(std::move(schema))
{
    m_schema.Roots = {m_keyPath};
    if (opening == Opening::Deferred) {
        // The tree stays empty until Update, so reads give their defaults before it. The queued
        // entry without a value makes the key then.
        if (RegistryTree::IsValidKeyPath(m_keyPath))
            m_pending.push_back(PendingWrite{m_keyPath, std::nullopt});
        return;
    }
    RegistryLoad load = LoadRegistryFile(m_file, m_schema);
    m_tree = std::move(load.Tree);
    m_loadError = load.Error;
    m_loadDamaged = load.Damaged;
    if (opening == Opening::CreateKey && !m_tree.KeyExists(m_keyPath)
        && RegistryTree::IsValidKeyPath(m_keyPath)) {
        m_pending.push_back(PendingWrite{m_keyPath, std::nullopt});
        // The commit reads the file again into a tree of its own and takes that one, key
        // made: the tree read here is let go first, so that a large file is not held twice,
        // and read again only when the commit stopped before reading.
        m_tree = RegistryTree();
        m_keptAside = Commit().KeptAside;
        // The key is missing here when the commit did not get as far as a tree holding it. Reads
        // then work on the file's content with the key added in memory only.
        if (!m_tree.KeyExists(m_keyPath)) {
            m_tree = LoadRegistryFile(m_file, m_schema).Tree;
            m_tree.CreateKey(m_keyPath);
        }
    }
}

std::string TRegIniFile::SectionPath(std::string_view section) const
{
    return section.empty() ? m_keyPath : m_keyPath + "\\" + std::string(section);
}

RegValueRef TRegIniFile::FindValue(std::string_view section, std::string_view name) const
{
    const RegKey* key = m_tree.FindKey(SectionPath(section));
    return key == nullptr ? RegValueRef() : key->FindValue(name);
}

std::vector<std::string> TRegIniFile::SectionsBelow(std::string_view section) const
{
    const std::string prefix = SectionPath(section) + "\\";
    std::vector<std::string> names;
    std::set<std::string> seen;
    const RegistryTree::KeyMap& keys = m_tree.Keys();
    // The map orders paths without regard to case, so those below prefix follow it together.
    for (auto it = keys.lower_bound(prefix); it != keys.end(); ++it) {
        // The prefix ends in a backslash, so "Players" does not take in a sibling such as
        // "Players2".
        if (FoldCase(std::string_view(it->first).substr(0, prefix.size())) != FoldCase(prefix))
            break;
        const std::string_view rest = std::string_view(it->first).substr(prefix.size());
        const std::string_view name = rest.substr(0, rest.find('\\'));
        // Keys "Players\1" and "Players\1\Scores" both give "1" below "Players"; the folded set
        // keeps the first spelling met. A section that exists only through a deeper key is listed
        // too.
        if (!name.empty() && seen.insert(FoldCase(name)).second)
            names.emplace_back(name);
    }
    return names;
}

std::string TRegIniFile::ReadString(std::string_view section, std::string_view name,
                                    const std::string& defaultValue) const
{
    const RegValueRef value = FindValue(section, name);
    if (!value)
        return defaultValue;
    // Must come before the type check, since empty data of any type reads as empty text instead of
    // throwing.
    if (value->Data.empty())
        return {};
    if (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ)
        throw RegistryTypeError(name);
    return DecodeUtf16Le(value->Data.data(), value->Data.size(), true).Utf8;
}

std::int32_t TRegIniFile::ReadInteger(std::string_view section, std::string_view name,
                                      std::int32_t defaultValue) const
{
    // Without this a missing value would reach the parser as empty text. A stored value of a wrong
    // type still throws, from ReadString.
    if (FindValue(section, name) == nullptr)
        return defaultValue;
    return ParseRegInteger(ReadString(section, name, {})).value_or(defaultValue);
}

bool TRegIniFile::ReadBool(std::string_view section, std::string_view name, bool defaultValue) const
{
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::Write(std::string_view section, RegValue value)
{
    const std::string path = SectionPath(section);
    // A value the reading does not parse would be added again at each save.
    if (!RegistryTree::IsValidKeyPath(path) || !RegistryTree::IsValidValueName(value.Name)
        || !m_schema.Known(section, value.Name) || !ParsesSection(m_schema, section))
        return;
    bool created = false;
    RegKey& key = m_tree.CreateKey(path, &created);
    // SetValue stands first so that it runs for a new key too; with the operands swapped, a
    // created key would skip it. The value is moved away only afterwards, into the queue.
    if (key.SetValue(value) || created)
        m_changed = true;
    m_pending.push_back(PendingWrite{path, std::move(value)});
}

void TRegIniFile::DeleteValue(std::string_view section, std::string_view name)
{
    const std::string path = SectionPath(section);
    if (RegKey* key = m_tree.FindKey(path); key != nullptr && key->RemoveValue(name))
        m_changed = true;
    // Queued even when the tree lacks the value, because the file may hold it by the time of the
    // commit. Only the name in this entry counts.
    m_pending.push_back(PendingWrite{path, RegValue{std::string(name), REG_NONE, {}}, true});
}

void TRegIniFile::WriteString(std::string_view section, std::string_view name, std::string_view value)
{
    // EncodeUtf16Le needs valid UTF-8, so undecodable bytes become U+FFFD first.
    Utf16LeBytes data = EncodeUtf16Le(DecodeUtf8(value).Utf8);
    // One NUL code unit ends the text: "7" is stored as the bytes 37 00 00 00.
    data.insert(data.end(), {0, 0});
    Write(section, RegValue{std::string(name), REG_SZ, std::move(data)});
}

void TRegIniFile::WriteInteger(std::string_view section, std::string_view name, std::int32_t value)
{
    WriteString(section, name, FormatRegInteger(value));
}

void TRegIniFile::WriteBool(std::string_view section, std::string_view name, bool value)
{
    WriteInteger(section, name, value ? 1 : 0);
}

void TRegIniFile::DeleteKey(std::string_view section)
{
    // An empty section would mean the view's own key, so it is ignored. Nothing is queued, so a
    // removal made outside Update is lost when the tree is next replaced.
    if (!section.empty() && m_tree.RemoveKeys(SectionPath(section)))
        m_changed = true;
}

bool TRegIniFile::RenameKey(std::string_view from, std::string_view to)
{
    const std::string target = SectionPath(to);
    if (from.empty() || to.empty() || !RegistryTree::IsValidKeyPath(target)
        || !m_tree.RenameKeys(SectionPath(from), target))
        return false;
    m_changed = true;
    return true;
}

RegistryWrite TRegIniFile::Commit()
{
    if (m_pending.empty())
        return RegistryWrite{};
    return Update({});
}

RegistryWrite TRegIniFile::Update(const std::function<void(TRegIniFile&)>& change)
{
    RegistryWrite result = UpdateRegistryFile(
        m_file,
        [&](RegistryTree& tree) {
            m_tree = std::move(tree);
            // Earlier edits were measured against the old tree; from here only differences from
            // the file as just read count.
            m_changed = false;
            for (const PendingWrite& write : m_pending) {
                if (write.Deleted) {
                    RegKey* key = m_tree.FindKey(write.KeyPath);
                    if (key != nullptr && key->RemoveValue(write.Value->Name))
                        m_changed = true;
                    continue;
                }
                // A key that exists already, also by a key below it, is not made again.
                if (!write.Value && m_tree.KeyExists(write.KeyPath))
                    continue;
                bool created = false;
                RegKey& key = m_tree.CreateKey(write.KeyPath, &created);
                // Kept apart from the test below so that the value is set whether or not the key
                // was just created.
                const bool set = write.Value && key.SetValue(*write.Value);
                if (created || set)
                    m_changed = true;
            }
            // Runs after the replay loop because its writes append to m_pending, which would
            // invalidate the loop's iterators. Commit passes an empty function, hence the test.
            if (change)
                change(*this);
            tree = std::move(m_tree);
            return m_changed;
        },
        &m_tree, m_schema);
    if (result.Ok)
        m_pending.clear();
    return result;
}

}  // namespace tandoro
