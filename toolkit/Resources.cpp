// Resource lookup by name: pictures, icons, cursors with their hot spot, button glyphs.
#include "toolkit/Resources.h"

#include "toolkit/PixelArt.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

namespace tandoro {

namespace {

// The C strings of an XPM between its braces, in order, comments skipped, up to the closing
// brace or the first `limit` of them, whichever comes first; none when the text holds anything
// else there, a string or comment left open, or a string with an escape in it.
std::optional<std::vector<QByteArrayView>> XpmStrings(const QByteArray& text, std::size_t limit = SIZE_MAX)
{
    qsizetype i = text.indexOf('{');
    if (i < 0)
        return std::nullopt;
    std::vector<QByteArrayView> strings;
    while (strings.size() < limit && ++i < text.size()) {
        const char c = text[i];
        if (c == '}')
            return strings;
        // Compared in place: a copy of two bytes at every character was most of the reading.
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.indexOf("*/", i + 2);
            if (i < 0)
                return std::nullopt;
            ++i;
        } else if (c == '"') {
            const qsizetype end = text.indexOf('"', i + 1);
            if (end < 0)
                return std::nullopt;
            const QByteArrayView string(text.constData() + i + 1, end - i - 1);
            if (string.contains('\\'))
                return std::nullopt;
            strings.push_back(string);
            i = end;
        } else if (c != ',' && !std::isspace(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    if (strings.size() < limit)
        return std::nullopt;
    return strings;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The two words of a text with white space around and between them; none when it holds
// fewer or more. Views into the text, so a colour line costs no copy.
std::optional<std::pair<QByteArrayView, QByteArrayView>> TwoWords(QByteArrayView text)
{
    std::array<QByteArrayView, 2> words;
    std::size_t count = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (IsSpace(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && !IsSpace(text[i]))
            ++i;
        if (count == words.size())
            return std::nullopt;
        words[count++] = text.sliced(start, i - start);
    }
    if (count != words.size())
        return std::nullopt;
    return std::pair(words[0], words[1]);
}

// "#RRGGBB" as 0xRRGGBB; none for anything else.
std::optional<QRgb> HexColour(QByteArrayView text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    QRgb rgb = 0;
    for (const char c : text.sliced(1)) {
        const int digit = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'             ? c - 'a' + 10
            : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                               : -1;
        if (digit < 0)
            return std::nullopt;
        rgb = rgb << 4 | static_cast<QRgb>(digit);
    }
    return rgb;
}

// The program's own XPM pictures, read here without an image reader: the first use of one
// looks through every image plugin's description, which the floor of a bare window never pays
// before its first frame. One character per pixel, each colour "c #RRGGBB" or "c None"; null
// for any other XPM, which is then left to Qt's reader. Transparent pixels are 0.
QImage ReadPlainXpm(const QByteArray& text)
{
    // Wider or higher than any picture of ours by far; a guard against a size that would
    // ask for gigabytes.
    constexpr int MaxXpmSide = 4096;
    const std::optional<std::vector<QByteArrayView>> strings = XpmStrings(text);
    if (!strings || strings->empty())
        return QImage();
    const QList<QByteArray> values = strings->front().toByteArray().simplified().split(' ');
    if (values.size() < 4)
        return QImage();
    bool ok[4] = {};
    const int width = values[0].toInt(&ok[0]);
    const int height = values[1].toInt(&ok[1]);
    const int colours = values[2].toInt(&ok[2]);
    const int charsPerPixel = values[3].toInt(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || charsPerPixel != 1 || width < 1 || height < 1
        || width > MaxXpmSide || height > MaxXpmSide || colours < 1 || colours > 256
        || strings->size() != static_cast<std::size_t>(1 + colours + height))
        return QImage();

    std::array<std::optional<QRgb>, 256> table{};
    bool transparent = false;
    for (int n = 1; n <= colours; ++n) {
        const QByteArrayView line = (*strings)[n];
        if (line.isEmpty())
            return QImage();
        const std::optional<std::pair<QByteArrayView, QByteArrayView>> fields = TwoWords(line.sliced(1));
        if (!fields || fields->first != "c")
            return QImage();
        const QByteArrayView value = fields->second;
        QRgb colour = 0;
        if (value.compare("None", Qt::CaseInsensitive) == 0) {
            transparent = true;
        } else {
            const std::optional<QRgb> rgb = HexColour(value);
            if (!rgb)
                return QImage();
            colour = 0xFF000000u | *rgb;
        }
        table[static_cast<unsigned char>(line[0])] = colour;
    }

    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QByteArrayView row = (*strings)[1 + colours + y];
        if (row.size() != width)
            return QImage();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::optional<QRgb>& colour = table[static_cast<unsigned char>(row[x])];
            if (!colour)
                return QImage();
            line[x] = *colour;
        }
    }
    return image;
}

// The program's own pictures are XPM or PNG. Plain XPM is read above; the rest by Qt's
// built-in readers, named up front and so read without detection, which would first load every
// image plugin installed (each a shared library, several milliseconds of start-up); other data
// is left to detection.
QImage DecodePicture(const QByteArray& data)
{
    QByteArray format;
    if (data.startsWith("/* XPM")) {
        if (QImage plain = ReadPlainXpm(data); !plain.isNull())
            return plain;
        format = "xpm";
    } else if (data.startsWith("\x89PNG\r\n\x1a\n"))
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

TIcon LoadIconOnFirstUse(const QString& name)
{
    return TIcon::OnFirstUse([name] { return LoadPicture(name); });
}

std::optional<QPoint> XpmHotSpot(const QByteArray& text)
{
    if (!text.contains("XPM"))
        return std::nullopt;
    // Only the values line is read: the rest may be anything an image reader accepts.
    const std::optional<std::vector<QByteArrayView>> values = XpmStrings(text, 1);
    if (!values || values->empty())
        return std::nullopt;
    const QList<QByteArray> fields = values->front().toByteArray().simplified().split(' ');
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
