// Keys and values in memory: case-blind lookup, creation, deletion.
#include "store/RegistryTree.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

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
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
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

namespace {

// A line's record: where its bytes are and what they are. The name's bytes come first, the
// data's right after them; a kept line's text is its name.
struct Record {
    static constexpr unsigned KindShift = 29;
    static constexpr std::uint32_t SizeMask = (std::uint32_t{1} << KindShift) - 1;

    std::uint32_t Offset = 0;
    std::uint32_t NameAndKind = 0;  // the name's size; the kind in the top two bits
    std::uint32_t DataSize = 0;
    std::uint32_t Type = 0;

    // A Large key's value whose data is an array of its own: the bytes hold the name, then
    // the array's place in Large::Outside (four bytes).
    static constexpr auto Outside = static_cast<RegLine::Kind>(3);
    // A Large key's kept text in an array of its own: the bytes hold the array's place only,
    // and DataSize is the text's size.
    static constexpr auto KeptOutside = static_cast<RegLine::Kind>(4);

    RegLine::Kind What() const { return static_cast<RegLine::Kind>(NameAndKind >> KindShift); }
    std::uint32_t NameSize() const { return NameAndKind & SizeMask; }
    // Of the bytes the record points to.
    std::size_t Size() const
    {
        return std::size_t{NameSize()} + (What() == Outside || What() == KeptOutside ? 4 : DataSize);
    }
};

std::uint32_t CheckedSize(std::size_t size)
{
    if (size > Record::SizeMask)
        throw std::length_error("registry value too large");
    return static_cast<std::uint32_t>(size);
}

Record MakeRecord(RegLine::Kind kind, std::size_t offset, std::size_t nameSize, std::size_t dataSize,
                  std::uint32_t type)
{
    if (offset > UINT32_MAX)
        throw std::length_error("registry key too large");
    return Record{static_cast<std::uint32_t>(offset),
                  CheckedSize(nameSize) | static_cast<std::uint32_t>(kind) << Record::KindShift,
                  CheckedSize(dataSize), type};
}

RegLine LineOf(const Record& record, const char* bytes)
{
    const char* name = bytes + record.Offset;
    return RegLine{
        record.What(),
        RegValueView{{name, record.NameSize()},
                     record.Type,
                     {reinterpret_cast<const std::uint8_t*>(name + record.NameSize()), record.DataSize}}};
}

std::string_view NameOf(const Record& record, const char* bytes)
{
    return {bytes + record.Offset, record.NameSize()};
}

bool SameData(const RegLine& line, const RegValue& value)
{
    return line.Value.Type == value.Type && std::ranges::equal(line.Value.Data, value.Data);
}

// A key of this many lines or fewer, and this many bytes, is Small, and finds a value by looking
// at each.
constexpr std::size_t SmallMaxLines = 8;
constexpr std::size_t SmallMaxBytes = UINT16_MAX;
// Data this large is held in an array of its own, as the reader made it, and not copied.
constexpr std::size_t OutsideBytes = 4096;
// Below this many bytes a Small block is allocated to its exact size; above it, to a power of
// two, so that growing a byte at a time is linear.
constexpr std::size_t SmallExactBytes = 64;

}  // namespace

// One allocation: this header, the bytes, then the records (unaligned, read with memcpy). Its
// size is exact while small, else 1 << CapLog.
struct RegKey::Small {
    std::uint8_t Count = 0;
    std::uint8_t CapLog = 0;
    std::uint16_t ArenaSize = 0;

    bool Fits(std::size_t more) const { return ArenaSize + more <= SmallMaxBytes; }

    static std::size_t Needed(std::size_t count, std::size_t arena)
    {
        return sizeof(Small) + arena + count * sizeof(Record);
    }
    std::size_t Capacity() const { return CapLog != 0 ? std::size_t{1} << CapLog : Needed(Count, ArenaSize); }
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }
    char* RecordAt(std::size_t place) { return Bytes() + ArenaSize + place * sizeof(Record); }
    Record Get(std::size_t place) const
    {
        Record record;
        std::memcpy(&record, Bytes() + ArenaSize + place * sizeof(Record), sizeof record);
        return record;
    }
    void Put(std::size_t place, const Record& record)
    {
        std::memcpy(RecordAt(place), &record, sizeof record);
    }

    static Small* Make()
    {
        void* block = std::malloc(sizeof(Small));
        if (block == nullptr)
            throw std::bad_alloc();
        return new (block) Small;
    }

    // Gives the block room for count records after arena bytes, moving the first
    // min(Count, count) records along with the end of the bytes. Returns the block, moved.
    static Small* Reshape(Small* s, std::size_t count, std::size_t arena)
    {
        const std::size_t oldCap = s->Capacity();
        const std::size_t oldArena = s->ArenaSize;
        const std::size_t kept = std::min<std::size_t>(s->Count, count) * sizeof(Record);
        const std::size_t need = Needed(count, arena);
        std::size_t cap = oldCap;
        std::uint8_t capLog = s->CapLog;
        if (need <= SmallExactBytes) {
            cap = need;
            capLog = 0;
        } else if (capLog == 0 || need > oldCap || need * 4 < oldCap) {
            cap = std::bit_ceil(need);
            capLog = static_cast<std::uint8_t>(std::countr_zero(cap));
        }
        if (arena < oldArena)
            std::memmove(s->Bytes() + arena, s->Bytes() + oldArena, kept);
        if (cap != oldCap) {
            void* moved = std::realloc(s, cap);
            if (moved == nullptr) {
                if (arena < oldArena)
                    std::memmove(s->Bytes() + oldArena, s->Bytes() + arena, kept);
                throw std::bad_alloc();
            }
            s = static_cast<Small*>(moved);
        }
        if (arena > oldArena)
            std::memmove(s->Bytes() + arena, s->Bytes() + oldArena, kept);
        s->Count = static_cast<std::uint8_t>(count);
        s->ArenaSize = static_cast<std::uint16_t>(arena);
        s->CapLog = capLog;
        return s;
    }

    // Appends the pieces to the bytes; returns where they begin.
    static std::size_t Append(Small*& s, std::string_view first, std::span<const std::uint8_t> second = {})
    {
        const std::size_t offset = s->ArenaSize;
        s = Reshape(s, s->Count, offset + first.size() + second.size());
        std::memcpy(s->Bytes() + offset, first.data(), first.size());
        if (!second.empty())
            std::memcpy(s->Bytes() + offset + first.size(), second.data(), second.size());
        return offset;
    }

    // Drops the bytes no record points to once they outweigh the rest.
    static Small* Compact(Small* s)
    {
        std::size_t live = 0;
        for (std::size_t k = 0; k < s->Count; ++k)
            live += s->Get(k).Size();
        if (s->ArenaSize <= 2 * live + SmallExactBytes)
            return s;
        std::string bytes;
        bytes.reserve(live);
        std::vector<Record> records;
        for (std::size_t k = 0; k < s->Count; ++k) {
            Record record = s->Get(k);
            const std::size_t offset = bytes.size();
            bytes.append(s->Bytes() + record.Offset, record.Size());
            record.Offset = static_cast<std::uint32_t>(offset);
            records.push_back(record);
        }
        std::memcpy(s->Bytes(), bytes.data(), bytes.size());
        s = Reshape(s, s->Count, bytes.size());
        for (std::size_t k = 0; k < records.size(); ++k)
            s->Put(k, records[k]);
        return s;
    }

    std::optional<std::size_t> Find(std::string_view name) const
    {
        for (std::size_t k = 0; k < Count; ++k) {
            const Record record = Get(k);
            if (record.What() == RegLine::Kind::Value && EqualFolded(NameOf(record, Bytes()), name))
                return k;
        }
        return std::nullopt;
    }
};

// Records and bytes in arrays of their own, and the places of the live values in an open
// addressing table (linear probing, at most half full) that hashes the names where the bytes
// hold them.
struct RegKey::Large {
    static constexpr std::uint32_t Empty = UINT32_MAX;

    std::vector<Record> Records;
    std::string Bytes;
    std::vector<std::uint32_t> Slots;
    std::vector<std::vector<std::uint8_t>> Outside;  // emptied when its value goes
    std::size_t LiveValues = 0;
    std::size_t LiveBytes = 0;  // of the records that are not deleted

    std::string_view NameAt(std::uint32_t place) const { return NameOf(Records[place], Bytes.data()); }

    std::uint32_t OutsidePlace(const Record& record) const
    {
        std::uint32_t place = 0;
        std::memcpy(&place, Bytes.data() + record.Offset + record.NameSize(), sizeof place);
        return place;
    }

    RegLine Line(const Record& record) const
    {
        if (record.What() == Record::KeptOutside) {
            const std::vector<std::uint8_t>& text = Outside[OutsidePlace(record)];
            return RegLine{
                RegLine::Kind::Kept,
                RegValueView{{reinterpret_cast<const char*>(text.data()), text.size()}, REG_NONE, {}}};
        }
        if (record.What() != Record::Outside)
            return LineOf(record, Bytes.data());
        const std::vector<std::uint8_t>& data = Outside[OutsidePlace(record)];
        return RegLine{RegLine::Kind::Value, RegValueView{NameOf(record, Bytes.data()), record.Type, data}};
    }

    // The record's data goes; an array of its own is freed.
    void DropOutside(const Record& record)
    {
        if (record.What() == Record::Outside || record.What() == Record::KeptOutside)
            std::vector<std::uint8_t>().swap(Outside[OutsidePlace(record)]);
    }

    // Sets record to name and data, data moved to an array of its own when large.
    void Place(Record& record, RegLine::Kind kind, std::string_view name, std::vector<std::uint8_t>&& data,
               std::uint32_t type)
    {
        if (data.size() < OutsideBytes) {
            record = MakeRecord(kind, Append(name, data), name.size(), data.size(), type);
        } else {
            const auto place = static_cast<std::uint32_t>(Outside.size());
            const std::size_t size = data.size();
            Outside.push_back(std::move(data));
            record = MakeRecord(Record::Outside,
                                Append(name, {reinterpret_cast<const std::uint8_t*>(&place), sizeof place}),
                                name.size(), size, type);
        }
        LiveBytes += record.Size();
    }

    // The slot holding name, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view name) const
    {
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t slot = HashFolded(name) & mask;; slot = (slot + 1) & mask) {
            if (Slots[slot] == Empty || EqualFolded(NameAt(Slots[slot]), name))
                return slot;
        }
    }

    std::optional<std::size_t> Find(std::string_view name) const
    {
        if (Slots.empty())
            return std::nullopt;
        const std::uint32_t place = Slots[SlotOf(name)];
        return place == Empty ? std::nullopt : std::optional<std::size_t>(place);
    }

    void Index(std::uint32_t place)
    {
        if ((LiveValues + 1) * 2 > Slots.size()) {
            std::vector<std::uint32_t> old(std::max<std::size_t>(16, Slots.size() * 2), Empty);
            old.swap(Slots);
            for (const std::uint32_t p : old) {
                if (p != Empty)
                    Slots[SlotOf(NameAt(p))] = p;
            }
        }
        Slots[SlotOf(NameAt(place))] = place;
        ++LiveValues;
    }

    // Removes the slot, moving back the entries after it that would no longer be found.
    void Unindex(std::size_t slot)
    {
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t next = (slot + 1) & mask; Slots[next] != Empty; next = (next + 1) & mask) {
            const std::size_t home = HashFolded(NameAt(Slots[next])) & mask;
            // The entry may fill the hole when its home is not after the hole on its way here.
            const bool movable = slot <= next ? (home <= slot || home > next) : (home <= slot && home > next);
            if (movable) {
                Slots[slot] = Slots[next];
                slot = next;
            }
        }
        Slots[slot] = Empty;
        --LiveValues;
    }

    std::size_t Append(std::string_view first, std::span<const std::uint8_t> second = {})
    {
        const std::size_t offset = Bytes.size();
        if (offset + first.size() + second.size() > UINT32_MAX)
            throw std::length_error("registry key too large");
        Bytes.append(first);
        Bytes.append(reinterpret_cast<const char*>(second.data()), second.size());
        return offset;
    }

    void Compact()
    {
        if (Bytes.size() <= 2 * LiveBytes + SmallExactBytes)
            return;
        std::string bytes;
        bytes.reserve(LiveBytes);
        for (Record& record : Records) {
            const std::size_t offset = bytes.size();
            bytes.append(Bytes, record.Offset, record.Size());
            record.Offset = static_cast<std::uint32_t>(offset);
        }
        Bytes = std::move(bytes);
    }
};

RegKey::Small* RegKey::AsSmall() const
{
    return (m_body & 1) == 0 ? reinterpret_cast<Small*>(m_body) : nullptr;
}

RegKey::Large* RegKey::AsLarge() const
{
    return (m_body & 1) != 0 ? reinterpret_cast<Large*>(m_body & ~std::uintptr_t{1}) : nullptr;
}

void RegKey::Free() noexcept
{
    if (Large* large = AsLarge())
        delete large;
    else
        std::free(AsSmall());
    m_body = 0;
}

RegKey::RegKey(const RegKey& other)
{
    if (const Large* large = other.AsLarge()) {
        m_body = reinterpret_cast<std::uintptr_t>(new Large(*large)) | 1;
    } else if (const Small* small = other.AsSmall()) {
        void* block = std::malloc(small->Capacity());
        if (block == nullptr)
            throw std::bad_alloc();
        std::memcpy(block, small, small->Capacity());
        m_body = reinterpret_cast<std::uintptr_t>(block);
    }
}

RegKey& RegKey::operator=(const RegKey& other)
{
    if (this != &other) {
        RegKey copy(other);
        std::swap(m_body, copy.m_body);
    }
    return *this;
}

RegKey& RegKey::operator=(RegKey&& other) noexcept
{
    if (this != &other) {
        Free();
        m_body = std::exchange(other.m_body, 0);
    }
    return *this;
}

RegKey::~RegKey()
{
    Free();
}

void RegKey::MakeLarge()
{
    Small* small = AsSmall();
    auto large = std::make_unique<Large>();
    large->Bytes.assign(small->Bytes(), small->ArenaSize);
    large->Records.reserve(small->Count);
    for (std::size_t k = 0; k < small->Count; ++k) {
        const Record record = small->Get(k);
        large->Records.push_back(record);
        large->LiveBytes += record.Size();
        if (record.What() == RegLine::Kind::Value)
            large->Index(static_cast<std::uint32_t>(k));
    }
    std::free(small);
    m_body = reinterpret_cast<std::uintptr_t>(large.release()) | 1;
}

std::size_t RegKey::LineCount() const
{
    if (const Large* large = AsLarge())
        return large->Records.size();
    const Small* small = AsSmall();
    return small == nullptr ? 0 : small->Count;
}

RegLine RegKey::LineAt(std::size_t place) const
{
    if (const Large* large = AsLarge())
        return large->Line(large->Records[place]);
    const Small* small = AsSmall();
    return LineOf(small->Get(place), small->Bytes());
}

RegValueRef RegKey::FindValue(std::string_view name) const
{
    if (m_body == 0)
        return {};
    const std::optional<std::size_t> place = AsLarge() ? AsLarge()->Find(name) : AsSmall()->Find(name);
    return place ? RegValueRef(LineAt(*place).Value) : RegValueRef();
}

bool RegKey::SetValue(RegValue value)
{
    CheckedSize(value.Name.size());
    CheckedSize(value.Data.size());
    if (m_body == 0)
        m_body = reinterpret_cast<std::uintptr_t>(Small::Make());
    if (Small* small = AsSmall()) {
        const std::optional<std::size_t> place = small->Find(value.Name);
        if (place && SameData(LineOf(small->Get(*place), small->Bytes()), value))
            return false;
        const bool fits =
            value.Data.size() < OutsideBytes && small->Fits(value.Name.size() + value.Data.size());
        if (place && fits) {
            Record record = small->Get(*place);
            if (record.DataSize != value.Data.size()) {
                const std::string name(NameOf(record, small->Bytes()));
                record.Offset = static_cast<std::uint32_t>(Small::Append(small, name, value.Data));
                record.DataSize = static_cast<std::uint32_t>(value.Data.size());
            } else if (!value.Data.empty()) {
                std::memcpy(small->Bytes() + record.Offset + record.NameSize(), value.Data.data(),
                            value.Data.size());
            }
            record.Type = value.Type;
            small->Put(*place, record);
            m_body = reinterpret_cast<std::uintptr_t>(Small::Compact(small));
            return true;
        }
        if (!place && fits && small->Count < SmallMaxLines) {
            const std::size_t offset = Small::Append(small, value.Name, value.Data);
            small = Small::Reshape(small, small->Count + std::size_t{1}, small->ArenaSize);
            small->Put(
                small->Count - std::size_t{1},
                MakeRecord(RegLine::Kind::Value, offset, value.Name.size(), value.Data.size(), value.Type));
            m_body = reinterpret_cast<std::uintptr_t>(small);
            return true;
        }
        m_body = reinterpret_cast<std::uintptr_t>(small);
        MakeLarge();
    }
    Large& large = *AsLarge();
    if (const std::optional<std::size_t> place = large.Find(value.Name)) {
        Record& record = large.Records[*place];
        if (SameData(large.Line(record), value))
            return false;
        if (record.What() == RegLine::Kind::Value && record.DataSize == value.Data.size()) {
            if (!value.Data.empty())
                std::memcpy(large.Bytes.data() + record.Offset + record.NameSize(), value.Data.data(),
                            value.Data.size());
            record.Type = value.Type;
            return true;
        }
        const std::string name(NameOf(record, large.Bytes.data()));
        large.DropOutside(record);
        large.LiveBytes -= record.Size();
        large.Place(record, RegLine::Kind::Value, name, std::move(value.Data), value.Type);
        large.Compact();
        return true;
    }
    if (large.Records.size() >= Large::Empty)
        throw std::length_error("registry key too large");
    large.Records.emplace_back();
    large.Place(large.Records.back(), RegLine::Kind::Value, value.Name, std::move(value.Data), value.Type);
    large.Index(static_cast<std::uint32_t>(large.Records.size() - 1));
    return true;
}

bool RegKey::DeleteValue(std::string_view name)
{
    if (Small* small = AsSmall(); small != nullptr) {
        const std::optional<std::size_t> place = small->Find(name);
        if (!place)
            return false;
        const Record record = small->Get(*place);
        // Bytes at the end go at once, so that a kept line before them can grow in place.
        const std::size_t arena =
            record.Offset + record.Size() == small->ArenaSize ? std::size_t{record.Offset} : small->ArenaSize;
        std::memmove(small->RecordAt(*place), small->RecordAt(*place + 1),
                     (small->Count - *place - 1) * sizeof(Record));
        small = Small::Reshape(small, small->Count - std::size_t{1}, arena);
        m_body = reinterpret_cast<std::uintptr_t>(Small::Compact(small));
        if (AsSmall()->Count == 0)
            Free();
        return true;
    }
    Large* large = AsLarge();
    if (large == nullptr || large->Slots.empty())
        return false;
    const std::size_t slot = large->SlotOf(name);
    if (large->Slots[slot] == Large::Empty)
        return false;
    Record& record = large->Records[large->Slots[slot]];
    large->Unindex(slot);
    large->LiveBytes -= record.Size();
    large->DropOutside(record);
    if (record.Offset + record.Size() == large->Bytes.size())
        large->Bytes.resize(record.Offset);
    record = MakeRecord(RegLine::Kind::Deleted, 0, 0, 0, REG_NONE);
    // The last line is never a deleted one, so that a kept line after it joins the kept
    // lines before it, as it will when the file is read again.
    while (!large->Records.empty() && large->Records.back().What() == RegLine::Kind::Deleted)
        large->Records.pop_back();
    large->Compact();
    return true;
}

void RegKey::KeepLine(std::string_view text)
{
    if (m_body == 0)
        m_body = reinterpret_cast<std::uintptr_t>(Small::Make());
    if (Small* small = AsSmall()) {
        const bool joins =
            small->Count > 0 && small->Get(small->Count - std::size_t{1}).What() == RegLine::Kind::Kept;
        const std::size_t more =
            joins ? small->Get(small->Count - std::size_t{1}).Size() + 1 + text.size() : text.size();
        const Record last = joins ? small->Get(small->Count - std::size_t{1}) : Record{};
        // Text that would have to be copied to grow is kept apart, in a Large key.
        const bool inPlace = last.Offset + last.Size() == small->ArenaSize || last.Size() < OutsideBytes;
        if (joins && inPlace && small->Fits(more)) {
            Record record = last;
            if (record.Offset + record.Size() != small->ArenaSize) {
                const std::string old(NameOf(record, small->Bytes()));
                record.Offset = static_cast<std::uint32_t>(Small::Append(small, old));
            }
            Small::Append(small, "\n");
            Small::Append(small, text);
            record = MakeRecord(RegLine::Kind::Kept, record.Offset, record.NameSize() + 1 + text.size(), 0,
                                REG_NONE);
            small->Put(small->Count - std::size_t{1}, record);
            m_body = reinterpret_cast<std::uintptr_t>(Small::Compact(small));
            return;
        }
        if (!joins && small->Fits(more) && small->Count < SmallMaxLines) {
            const std::size_t offset = Small::Append(small, text);
            small = Small::Reshape(small, small->Count + std::size_t{1}, small->ArenaSize);
            small->Put(small->Count - std::size_t{1},
                       MakeRecord(RegLine::Kind::Kept, offset, text.size(), 0, REG_NONE));
            m_body = reinterpret_cast<std::uintptr_t>(small);
            return;
        }
        m_body = reinterpret_cast<std::uintptr_t>(small);
        MakeLarge();
    }
    Large& large = *AsLarge();
    if (!large.Records.empty() && large.Records.back().What() == Record::KeptOutside) {
        Record& record = large.Records.back();
        std::vector<std::uint8_t>& kept = large.Outside[large.OutsidePlace(record)];
        record.DataSize = CheckedSize(kept.size() + 1 + text.size());
        kept.push_back('\n');
        kept.insert(kept.end(), text.begin(), text.end());
        return;
    }
    if (!large.Records.empty() && large.Records.back().What() == RegLine::Kind::Kept) {
        Record& record = large.Records.back();
        const bool atEnd = record.Offset + record.Size() == large.Bytes.size();
        if (!atEnd && record.Size() + 1 + text.size() >= OutsideBytes) {
            // Text that would have to be copied to grow is kept apart, and grows there.
            const std::string_view old = NameOf(record, large.Bytes.data());
            std::vector<std::uint8_t> kept(old.begin(), old.end());
            kept.push_back('\n');
            kept.insert(kept.end(), text.begin(), text.end());
            const std::size_t size = CheckedSize(kept.size());
            const auto place = static_cast<std::uint32_t>(large.Outside.size());
            large.Outside.push_back(std::move(kept));
            large.LiveBytes -= record.Size();
            const std::size_t offset =
                large.Append({}, {reinterpret_cast<const std::uint8_t*>(&place), sizeof place});
            record = MakeRecord(Record::KeptOutside, offset, 0, size, REG_NONE);
            large.LiveBytes += record.Size();
            large.Compact();
            return;
        }
        if (!atEnd) {
            const std::string old(NameOf(record, large.Bytes.data()));
            record.Offset = static_cast<std::uint32_t>(large.Append(old));
        }
        large.Append("\n");
        large.Append(text);
        record =
            MakeRecord(RegLine::Kind::Kept, record.Offset, record.NameSize() + 1 + text.size(), 0, REG_NONE);
        large.LiveBytes += 1 + text.size();
        large.Compact();
        return;
    }
    const std::size_t offset = large.Append(text);
    large.Records.push_back(MakeRecord(RegLine::Kind::Kept, offset, text.size(), 0, REG_NONE));
    large.LiveBytes += text.size();
}

namespace {

// A line as writing and reading again would give it.
struct WrittenLine {
    RegLine::Kind What;
    std::string Name;
    std::uint32_t Type;
    std::vector<std::uint8_t> Data;
    bool operator==(const WrittenLine&) const = default;
};

// The live lines, kept lines next to each other joined as one.
std::vector<WrittenLine> Written(const RegKey& key)
{
    std::vector<WrittenLine> out;
    for (std::size_t k = 0; k < key.LineCount(); ++k) {
        const RegLine line = key.LineAt(k);
        if (line.What == RegLine::Kind::Deleted)
            continue;
        if (line.What == RegLine::Kind::Kept && !out.empty() && out.back().What == RegLine::Kind::Kept) {
            out.back().Name += '\n';
            out.back().Name += line.Text();
        } else {
            out.push_back(WrittenLine{line.What,
                                      std::string(line.Value.Name),
                                      line.Value.Type,
                                      {line.Value.Data.begin(), line.Value.Data.end()}});
        }
    }
    return out;
}

}  // namespace

bool RegKey::operator==(const RegKey& other) const
{
    return Written(*this) == Written(other);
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
