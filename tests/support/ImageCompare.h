// Looking at painted pixels: counting a colour in a rectangle, and where two images differ.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <set>
#include <string>

namespace tandoro::test {

// Counts the pixels of one colour in a rectangle of the image.
inline int Count(const QImage& image, const QRect& rect, QRgb color)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixel(x, y) == color;
    return n;
}

using Colors = std::set<QRgb>;

// The colours in a rectangle of the image, its alpha dropped.
inline Colors ColorsIn(const QImage& image, const QRect& rect)
{
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    Colors colors;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colors.insert(opaque.pixel(x, y));
    return colors;
}

// Empty when the images are alike; else their sizes or the first pixel that differs.
inline std::string Diff(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return "sizes differ";
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j))
                return "at " + std::to_string(i) + ", " + std::to_string(j) + ": "
                    + QColor(x.pixel(i, j)).name().toStdString() + " against "
                    + QColor(y.pixel(i, j)).name().toStdString();
    return {};
}

}  // namespace tandoro::test
