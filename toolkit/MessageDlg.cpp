// Message boxes over QMessageBox.
#include "toolkit/MessageDlg.h"

#include "toolkit/DesignScale.h"
#include "toolkit/Forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace tandoro {

namespace {

// Builds a QMessageBox from a text, a kind and button flags, shows it modally and turns the
// clicked button into a ModalResult. The Buttons table serves both directions: MessageDlg adds
// buttons from it, and ResultOf looks the clicked one up in it. A single hook, shared by the whole
// program and empty at first, can stand in for showing the box and reading its answer.
MessageDlgHook& Hook()
{
    static MessageDlgHook hook;
    return hook;
}

// Ties a flag to Qt's button and to the answer it gives; a flag with no row in the table would add
// no button.
struct ButtonKind {
    MsgDlgBtn button;
    QMessageBox::StandardButton standard;
    ModalResult result;
};
constexpr ButtonKind Buttons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOK},
    {mbCancel, QMessageBox::Cancel, mrCancel},
};

void SetKind(QMessageBox& box, MsgDlgType type)
{
    switch (type) {
    case mtWarning:
        box.setWindowTitle(QCoreApplication::translate("tandoro::MessageDlg", "Warning"));
        box.setIcon(QMessageBox::Warning);
        break;
    case mtError:
        box.setWindowTitle(QCoreApplication::translate("tandoro::MessageDlg", "Error"));
        box.setIcon(QMessageBox::Critical);
        break;
    case mtInformation:
        box.setWindowTitle(QCoreApplication::translate("tandoro::MessageDlg", "Information"));
        box.setIcon(QMessageBox::Information);
        break;
    case mtConfirmation:
        box.setWindowTitle(QCoreApplication::translate("tandoro::MessageDlg", "Confirm"));
        box.setIcon(QMessageBox::Question);
        break;
    }
}

// Over a window shown at a scale the box's symbol grows with its text, drawn afresh at its size.
void ScaleIcon(QMessageBox& box)
{
    const QWidget* parent = box.parentWidget();
    const qreal scale = parent != nullptr ? DesignScale(*parent) : 1.0;
    if (scale == 1.0)
        return;
    QStyle::StandardPixmap symbol = QStyle::SP_MessageBoxInformation;
    switch (box.icon()) {
    case QMessageBox::Warning: symbol = QStyle::SP_MessageBoxWarning; break;
    case QMessageBox::Critical: symbol = QStyle::SP_MessageBoxCritical; break;
    case QMessageBox::Question: symbol = QStyle::SP_MessageBoxQuestion; break;
    default: break;
    }
    // At scale 1.5 a style metric of 32 asks for a symbol of 48 pixels.
    const int size = qRound(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * scale);
    QPixmap shown = box.style()->standardIcon(symbol, nullptr, &box).pixmap(QSize(size, size));
    // A theme without the larger size gives its largest; the symbol is not the game's pixel art.
    if (shown.width() < size)
        shown = shown.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // QMessageBox resets icon() to NoIcon when given a pixmap, so the symbol has to be chosen
    // before this.
    box.setIconPixmap(shown);
}

// A run of text without a space this long (a path, in practice) is shortened in its middle: the
// box cannot wrap such a run to its width, so a path of some kilobytes made it larger than the
// screen, its reason and its button out of sight. Its start and its end, the file's name, stay.
constexpr int LongRunChars = 72;
constexpr int KeptHeadChars = 24;
constexpr int KeptTailChars = 40;

QString ShortenLongRuns(const QString& text)
{
    QString shown;
    int start = 0;
    for (int k = 0; k <= text.size(); ++k) {
        if (k < text.size() && !text.at(k).isSpace())
            continue;
        const QStringView run = QStringView(text).mid(start, k - start);
        if (run.size() > LongRunChars)
            shown += run.left(KeptHeadChars).toString() + QChar(0x2026) + run.right(KeptTailChars).toString();
        else
            shown += run;
        if (k < text.size())
            shown += text.at(k);
        start = k + 1;
    }
    return shown;
}

ModalResult ResultOf(QMessageBox& box)
{
    for (const ButtonKind& kind : Buttons) {
        QAbstractButton* button = box.button(kind.standard);
        // button() is null for a kind the box lacks. Without the null test, an OK-only box with
        // nothing clicked would match the absent Yes button and answer mrYes.
        if (button != nullptr && box.clickedButton() == button)
            return kind.result;
    }
    return mrCancel;
}

}  // namespace

ModalResult MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    UseGamePalette(box);
    UseGameFont(box);
    SetKind(box, type);
    box.setTextFormat(Qt::PlainText);
    QString shown = ShortenLongRuns(text);
    box.setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!buttons)
        buttons = mbOK;
    for (const ButtonKind& kind : Buttons) {
        if (buttons.testFlag(kind.button))
            box.addButton(kind.standard);
    }
    box.setDefaultButton(buttons.testFlag(mbYes)      ? QMessageBox::Yes
                             : buttons.testFlag(mbOK) ? QMessageBox::Ok
                                                      : QMessageBox::NoButton);
    ScaleIcon(box);
    if (Hook())
        return Hook()(box);
    box.exec();
    return ResultOf(box);
}

MessageDlgHook SetMessageDlgHook(MessageDlgHook hook)
{
    // The old hook is handed back so that a caller can put it in place again afterwards.
    return std::exchange(Hook(), std::move(hook));
}

}  // namespace tandoro
