// The settings a game has before its store is read, and those a new player starts with.
#include "rules/Settings.h"

#include "rules/ColorNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tandoro {
namespace {

// Start-up makes the sound before it reads the store: it must not speak for a player who
// switched the voice off.
TEST(SettingsTest, NothingIsHeardBeforeTheStoreIsRead)
{
    const Settings start;
    EXPECT_FALSE(start.Sounds);
    EXPECT_FALSE(start.Voice);
}

// A child who has never played finds pictures on the smallest board the game opens with, and
// hears what to find.
TEST(SettingsTest, ANewPlayerFindsPicturesOnNineSquaresAndHearsWhatToFind)
{
    const Settings first = Settings::Defaults();
    EXPECT_EQ(first.SquareCount(), 9);
    EXPECT_TRUE(first.ShowPictures);
    EXPECT_FALSE(first.ShowColors || first.ShowLetters || first.ShowNumbers);
    EXPECT_FALSE(first.MustWin);
    EXPECT_TRUE(first.Sounds && first.Voice);
}

// On a board of colours every square must be told from every other, by eye and by name.
TEST(SettingsTest, EveryItemHasAColourAndANameOfItsOwnByDefault)
{
    const Settings first = Settings::Defaults();
    std::set<TColor> colours;
    std::set<std::string> names;
    for (int i = 0; i < ItemCount; ++i) {
        EXPECT_EQ(first.Styles[i], bsSolid) << "item " << i;
        colours.insert(first.Colors[i]);
        names.insert(std::string(ColorName(first.Colors[i])));
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(ItemCount));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(ItemCount));
    // A colour's low byte is its red, the next its green, the third its blue.
    EXPECT_EQ(ColorName(first.Colors[2]), "red");
    EXPECT_EQ(ColorName(first.Colors[3]), "blue");
}

}  // namespace
}  // namespace tandoro
