// Resource lookup by name: pictures, icons, cursors with their hot spot, button glyphs.
#include "toolkit/Resources.h"

#include "toolkit/PixelArt.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <cctype>

namespace tandoro {

namespace {

// The first C string literal after the opening brace of an XPM, comments skipped.
std::optional<QByteArray> XpmValuesLine(const QByteArray& text)
{
    if (!text.contains("XPM"))
        return std::nullopt;
    qsizetype i = text.indexOf('{');
    if (i < 0)
        return std::nullopt;
    while (++i < text.size()) {
        if (text.mid(i, 2) == "/*") {
            i = text.indexOf("*/", i + 2);
            if (i < 0)
                return std::nullopt;
            ++i;
        } else if (text[i] == '"') {
            const qsizetype end = text.indexOf('"', i + 1);
            if (end < 0)
                return std::nullopt;
            return text.mid(i + 1, end - i - 1);
        } else if (!std::isspace(static_cast<unsigned char>(text[i]))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The program's own pictures are XPM or PNG, both read by Qt's built-in readers. Named up
// front, they are read without detection, which would first load every image plugin installed
// (each a shared library, several milliseconds of start-up); other data is left to detection.
QImage DecodePicture(const QByteArray& data)
{
    QByteArray format;
    if (data.startsWith("/* XPM"))
        format = "xpm";
    else if (data.startsWith("\x89PNG\r\n\x1a\n"))
        format = "png";
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

std::optional<QByteArray> ReadResource(const QString& name)
{
    QFile file(ResourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QImage TransparentGlyph(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    if (qAlpha(key) == 0)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

}  // namespace

QString ResourcePath(const QString& name)
{
    return QStringLiteral(":/tandoro/") + name;
}

QImage LoadPicture(const QString& name)
{
    const std::optional<QByteArray> data = ReadResource(name);
    return data ? DecodePicture(*data) : QImage();
}

TIcon LoadIcon(const QString& name)
{
    return TIcon(LoadPicture(name));
}

std::optional<QPoint> XpmHotSpot(const QByteArray& text)
{
    const std::optional<QByteArray> values = XpmValuesLine(text);
    if (!values)
        return std::nullopt;
    const QList<QByteArray> fields = values->simplified().split(' ');
    if (fields.size() < 6)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const int x = fields[4].toInt(&xOk);
    const int y = fields[5].toInt(&yOk);
    if (!xOk || !yOk)
        return std::nullopt;
    return QPoint(x, y);
}

std::optional<QCursor> LoadCursor(const QString& name, qreal devicePixelRatio)
{
    const std::optional<QByteArray> data = ReadResource(name);
    if (!data)
        return std::nullopt;
    const QImage image = DecodePicture(*data);
    if (image.isNull())
        return std::nullopt;
    QPoint hotSpot = XpmHotSpot(*data).value_or(QPoint(0, 0));
    // A hot spot off the picture would point nowhere; the top-left corner is the fallback.
    if (!image.rect().contains(hotSpot))
        hotSpot = QPoint(0, 0);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QPixmap shown = PixelArtPixmap(image, ratio);
    return QCursor(shown, qRound(hotSpot.x() * ratio), qRound(hotSpot.y() * ratio));
}

QIcon LoadGlyph(const QString& name, int numGlyphs)
{
    const QImage picture = LoadPicture(name);
    if (picture.isNull())
        return QIcon();
    if (numGlyphs <= 0)
        numGlyphs = picture.width() == 2 * picture.height() ? 2 : 1;
    numGlyphs = std::min(numGlyphs, picture.width());
    const QImage glyphs = TransparentGlyph(picture);
    const int width = glyphs.width() / numGlyphs;
    return PixelArtIcon(glyphs.copy(0, 0, width, glyphs.height()),
                        numGlyphs >= 2 ? glyphs.copy(width, 0, width, glyphs.height()) : QImage());
}

}  // namespace tandoro
