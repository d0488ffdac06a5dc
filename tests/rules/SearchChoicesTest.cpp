// The search-choice rule: every click from every allowed set, and the repair of any record.
#include "rules/SearchChoices.h"

#include "SearchChoiceClicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

// A set as the letters of the choices that are on, in the order colours, pictures, letters,
// numbers: "C", "CP", "CLN"; "" for none.
SearchChoices Choices(const std::string& letters)
{
    SearchChoices choices = 0;
    for (const char c : letters)
        choices |= c == 'C' ? sfColors : c == 'P' ? sfPictures : c == 'L' ? sfLetters : sfNumbers;
    return choices;
}

std::string Letters(SearchChoices choices)
{
    std::string letters;
    for (const auto& [bit, letter] : {std::pair{sfColors, 'C'}, std::pair{sfPictures, 'P'},
                                      std::pair{sfLetters, 'L'}, std::pair{sfNumbers, 'N'}})
        if (choices & bit)
            letters += letter;
    return letters;
}

const std::vector<std::string> Allowed = {"C", "P", "L", "N", "CP", "CL", "CN", "LN", "CLN"};

TEST(SearchChoicesTest, EveryClickFromEveryAllowedSetGivesTheSetTheRulesCallFor)
{
    const std::array<SearchChoices, 4> clicked = {sfColors, sfPictures, sfLetters, sfNumbers};
    for (const test::SearchChoiceClick& row : test::SearchChoiceClicks) {
        for (std::size_t i = 0; i < clicked.size(); ++i) {
            const SearchChoices after = ToggleSearchChoice(Choices(row.before), clicked[i]);
            EXPECT_EQ(Letters(after), row.after[i]) << "from " << row.before << ", a click on choice " << i;
        }
    }
}

TEST(SearchChoicesTest, OnlyTheNineSetsWithoutPicturesBesideTextAndWithSomethingOnAreAllowed)
{
    for (SearchChoices choices = 0; choices < 16; ++choices) {
        const bool listed = std::find(Allowed.begin(), Allowed.end(), Letters(choices)) != Allowed.end();
        EXPECT_EQ(SearchChoicesAllowed(choices), listed) << Letters(choices);
    }
}

TEST(SearchChoicesTest, EveryRecordIsRepairedAsTheSetupDialogsLoadingWouldShowIt)
{
    struct Case {
        const char* stored;
        const char* repaired;
    };
    const Case cases[] = {
        {"", "C"},     {"PL", "P"},    {"PN", "P"}, {"PLN", "P"}, {"CPL", "CP"},
        {"CPN", "CP"}, {"CPLN", "CP"}, {"C", "C"},  {"P", "P"},   {"CLN", "CLN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Letters(RepairSearchChoices(Choices(c.stored))), c.repaired) << c.stored;

    // The dialog's loading sets numbers, letters, colours and pictures in turn from the record,
    // each change running its rule. Whatever allowed set the boxes showed before, that ends in
    // the repair, for every one of the 16 records.
    const auto set = [](SearchChoices choices, SearchChoices choice, bool on) {
        return ((choices & choice) != 0) == on ? choices : ToggleSearchChoice(choices, choice);
    };
    for (SearchChoices stored = 0; stored < 16; ++stored) {
        for (const std::string& before : Allowed) {
            SearchChoices boxes = Choices(before);
            for (const SearchChoices choice : {sfNumbers, sfLetters, sfColors, sfPictures})
                boxes = set(boxes, choice, (stored & choice) != 0);
            EXPECT_EQ(Letters(boxes), Letters(RepairSearchChoices(stored)))
                << "stored " << Letters(stored) << ", boxes showing " << before;
        }
    }
}

TEST(SearchChoicesTest, ChoicesFixedForTheComputerKeepTheirStateWhereTheRuleAllows)
{
    struct Case {
        const char* stored;
        const char* fixed;
        const char* repaired;
    };
    const Case cases[] = {
        {"PL", "L", "L"},    // letters fixed on: pictures give way
        {"CPN", "N", "CN"},  // numbers fixed on: pictures give way, colours stay
        {"PL", "P", "P"},    // pictures fixed on: letters give way
        {"PLN", "LP", "P"},  // both fixed: the plain repair
        {"", "C", "P"},      // colours fixed off: pictures come on
        {"", "CP", "L"},     // colours and pictures fixed off: letters come on
        {"", "CPLN", "C"},   // everything fixed off: the plain repair
        {"CL", "CL", "CL"},  // an allowed set stays as it is
        {"PL", "", "P"},     // nothing fixed: the plain repair
    };
    for (const Case& c : cases) {
        const SearchChoices repaired = RepairSearchChoices(Choices(c.stored), Choices(c.fixed));
        EXPECT_EQ(Letters(repaired), c.repaired) << c.stored << " with " << c.fixed << " fixed";
        EXPECT_TRUE(SearchChoicesAllowed(repaired));
    }
}

TEST(SearchChoicesTest, RepairingARecordChangesOnlyItsFourChoices)
{
    Settings settings = Settings::Defaults();
    settings.ShowPictures = false;
    settings.MustWin = true;
    settings.Cols = 9;
    settings.Colors[3] = -1;
    settings.Styles[4] = 7;
    const Settings before = settings;
    RepairSearchChoices(settings);
    EXPECT_TRUE(settings.ShowColors);
    EXPECT_FALSE(settings.ShowPictures || settings.ShowLetters || settings.ShowNumbers);
    EXPECT_TRUE(settings.MustWin);
    EXPECT_EQ(settings.Cols, 9);
    EXPECT_EQ(settings.Rows, before.Rows);
    EXPECT_EQ(settings.Colors, before.Colors);
    EXPECT_EQ(settings.Styles, before.Styles);

    SetSearchChoices(settings, Choices("PLN"));
    RepairSearchChoices(settings);
    EXPECT_EQ(Letters(SearchChoicesOf(settings)), "P");
}

}  // namespace
}  // namespace tandoro
