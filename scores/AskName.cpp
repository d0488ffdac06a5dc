// The name prompt: its layout, an empty focused name box at each showing, the name returned.
#include "scores/AskName.h"

#include "scores/DialogFrame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace tandoro {

namespace {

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
    SetUpFixedDialog(*this, QStringLiteral("New best score!"), QSize(313, 139));

    // The frame first, so that the labels and the box lie over it.
    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 8, 297, 81);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setMidLineWidth(0);

    Label1 = AddLabel(this, QStringLiteral("You've made the best score for this size board!"), QRect(22, 24, 270, 16));
    Label2 = AddLabel(this, QStringLiteral("Enter your name:"), QRect(39, 52, 100, 16));

    // Created in tab order: the name box, then OK.
    edName = new QLineEdit(this);
    edName->setGeometry(153, 48, 121, 24);
    edName->setMaxLength(MaxNameLength);
    // So that a reader names the box by its caption.
    Label2->setBuddy(edName);

    BitBtn1 = AddOkButton(*this, QRect(116, 96, 81, 33));
}

std::string TdlgAskName::AskPlayerName()
{
    exec();
    return edName->text().toStdString();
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
