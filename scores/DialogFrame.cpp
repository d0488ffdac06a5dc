// The shared frame of the small fixed-size dialogs.
#include "scores/DialogFrame.h"

#include "toolkit/Resources.h"

#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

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
        // QDialog rejects itself on this key. Returning true ends delivery here, so the dialog's
        // own key handling is not reached; the title bar's close button still works.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QFont DialogFont()
{
    QFont font(QStringLiteral("Arial"));
    // Pixels, not points, keep the text in proportion to pixel-based geometry whatever the
    // screen's DPI.
    font.setPixelSize(13);
    return font;
}

// Call once per dialog, before showing it: setting window flags hides a visible window, and each
// call adds another filter.
void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientSize);
    dialog.setFont(DialogFont());
    QPalette palette = dialog.palette();
    // Without a colour group, this sets active, inactive and disabled text alike.
    palette.setColor(QPalette::WindowText, Qt::black);
    dialog.setPalette(palette);
    // The dialog is the filter's parent and deletes it.
    dialog.installEventFilter(new FixedDialogFilter(&dialog));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window.frameGeometry().size();
    // Adding the screen's origin matters on a second monitor: with left 1920, width 1920 and a
    // 400-wide frame, x is 1920 + 760 = 2680.
    window.move(area.left() + (area.width() - frame.width()) / 2,
                area.top() + (area.height() - frame.height()) / 2);
}

// The dialog owns the returned button; geometry is in the dialog's client coordinates.
QPushButton* AddOkButton(QDialog& dialog, const QRect& geometry)
{
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setGeometry(geometry);
    button->setIcon(LoadGlyph(QStringLiteral("GLYPH_OK")));
    button->setIconSize(QSize(18, 18));
    // Enter in the dialog presses this button.
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

}  // namespace tandoro
