// One UTF-8 reader for the player's name and the store's text: boundaries and broken bytes.
#include "rules/Utf8.h"

#include "rules/PlayerName.h"
#include "store/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace tandoro {
namespace {

TEST(Utf8Test, EveryLengthAtItsBoundariesWritesAndReadsBack)
{
    struct Case {
        char32_t c;
        std::string bytes;
    };
    const Case cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendUtf8(out, c.c);
        EXPECT_EQ(out, c.bytes) << std::hex << static_cast<unsigned>(c.c);
        const Utf8Char read = DecodeUtf8Char(c.bytes);
        EXPECT_TRUE(read.Valid);
        EXPECT_EQ(read.Char, c.c);
        EXPECT_EQ(read.Length, c.bytes.size());
        // Through the store's text, as a value's data is kept, and back.
        const Utf16LeBytes units = EncodeUtf16Le(c.bytes);
        EXPECT_EQ(DecodeUtf16Le(units.data(), units.size(), false).Utf8, c.bytes);
        EXPECT_TRUE(DecodeUtf8(c.bytes).Clean);
    }
}

// Unicode's rule of the maximal subpart: one replacement for each.
TEST(Utf8Test, TheNameAndTheStoreReplaceBrokenBytesAlike)
{
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string read;
    };
    const Case cases[] = {
        {"\x41\xE2\x82\x42\xF0\x9F\x98\x43", "A" + R + "B" + R + "C"},
        {"\xC0\xAF", R + R},                  // overlong: no lead at all
        {"\xED\xA0\x80", R + R + R},          // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\xE0\x80", R + R},
        {"\xF0\x9F\x98", R},  // cut off at the end
        {"\x80\xBF", R + R},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnteredName(c.bytes), c.read);
        const DecodedText decoded = DecodeUtf8(c.bytes);
        EXPECT_EQ(decoded.Utf8, c.read);
        EXPECT_FALSE(decoded.Clean);
        const Utf16LeBytes units = EncodeUtf16Le(c.bytes);
        EXPECT_EQ(DecodeUtf16Le(units.data(), units.size(), false).Utf8, c.read);
    }
}

}  // namespace
}  // namespace tandoro
