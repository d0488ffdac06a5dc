// Painting an item: fill, text and picture.
#include "view/ItemPainter.h"

#include "toolkit/Canvas.h"
#include "toolkit/Icon.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace tandoro {

void DrawPhotoFitted(QPainter& canvas, const QRect& rect, const QImage& photo)
{
    if (photo.isNull() || rect.isEmpty())
        return;
    const QSizeF fitted = QSizeF(photo.size()).scaled(QSizeF(rect.size()), Qt::KeepAspectRatio);
    const QRectF target(rect.x() + (rect.width() - fitted.width()) / 2.0,
                        rect.y() + (rect.height() - fitted.height()) / 2.0, fitted.width(), fitted.height());
    canvas.save();
    // A photo is no pixel art: smoothed at any scale.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
    canvas.drawImage(target, photo);
    canvas.restore();
}

void PaintItem(QPainter& canvas, const QRect& rect, std::int32_t item, const ItemShowing& showing,
               const TIcon& picture, HatchGround ground, const QImage* photo)
{
    const ItemFill fill = ShownFill(showing);
    if (fill.Style != bsSolid && ground == HatchGround::CoveredGrey)
        FillRect(canvas, rect, clGray, bsSolid);
    FillRect(canvas, rect, fill.Color, fill.Style);

    const QString text = QString::fromStdString(ItemText(item, showing.Letters, showing.Numbers));
    canvas.setPen(ColorOf(ContrastColor(fill.Color, fill.Style)));
    // Measured only when there is text: the first measure of a font loads it, which pictures
    // alone never need.
    if (!text.isEmpty())
        TextOut(canvas, CentredIn(rect, QSize(TextWidth(canvas, text), TextHeight(canvas))), text);
    if (showing.Pictures && photo != nullptr)
        DrawPhotoFitted(canvas, rect, *photo);
    else if (showing.Pictures)
        picture.drawCentred(canvas, rect);
}

}  // namespace tandoro
