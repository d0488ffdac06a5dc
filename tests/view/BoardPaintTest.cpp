// The cells and the Find box on real pixels: fills, hatches, the logo, text and pictures.
#include "ViewFixture.h"
#include "rules/ItemLook.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace tandoro::test {
namespace {

// A 5 × 5 board's cell, 82 × 80, placed away from the image's corner.
const QRect CellRect(10, 20, 82, 80);

QImage CellCanvas()
{
    // The cell covers x from 10 to 91 and y from 20 to 99, which leaves a margin on all four sides
    // where painting outside the cell would show.
    return Blank(110, 110);
}

class BoardPaintTestCells : public ViewTest {
protected:
    // Column 2, row 2: cell 12, item 12.
    QImage Paint(CellStatus state, QImage image = CellCanvas())
    {
        // Cells are numbered down the columns, so column 2, row 2 of five rows is 2 × 5 + 2 = 12.
        // The state stays in the model after the call, and an image from an earlier call can be
        // passed in to paint over it.
        model.CellState[12] = state;
        return PaintCell(2, 2, CellRect, std::move(image));
    }
};

TEST_F(BoardPaintTestCells, ACoveredCellIsGreyWithTheLogoCentredAndTheGreyShowingThroughIt)
{
    const QImage image = Paint(CellStatus::Covered);
    // (82 - 32) div 2 = 25, (80 - 32) div 2 = 24.
    const QPoint logo = CellRect.topLeft() + QPoint(25, 24);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The logo's transparent pixels must come out as the grey of the cell, not as black or
            // as what the canvas held.
            const QRgb expected = LogoPicture().pixel(x, y) == LogoInk ? LogoInk : Gray;
            ASSERT_EQ(image.pixel(logo + QPoint(x, y)), expected) << x << ", " << y;
        }
    }
    // The logo has 4 corner pixels and a 4 × 4 block, so 6560 - 20 = 6540 pixels stay grey.
    EXPECT_EQ(Count(image, CellRect, Gray), 82 * 80 - 4 - 16);
    // The canvas colour must survive on exactly 12100 - 6560 = 5540 pixels: more would mean a gap
    // in the cell, fewer that the paint ran over its edge.
    EXPECT_EQ(Count(image, image.rect(), Untouched), 110 * 110 - 82 * 80) << "nothing outside the cell";
}

TEST_F(BoardPaintTestCells, FillsFollowTheStateAndTheColoursChoice)
{
    // The red is stored for every row of the table, but only the shown cell with colours on may
    // use it.
    settings.Colors[12] = clRed;
    struct Case {
        const char* what;
        CellStatus state;
        bool colors;
        std::uint8_t style;
        QRgb fill;
    };
    const std::vector<Case> cases = {
        {"cleared", CellStatus::Cleared, true, bsSolid, Silver},
        {"cleared, colours off", CellStatus::Cleared, false, bsSolid, Silver},
        {"shown in its colour", CellStatus::Shown, true, bsSolid, qRgb(255, 0, 0)},
        {"shown, colours off", CellStatus::Shown, false, bsSolid, Aqua},
        {"shown, colours off, a hatch stored", CellStatus::Shown, false, bsBDiagonal, Aqua},
    };
    for (const Case& c : cases) {
        settings.ShowColors = c.colors;
        // Set again for each row, because the settings keep their values from one round to the
        // next.
        settings.Styles[12] = c.style;
        const QImage image = Paint(c.state);
        EXPECT_EQ(Count(image, CellRect, c.fill), 82 * 80) << c.what;
    }
}

TEST_F(BoardPaintTestCells, AnUnknownStateShowsFaceDownAndAMissingLogoLeavesPlainGrey)
{
    // A number without a named state is cast in; the cell must look covered, with the logo's 4 +
    // 16 = 20 pixels on grey.
    QImage image = Paint(static_cast<CellStatus>(7));
    EXPECT_EQ(Count(image, CellRect, LogoInk), 20);
    EXPECT_EQ(Count(image, CellRect, Gray), 82 * 80 - 20);

    // The icon is replaced after the view was built, so this relies on the view reading the
    // fixture's pictures when it paints.
    pictures.LogoIcon = TIcon();
    image = Paint(CellStatus::Covered);
    EXPECT_EQ(Count(image, CellRect, Gray), 82 * 80);
}

// Every pixel of the rectangle is the line colour or the gap colour, both occur, and the lines
// rise from lower left to upper right.
void ExpectHatch(const QImage& image, const QRect& rect, QRgb line, QRgb gap)
{
    EXPECT_GT(Count(image, rect, line), 0);
    // Gap pixels must outnumber line pixels, which a solid fill or a swap of the two colours would
    // fail.
    EXPECT_GT(Count(image, rect, gap), Count(image, rect, line));
    // The two counts must add up to the whole area, so a pixel of any third colour, such as a
    // remnant of an earlier paint, fails here.
    EXPECT_EQ(Count(image, rect, line) + Count(image, rect, gap), rect.width() * rect.height());
    // Starts one row down and stops one column short of the right edge, so that the neighbour at x
    // + 1, y - 1 stays inside the rectangle.
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x < rect.right(); ++x) {
            if (image.pixel(x, y) == line) {
                // A line that rises to the right continues one pixel right and one up; a hatch
                // leaning the other way fails at this step.
                ASSERT_EQ(image.pixel(x + 1, y - 1), line) << x << ", " << y;
            }
        }
    }
}

TEST_F(BoardPaintTestCells, AHatchPaintsItsLinesOverTheCoveredGreyWhateverWasThereBefore)
{
    settings.ShowColors = true;
    settings.Colors[12] = clRed;
    settings.Styles[12] = bsBDiagonal;
    // Uncovered from its face-down look, and painted over a white background.
    QImage image = Paint(CellStatus::Shown, Paint(CellStatus::Covered));
    ExpectHatch(image, CellRect, qRgb(255, 0, 0), Gray);
    QImage onWhite = CellCanvas();
    onWhite.fill(White);
    // Only the cell is compared, since the canvases around it differ: white here, the untouched
    // colour in the other image.
    EXPECT_EQ(Diff(Paint(CellStatus::Shown, onWhite).copy(CellRect), image.copy(CellRect)), "")
        << "the gaps never keep the old content";

    // Covered again: solid grey and the logo, nothing of the hatch left.
    image = Paint(CellStatus::Covered, image);
    // The whole image must equal a covered cell painted on a fresh canvas.
    EXPECT_EQ(Diff(image, Paint(CellStatus::Covered)), "");
    // A cell painted after a hatched one is solid.
    image = Paint(CellStatus::Cleared, Paint(CellStatus::Shown));
    EXPECT_EQ(Count(image, CellRect, Silver), 82 * 80);
}

TEST_F(BoardPaintTestCells, TextIsCentredInTheBoardFontInBlackOrWhiteByTheFill)
{
    struct Case {
        const char* what;
        int col;
        int row;
        bool colors;
        bool letters;
        bool numbers;
        TColor color;
        std::uint8_t style;
        const char* text;
        QRgb fill;
        QRgb ink;
    };
    // The letter is counted from A and the number from 0, so item 12 reads M12 and item 24 reads
    // Y24. The last item has red stored but colours off, so its fill is aqua and its ink black.
    const std::vector<Case> cases = {
        {"letter and number", 2, 2, true, true, true, clRed, bsSolid, "M12", qRgb(255, 0, 0), White},
        {"first item", 0, 0, true, true, true, clYellow, bsSolid, "A0", qRgb(255, 255, 0), Black},
        {"last item", 4, 4, false, true, true, clRed, bsSolid, "Y24", Aqua, Black},
        {"number only", 1, 4, true, false, true, clBlue, bsSolid, "9", qRgb(0, 0, 255), White},
        {"number only, two digits", 2, 0, true, false, true, clWhite, bsSolid, "10", White, Black},
        {"letter only", 2, 2, true, true, false, RGB(124, 124, 124), bsSolid, "M", qRgb(124, 124, 124),
         White},
    };
    for (const Case& c : cases) {
        // In this fixture cell i holds item i, so one index serves the state, kept by cell, and
        // the colour and style, kept by item.
        const int cell = model.CellIndex(c.col, c.row);
        model.CellState[cell] = CellStatus::Shown;
        settings.ShowColors = c.colors;
        settings.ShowLetters = c.letters;
        settings.ShowNumbers = c.numbers;
        settings.Colors[cell] = c.color;
        settings.Styles[cell] = c.style;
        // Checks the table's ink against the rule first, so a wrong row stops the test here and
        // not as a puzzling pixel difference. With colours off the contrast is taken against aqua.
        ASSERT_EQ(ColorOf(ContrastColor(c.colors ? c.color : clAqua, c.style)).rgb(), c.ink) << c.what;

        const QImage image = PaintCell(c.col, c.row, CellRect, CellCanvas());
        const QImage expected =
            Reference(CellCanvas(), CellRect, Arial(27), c.fill, QString::fromLatin1(c.text), c.ink, nullptr);
        // Guards the comparison below: if the font drew nothing, both images would be the bare
        // fill and would match.
        EXPECT_GT(Count(expected, CellRect, c.ink), 40) << c.what << ": the reference shows its text";
        EXPECT_EQ(Diff(image, expected), "") << c.what;
    }
}

TEST_F(BoardPaintTestCells, OnAHatchTheTextTakesTheInvertedColour)
{
    settings.ShowColors = true;
    settings.ShowLetters = true;
    struct Case {
        TColor color;
        QRgb line;
        QRgb ink;
    };
    // These inks are the reverse of those on a solid fill, where red takes white text and white
    // takes black, as the table in the test above has it.
    for (const Case& c : std::vector<Case>{{clRed, qRgb(255, 0, 0), Black}, {clWhite, White, White}}) {
        settings.Colors[12] = c.color;
        settings.Styles[12] = bsBDiagonal;
        const QImage image = Paint(CellStatus::Shown);
        // Text pixels are exact only where the glyphs are solid; count them in the middle.
        const QRect middle(CellRect.center() - QPoint(15, 15), QSize(30, 30));
        EXPECT_GT(Count(image, middle, c.ink), 30) << c.ink;
        const QRgb other = c.ink == Black ? White : Black;
        EXPECT_EQ(Count(image, middle, other), 0) << c.ink;
        // The top 20 rows of the cell are taken because the text does not reach them; black text
        // pixels would count as neither line nor gap.
        ExpectHatch(image, QRect(CellRect.topLeft(), QSize(82, 20)), c.line, Gray);
    }
}

TEST_F(BoardPaintTestCells, APictureIsCentredOverTheTextAndItsTransparentPixelsShowTheFill)
{
    settings.ShowColors = true;
    settings.ShowLetters = true;
    settings.ShowNumbers = true;
    settings.ShowPictures = true;
    settings.Colors[12] = clYellow;
    const QImage image = Paint(CellStatus::Shown);
    const QImage picture = ItemPicture(12);
    EXPECT_EQ(Diff(image,
                   Reference(CellCanvas(), CellRect, Arial(27), qRgb(255, 255, 0), QStringLiteral("M12"),
                             Black, &picture)),
              "");
    // The block covers the middle of the text; the text still shows beside it.
    const QRect block(CellRect.topLeft() + QPoint(25 + 12, 24 + 12), QSize(8, 8));
    EXPECT_EQ(Count(image, block, PictureInk(12)), 64);
    EXPECT_GT(Count(image, CellRect, Black), 40);
    // The picture's single opaque pixel at its top left pins down where the picture lies.
    EXPECT_EQ(image.pixel(CellRect.topLeft() + QPoint(25, 24)), PictureInk(12));

    // Pictures only: the fill and the picture, no text; a missing picture leaves the fill alone.
    settings.ShowLetters = settings.ShowNumbers = false;
    // The picture has 64 + 1 = 65 opaque pixels, so 6560 - 65 = 6495 show the fill.
    EXPECT_EQ(Count(Paint(CellStatus::Shown), CellRect, qRgb(255, 255, 0)), 82 * 80 - 65);
    pictures.Pictures[12] = TIcon();
    EXPECT_EQ(Count(Paint(CellStatus::Shown), CellRect, qRgb(255, 255, 0)), 82 * 80);
}

class BoardPaintTestTarget : public ViewTest {};

TEST_F(BoardPaintTestTarget, TheFindBoxStartsWhiteAndShowsTheItemCentredInItsOwnFont)
{
    const QImage& target = view.TargetPicture();
    ASSERT_EQ(target.size(), QSize(57, 49));
    EXPECT_EQ(Count(target, target.rect(), White), 57 * 49);

    settings.ShowColors = true;
    settings.ShowLetters = true;
    settings.ShowNumbers = true;
    settings.Colors[7] = clBlue;
    view.PaintTarget(7);
    // The rectangle covers the whole blank image, so the untouched colour must not survive
    // anywhere in the box.
    const QImage expected = Reference(Blank(57, 49), QRect(0, 0, 57, 49), Arial(19), qRgb(0, 0, 255),
                                      QStringLiteral("H7"), White, nullptr);
    EXPECT_GT(Count(expected, expected.rect(), White), 20);
    EXPECT_EQ(Diff(view.TargetPicture(), expected), "");

    // Pictures: the 32 × 32 picture at (57 - 32) div 2 = 12, (49 - 32) div 2 = 8, over aqua.
    settings.ShowColors = settings.ShowLetters = settings.ShowNumbers = false;
    settings.ShowPictures = true;
    view.PaintTarget(24);
    EXPECT_EQ(view.TargetPicture().pixel(12, 8), PictureInk(24));
    // The pixel just left of the picture is still fill, so together with the check above it fixes
    // the left edge at 12.
    EXPECT_EQ(view.TargetPicture().pixel(11, 8), Aqua);
    EXPECT_EQ(Count(view.TargetPicture(), QRect(12 + 12, 8 + 12, 8, 8), PictureInk(24)), 64);
    // 57 × 49 = 2793 pixels less the picture's 65 leaves 2728 of aqua.
    EXPECT_EQ(Count(view.TargetPicture(), view.TargetPicture().rect(), Aqua), 57 * 49 - 65);
}

TEST_F(BoardPaintTestTarget, TheFindBoxWithNothingToShowIsItsFillAndAHatchCoversTheLastPicture)
{
    settings.ShowPictures = true;
    // Puts a picture in the box first, so the next paint of the same item has something to wipe
    // out.
    view.PaintTarget(3);
    settings.ShowPictures = false;
    view.PaintTarget(3);
    EXPECT_EQ(Count(view.TargetPicture(), view.TargetPicture().rect(), Aqua), 57 * 49) << "plain aqua";

    settings.ShowPictures = true;
    // The picture is painted once more, so that the hatch has old content in its gaps to replace
    // with grey.
    view.PaintTarget(3);
    settings.ShowPictures = false;
    settings.ShowColors = true;
    settings.Colors[5] = clGreen;
    settings.Styles[5] = bsBDiagonal;
    view.PaintTarget(5);
    ExpectHatch(view.TargetPicture().convertToFormat(QImage::Format_RGB32), view.TargetPicture().rect(),
                qRgb(0, 0x80, 0), Gray);

    // No item: nothing painted, the box keeps what it showed.
    view.PaintTarget(25);
    // Items run from 0 to 24, so 25 is the first number past the end and -1 the last before the
    // start. Neither may change the box, which must still show the hatch of item 5.
    view.PaintTarget(-1);
    ExpectHatch(view.TargetPicture().convertToFormat(QImage::Format_RGB32), view.TargetPicture().rect(),
                qRgb(0, 0x80, 0), Gray);
}

}  // namespace
}  // namespace tandoro::test
