// The name prompt: empty and focused at each showing, at most 30 characters, the name returned
// however it closes.
#include "windows/AskName.h"

#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace tandoro {
namespace {

using test::TypeText;

// Asks for the name while acting on the prompt as a person would.
std::string AskWhile(TdlgAskName& prompt, const std::function<void()>& act)
{
    // The action is set up before the prompt is asked, because AskPlayerName returns only when the
    // showing ends; act itself must therefore close the prompt.
    test::WhenShown(prompt, [&](QDialog&) { act(); });
    return prompt.AskPlayerName();
}

// Runs nine showings of one prompt, three names for each way of closing. The empty name follows
// "Anna", so text left over from the showing before would come back as the result and fail the
// check.
TEST(AskNameTest, ReturnsWhatWasTypedHoweverItCloses)
{
    struct Case {
        const char* how;
        std::function<void(TdlgAskName&)> close;
    };
    // Enter goes to whichever widget has the focus, as a real key press would, while the other two
    // act on the prompt directly.
    const std::vector<Case> closings = {
        {"OK", [](TdlgAskName& p) { p.btnOK->click(); }},
        {"Enter", [](TdlgAskName&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"close box", [](TdlgAskName& p) { p.close(); }},
    };
    // The name comes back as UTF-8 in a std::string, so the ë is compared as its two bytes, C3 AB.
    const std::vector<std::pair<QString, std::string>> names = {
        {"Anna", "Anna"},
        {"", ""},
        {QString::fromUtf8("Zo\xc3\xab O'Neil"), "Zo\xc3\xab O'Neil"},
    };
    TdlgAskName prompt;
    for (const Case& c : closings) {
        for (const auto& [typed, returned] : names) {
            const std::string name = AskWhile(prompt, [&] {
                // Typing into the focused widget, not into edName by name, makes this depend on
                // the prompt opening with the focus in its edit field.
                TypeText(QApplication::focusWidget(), typed);
                c.close(prompt);
            });
            EXPECT_EQ(name, returned) << c.how;
        }
    }
}

TEST(AskNameTest, OpensEmptyAndFocusedEvenAfterANameWasTyped)
{
    // Both showings must use the same prompt: the first leaves a name typed and the focus on OK,
    // and the second checks that neither survives.
    TdlgAskName prompt;
    EXPECT_EQ(AskWhile(prompt,
                       [&] {
                           TypeText(prompt.edName, QStringLiteral("Anna"));
                           prompt.btnOK->setFocus();
                           prompt.btnOK->click();
                       }),
              "Anna");
    AskWhile(prompt, [&] {
        EXPECT_EQ(prompt.edName->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), prompt.edName);
        prompt.btnOK->click();
    });
}

TEST(AskNameTest, NoMoreThanThirtyCharactersCanBeTyped)
{
    TdlgAskName prompt;
    const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    const std::string name = AskWhile(prompt, [&] {
        // The first 30 of the 36 characters are the alphabet and 0123, which fill the field
        // exactly; the X must then be refused without replacing anything.
        TypeText(prompt.edName, typed.left(30));
        TypeText(prompt.edName, QStringLiteral("X"));
        EXPECT_EQ(prompt.edName->text(), typed.left(30));
        prompt.btnOK->click();
    });
    EXPECT_EQ(name, typed.left(30).toStdString());
}

// Types each character as one key, as a keyboard or an input method gives it.
void TypeCharacters(QWidget* widget, const QStringList& characters)
{
    // The whole string travels as the text of one key event, so a character made of several UTF-16
    // units arrives in one piece.
    for (const QString& character : characters)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
}

TEST(AskNameTest, ThirtyCharactersAsThePlayerSeesThemFitAndNoneIsSplit)
{
    struct Case {
        const char* what;
        QString character;
    };
    // In UTF-16 units these characters are 1, 2, 2, 4 and 8 long, so a limit counted in QString's
    // length would let in too few of them or cut one in two.
    const std::vector<Case> cases = {
        {"a letter", QStringLiteral("a")},
        {"an emoji beyond the first plane", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"a letter and its combining accent", QString::fromUtf8("e\xCC\x81")},
        {"a flag", QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7")},
        {"a family joined by zero-width joiners",
         QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7")},
    };
    TdlgAskName prompt;
    for (const Case& c : cases) {
        // Last after 29 letters, and thirty times over with one more refused.
        const QString lastAfterLetters = QString(29, QLatin1Char('a')) + c.character;
        EXPECT_EQ(AskWhile(prompt,
                           [&] {
                               // The 29 letters leave room for exactly one more character, however
                               // many units it has: the family brings the text to 37 units but
                               // still counts as the 30th. The x after it is one too many.
                               TypeCharacters(prompt.edName,
                                              QStringList(29, QStringLiteral("a")) << c.character);
                               TypeCharacters(prompt.edName, {QStringLiteral("x")});
                               prompt.btnOK->click();
                           }),
                  lastAfterLetters.toStdString())
            << c.what;
        EXPECT_EQ(AskWhile(prompt,
                           [&] {
                               // Of the 31 sent, 30 must stay whole; for the family that is 240
                               // units.
                               TypeCharacters(prompt.edName, QStringList(31, c.character));
                               prompt.btnOK->click();
                           }),
                  c.character.repeated(30).toStdString())
            << c.what;
    }
}

TEST(AskNameTest, APasteKeepsWhatFitsAndItsControlCharactersBecomeSpaces)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* what;
        QString before;
        QString pasted;
        std::string name;
    };
    // The carriage return and line feed together become one space, and the trailing line feed's
    // space is kept. In the second case "Ann " takes 4 places, so 26 of the 40 smiles fit: the
    // paste is cut short, not refused as a whole.
    const std::vector<Case> cases = {
        {"tab, line breaks", QStringLiteral("Ann"), QStringLiteral("\tLee\r\nBo\n"), "Ann Lee Bo "},
        {"too long", QStringLiteral("Ann "), smile.repeated(40),
         (QStringLiteral("Ann ") + smile.repeated(26)).toStdString()},
    };
    TdlgAskName prompt;
    for (const Case& c : cases) {
        // The clipboard is filled before the prompt opens, ready for the Ctrl+V that inserts it
        // after the text already typed.
        QApplication::clipboard()->setText(c.pasted);
        EXPECT_EQ(AskWhile(prompt,
                           [&] {
                               TypeText(prompt.edName, c.before);
                               QTest::keyClick(prompt.edName, Qt::Key_V, Qt::ControlModifier);
                               prompt.btnOK->click();
                           }),
                  c.name)
            << c.what;
    }
}

TEST(AskNameTest, LayoutIsAsDesigned)
{
    TdlgAskName prompt;
    EXPECT_EQ(prompt.windowTitle(), "New best score!");
    EXPECT_EQ(prompt.size(), QSize(313, 139));
    EXPECT_EQ(prompt.bvlPrompt->geometry(), QRect(8, 8, 297, 81));
    EXPECT_EQ(prompt.bvlPrompt->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(prompt.lblBestMessage->geometry(), QRect(22, 24, 270, 16));
    EXPECT_EQ(prompt.lblBestMessage->text(), "You've made the best score for this size board!");
    EXPECT_EQ(prompt.lblEnterName->geometry(), QRect(39, 52, 100, 16));
    EXPECT_EQ(prompt.lblEnterName->text(), "Enter your name:");
    EXPECT_EQ(prompt.edName->geometry(), QRect(153, 48, 121, 24));
    EXPECT_EQ(prompt.btnOK->geometry(), QRect(116, 96, 81, 33));
    EXPECT_EQ(prompt.btnOK->text(), "OK");
    // In a QDialog the default button answers Enter pressed in a line edit, so the name can be
    // confirmed without leaving the field.
    EXPECT_TRUE(prompt.btnOK->isDefault());
    // The whole caption shows inside its label.
    EXPECT_LE(prompt.lblBestMessage->fontMetrics().horizontalAdvance(prompt.lblBestMessage->text()),
              prompt.lblBestMessage->width());
}

}  // namespace
}  // namespace tandoro
