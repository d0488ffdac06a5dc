// Reduces a true-colour picture to 256 colours.
// Median cut: the colour box with the widest channel is split at its median until there are
// 256 boxes; each box's mean is a palette entry. Floyd–Steinberg spreads the rounding error.
#include "Indexed256.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tandoro {

namespace {

// ToIndexed256 goes over the picture twice. The first pass gathers the pixels as plain triples for
// MedianCut, which reorders its own copy of them and returns the palette. The second pass goes row
// by row, adds the error carried from earlier pixels, asks Nearest for a palette index and passes
// the new error on. The palette has to be complete before the second pass, since both the match
// and the error are measured against it.
constexpr int PaletteSize = 256;

using Rgb = std::array<int, 3>;

// A half-open range of the pixel vector in MedianCut. It owns nothing, so that vector must neither
// grow nor move while boxes exist.
struct Box {
    std::vector<Rgb>::iterator begin;
    std::vector<Rgb>::iterator end;

    // The channel (0 red, 1 green, 2 blue) with the widest range, and that range.
    std::pair<int, int> widestChannel() const
    {
        // Starting at -1 lets channel 0 win even with range 0, so a box of one colour gives {0,
        // 0}. On a tie the lower channel stays.
        std::pair<int, int> best{0, -1};
        for (int c = 0; c < 3; ++c) {
            const auto [lo, hi] =
                std::minmax_element(begin, end, [c](const Rgb& a, const Rgb& b) { return a[c] < b[c]; });
            const int range = (*hi)[c] - (*lo)[c];
            if (range > best.second)
                best = {c, range};
        }
        return best;
    }

    QRgb mean() const
    {
        std::array<long long, 3> sum{};
        for (auto it = begin; it != end; ++it)
            for (int c = 0; c < 3; ++c)
                sum[c] += (*it)[c];
        // Adding n / 2 rounds to nearest instead of down: 10 and 11 give (21 + 1) / 2 = 11. The
        // box must hold at least one pixel.
        const auto n = static_cast<long long>(end - begin);
        return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
    }
};

// Taken by value because nth_element reorders the pixels; the caller's vector keeps its order.
std::vector<QRgb> MedianCut(std::vector<Rgb> pixels)
{
    std::vector<Box> boxes{{pixels.begin(), pixels.end()}};
    while (boxes.size() < PaletteSize) {
        int widest = -1;
        int widestRange = 0;
        int widestChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A box of one pixel cannot be split into two non-empty halves.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            const auto [channel, range] = boxes[i].widestChannel();
            // With widestRange starting at 0, a box of equal pixels is never chosen, however many
            // it holds.
            if (range > widestRange) {
                widest = i;
                widestRange = range;
                widestChannel = channel;
            }
        }
        if (widest < 0)
            break;  // every box holds a single colour: the picture has fewer than 256
        // A copy, because boxes[widest] is overwritten below while box.end is still needed for the
        // second half.
        Box box = boxes[widest];
        // With at least two pixels both halves are non-empty: three split into one and two. Pixels
        // equal to the median may land on both sides, so one colour can end up in two boxes.
        const auto middle = box.begin + (box.end - box.begin) / 2;
        std::nth_element(box.begin, middle, box.end,
                         [c = widestChannel](const Rgb& a, const Rgb& b) { return a[c] < b[c]; });
        boxes[widest] = {box.begin, middle};
        boxes.push_back({middle, box.end});
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(box.mean());
    return palette;
}

int Nearest(const std::vector<QRgb>& palette, int r, int g, int b)
{
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = qRed(palette[i]) - r;
        const int dg = qGreen(palette[i]) - g;
        const int db = qBlue(palette[i]) - b;
        // The weights make a green difference count most and a blue one least. The largest sum, 9
        // × 255 × 255 = 585225, fits an int. Equal distances keep the lower index.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

QImage ToIndexed256(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();

    std::vector<Rgb> pixels;
    pixels.reserve(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = source.pixel(x, y);
            pixels.push_back({qRed(p), qGreen(p), qBlue(p)});
        }
    const std::vector<QRgb> palette = MedianCut(pixels);

    QImage indexed(w, h, QImage::Format_Indexed8);
    // The table must be in place before setPixel below, which takes an index into it for this
    // format.
    indexed.setColorTable(QList<QRgb>(palette.begin(), palette.end()));

    // Error carried to this row and the next, in 1/16 of a channel step; two pixels of slack
    // at either end spare the edge tests.
    std::vector<std::array<int, 3>> here(std::size_t(w) + 2);
    std::vector<std::array<int, 3>> below(std::size_t(w) + 2);
    for (int y = 0; y < h; ++y) {
        // After the swap this buffer still holds the errors of a row already painted, so it is
        // cleared before new ones are added.
        std::fill(below.begin(), below.end(), std::array<int, 3>{});
        for (int x = 0; x < w; ++x) {
            const QRgb p = source.pixel(x, y);
            const std::array<int, 3>& carried = here[std::size_t(x) + 1];
            // Division by 16 comes after the shares are summed, so small ones are not lost one by
            // one. It truncates toward zero: a carried 70 adds 4, a carried -15 adds 0.
            const int r = std::clamp(qRed(p) + carried[0] / 16, 0, 255);
            const int g = std::clamp(qGreen(p) + carried[1] / 16, 0, 255);
            const int b = std::clamp(qBlue(p) + carried[2] / 16, 0, 255);
            const int index = Nearest(palette, r, g, b);
            indexed.setPixel(x, y, uint(index));
            // Measured from the clamped value, so whatever went beyond 0 to 255 is dropped and
            // cannot build up across the picture.
            const std::array<int, 3> error{r - qRed(palette[index]), g - qGreen(palette[index]),
                                           b - qBlue(palette[index])};
            // Slot x + 1 belongs to pixel x. The shares 7, 3, 5 and 1 add up to 16, so the whole
            // error is handed on: an error of 10 puts 70 to the right and 30, 50 and 10 below.
            for (int c = 0; c < 3; ++c) {
                here[std::size_t(x) + 2][c] += error[c] * 7;
                below[std::size_t(x)][c] += error[c] * 3;
                below[std::size_t(x) + 1][c] += error[c] * 5;
                below[std::size_t(x) + 2][c] += error[c];
            }
        }
        std::swap(here, below);
    }
    return indexed;
}

}  // namespace tandoro
