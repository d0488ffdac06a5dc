// The words a screen reader is given for pictures, colours, items and squares.
#include "rules/ItemWords.h"

#include "BoardFixture.h"
#include "SeededRandom.h"
#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/ColorNames.h"
#include "rules/PictureWords.h"
#include "rules/Words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tandoro {
namespace {

// Checks the text made for a screen reader, from single words (PictureSubject, ColorName,
// FillName) through ItemWords, which joins them for an item, up to SquareWords, which adds the
// place on a BoardModel. Fill puts arguments into patterns, and a translator installed by
// SetWordsTranslator can replace both words and patterns. That translator is shared by all the
// tests here, so the one test that installs it takes it out again before it ends.
TEST(ItemWordsTest, EveryPictureHasASubjectOfItsOwn)
{
    // The set holds views, not copies, so it relies on PictureSubject returning text that outlives
    // the loop.
    std::set<std::string_view> subjects;
    for (int item = 0; item < ItemCount; ++item) {
        EXPECT_FALSE(PictureSubject(item).empty()) << item;
        subjects.insert(PictureSubject(item));
    }
    // A set drops duplicates, so two items with the same subject would leave fewer than 25.
    EXPECT_EQ(subjects.size(), 25u);
    EXPECT_EQ(PictureSubject(0), "cheese");
    EXPECT_EQ(PictureSubject(1), "light bulb");
    EXPECT_EQ(PictureSubject(24), "standing person");
    EXPECT_TRUE(PictureSubject(-1).empty());
    EXPECT_TRUE(PictureSubject(25).empty());
}

// With colours only, a colour's name is all that tells two items apart.
TEST(ItemWordsTest, TheDefaultColoursHaveTwentyFiveDifferentNames)
{
    // Names come from the nearest named colour, so two default colours lying close together could
    // fall to one name and shrink this set.
    std::set<std::string_view> names;
    for (TColor color : DefaultColors)
        names.insert(ColorName(color));
    EXPECT_EQ(names.size(), 25u);
}

TEST(ItemWordsTest, AnyColourIsCalledAfterTheNearestNamedOne)
{
    struct Case {
        TColor color;
        std::string_view name;
    };
    // Red is the lowest byte of a TColor, so 0x800000FF reads as red 255 with no green or blue. In
    // -1 all three colour bytes are 255, which is white.
    const std::vector<Case> cases = {
        {clRed, "red"},
        {RGB(240, 10, 20), "red"},
        {RGB(250, 130, 10), "orange"},
        {RGB(120, 70, 10), "brown"},
        {RGB(255, 200, 200), "light pink"},
        {RGB(192, 192, 192), "light gray"},
        {RGB(0, 0, 120), "dark blue"},
        {static_cast<TColor>(0x800000FFu), "red"},  // the top byte names no colour
        {-1, "white"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorName(c.color), c.name) << std::hex << c.color;
}

TEST(ItemWordsTest, FillsAreSolidClearOrHatched)
{
    // Only bsSolid and 1 have names of their own; every other value tried, even 200, reads as
    // hatched.
    EXPECT_EQ(FillName(bsSolid), "solid");
    EXPECT_EQ(FillName(1), "clear");
    EXPECT_EQ(FillName(bsBDiagonal), "hatched");
    EXPECT_EQ(FillName(2), "hatched");
    EXPECT_EQ(FillName(200), "hatched");
}

TEST(ItemWordsTest, OnlyWhatShowsIsSaid)
{
    // Item 12: the walking person, M, 12, teal.
    struct Case {
        bool colors, pictures, letters, numbers;
        std::uint8_t style;
        FillWording fill;
        std::string words;
    };
    // The parts come in a fixed order, picture, letter, number, colour, joined by commas.
    // SolidUnsaid leaves out only the word "solid"; a hatched fill is named either way. With
    // nothing showing the result is empty, even when the fill is hatched and SolidSaid is asked
    // for.
    const std::vector<Case> cases = {
        {true, false, false, false, bsSolid, FillWording::SolidUnsaid, "teal"},
        {true, false, false, false, bsBDiagonal, FillWording::SolidUnsaid, "hatched teal"},
        {true, false, false, false, bsSolid, FillWording::SolidSaid, "solid teal"},
        {false, true, false, false, bsSolid, FillWording::SolidUnsaid, "walking person"},
        {false, false, true, false, bsSolid, FillWording::SolidUnsaid, "letter M"},
        {false, false, false, true, bsSolid, FillWording::SolidUnsaid, "number 12"},
        {false, false, true, true, bsSolid, FillWording::SolidUnsaid, "letter M, number 12"},
        {true, true, false, false, bsBDiagonal, FillWording::SolidSaid, "walking person, hatched teal"},
        {true, false, true, true, bsSolid, FillWording::SolidUnsaid, "letter M, number 12, teal"},
        {true, true, true, true, bsSolid, FillWording::SolidUnsaid,
         "walking person, letter M, number 12, teal"},
        {false, false, false, false, bsBDiagonal, FillWording::SolidSaid, ""},
    };
    for (const Case& c : cases) {
        // The braces fill ItemShowing by position. The first four members are all bools, so the
        // compiler would not notice if their order changed.
        ItemShowing showing{c.colors, c.pictures, c.letters, c.numbers, DefaultColors[12], c.style};
        EXPECT_EQ(ItemWords(12, showing, c.fill), c.words);
    }
    // The board's items take their colour and fill from the settings.
    Settings settings = Settings::Defaults();
    // The defaults show pictures, so they must be switched off for the expected words to start
    // with the number.
    settings.ShowPictures = false;
    settings.ShowColors = true;
    settings.ShowNumbers = true;
    // Only item 0 is hatched. Item 24 keeps its solid fill, and its words below show that this
    // overload leaves "solid" unsaid.
    settings.Styles[0] = bsBDiagonal;
    EXPECT_EQ(ItemWords(settings, 0), "number 0, hatched white");
    EXPECT_EQ(ItemWords(settings, 24), "number 24, light pink");
}

// Every square's words through random games played to their end: a face-down square says its
// place and nothing more, whatever it holds.
TEST(ItemWordsTest, AFaceDownSquareSaysOnlyItsPlace)
{
    // A fixed seed, so that a failing game can be played again.
    std::mt19937 player(7);
    for (int game = 0; game < 60; ++game) {
        Settings settings = Settings::Defaults();
        // Cols and Rows hold the last index, not the count: 1 to 4 here means 2 to 5 columns or
        // rows, at most 25 squares, one for each item.
        settings.Cols = static_cast<int>(player() % 4) + 1;
        settings.Rows = static_cast<int>(player() % 4) + 1;
        settings.ShowColors = player() % 2 == 0;
        settings.ShowLetters = settings.ShowNumbers = player() % 2 == 0;
        BestScoreTable scores;
        test::SeededRandom random(static_cast<std::uint32_t>(game));
        BoardModel model(settings, scores, random);
        model.NewGame();
        // LastCell is an index too, so the board is finished when Found reaches LastCell + 1. The
        // step cap only bounds the loop; a game that reaches it is not a failure here.
        for (int step = 0; step < 400 && model.Found <= model.LastCell; ++step) {
            for (int col = 0; col <= settings.Cols; ++col) {
                for (int row = 0; row <= settings.Rows; ++row) {
                    const std::int32_t cell = model.CellIndex(col, row);
                    const std::string place =
                        "column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1);
                    const std::string words = SquareWords(model, col, row);
                    // The expected text for a covered square is built from its place alone, so any
                    // trace of the item in the words fails the test. A shown square is compared
                    // with what ItemWords says for the item in that cell.
                    switch (model.CellState[cell]) {
                    case CellStatus::Covered: ASSERT_EQ(words, place + ", face down"); break;
                    case CellStatus::Cleared: ASSERT_EQ(words, place + ", found"); break;
                    case CellStatus::Shown:
                        ASSERT_EQ(words, place + ", " + ItemWords(settings, model.CellItem[cell]));
                        break;
                    }
                }
            }
            model.PickCell(static_cast<int>(player() % (settings.Cols + 1)),
                           static_cast<int>(player() % (settings.Rows + 1)));
            // Every pick is judged before the words are read again. Only AllFound ends the game
            // early; after any other outcome play goes on.
            if (model.JudgeShownCell() == JudgeOutcome::AllFound)
                break;
        }
    }
}

TEST(ItemWordsTest, APlaceOffTheBoardReadsAsFaceDown)
{
    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    test::SeededRandom random(1);
    BoardModel model(settings, scores, random);
    model.NewGame();
    // One letter for each of the nine squares of the default board. All are turned up, so "face
    // down" below can come only from the place being off the board.
    test::SetStates(model, "SSSSSSSSS");
    EXPECT_EQ(SquareWords(model, 3, 0), "column 4, row 1, face down");
    // Cells are numbered down the columns, col * (Rows + 1) + row, so column 0, row 3 works out as
    // 0 * 3 + 3 = 3, the index of a real, shown square. Checking the index alone would read out
    // that square's item; column and row must each be checked.
    EXPECT_EQ(SquareWords(model, 0, 3), "column 1, row 4, face down");
    EXPECT_EQ(SquareWords(model, 2, 2), "column 3, row 3, " + std::string(PictureSubject(model.CellItem[8])));
}

TEST(ItemWordsTest, PatternsTakeTheirArgumentsWhereTheyStand)
{
    // The number in a marker picks the argument, not its position in the pattern. That is what
    // lets a translation swap the two words, as the next line does.
    EXPECT_EQ(Fill("%1 %2", {"hatched", "red"}), "hatched red");
    EXPECT_EQ(Fill("%2 %1", {"gestreift", "rot"}), "rot gestreift");
    EXPECT_EQ(Fill("letter %1", {"A"}), "letter A");
    // A marker past the arguments, a lone % and a %0 stay as they stand; an argument is never
    // read again for markers of its own.
    EXPECT_EQ(Fill("%1 and %3", {"one", "%2"}), "one and %3");
    EXPECT_EQ(Fill("100% %0 %", {"x"}), "100% %0 %");
}

// The words go through the translator the windows install, each in its context, with the
// patterns that let a language put its words in its own order.
TEST(ItemWordsTest, TheWordsAreSaidInTheTranslatorsLanguage)
{
    // The key is the context together with the phrase, so the same English text can be translated
    // differently in two contexts. Patterns are looked up like words: "%2 %1" puts the colour
    // before the fill.
    const std::map<std::pair<std::string, std::string>, std::string> german = {
        {{"PictureWords", "cheese"}, "Käse"},
        {{"ColorNames", "red"}, "rot"},
        {{"ColorNames", "hatched"}, "gestreift"},
        {{"ItemWords", "%1 %2"}, "%2 %1"},
        {{"ItemWords", "letter %1"}, "Buchstabe %1"},
        {{"ItemWords", "column %1, row %2, %3"}, "Spalte %1, Reihe %2, %3"},
        {{"ItemWords", "face down"}, "verdeckt"},
    };
    std::vector<std::string> asked;
    // The lambda holds asked and german by reference, so it must not stay installed after this
    // test returns. The checks below are all EXPECT, which carry on after a failure, so the reset
    // at the end is still reached.
    SetWordsTranslator([&](const char* context, const char* phrase) {
        asked.push_back(std::string(context) + ":" + phrase);
        const auto found = german.find({context, phrase});
        // Qt's translators give back the phrase itself where they have none.
        return found != german.end() ? found->second : std::string(phrase);
    });
    ItemShowing showing;
    showing.Pictures = showing.Letters = showing.Colors = true;
    showing.Color = clRed;
    showing.Style = bsBDiagonal;
    // Item 0 gives "Käse" and the letter A. The fill is argument 1 and the colour argument 2, so
    // the swapped pattern yields "rot gestreift".
    EXPECT_EQ(ItemWords(0, showing, FillWording::SolidUnsaid), "Käse, Buchstabe A, rot gestreift");
    // Untranslated words stay English: "number" has no entry.
    showing = ItemShowing();
    // A fresh ItemShowing has everything off, so the number is the only part said.
    showing.Numbers = true;
    EXPECT_EQ(ItemWords(4, showing, FillWording::SolidUnsaid), "number 4");

    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    test::SeededRandom random(1);
    BoardModel model(settings, scores, random);
    model.NewGame();
    // Places are said from 1: column index 1 is "Spalte 2" and row index 2 is "Reihe 3". The state
    // is translated on its own and then goes in as %3.
    EXPECT_EQ(SquareWords(model, 1, 2), "Spalte 2, Reihe 3, verdeckt");
    // Shows that the phrase was asked for under the context ItemWords, not merely that the German
    // came out right.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "ItemWords:face down"), asked.end());

    // Without a translator, English again.
    SetWordsTranslator(nullptr);
    // The same square now reads in English, so words must be looked up at each call and not kept
    // from the earlier one.
    EXPECT_EQ(SquareWords(model, 1, 2), "column 2, row 3, face down");
}

}  // namespace
}  // namespace tandoro
