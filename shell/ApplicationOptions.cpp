// Application-wide options: title, icon, the palette, the hint delay and the hint colour.
#include "shell/ApplicationOptions.h"

#include "rules/Settings.h"
#include "toolkit/Canvas.h"
#include "toolkit/DesignScale.h"
#include "toolkit/Forms.h"
#include "toolkit/Resources.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace tandoro {

namespace {

// The style in use with the hint delay the game's hints are made for, and with check boxes
// and radio buttons that grow with a window shown at a scale (full screen).
class HintTimingStyle final : public QProxyStyle {
public:
    // Takes ownership of the base style; none stands for the platform's default.
    explicit HintTimingStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return widget != nullptr ? qRound(size * DesignScale(*widget)) : size;
        default: return size;
        }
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
    // A copy of the style chosen by the platform or the user (-style, QT_STYLE_OVERRIDE);
    // the application takes ownership of the new style.
    app.setStyle(new HintTimingStyle(QStyleFactory::create(QApplication::style()->name())));
    // Every window sets the game's palette on itself; as the application's, it also reaches
    // what Qt makes on its own, such as a text box's context menu. Before the hints' colours,
    // which setting it would drop.
    QApplication::setPalette(GamePalette());
    // Likewise the font, for what Qt makes on its own, such as that context menu.
    QApplication::setFont(GameFont());
    // After the style, which would otherwise bring its own tooltip colours.
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, ColorOf(clAqua));
    hints.setColor(QPalette::ToolTipText, ColorOf(clBlack));
    QToolTip::setPalette(hints);
}

}  // namespace tandoro
