// A typed name as the table keeps it: control characters as spaces, always valid UTF-8.
#include "rules/PlayerName.h"

#include "rules/BestScores.h"
#include "rules/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandoro {
namespace {

// Feeds typed names to EnteredName and compares the bytes that come back, then checks that a name
// given to BestScoreTable for a new best is stored in the same cleaned form. Control characters
// turn into spaces and malformed UTF-8 into U+FFFD, while valid text passes unchanged.
TEST(PlayerNameTest, ControlCharactersBecomeSpacesAndOnlyValidUtf8IsKept)
{
    struct Case {
        const char* what;
        std::string typed;
        std::string entered;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // A sequence cut short gives one mark for all its bytes, so E2 82 becomes one. Bytes that can
    // never form a character get one each, so the five overlong bytes give five. The NUL row
    // passes its length, 7, because the literal would otherwise end at the NUL. Some literals are
    // split because a hex escape would take a following A or B as another digit.
    const std::vector<Case> cases = {
        {"plain", "Anna", "Anna"},
        {"empty", "", ""},
        {"letters and emoji beyond ASCII", "Zo\xC3\xAB \xF0\x9F\x98\x80", "Zo\xC3\xAB \xF0\x9F\x98\x80"},
        {"tab, newline, carriage return", "a\tb\nc\rd", "a b c d"},
        {"a line break of two characters is one space", "Ann\r\nLee\n\r", "Ann Lee  "},
        {"NUL, escape, DEL and a C1 control", std::string("a\0b\x1B\x7F\xC2\x85", 7), "a b   "},
        {"no-break space is no control",
         "a\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"},
        {"a stray byte",
         "A\xFF"
         "B",
         "A" + fffd + "B"},
        {"a sequence cut short at the end", "A\xE2\x82", "A" + fffd},
        {"a sequence cut short by ASCII",
         "\xF0\x9F"
         "A",
         fffd + "A"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", fffd + fffd + fffd + fffd + fffd},
        {"an encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"the last character there is", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"a lone continuation byte",
         "\x80"
         "a",
         fffd + "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnteredName(c.typed), c.entered) << c.what;
}

TEST(PlayerNameTest, ANewBestKeepsTheNameAsEntered)
{
    BestScoreTable table;
    Settings settings = Settings::Defaults();
    // The table is empty, so a score of 7 is a new best and the callback is asked for the name.
    // Tab and newline each become a space and the stray byte becomes U+FFFD.
    ASSERT_TRUE(table.RecordBestScore(settings, 7, [] { return std::string("Ann\tLee\n\xFF"); }));
    EXPECT_EQ(table.Entry(settings.SquareCount()).Name, "Ann Lee \xEF\xBF\xBD");
}

}  // namespace
}  // namespace tandoro
