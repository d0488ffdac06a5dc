// The shared frame of the small fixed-size dialogs.
#include "windows/DialogFrame.h"

#include "toolkit/Forms.h"
#include "toolkit/Resources.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

namespace tandoro {

namespace {

// Centres the dialog at each showing and keeps Escape from closing it.
class FixedDialogFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous show is the window coming back from being minimised, not a new showing.
        if (event->type() == QEvent::Show && !event->spontaneous())
            CentreOnScreen(*static_cast<QWidget*>(watched));
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientSize);
    dialog.setFont(ArialFont(13));
    UseGamePalette(dialog);
    dialog.installEventFilter(new FixedDialogFilter(&dialog));
}

QPushButton* AddOkButton(QDialog& dialog, const QRect& geometry)
{
    auto* button = new QPushButton(QCoreApplication::translate("tandoro::DialogFrame", "OK"), &dialog);
    button->setGeometry(geometry);
    button->setIcon(LoadGlyph(QStringLiteral("GLYPH_OK")));
    button->setIconSize(QSize(18, 18));
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

}  // namespace tandoro
