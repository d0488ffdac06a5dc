// A proxy over the application's style that scales its sizes and lines by the window's scale.
#include "toolkit/ScaledStyle.h"

#include "toolkit/DesignScale.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace tandoro {

namespace {

qreal ScaleOf(const QWidget* widget)
{
    return widget != nullptr ? DesignScale(*widget) : 1.0;
}

// The primitives drawn as lines and small shapes: drawn at the design's size through a painter
// magnified by the scale, so a one-pixel line is as wide as a design pixel shown.
bool DrawnMagnified(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_Frame:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_FrameMenu:
    case QStyle::PE_FrameTabWidget:
    case QStyle::PE_FrameWindow:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameButtonTool:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorSpinUp:
    case QStyle::PE_IndicatorSpinDown:
    case QStyle::PE_IndicatorSpinPlus:
    case QStyle::PE_IndicatorSpinMinus:
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
    case QStyle::PE_IndicatorMenuCheckMark:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelMenu:
    case QStyle::PE_PanelTipLabel: return true;
    default: return false;
    }
}

// A rectangle in window pixels at the scale, in design pixels.
QRect DesignRect(const QRect& shown, qreal scale)
{
    return QRectF(QPointF(shown.topLeft()) / scale, QSizeF(shown.size()) / scale).toRect();
}

// A menu's item as designed: in design pixels, in the menu's design font.
QStyleOptionMenuItem DesignItem(const QStyleOptionMenuItem& item, qreal scale, const QWidget& menu)
{
    QStyleOptionMenuItem design = item;
    design.rect = DesignRect(item.rect, scale);
    design.font = DesignFont(*menu.window());
    design.fontMetrics = QFontMetrics(design.font);
    design.maxIconWidth = qRound(item.maxIconWidth / scale);
    design.reservedShortcutWidth = qRound(item.reservedShortcutWidth / scale);
    return design;
}

class Style final : public QProxyStyle {
public:
    explicit Style(QStyle* base) : QProxyStyle(base) {}

    // The application's style answers what is no size (a tooltip's delay), as it was set up.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        QStyle* application = QApplication::style();
        if (application != this)
            return application->styleHint(hint, option, widget, returnData);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const qreal scale = ScaleOf(widget);
        // Negative metrics mean "none" or "the default", not sizes.
        if (scale == 1.0 || base <= 0)
            return base;
        return qRound(base * scale);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const QRect base = QProxyStyle::subControlRect(control, option, sub, widget);
        const qreal scale = ScaleOf(widget);
        if (scale == 1.0 || control != CC_SpinBox || option == nullptr)
            return base;
        // The arrows' column is as much wider as the design is, at the same right edge; the text
        // field gives up the room, keeping its gap to the arrows.
        const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
        const QRect field = QProxyStyle::subControlRect(control, option, SC_SpinBoxEditField, widget);
        if (!up.isValid())
            return base;
        const int width = std::min(qRound(up.width() * scale), option->rect.width() / 2);
        const int left = up.right() + 1 - width;
        switch (sub) {
        case SC_SpinBoxUp:
        case SC_SpinBoxDown: return QRect(left, base.top(), width, base.height());
        case SC_SpinBoxEditField: {
            QRect shrunk = field;
            shrunk.setRight(std::min(field.right(), left - (up.left() - field.right())));
            return shrunk;
        }
        default: return base;
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const qreal scale = ScaleOf(widget);
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            scale != 1.0 && type == CT_MenuItem && item != nullptr) {
            // As designed, then magnified, as the item is drawn.
            const QStyleOptionMenuItem design = DesignItem(*item, scale, *widget);
            const QSize designed = QProxyStyle::sizeFromContents(
                type, &design, QSize(qCeil(contents.width() / scale), qCeil(contents.height() / scale)),
                nullptr);
            return QSize(qCeil(designed.width() * scale), qCeil(designed.height() * scale));
        }
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (scale != 1.0 && type == CT_SpinBox && option != nullptr) {
            // Room for the wider arrows.
            const auto* complex = static_cast<const QStyleOptionComplex*>(option);
            const QRect up = QProxyStyle::subControlRect(CC_SpinBox, complex, SC_SpinBoxUp, widget);
            if (up.isValid())
                size.rwidth() += qRound(up.width() * scale) - up.width();
        }
        return size;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const qreal scale = ScaleOf(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (scale == 1.0 || element != CE_MenuItem || item == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // A menu's item as designed, in its design font, magnified: the room the style keeps
        // for the check mark and the margins, which it measures in fixed pixels, grows with the
        // text instead of eating into it.
        const QStyleOptionMenuItem design = DesignItem(*item, scale, *widget);
        painter->save();
        painter->scale(scale, scale);
        painter->setFont(design.font);
        QProxyStyle::drawControl(element, &design, painter, nullptr);
        painter->restore();
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const qreal scale = ScaleOf(widget);
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (scale == 1.0 || control != CC_SpinBox || spin == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The frame, the buttons and their arrows as designed, magnified.
        QStyleOptionSpinBox design = *spin;
        design.rect = DesignRect(spin->rect, scale);
        painter->save();
        painter->scale(scale, scale);
        QProxyStyle::drawComplexControl(control, &design, painter, nullptr);
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const qreal scale = ScaleOf(widget);
        if (scale == 1.0 || option == nullptr || !DrawnMagnified(element)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect design = DesignRect(option->rect, scale);
        // The option of the element's own kind, copied whole, its rectangle in design pixels.
        auto draw = [&](auto copy) {
            copy.rect = design;
            painter->save();
            painter->scale(scale, scale);
            // Without the widget, so that the style measures in design pixels too.
            QProxyStyle::drawPrimitive(element, &copy, painter, nullptr);
            painter->restore();
        };
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // A frame's lines are given at the scale already (DesignScale grows them).
            QStyleOptionFrame design = *frame;
            design.lineWidth = frame->lineWidth > 0 ? std::max(1, qRound(frame->lineWidth / scale)) : 0;
            design.midLineWidth = qRound(frame->midLineWidth / scale);
            draw(design);
        } else if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
            draw(*focus);
        } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            draw(*button);
        } else if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            draw(*spin);
        } else if (const auto* menu = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            draw(*menu);
        } else {
            draw(*option);
        }
    }
};

// Sets the tooltips' font for the control a tooltip is about to show for.
class ToolTipScaler final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        if (!m_design)
            m_design = QToolTip::font();
        const qreal scale = DesignScale(*static_cast<QWidget*>(watched));
        const QFont wanted = ScaledFont(*m_design, scale);
        if (QToolTip::font() != wanted)
            QToolTip::setFont(wanted);
        return false;
    }

private:
    std::optional<QFont> m_design;
};

}  // namespace

QStyle& ScaledStyle()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new Style(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return *style;
}

void ScaleToolTips()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installEventFilter(new ToolTipScaler(qApp));
}

}  // namespace tandoro
