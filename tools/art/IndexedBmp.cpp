/*
 * Turns a picture into a 256-colour image and writes such an image out as BMP bytes. ToIndexed8
 * counts the distinct colours, takes them unchanged if they fit and otherwise lets medianCut
 * choose averages, then maps each pixel to a palette index. Black and white hold slots 0 and 1 and
 * stay out of the averaging. WriteBmp8 accepts only the indexed format, so other images have to
 * pass through ToIndexed8 first.
 */
#include "IndexedBmp.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

struct Entry {
    std::array<int, 3> rgb;
    int count;
};

// A group of colours that ends up as one palette entry. It must not be empty, since mean() divides
// by the total pixel count.
struct Box {
    std::vector<Entry> entries;

    int range(int channel) const {
        int lo = 255, hi = 0;
        for (const Entry& e : entries) {
            lo = std::min(lo, e.rgb[channel]);
            hi = std::max(hi, e.rgb[channel]);
        }
        return hi - lo;
    }
    long long weight() const {
        long long w = 0;
        for (const Entry& e : entries)
            w += e.count;
        return w;
    }
    QRgb mean() const {
        // The sums are 64-bit because 255 times ten million pixels already exceeds a 32-bit int.
        // The mean is weighted: three pixels of 10 and one of 50 give 20.
        long long sum[3] = {0, 0, 0}, w = 0;
        for (const Entry& e : entries) {
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<long long>(e.rgb[c]) * e.count;
            w += e.count;
        }
        return qRgb(int(sum[0] / w), int(sum[1] / w), int(sum[2] / w));
    }
};

// Splits the colours into at most `count` boxes, always cutting the box whose widest channel,
// weighted by its pixel count, is largest, at its weighted median.
std::vector<QRgb> medianCut(std::vector<Entry> colours, int count) {
    std::vector<Box> boxes{{std::move(colours)}};
    while (static_cast<int>(boxes.size()) < count) {
        int best = -1, bestChannel = 0;
        double bestScore = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].entries.size() < 2) continue;
            for (int c = 0; c < 3; ++c) {
                // The square root stops large flat areas from taking most of the cuts: range 40
                // over 100 pixels scores 400, range 10 over 900 pixels only 300.
                const double score = boxes[i].range(c) * std::sqrt(double(boxes[i].weight()));
                if (score > bestScore) {
                    bestScore = score;
                    best = i;
                    bestChannel = c;
                }
            }
        }
        // Every box is down to a single colour, so the palette stays shorter than count.
        if (best < 0) break;
        std::vector<Entry>& e = boxes[best].entries;
        std::sort(e.begin(), e.end(), [bestChannel](const Entry& a, const Entry& b) {
            return a.rgb[bestChannel] < b.rgb[bestChannel];
        });
        const long long half = boxes[best].weight() / 2;
        long long acc = 0;
        // The cut stays between 1 and size - 1, so both halves keep at least one colour. Counts 5,
        // 1, 1, 1 cut after the first entry; 1, 1, 1, 5 cut before the last.
        size_t cut = 1;
        for (; cut < e.size() - 1; ++cut) {
            acc += e[cut - 1].count;
            if (acc >= half) break;
        }
        Box upper{std::vector<Entry>(e.begin() + cut, e.end())};
        e.erase(e.begin() + cut, e.end());
        // Comes last because growing the vector may move the boxes and leave the reference e
        // dangling.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes)
        palette.push_back(b.mean());
    return palette;
}

// Squared distance with green weighted most and blue least: a difference of 10 costs 400 in green,
// 300 in red and 200 in blue.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

void put16(QByteArray& out, uint16_t v) {
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

// Low byte first, as BMP requires: 40 is written as 40, 0, 0, 0.
void put32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

} // namespace

QImage ToIndexed8(const QImage& image) {
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    std::map<QRgb, int> histogram;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // The top byte of an RGB32 pixel carries no colour, so it is set to match qRgb;
            // otherwise the comparisons and map keys could miss equal colours.
            const QRgb v = line[x] | 0xff000000;
            if (v != black && v != white) ++histogram[v];
        }
    }
    std::vector<QRgb> palette{black, white};
    // 254 is what remains of 256 entries after black and white.
    if (histogram.size() <= 254) {
        for (const auto& [colour, n] : histogram)
            palette.push_back(colour);
    } else {
        std::vector<Entry> colours;
        for (const auto& [colour, n] : histogram)
            colours.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, n});
        for (QRgb c : medianCut(std::move(colours), 254))
            palette.push_back(c);
    }

    QImage out(src.size(), QImage::Format_Indexed8);
    QList<QRgb> table(palette.begin(), palette.end());
    out.setColorTable(table);
    // Remembers the index found for each colour, so the palette scan runs once per distinct colour
    // and not once per pixel.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb v = line[x] | 0xff000000;
            auto it = nearest.find(v);
            if (it == nearest.end()) {
                int best = 0;
                if (v == white) {
                    best = 1;
                } else if (v != black) {
                    // Never map a piece colour onto pure white or black: those are mask values.
                    best = 2;
                    for (int i = 2; i < static_cast<int>(palette.size()); ++i)
                        if (distance(v, palette[i]) < distance(v, palette[best])) best = i;
                    if (palette.size() == 2) best = 0;
                }
                it = nearest.emplace(v, best).first;
            }
            dst[x] = static_cast<uchar>(it->second);
        }
    }
    return out;
}

bool WriteBmp8(const QImage& indexed, const QString& fileName) {
    if (indexed.format() != QImage::Format_Indexed8) return false;
    const int w = indexed.width(), h = indexed.height();
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 8, and 8 stays 8.
    const int stride = (w + 3) & ~3;
    const uint32_t paletteBytes = 256 * 4, headers = 14 + 40;
    const uint32_t pixelBytes = static_cast<uint32_t>(stride) * h;

    QByteArray out;
    out.append("BM");
    // The headers take 54 bytes and the palette 1024, so pixels start at 1078. A 40 by 40 image
    // makes a file of 2678 bytes.
    put32(out, headers + paletteBytes + pixelBytes);
    put32(out, 0);
    put32(out, headers + paletteBytes);
    put32(out, 40); // BITMAPINFOHEADER
    put32(out, static_cast<uint32_t>(w));
    put32(out, static_cast<uint32_t>(h)); // positive: rows stored bottom-up
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // no compression
    put32(out, pixelBytes);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    const QList<QRgb> table = indexed.colorTable();
    // Short colour tables are filled up with black, because the header promises 256 entries and
    // the pixel offset counts on them.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        // Copies only the w real pixels and adds zero padding itself, so the image's own row
        // padding never reaches the file.
        out.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), w);
        out.append(QByteArray(stride - w, '\0'));
    }
    QFile f(fileName);
    // A failed open and a short write both return false.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}
