// The name prompt: its layout, an empty focused name box at each showing, the name returned.
#include "windows/AskName.h"

#include "rules/PlayerName.h"
#include "toolkit/Fit.h"
#include "windows/DialogFrame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBoundaryFinder>
#include <QValidator>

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

// Holds the name box to a number of characters as the player sees them: a letter with its
// accents, an emoji with its modifiers or joined family, each counts once (a grapheme
// cluster), and no character is ever split. What is typed or pasted beyond the limit is
// dropped from the end of what came in, so a paste keeps as much as fits.
class CharacterLimit final : public QValidator {
public:
    CharacterLimit(int characters, QObject* parent) : QValidator(parent), m_characters(characters) {}

    State validate(QString& input, int& pos) const override
    {
        // Where each character begins, and the end of the text.
        std::vector<int> bounds{0};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
            bounds.push_back(static_cast<int>(at));
        const int count = static_cast<int>(bounds.size()) - 1;
        const int excess = count - m_characters;
        if (excess <= 0)
            return Acceptable;
        // What came in ends at the cursor, at the last character boundary up to it; as many
        // characters as are too many go from there backwards. Should the text before it have
        // been too long already, what is still too much goes from the end.
        const int last =
            static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), pos) - bounds.begin()) - 1;
        const int first = std::max(0, last - excess);
        const int rest = excess - (last - first);
        if (rest > 0)
            input.truncate(bounds[static_cast<std::size_t>(count - rest)]);
        input.remove(bounds[static_cast<std::size_t>(first)],
                     bounds[static_cast<std::size_t>(last)] - bounds[static_cast<std::size_t>(first)]);
        pos = bounds[static_cast<std::size_t>(first)];
        return Acceptable;
    }

private:
    int m_characters;
};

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
