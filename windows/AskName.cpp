// The name prompt: its layout, an empty focused name box at each showing, the name returned.
#include "windows/AskName.h"

#include "rules/PlayerName.h"
#include "toolkit/CharacterLimit.h"
#include "toolkit/Fit.h"
#include "windows/DialogFrame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <vector>

namespace tandoro {

namespace {

// The gap a widened caption keeps from the frame or the box beside it.
constexpr int CaptionGap = 6;

QLabel* AddLabel(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TdlgAskName::TdlgAskName(QWidget* parent) : QDialog(parent)
{
    SetUpFixedDialog(*this, tr("New best score!"), QSize(313, 139));

    // The frame first, so that the labels and the box lie over it.
    bvlPrompt = new QFrame(this);
    bvlPrompt->setGeometry(8, 8, 297, 81);
    bvlPrompt->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bvlPrompt->setLineWidth(1);
    bvlPrompt->setMidLineWidth(0);

    lblBestMessage =
        AddLabel(this, tr("You've made the best score for this size board!"), QRect(22, 24, 270, 16));
    lblEnterName = AddLabel(this, tr("Enter your name:"), QRect(39, 52, 100, 16));

    // Created in tab order: the name box, then OK.
    edName = new QLineEdit(this);
    edName->setGeometry(153, 48, 121, 24);
    edName->setValidator(new CharacterLimit(MaxNameLength, edName));
    // So that a reader names the box by its caption.
    lblEnterName->setBuddy(edName);
    // A longer translation takes the room to the frame's edge, and to the name box.
    WidenRightwards(*lblBestMessage, CaptionWidth(*lblBestMessage),
                    bvlPrompt->x() + bvlPrompt->width() - CaptionGap);
    WidenRightwards(*lblEnterName, CaptionWidth(*lblEnterName), edName->x() - CaptionGap);

    btnOK = AddOkButton(*this, QRect(116, 96, 81, 33));
}

std::string TdlgAskName::AskPlayerName()
{
    exec();
    return EnteredName(edName->text().toStdString());
}

void TdlgAskName::FormActivate()
{
    edName->clear();
    edName->setFocus(Qt::OtherFocusReason);
}

void TdlgAskName::showEvent(QShowEvent* event)
{
    // A spontaneous show is the window coming back from being minimised, not a new showing.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

}  // namespace tandoro
