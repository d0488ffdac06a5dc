// How well a text reads against what lies behind it, measured in painted pixels: the contrast
// ratio of two colours by their relative luminance (1:1 for the same colour, 21:1 for black on
// white), as the accessibility guidelines for the web define it.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tandoro::test {

// 0 for black to 1 for white.
inline double Luminance(QRgb color)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(color)) + 0.7152 * linear(qGreen(color)) + 0.0722 * linear(qBlue(color));
}

inline double ContrastRatio(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the rectangle have: what a text in it stands on.
inline QRgb DominantColor(const QImage& image, const QRect& rect)
{
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// For a rectangle that holds only a text and its background: the contrast of the pixel that
// stands out most against the background, the core of a stroke, where the text shows its own
// colour. 1 when nothing stands out.
inline double StrongestContrast(const QImage& image, const QRect& rect)
{
    const QRgb background = DominantColor(image, rect);
    double strongest = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixel(x, y), background));
    return strongest;
}

// The caption a label, a button or a group box shows; none for other widgets and for labels
// that show a picture.
inline std::optional<QString> CaptionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return std::nullopt;
}

inline void SetCaption(QWidget& widget, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(caption);
}

inline QImage Grab(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How a widget's caption reads in its window: the window is grabbed with the caption and
// again without it; of the pixels that differ, the strongest contrast between the two grabs.
// Icons, frames and whatever else shares the widget's rectangle stay alike and do not count.
// 1 when the caption shows nothing at all.
inline double CaptionContrast(QWidget& window, QWidget& captioned)
{
    const QString caption = CaptionOf(captioned).value_or(QString());
    const QImage with = Grab(window);
    SetCaption(captioned, QString());
    const QImage without = Grab(window);
    SetCaption(captioned, caption);
    const QRect rect = QRect(captioned.mapTo(&window, QPoint(0, 0)), captioned.size())
                           .intersected(with.rect())
                           .intersected(without.rect());
    double strongest = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(with.pixel(x, y), without.pixel(x, y)));
    return strongest;
}

}  // namespace tandoro::test
