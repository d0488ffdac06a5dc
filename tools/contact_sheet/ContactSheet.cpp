// Tool: a contact sheet of every built-in picture, in one PNG, to look the set over at once.
// Each is drawn, labelled, at 4× and at 1×, on grey and on white. Usage: contact_sheet OUTPUT.png
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Pad = 8;
constexpr int SheetWidth = 1680;
// A picture magnified past this many pixels on its longer side is shown at 1× only.
constexpr int MaxMagnified = 700;
const QColor Grey(0x80, 0x80, 0x80);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Paper(0xE8, 0xE8, 0xE8);

struct Tile {
    QString name;
    QImage image;
    int zoom = 4;
    QRect place;
};

// PICICON2 before PICICON10: names compare by their letters, then by their trailing number.
bool naturalLess(const QString& a, const QString& b)
{
    static const QRegularExpression trailing(QStringLiteral("^(.*?)(\\d*)$"));
    const auto ma = trailing.match(a);
    const auto mb = trailing.match(b);
    if (ma.captured(1) != mb.captured(1))
        return ma.captured(1) < mb.captured(1);
    return ma.captured(2).toInt() < mb.captured(2).toInt();
}

// A button shows its glyph with the bottom-left pixel's colour transparent; show it so here.
QImage asShown(const QString& name, const QImage& image)
{
    if (!name.startsWith(QLatin1String("GLYPH_")))
        return image;
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if (keyed.pixel(x, y) == key)
                keyed.setPixel(x, y, qRgba(0, 0, 0, 0));
    return keyed;
}

QSize viewSize(const Tile& tile, int zoom)
{
    return tile.image.size() * zoom + QSize(2 * Pad, 2 * Pad);
}

void drawView(QPainter& p, const Tile& tile, int zoom, QPoint at, const QColor& background)
{
    const QSize size = viewSize(tile, zoom);
    p.fillRect(QRect(at, size), background);
    // Nearest neighbour when magnified: each picture pixel a sharp square.
    p.drawImage(QRect(at + QPoint(Pad, Pad), tile.image.size() * zoom), tile.image);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    const QStringList names = QDir(QStringLiteral(":/tandoro")).entryList(QDir::Files);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const int labelHeight = metrics.height() + 4;

    std::vector<Tile> tiles;
    for (const QString& name : names) {
        Tile tile;
        tile.name = name;
        tile.image = asShown(name, QImage(QStringLiteral(":/tandoro/") + name));
        if (tile.image.isNull()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(name));
            return 1;
        }
        tile.zoom = std::max(tile.image.width(), tile.image.height()) * 4 <= MaxMagnified ? 4 : 1;
        tiles.push_back(tile);
    }
    // Shortest first, so pictures of one height share a row; by name within a height.
    std::sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) {
        if (a.image.height() != b.image.height())
            return a.image.height() < b.image.height();
        return naturalLess(a.name, b.name);
    });

    // Shelf layout: tiles left to right, a new row when the next one would not fit.
    int x = Pad;
    int y = Pad;
    int rowHeight = 0;
    int width = SheetWidth;
    for (Tile& tile : tiles) {
        const QSize one = viewSize(tile, 1);
        const QSize big = viewSize(tile, tile.zoom);
        const int views = tile.zoom > 1 ? 4 : 2;
        const int w = (tile.zoom > 1 ? 2 * big.width() : 0) + 2 * one.width() + (views - 1) * 2;
        const int h = labelHeight + std::max(big.height(), one.height());
        const int labelWidth = metrics.horizontalAdvance(tile.name + QStringLiteral("  000 × 000"));
        const QSize size(std::max(w, labelWidth), h);
        if (x > Pad && x + size.width() > SheetWidth) {
            x = Pad;
            y += rowHeight + Pad;
            rowHeight = 0;
        }
        tile.place = QRect(QPoint(x, y), size);
        x += size.width() + 2 * Pad;
        rowHeight = std::max(rowHeight, size.height());
        width = std::max(width, tile.place.right() + Pad + 1);
    }

    QImage sheet(width, y + rowHeight + Pad, QImage::Format_RGB32);
    sheet.fill(Paper);
    QPainter p(&sheet);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const Tile& tile : tiles) {
        const QString label =
            QStringLiteral("%1  %2 × %3").arg(tile.name).arg(tile.image.width()).arg(tile.image.height());
        p.drawText(tile.place.topLeft() + QPoint(0, metrics.ascent()), label);
        QPoint at = tile.place.topLeft() + QPoint(0, labelHeight);
        if (tile.zoom > 1) {
            for (const QColor& background : {Grey, White}) {
                drawView(p, tile, tile.zoom, at, background);
                at.rx() += viewSize(tile, tile.zoom).width() + 2;
            }
        }
        for (const QColor& background : {Grey, White}) {
            drawView(p, tile, 1, at, background);
            at.rx() += viewSize(tile, 1).width() + 2;
        }
    }
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
