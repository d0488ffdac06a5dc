// Message boxes: title by kind, text, buttons and the answer, by hook and by a real modal box.
#include "toolkit/MessageDlg.h"

#include "toolkit/ColorChooser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tandoro {
namespace {

// Sets the hook for one test and takes it away again.
class MessageDlgTestHooked : public ::testing::Test {
protected:
    // An empty function takes the hook out. The hooks below capture locals of their test by
    // reference, so one left in place would outlive what it refers to, and the test that needs a
    // real modal box would not get one.
    void TearDown() override { SetMessageDlgHook({}); }
};

TEST_F(MessageDlgTestHooked, TheBoxIsBuiltByKindAndTheHookAnswers)
{
    struct Case {
        MsgDlgType type;
        MsgDlgButtons buttons;
        const char* title;
        // Both sides are sorted before they are compared, so the order of the buttons in a row
        // does not matter.
        std::vector<QMessageBox::StandardButton> shown;
        QMessageBox::StandardButton defaultButton;
    };
    // The row that passes no buttons still expects a box with OK, which is then its default as
    // well.
    const std::vector<Case> cases = {
        {mtInformation, mbOK, "Information", {QMessageBox::Ok}, QMessageBox::Ok},
        {mtError, mbOK, "Error", {QMessageBox::Ok}, QMessageBox::Ok},
        {mtConfirmation, mbYes | mbNo, "Confirm", {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes},
        {mtWarning, {}, "Warning", {QMessageBox::Ok}, QMessageBox::Ok},
        {mtConfirmation, mbOK | mbCancel, "Confirm", {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        int calls = 0;
        SetMessageDlgHook([&](QMessageBox& box) {
            ++calls;
            EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.title));
            EXPECT_EQ(box.text(), QStringLiteral("Some text"));
            std::vector<QMessageBox::StandardButton> shown;
            for (QAbstractButton* button : box.buttons())
                shown.push_back(box.standardButton(button));
            std::sort(shown.begin(), shown.end());
            std::vector<QMessageBox::StandardButton> expected = c.shown;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected) << c.title;
            // defaultButton() returns a QPushButton and button() a QAbstractButton; the cast gives
            // both sides one type to compare.
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(c.defaultButton))
                << c.title;
            // No is answered even for the boxes that show OK alone, so the mrNo expected below has
            // to come from the hook and not from the buttons.
            return mrNo;
        });
        EXPECT_EQ(MessageDlg(QStringLiteral("Some text"), c.type, c.buttons), mrNo);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(MessageDlgTestHooked, TextIsPlainAndKeepsItsLineBreaks)
{
    QString text;
    // Starts with a value other than the expected one, so the check also fails if the hook never
    // runs.
    Qt::TextFormat format = Qt::AutoText;
    SetMessageDlgHook([&](QMessageBox& box) {
        text = box.text();
        format = box.textFormat();
        return mrOK;
    });
    // The carriage return is dropped and the line feed kept; the space before the break stays, as
    // the expected text shows.
    MessageDlg(QStringLiteral("Game stopped! \r\nSorry, but you cannot beat the best score!"), mtError, mbOK);
    EXPECT_EQ(text, QStringLiteral("Game stopped! \nSorry, but you cannot beat the best score!"));
    EXPECT_EQ(format, Qt::PlainText);
}

// A store's message names its file, whose path may be kilobytes long: the box keeps the start
// and the file's name, says the reason and fits the screen; a path of a usual length stays whole.
TEST_F(MessageDlgTestHooked, APathTooLongForTheScreenIsShortenedInItsMiddle)
{
    QString deep = QStringLiteral("/home/mia");
    // "/home/mia" has 9 characters and each round adds 7, so the loop ends at 9 + 656 × 7 = 4601.
    while (deep.size() < 4600)
        deep += QStringLiteral("/folder");
    const QString usual = QStringLiteral("/home/mia/.config/Tandoro/Tandoro.reg");
    // Both paths begin with /home/mia/ and end in /Tandoro/Tandoro.reg, so one pair of checks on
    // start and end serves the shortened text and the whole one.
    for (const QString& path : {deep + QStringLiteral("/Tandoro/Tandoro.reg"), usual}) {
        const QString text =
            QStringLiteral("Could not save the settings to \"%1\": the disk is full.").arg(path);
        QString shown;
        QSize size;
        SetMessageDlgHook([&](QMessageBox& box) {
            shown = box.text();
            // The size hint is what the layout asks for, so the box is measured without being
            // shown.
            size = box.sizeHint();
            return mrOK;
        });
        MessageDlg(text, mtError, mbOK);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Could not save the settings to \"/home/mia/")));
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/Tandoro/Tandoro.reg\": the disk is full.")))
            << shown.toStdString();
        // Checks both directions: the long path must have been changed and the usual one must not.
        EXPECT_EQ(shown == text, path == usual);
        EXPECT_LE(size.height(), 400) << path.size() << " " << size.width() << "x" << size.height();
        EXPECT_LE(size.width(), 800) << path.size();
    }
}

// A desktop font (qt6ct's, through the platform theme) becomes the application's before the
// game makes anything; the boxes the game makes keep the game's font and so their size.
TEST_F(MessageDlgTestHooked, TheBoxesOfTheGameKeepItsFontWhateverTheDesktops)
{
    struct Shown {
        QSize box;
        QFont font;  // of the text, or of the chooser itself
    };
    // The hook copies size and font while the box still exists. qt_msgbox_label is the object name
    // Qt gives the label that holds the text; under another name findChild would return null here.
    const auto question = [] {
        Shown shown;
        SetMessageDlgHook([&](QMessageBox& box) {
            shown.box = box.sizeHint();
            shown.font = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
            return mrNo;
        });
        MessageDlg(QStringLiteral("Are you sure you want to clear all the scores?"), mtConfirmation,
                   mbYes | mbNo);
        return shown;
    };
    const auto chooser = [] {
        // The chooser is made without a parent, so the unique_ptr is what deletes it.
        const std::unique_ptr<QColorDialog> dialog(NewColorChooser(nullptr));
        // Qt's own dialog has a layout and a font to measure, which a native one would leave to
        // the platform.
        dialog->setOption(QColorDialog::DontUseNativeDialog);
        return Shown{dialog->sizeHint(), dialog->font()};
    };
    const QFont before = QApplication::font();
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSize(12);
    for (const auto& [what, show] : {std::pair<const char*, std::function<Shown()>>{"question", question},
                                     {"colour chooser", chooser}}) {
        QApplication::setFont(before);
        const Shown plain = show();
        QApplication::setFont(desktop);
        const Shown underDesktop = show();
        // The application's font is shared by the whole process, so it is put back before the
        // checks, for the next round and the tests that follow.
        QApplication::setFont(before);
        EXPECT_EQ(underDesktop.box, plain.box) << what;
        EXPECT_EQ(underDesktop.font.family().toStdString(), "Arial") << what;
        // pixelSize() is -1 for a font sized in points, like the 12 point desktop font, so 13 also
        // shows that the size was set in pixels.
        EXPECT_EQ(underDesktop.font.pixelSize(), 13) << what;
    }
}

// How a person answers the next modal box that opens.
enum class Answer { Press, Escape, CloseBox };
void AnswerNextBox(Answer how, QMessageBox::StandardButton press, QString* title)
{
    // A modal box blocks its caller, so the answer has to be queued before MessageDlg is called.
    // The zero timer fires once the box's own event loop runs, when the box is the active modal
    // widget. The title is written at that moment, so the string must live until then.
    QTimer::singleShot(0, [how, press, title] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *title = box->windowTitle();
        switch (how) {
        // The press argument counts only here, and the box must have that button, since button()
        // returns null for one it lacks.
        case Answer::Press: box->button(press)->click(); break;
        case Answer::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Answer::CloseBox: box->close(); break;
        }
    });
}

TEST(MessageDlgTest, AShownBoxReturnsTheButtonPressed)
{
    struct Case {
        MsgDlgButtons buttons;
        Answer how;
        QMessageBox::StandardButton press;
        ModalResult result;
    };
    // Escape and the close box give the declining answer of the pair: mrNo for Yes and No,
    // mrCancel for OK and Cancel. Those rows carry NoButton because nothing is pressed.
    const std::vector<Case> cases = {
        {mbYes | mbNo, Answer::Press, QMessageBox::Yes, mrYes},
        {mbYes | mbNo, Answer::Press, QMessageBox::No, mrNo},
        {mbOK, Answer::Press, QMessageBox::Ok, mrOK},
        {mbOK | mbCancel, Answer::Press, QMessageBox::Cancel, mrCancel},
        {mbYes | mbNo, Answer::Escape, QMessageBox::NoButton, mrNo},
        {mbYes | mbNo, Answer::CloseBox, QMessageBox::NoButton, mrNo},
        {mbOK | mbCancel, Answer::CloseBox, QMessageBox::NoButton, mrCancel},
    };
    for (const Case& c : cases) {
        QString title;
        AnswerNextBox(c.how, c.press, &title);
        EXPECT_EQ(MessageDlg(QStringLiteral("Exit Tandoro?"), mtConfirmation, c.buttons), c.result);
        // The string is empty until the timer's function has found the box, so this also shows
        // that the answer went to the box opened here.
        EXPECT_EQ(title, QStringLiteral("Confirm"));
    }
}

}  // namespace
}  // namespace tandoro
