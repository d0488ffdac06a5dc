// Application-wide options: title, icon, the hint delay and the hint colour.
#include "shell/ApplicationOptions.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QToolTip>

#include "settings/Settings.h"
#include "toolkit/Canvas.h"
#include "toolkit/Resources.h"

namespace tandoro {

namespace {

// The platform's style with the hint delay the game's hints are made for.
class HintTimingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void SetApplicationOptions(QApplication& app)
{
    // The title of the taskbar button comes from the game window's own title, "Tandoro". No
    // display name is set: Qt would add it to every dialog's caption.
    QApplication::setApplicationName(QStringLiteral("Tandoro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tandoro.Tandoro"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(LoadIcon(QStringLiteral("MAINICON")).image())));
    // Takes ownership of the style.
    app.setStyle(new HintTimingStyle);
    // After the style, which would otherwise bring its own tooltip colours.
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, ColorOf(clAqua));
    hints.setColor(QPalette::ToolTipText, ColorOf(clBlack));
    QToolTip::setPalette(hints);
}

}  // namespace tandoro
