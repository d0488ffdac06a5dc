// The INI-style view of one registry key in the registry file: sections are its subkeys.
#pragma once

#include "store/RegistryFile.h"
#include "store/RegistryTree.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

// A read met a value of the right name whose type is neither REG_SZ nor REG_EXPAND_SZ and
// whose data is not empty. what() is "Invalid data type for '<name>'".
class RegistryTypeError : public std::runtime_error {
public:
    explicit RegistryTypeError(std::string_view valueName);
};

class TRegIniFile {
public:
    // How opening treats the file: CreateKey reads it and makes a missing key at once, writing
    // the file, so the key exists from the first run on; ReadOnly reads it and writes nothing;
    // Deferred reads nothing until Update, which reads the file under the lock, so a view that
    // only merges reads the file once.
    enum class Opening { CreateKey, ReadOnly, Deferred };

    // Opens HKEY_CURRENT_USER\<keyName> in the registry file. A file that cannot be read or
    // written is no error here: reads then give their defaults and Commit reports why nothing
    // can be saved. Of the file, the sections and values schema names are parsed, the rest kept
    // as text: reads see only those, and writes of any other are not made. schema's roots are
    // the key.
    TRegIniFile(std::string_view keyName, std::filesystem::path file, Opening opening = Opening::CreateKey,
                RegSchema schema = PlayerSchema());

    // Reads never create a section or a value. A value read as text is its data up to the first
    // NUL, REG_EXPAND_SZ as stored with nothing expanded; data that is empty reads as empty
    // text whatever its type; any other type throws RegistryTypeError.
    std::string ReadString(std::string_view section, std::string_view name,
                           const std::string& defaultValue) const;
    // The text by the integer rule (ParseRegInteger); text that breaks it gives the default.
    std::int32_t ReadInteger(std::string_view section, std::string_view name,
                             std::int32_t defaultValue) const;
    // ReadInteger with the default 0 or 1; true when not 0.
    bool ReadBool(std::string_view section, std::string_view name, bool defaultValue) const;
    // The value as stored, of any type, valid until the next write; none when missing.
    RegValueRef ReadValue(std::string_view section, std::string_view name) const
    {
        return FindValue(section, name);
    }

    // The names of the parsed sections one level below section ("Players" gives "1", "2"),
    // each once.
    std::vector<std::string> SectionsBelow(std::string_view section) const;

    // Each writer stores a REG_SZ value, creating the section when missing, and is seen by the
    // reads at once; the file changes only at Commit. A section or name that the file format
    // cannot hold (a line break in it) is not written.
    void WriteString(std::string_view section, std::string_view name, std::string_view value);
    // Text that ReadInteger reads back as value (FormatRegInteger).
    void WriteInteger(std::string_view section, std::string_view name, std::int32_t value);
    // 1 for true, 0 for false.
    void WriteBool(std::string_view section, std::string_view name, bool value);
    // A value of any type, data as given.
    void WriteValue(std::string_view section, RegValue value) { Write(section, std::move(value)); }
    // Takes the value's line out of its section, when there; the section stays.
    void DeleteValue(std::string_view section, std::string_view name);
    // Only inside Update's change, on the file as it is: takes the section and every section
    // below it out of the file, or moves them to another section's place (false, changing
    // nothing, when that place holds a key already or from holds none). Keys the schema does
    // not parse are left where they are.
    void DeleteKey(std::string_view section);
    bool RenameKey(std::string_view from, std::string_view to);

    // Writes the values written since the last Commit into the file as it is on disk now,
    // leaving every other key and value there as it is. A file that already holds every value
    // written is left as it is, bytes, comments and encoding. On failure the file is unchanged
    // and the writes stay pending.
    RegistryWrite Commit();

    // Under the file's lock: the reads see the file as it is now (with the writes still
    // pending), change reads and writes through this view, and everything written is then
    // committed. So change can merge with what another process wrote since this view was
    // opened. On failure the file is unchanged and the writes stay pending.
    RegistryWrite Update(const std::function<void(TRegIniFile&)>& change);

    const std::filesystem::path& FilePath() const { return m_file; }

    // How the file was found when this view was opened: see RegistryLoad.
    int LoadError() const { return m_loadError; }
    bool LoadDamaged() const { return m_loadDamaged; }
    // The copy of a damaged file kept when the key was created in its place; empty if none.
    const std::filesystem::path& KeptAside() const { return m_keptAside; }

private:
    struct PendingWrite {
        std::string KeyPath;
        std::optional<RegValue> Value;  // none: the key only
        bool Deleted = false;           // Value names the value to take out
    };

    std::string SectionPath(std::string_view section) const;
    RegValueRef FindValue(std::string_view section, std::string_view name) const;
    void Write(std::string_view section, RegValue value);

    std::filesystem::path m_file;
    std::string m_keyPath;
    RegSchema m_schema;
    RegistryTree m_tree;
    std::vector<PendingWrite> m_pending;
    bool m_changed = false;  // since Update began: some write gave a value or key the file lacked
    int m_loadError = 0;
    bool m_loadDamaged = false;
    std::filesystem::path m_keptAside;
};

}  // namespace tandoro
