// The integer rule for text values, and the writer's text that it reads back.
#include "store/RegistryInteger.h"

#include <gtest/gtest.h>

#include <limits>

namespace tandoro {
namespace {

TEST(RegistryIntegerTest, TheIntegerRule)
{
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> value;  // none: the value's default
    };
    const std::vector<Case> cases = {
        {"3", 3},
        {"  3", 3},
        {"+3", 3},
        {"$3", 3},
        {"0x3", 3},
        {"0X03", 3},
        {"$a", 10},
        {"  $Ff", 255},
        {"-0", 0},
        {"0007", 7},
        {"$000000000001", 1},  // leading zeros are not significant
        {"3 ", {}},
        {" 0x3", {}},
        {"+0x3", {}},
        {"-$3", {}},  // "0x" only at the very start
        {"3.0", {}},
        {"three", {}},
        {"0x", {}},
        {"0X", {}},
        {"", {}},
        {"   ", {}},
        {"+", {}},
        {"$", {}},
        {"\t3", {}},
        {"3\n", {}},
        {"$1g", {}},  // only character 32 leads
        {"-1", -1},
        {"$FFFFFFFF", -1},
        {"0xffffffff", -1},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
        {"$100000000", {}},  // nine significant digits
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"2147483648", {}},
        {"-2147483648", {}},
        {"99999999999999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRegInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(RegistryIntegerTest, WrittenTextReadsBackTheSameValue)
{
    for (const std::int32_t value :
         {0, 1, -1, 42, -2147483647, 2147483647, std::numeric_limits<std::int32_t>::min()}) {
        const std::string text = FormatRegInteger(value);
        EXPECT_EQ(ParseRegInteger(text), value) << text;
        if (value != std::numeric_limits<std::int32_t>::min()) {
            EXPECT_EQ(text, std::to_string(value));  // plain decimal wherever it can be
        }
    }
}

}  // namespace
}  // namespace tandoro
