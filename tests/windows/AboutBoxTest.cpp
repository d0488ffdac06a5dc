// The about box: its frame and layout, its pictures, and how a showing opens and closes.
#include "toolkit/GlyphButton.h"
#include "toolkit/Resources.h"
#include "windows/About.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

// Runs the box modally; once it is open, `whileOpen` looks at it and ends the showing.
int ShowModal(TAboutBox& box, std::function<void(TAboutBox&)> whileOpen)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        ran = true;
        ASSERT_EQ(open, &box);
        EXPECT_TRUE(QTest::qWaitForWindowActive(open));
        whileOpen(box);
        // A failed check above leaves the box open; this ends the showing all the same.
        if (box.isVisible())
            box.done(QDialog::Rejected);
    });
    const int result = box.exec();
    EXPECT_TRUE(ran);
    return result;
}

TEST(AboutBoxTest, HasAFixedDialogFrameWithOnlyTheCloseBox)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Tandoro"));
    EXPECT_EQ(box.size(), QSize(329, 215));
    EXPECT_EQ(box.minimumSize(), QSize(329, 215));
    EXPECT_EQ(box.maximumSize(), QSize(329, 215));
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(AboutBoxTest, ComponentsLieWhereTheyBelongWithTheirCaptionsAndFonts)
{
    TAboutBox box;
    const auto textSize = [](const QLabel& label) {
        return QFontMetrics(label.font()).size(0, label.text());
    };
    struct Case {
        const char* what;
        const QWidget* widget;
        const QWidget* parent;
        QRect geometry;
    };
    const std::vector<Case> cases = {
        {"pnlProductInfo", box.pnlProductInfo, &box, {8, 8, 313, 161}},
        {"ProgramIcon", box.ProgramIcon, box.pnlProductInfo, {8, 10, 107, 135}},
        {"ProductName", box.ProductName, box.pnlProductInfo, {QPoint(122, 7), textSize(*box.ProductName)}},
        {"Version", box.Version, box.pnlProductInfo, {QPoint(122, 46), textSize(*box.Version)}},
        {"OKButton", box.OKButton, &box, {186, 176, 97, 33}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.widget->parentWidget(), c.parent) << c.what;
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.what;
    }

    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Tandoro"));
    // What the build is, in the line's old form ("Version 1.1  64 bit (Linux)"), its version the
    // project's.
    EXPECT_EQ(box.Version->text(),
              QStringLiteral("Version %1  %2 bit (Linux)")
                  .arg(QStringLiteral(TANDORO_VERSION_SHOWN))
                  .arg(static_cast<int>(sizeof(void*) * 8)));
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("Close"));
    EXPECT_TRUE(box.OKButton->isDefault());

    struct FontCase {
        const char* what;
        const QWidget* widget;
        QString family;
        int pixelSize;
        bool bold;
    };
    const std::vector<FontCase> fonts = {
        {"the box", &box, QStringLiteral("Arial"), 13, false},
        {"ProductName", box.ProductName, QStringLiteral("Arial"), 16, true},
        {"Version", box.Version, QStringLiteral("Arial"), 12, false},
        {"OKButton", box.OKButton, QStringLiteral("MS Sans Serif"), 12, true},
    };
    for (const FontCase& f : fonts) {
        const QFont font = f.widget->font();
        EXPECT_EQ(font.families().value(0), f.family) << f.what;
        EXPECT_EQ(font.pixelSize(), f.pixelSize) << f.what;
        EXPECT_EQ(font.bold(), f.bold) << f.what;
    }
    // The button's face is not on Linux; the face that stands in keeps the asked height.
    EXPECT_EQ(QFontInfo(box.OKButton->font()).pixelSize(), 12);
    EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(box.Version->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(AboutBoxTest, ThePhotographIsStretchedToFillItsImage)
{
    const QImage photo = LoadPicture(QStringLiteral("ABOUT_PHOTO")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(photo.size(), QSize(294, 366));
    TAboutBox box;
    const QImage shown = box.ProgramIcon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(107, 135));
    // The whole photograph, scaled: the image's corners and centre show the photograph's, not
    // a piece cut from its top-left. Smooth scaling blends neighbours, hence the tolerance.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24
            && std::abs(qBlue(a) - qBlue(b)) <= 24;
    };
    const std::vector<std::pair<QPoint, QPoint>> points = {
        {{0, 0}, {0, 0}},         {{106, 0}, {293, 0}},   {{0, 134}, {0, 365}},
        {{106, 134}, {293, 365}}, {{53, 67}, {147, 183}},
    };
    for (const auto& [at, from] : points) {
        EXPECT_TRUE(near(shown.pixel(at), photo.pixel(from)))
            << at.x() << "," << at.y() << " shows " << std::hex << shown.pixel(at) << ", photograph "
            << photo.pixel(from);
    }
}

TEST(AboutBoxTest, TheCloseButtonShowsTheCheckGlyphTwoPixelsFromItsLeftEdge)
{
    TAboutBox box;
    ASSERT_FALSE(box.OKButton->icon().isNull());
    EXPECT_EQ(box.OKButton->iconSize(), QSize(18, 18));
    const GlyphPlacement place = box.OKButton->placement();
    EXPECT_EQ(place.Glyph, QRect(2, 7, 18, 18));
    // The caption sits in the middle of what is right of the glyph.
    const int spaceLeft = place.Caption.left() - place.Glyph.right() - 1;
    const int spaceRight = box.OKButton->width() - place.Caption.right() - 1;
    EXPECT_LE(std::abs(spaceLeft - spaceRight), 1);
}

TEST(AboutBoxTest, OpensCentredOnTheScreenWithCloseFocusedAndEnterClosesIt)
{
    // A parent window in the screen's corner: the box centres on the screen, not over it.
    QWidget gameWindow;
    gameWindow.setGeometry(0, 0, 300, 200);
    gameWindow.show();
    TAboutBox box(&gameWindow);
    const int result = ShowModal(box, [](TAboutBox& open) {
        EXPECT_EQ(QApplication::focusWidget(), open.OKButton);
        const QPoint screenCentre = open.screen()->availableGeometry().center();
        EXPECT_LE((open.frameGeometry().center() - screenCentre).manhattanLength(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(open.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(AboutBoxTest, EveryWayOfClosingEndsTheShowingAndTheNextOneIsTheSame)
{
    enum class Close { Enter, ClickClose, CloseBox, Escape };
    const std::vector<Close> ways = {Close::Enter, Close::ClickClose, Close::CloseBox, Close::Escape};
    // One box for every showing, as the program keeps it.
    TAboutBox box;
    QImage first;
    for (const Close how : ways) {
        QImage shown;
        ShowModal(box, [&](TAboutBox& open) {
            EXPECT_EQ(QApplication::focusWidget(), open.OKButton);
            shown = open.grab().toImage();
            switch (how) {
            case Close::Enter: QTest::keyClick(open.OKButton, Qt::Key_Enter); break;
            case Close::ClickClose: QTest::mouseClick(open.OKButton, Qt::LeftButton); break;
            case Close::CloseBox: open.close(); break;
            case Close::Escape: QTest::keyClick(&open, Qt::Key_Escape); break;
            }
            EXPECT_FALSE(open.isVisible()) << static_cast<int>(how);
        });
        ASSERT_FALSE(shown.isNull());
        if (first.isNull())
            first = shown;
        EXPECT_EQ(shown, first) << "showing closed by way " << static_cast<int>(how);
    }
}

}  // namespace
}  // namespace tandoro
