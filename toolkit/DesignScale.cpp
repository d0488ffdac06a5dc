// Scaling a window's controls from their design, which is kept on each control while scaled.
#include "toolkit/DesignScale.h"

#include "toolkit/ScaledStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace tandoro {

namespace {

// Shows a window at a scale by computing from recorded designs, not from what is currently shown,
// so repeated scaling gathers no rounding error. ShowDesignAtScale records the design of the
// window, its controls and its layouts in dynamic properties, stores the scale and origin on the
// window, then applies the scaled values. DesignGeometry and DesignFont read the records and fall
// back on the live values where there are none; SetDesignGeometry changes a record while the
// window is scaled or shifted. Going back to scale 1 with no origin restores the design and erases
// the records.
int ScaledEdge(int designEdge, qreal scale)
{
    return qRound(designEdge * scale);
}

// Dynamic properties: on the window its scale and origin, on each control its design. They
// exist only while the window is scaled.
const char* const ScaleProperty = "tandoro.designScale";
const char* const OriginProperty = "tandoro.designOrigin";
const char* const RectProperty = "tandoro.designRect";
const char* const FontProperty = "tandoro.designFont";
const char* const IconSizeProperty = "tandoro.designIconSize";
const char* const FixedSizeProperty = "tandoro.designFixedSize";
const char* const LineWidthProperty = "tandoro.designLineWidth";
// Forget leaves this one in place, so a control marked by PaintsOwnDesign stays marked after the
// window returns to its design.
const char* const OwnDesignProperty = "tandoro.paintsOwnDesign";
const char* const MarginsProperty = "tandoro.designMargins";
const char* const SpacingProperty = "tandoro.designSpacing";

// Goes by the parent having a layout, not by the widget being in it. Such a widget's geometry is
// left to the layout, which would override one set here.
bool InLayout(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr;
}

// The window's controls, its own and those of the controls in it, not those of other windows.
QList<QWidget*> Controls(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() == &window)
            controls << child;
    }
    return controls;
}

// A missing property converts to (0, 0), so an unscaled window has no offset.
QPoint OriginOf(const QWidget& window)
{
    return window.property(OriginProperty).toPoint();
}

// A control's geometry at its window's scale: its own children take the origin.
QRect WindowRect(const QWidget& widget, const QRect& design)
{
    const QWidget* window = widget.window();
    QRect shown = ScaledRect(design, DesignScale(widget));
    // Geometry is relative to the parent, so a nested control already moves with its parent;
    // adding the origin there too would shift it twice.
    if (widget.parentWidget() == window)
        shown.translate(OriginOf(*window));
    return shown;
}

void Remember(QWidget& widget)
{
    if (!widget.property(RectProperty).isValid() && !widget.isWindow())
        widget.setProperty(RectProperty, widget.geometry());
    if (!widget.property(FontProperty).isValid()
        && (widget.isWindow() || widget.testAttribute(Qt::WA_SetFont)
            || widget.property(OwnDesignProperty).toBool())) {
        QFont design = widget.font();
        // Kept whole for a control that paints its own design: a font inherited from its
        // window leaves its size to be taken from the window, which is then at the scale.
        if (widget.property(OwnDesignProperty).toBool())
            design.setResolveMask(QFont::AllPropertiesResolved);
        widget.setProperty(FontProperty, design);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget);
        button != nullptr && !button->property(IconSizeProperty).isValid())
        button->setProperty(IconSizeProperty, button->iconSize());
    if (auto* frame = qobject_cast<QFrame*>(&widget); frame != nullptr
        && frame->frameShape() != QFrame::NoFrame && !frame->property(LineWidthProperty).isValid())
        frame->setProperty(LineWidthProperty, frame->lineWidth());
    // A window its layout holds to its size (a colour chooser) takes the size its layout gives.
    const bool laidOut =
        widget.layout() != nullptr && widget.layout()->sizeConstraint() == QLayout::SetFixedSize;
    if (widget.isWindow() && !laidOut && !widget.property(FixedSizeProperty).isValid()
        && widget.minimumSize() == widget.maximumSize())
        widget.setProperty(FixedSizeProperty, widget.minimumSize());
}

// The window's layouts (a message box's, a colour chooser's): their margins and spacing.
QList<QLayout*> Layouts(QWidget& window)
{
    QList<QLayout*> layouts;
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        if (layout->parentWidget() != nullptr && layout->parentWidget()->window() == &window)
            layouts << layout;
    }
    return layouts;
}

QSize Spacing(const QLayout& layout)
{
    if (const auto* grid = qobject_cast<const QGridLayout*>(&layout))
        return QSize(grid->horizontalSpacing(), grid->verticalSpacing());
    return QSize(layout.spacing(), layout.spacing());
}

void RememberLayout(QLayout& layout)
{
    if (!layout.property(MarginsProperty).isValid()) {
        layout.setProperty(MarginsProperty, QVariant::fromValue(layout.contentsMargins()));
        layout.setProperty(SpacingProperty, Spacing(layout));
    }
}

void ScaleLayout(QLayout& layout, qreal scale, bool forget)
{
    RememberLayout(layout);
    const QMargins margins = layout.property(MarginsProperty).value<QMargins>();
    const QSize spacing = layout.property(SpacingProperty).toSize();
    const auto scaled = [scale](int design) { return design < 0 ? design : ScaledEdge(design, scale); };
    layout.setContentsMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                              scaled(margins.bottom()));
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        grid->setHorizontalSpacing(scaled(spacing.width()));
        grid->setVerticalSpacing(scaled(spacing.height()));
    } else {
        layout.setSpacing(scaled(spacing.width()));
    }
    if (forget) {
        layout.setProperty(MarginsProperty, QVariant());
        layout.setProperty(SpacingProperty, QVariant());
    }
}

// Setting an invalid QVariant removes a dynamic property, so the next Remember records whatever
// design the widget has then.
void Forget(QWidget& widget)
{
    for (const char* name : {ScaleProperty, OriginProperty, RectProperty, FontProperty, IconSizeProperty,
                             FixedSizeProperty, LineWidthProperty})
        widget.setProperty(name, QVariant());
}

// A caption whose text at the scaled font is wider than its scaled place grows away from its
// alignment, as rounding can make a scaled text a pixel or two wider than its scaled label.
void RoomForCaption(QLabel& label)
{
    if (InLayout(label) || !label.pixmap().isNull())
        return;
    const int needed = label.sizeHint().width();
    if (needed <= label.width())
        return;
    QRect shown = label.geometry();
    // The right edge stays put. QRect's right() is left + width - 1, hence the + 1: with left 10,
    // width 50 and 53 needed, right() is 59 and the new left is 7.
    if (label.alignment().testFlag(Qt::AlignRight))
        shown.setLeft(shown.right() + 1 - needed);
    else
        shown.setWidth(needed);
    label.setGeometry(shown);
}

// The same for a check box, whose caption follows its mark on the left; up to its parent's
// edge.
void RoomForCaption(QCheckBox& box)
{
    if (InLayout(box) || box.text().isEmpty())
        return;
    const int needed = box.sizeHint().width();
    if (needed <= box.width())
        return;
    QRect shown = box.geometry();
    shown.setWidth(std::min(needed, box.parentWidget()->width() - shown.left()));
    box.setGeometry(shown);
}

}  // namespace

qreal DesignScale(const QWidget& widget)
{
    const QVariant scale = widget.window()->property(ScaleProperty);
    return scale.isValid() ? scale.toReal() : 1.0;
}

QRect DesignGeometry(const QWidget& widget)
{
    if (widget.isWindow()) {
        const QVariant fixed = widget.property(FixedSizeProperty);
        return fixed.isValid() ? QRect(widget.pos(), fixed.toSize()) : widget.geometry();
    }
    const QVariant design = widget.property(RectProperty);
    return design.isValid() ? design.toRect() : widget.geometry();
}

QFont DesignFont(const QWidget& widget)
{
    const QVariant design = widget.property(FontProperty);
    return design.isValid() ? design.value<QFont>() : widget.font();
}

void SetDesignGeometry(QWidget& widget, const QRect& design)
{
    // No record is made at the plain design, since Remember would later keep it in place of any
    // geometry set since.
    if (DesignScale(widget) == 1.0 && OriginOf(*widget.window()).isNull()) {
        widget.setGeometry(design);
        return;
    }
    widget.setProperty(RectProperty, design);
    widget.setGeometry(WindowRect(widget, design));
}

void SetDesignSize(QWidget& widget, const QSize& design)
{
    // The top-left comes from the design, not the shown geometry, which would be scaled a second
    // time.
    SetDesignGeometry(widget, QRect(DesignGeometry(widget).topLeft(), design));
}

void PaintsOwnDesign(QWidget& widget)
{
    widget.setProperty(OwnDesignProperty, true);
}

// Rounds the edges and takes the size from them, so controls that touch in the design still touch
// when scaled. At 1.25, left 10 and width 50 give edges 13 and 75, a width of 62 where rounding
// the width alone gives 63; a neighbour designed at 60 starts at 75 as well.
QRect ScaledRect(const QRect& design, qreal scale)
{
    if (scale == 1.0)
        return design;
    const int left = ScaledEdge(design.left(), scale);
    const int top = ScaledEdge(design.top(), scale);
    return QRect(left, top, ScaledEdge(design.left() + design.width(), scale) - left,
                 ScaledEdge(design.top() + design.height(), scale) - top);
}

QFont ScaledFont(const QFont& design, qreal scale)
{
    QFont font = design;
    if (scale == 1.0)
        return font;
    // A font sized in points reports a pixel size of -1, so the unit the design used is the one
    // scaled. The floor of 1 keeps the size above zero, which Qt requires.
    if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, ScaledEdge(design.pixelSize(), scale)));
    else if (design.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, design.pointSizeF() * scale));
    return font;
}

void ShowDesignAtScale(QWidget& window, qreal scale, const QPoint& origin)
{
    const QList<QWidget*> controls = Controls(window);
    const bool designed = scale == 1.0 && origin.isNull();
    if (designed && !window.property(ScaleProperty).isValid())
        return;
    // Every design is taken before anything changes: a child's font follows its parent's.
    Remember(window);
    for (QWidget* control : controls)
        Remember(*control);
    window.setProperty(ScaleProperty, scale);
    window.setProperty(OriginProperty, origin);

    // The layouts' margins and spacing as designed, before the style changes them.
    for (QLayout* layout : Layouts(window))
        RememberLayout(*layout);
    // Qt's own parts at the scale too; at scale 1 the application's style, untouched.
    for (QWidget* widget : QList<QWidget*>{&window} + controls) {
        if (scale != 1.0)
            widget->setStyle(&ScaledStyle());
        else if (widget->style() == &ScaledStyle())
            widget->setStyle(nullptr);
    }
    window.setFont(ScaledFont(DesignFont(window), scale));
    if (const QVariant fixed = window.property(FixedSizeProperty); fixed.isValid())
        window.setFixedSize(ScaledRect(QRect(QPoint(), fixed.toSize()), scale).size());
    for (QWidget* control : controls) {
        if (control->property(OwnDesignProperty).toBool())
            control->setFont(DesignFont(*control));
        else if (const QVariant font = control->property(FontProperty); font.isValid())
            control->setFont(ScaledFont(font.value<QFont>(), scale));
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QSize icon = button->property(IconSizeProperty).toSize();
            button->setIconSize(ScaledRect(QRect(QPoint(), icon), scale).size());
        }
        // A bevel's edges grow with the design, in whole pixels.
        if (const QVariant line = control->property(LineWidthProperty); line.isValid())
            static_cast<QFrame*>(control)->setLineWidth(std::max(1, ScaledEdge(line.toInt(), scale)));
        if (!InLayout(*control))
            control->setGeometry(WindowRect(*control, DesignGeometry(*control)));
    }
    for (QLayout* layout : Layouts(window))
        ScaleLayout(*layout, scale, designed);
    if (designed) {
        Forget(window);
        for (QWidget* control : controls)
            Forget(*control);
        return;
    }
    for (QWidget* control : controls) {
        if (auto* label = qobject_cast<QLabel*>(control))
            RoomForCaption(*label);
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            RoomForCaption(*box);
    }
}

qreal ShowDesignWithin(QWidget& window, qreal scale, const QSize& room)
{
    ShowDesignAtScale(window, scale);
    // Parts a window's style draws at a fixed size (a colour chooser's swatches) grow less than
    // the scale, so the size is taken again at each try; a few tries settle it.
    for (int tries = 0; tries < 4 && scale > 1.0; ++tries) {
        if (window.layout() != nullptr)
            window.layout()->activate();
        const QSize shown = window.minimumSize() == window.maximumSize()
            ? window.minimumSize()
            : window.sizeHint().expandedTo(window.minimumSizeHint());
        if (shown.width() <= room.width() && shown.height() <= room.height())
            break;
        const qreal over = std::max(static_cast<qreal>(shown.width()) / room.width(),
                                    static_cast<qreal>(shown.height()) / room.height());
        // A little under, as the fixed parts make the next size smaller by less.
        scale = std::max(1.0, scale / over * 0.98);
        ShowDesignAtScale(window, scale);
    }
    return scale;
}

}  // namespace tandoro
