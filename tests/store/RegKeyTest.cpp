// A key's packed lines against a plain list of lines, through every way a key grows and shrinks.
#include "store/RegistryTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tandoro {
namespace {

struct PlainLine {
    RegLine::Kind What;
    std::string Name;  // a kept line's text
    std::uint32_t Type;
    std::vector<std::uint8_t> Data;
    bool operator==(const PlainLine&) const = default;
};

// Live lines, kept lines next to each other joined, as the file would hold them.
std::vector<PlainLine> Joined(std::vector<PlainLine> lines)
{
    std::vector<PlainLine> out;
    for (PlainLine& line : lines) {
        if (line.What == RegLine::Kind::Kept && !out.empty() && out.back().What == RegLine::Kind::Kept)
            out.back().Name += '\n' + line.Name;
        else if (line.What != RegLine::Kind::Deleted)
            out.push_back(std::move(line));
    }
    return out;
}

std::vector<PlainLine> LinesOf(const RegKey& key)
{
    std::vector<PlainLine> lines;
    for (std::size_t k = 0; k < key.LineCount(); ++k) {
        const RegLine line = key.LineAt(k);
        lines.push_back({line.What,
                         std::string(line.Value.Name),
                         line.What == RegLine::Kind::Value ? line.Value.Type : 0,
                         {line.Value.Data.begin(), line.Value.Data.end()}});
    }
    return Joined(std::move(lines));
}

// The reference: a list searched from the start, deletion erasing.
struct PlainKey {
    std::vector<PlainLine> Lines;

    std::vector<PlainLine>::iterator Find(std::string_view name)
    {
        return std::ranges::find_if(Lines, [&](const PlainLine& line) {
            return line.What == RegLine::Kind::Value && FoldCase(line.Name) == FoldCase(name);
        });
    }
    bool Set(const RegValue& value)
    {
        const auto it = Find(value.Name);
        if (it == Lines.end()) {
            Lines.push_back({RegLine::Kind::Value, value.Name, value.Type, value.Data});
            return true;
        }
        const bool changed = it->Type != value.Type || it->Data != value.Data;
        it->Type = value.Type;
        it->Data = value.Data;
        return changed;
    }
    bool Delete(std::string_view name)
    {
        const auto it = Find(name);
        if (it == Lines.end())
            return false;
        Lines.erase(it);
        return true;
    }
    void Keep(std::string_view text)
    {
        if (!Lines.empty() && Lines.back().What == RegLine::Kind::Kept)
            Lines.back().Name += '\n' + std::string(text);
        else
            Lines.push_back({RegLine::Kind::Kept, std::string(text), 0, {}});
    }
};

// Random sets (names in any case, data from empty to larger than a small key holds), deletions
// and kept lines: for few names the key stays small, for many it grows large; sizes of data
// cross the point where data is held apart.
TEST(RegKeyTest, PackedLinesReadAsAPlainListOfLinesWould)
{
    for (const int names : {3, 8, 9, 40, 300}) {
        std::mt19937 random(static_cast<unsigned>(names));
        RegKey key;
        PlainKey plain;
        const std::size_t sizes[] = {0, 2, 3, 17, 4095, 4096, 9000, 40000};
        for (int step = 0; step < 4000; ++step) {
            std::string name = "v" + std::to_string(random() % names);
            if (random() % 2 != 0)
                name[0] = 'V';
            const unsigned what = random() % 10;
            if (what < 6) {
                std::size_t size = sizes[random() % std::size(sizes)];
                if (size > 4000 && random() % 8 != 0)
                    size = random() % 12;
                std::vector<std::uint8_t> data(size, static_cast<std::uint8_t>(random()));
                const RegValue value{name, random() % 3 == 0 ? REG_DWORD : REG_SZ, std::move(data)};
                ASSERT_EQ(key.SetValue(value), plain.Set(value)) << names << " names, step " << step;
            } else if (what < 9) {
                ASSERT_EQ(key.DeleteValue(name), plain.Delete(name)) << names << " names, step " << step;
            } else {
                const std::string text = ";" + std::string(random() % 16 == 0 ? 3000 : random() % 5, 'x');
                key.KeepLine(text);
                plain.Keep(text);
            }
            ASSERT_EQ(LinesOf(key), Joined(plain.Lines)) << names << " names, step " << step;
            const std::string probe = "V" + std::to_string(random() % names);
            const auto it = plain.Find(probe);
            const RegValueRef found = key.FindValue(probe);
            ASSERT_EQ(static_cast<bool>(found), it != plain.Lines.end()) << probe;
            if (found) {
                EXPECT_TRUE(std::ranges::equal(found->Data, it->Data)) << probe;
            }
        }
        const RegKey copy = key;
        EXPECT_EQ(LinesOf(copy), LinesOf(key));
        EXPECT_TRUE(copy == key);
    }
}

}  // namespace
}  // namespace tandoro
