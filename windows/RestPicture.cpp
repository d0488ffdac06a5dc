// The resting picture: a night sky with the moon and stars, and its words.
#include "windows/RestPicture.h"

#include "toolkit/Forms.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tandoro {

// Lays a painted night sky with a sentence over a window and keeps input from reaching what lies
// beneath. The constructor fits the picture to the window, raises and shows it, and takes the
// focus last. From then on eventFilter, installed on the window, follows its size, while event
// swallows keys, presses, wheel and touches and takes back a lost focus. paintEvent derives every
// measure from the current size, so a resize needs no other bookkeeping.
TRestPicture::TRestPicture(QWidget& window, const QString& words) : QWidget(&window), m_words(words)
{
    setGeometry(window.rect());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAccessibleName(words);
    window.installEventFilter(this);
    raise();
    show();
    setFocus();
}

void TRestPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // The smaller ratio wins, so the drawing fits both ways: 1200 x 600 gives min(2, 1.33) = 1.33.
    const qreal unit = std::min(area.width() / 600.0, area.height() / 450.0);
    painter.fillRect(area, QColor(24, 36, 84));

    // The moon: a disc with a disc of the sky taken from it.
    const QPointF moon(area.center().x() + 120 * unit, area.center().y() - 70 * unit);
    const qreal radius = 60 * unit;
    QPainterPath crescent;
    crescent.addEllipse(moon, radius, radius);
    QPainterPath bite;
    // Shifted right and up by more than the difference of the radii, the bite breaks through the
    // moon's edge and leaves a crescent open at the upper right.
    bite.addEllipse(moon + QPointF(28 * unit, -18 * unit), radius * 0.85, radius * 0.85);
    painter.fillPath(crescent.subtracted(bite), QColor(255, 236, 150));

    // Stars, placed in the picture's own units about its middle.
    constexpr std::array<std::array<qreal, 3>, 9> stars = {{{-230, -150, 5},
                                                            {-150, -60, 3},
                                                            {-60, -170, 4},
                                                            {10, -100, 3},
                                                            {210, 30, 4},
                                                            {-250, 20, 3},
                                                            {60, -190, 5},
                                                            {250, -170, 3},
                                                            {-110, 60, 4}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 220));
    for (const auto& [x, y, size] : stars)
        painter.drawEllipse(area.center() + QPointF(x * unit, y * unit), size * unit, size * unit);

    QFont font = ArialFont(13, true);
    // The floor of 12 pixels keeps the words legible in a small window, where 40 units could be
    // fewer.
    font.setPixelSize(std::max(12, static_cast<int>(40 * unit)));
    painter.setFont(font);
    // The stars were drawn without a pen, and text needs one.
    painter.setPen(Qt::white);
    const QRectF textArea(area.left(), area.center().y() + 60 * unit, area.width(), 80 * unit);
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, m_words);
}

bool TRestPicture::event(QEvent* event)
{
    switch (event->type()) {
    // Returning true here keeps these events from QWidget::event and from being passed on to the
    // parent window.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::ContextMenu: event->accept(); return true;
    // Tab and Shift+Tab would take the focus to what lies under the picture.
    case QEvent::FocusOut:
        // Once hidden, the picture lets the focus go.
        if (isVisible())
            setFocus();
        return QWidget::event(event);
    default: return QWidget::event(event);
    }
}

bool TRestPicture::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the window still receives its own resize.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace tandoro
