// The search choices: clicks on the boxes and their pictures, and hand-edited records repaired.
#include "SearchChoiceClicks.h"
#include "SetupFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace tandoro::test {
namespace {

// After every showing and every rule the noted flags are the boxes', and the grid has its hint
// exactly while colours are on.
void ExpectNotedAndHinted(const TdlgSetup& dialog)
{
    EXPECT_EQ(dialog.lastSearchFlags(), dialog.SearchFlags());
    EXPECT_EQ(dialog.ColorsGrid->toolTip(),
              dialog.cbColors->isChecked() ? QStringLiteral("Click a color to change it") : QString());
}

// The setup dialog, for its search choices.
class SearchRulesTest : public SetupTest {};

TEST_F(SearchRulesTest, EveryClickFromEveryAllowedStateGivesTheStateTheRulesCallFor)
{
    // A click on the colour swatches turns colours over, one on any of the three pictures
    // turns pictures over: each does what a click on its box does.
    const std::array<std::vector<QWidget*>, 4> targets = {{
        {dialog.cbColors, dialog.imgColors},
        {dialog.cbPictures, dialog.imgPicture1, dialog.imgPicture2, dialog.imgPicture3},
        {dialog.cbLetters},
        {dialog.cbNumbers},
    }};
    for (const test::SearchChoiceClick& row : test::SearchChoiceClicks) {
        for (std::size_t choice = 0; choice < targets.size(); ++choice) {
            for (QWidget* target : targets[choice]) {
                SCOPED_TRACE(std::string("from ") + row.before + ", a click on "
                             + target->objectName().toStdString() + " of choice " + std::to_string(choice));
                SetSearch(settings, row.before);
                Show();
                ASSERT_EQ(Search(), row.before);
                QTest::mouseClick(target, Qt::LeftButton);
                EXPECT_EQ(Search(), row.after[choice]);
                ExpectNotedAndHinted(dialog);
            }
        }
    }
}

TEST_F(SearchRulesTest, ADoubleClickOnAPictureTurnsPicturesOverOnce)
{
    SetSearch(settings, "C");
    Show();
    // What a double-click brings: press, release, the second press as a double-click, release.
    QTest::mouseClick(dialog.imgPicture2, Qt::LeftButton);
    QTest::mouseDClick(dialog.imgPicture2, Qt::LeftButton);
    QTest::mouseRelease(dialog.imgPicture2, Qt::LeftButton);
    EXPECT_EQ(Search(), "CP");
}

TEST_F(SearchRulesTest, AHandEditedRecordShowsRepairedWhateverTheBoxesShowedBefore)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Record {
        const char* stored;
        std::int32_t cols, rows;
        const char* shows;
        int columns, rowsShown;
    };
    const Record records[] = {
        {"PL", 2, 2, "P", 3, 3},    {"PN", 2, 2, "P", 3, 3}, {"CPN", 2, 2, "CP", 3, 3},
        {"CPLN", 2, 2, "CP", 3, 3}, {"", 2, 2, "C", 3, 3},   {"P", 0, 0, "P", 2, 2},
        {"P", 7, 5, "P", 5, 5},     {"P", -1, 4, "P", 2, 5}, {"P", Max, Min, "P", 5, 2},
    };
    for (const Record& record : records) {
        for (const std::string& before : AllowedStates()) {
            SCOPED_TRACE(std::string("stored ") + record.stored + " " + std::to_string(record.cols) + " × "
                         + std::to_string(record.rows) + ", boxes showing " + before);
            settings = Settings::Defaults();
            SetSearch(settings, before);
            Show();
            ASSERT_EQ(Search(), before);

            SetSearch(settings, record.stored);
            settings.Cols = record.cols;
            settings.Rows = record.rows;
            Show();
            EXPECT_EQ(Search(), record.shows);
            EXPECT_EQ(dialog.seColumns->value(), record.columns);
            EXPECT_EQ(dialog.seRows->value(), record.rowsShown);
            ExpectNotedAndHinted(dialog);
        }
    }
}

}  // namespace
}  // namespace tandoro::test
