/*
 * Generates the artwork of board skins from arithmetic alone and writes it out as bitmaps plus a
 * text file that lists them. Seeded noise feeds the material shaders, artOf gathers their textures
 * and the colours of one skin, and WriteSkin cuts the frame bands from the frame material before
 * saving. SkinPreview composes the same art into a board with pieces. A separate path turns the
 * vector drawings into a carved-looking piece set by treating them as a height map and lighting
 * it. The noise depends on fixed seeds and lattice positions, so repeated runs give the same
 * textures.
 */
#include "SkinArt.h"

#include "PieceSet.h"
#include "UiArt.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// --- Noise that tiles: a lattice of random values wrapping at the tile's edge ----------------

uint32_t hash(uint32_t a) {
    // Each step can be undone (the multipliers are odd), so different inputs give different
    // outputs. Zero maps to zero.
    a ^= a >> 16;
    a *= 0x7feb352dU;
    a ^= a >> 15;
    a *= 0x846ca68bU;
    a ^= a >> 16;
    return a;
}

float unit(uint32_t seed, uint32_t i) {
    // Keeps 24 bits, as many as a float holds exactly, and yields 0 to 1 with both ends possible.
    // Multiplying the seed spreads neighbouring seeds far apart, so that their sequences are not
    // the same one shifted by a step.
    return float(hash(seed * 0x9e3779b9U + i) & 0xffffff) / float(0xffffff);
}

// Value noise over a lattice of cellsX × cellsY cells spanning the tile [0,1)², wrapping around.
class PeriodicNoise {
public:
    // Both cell counts must be positive, since At takes remainders by them.
    PeriodicNoise(int cellsX, int cellsY, uint32_t seed)
        : FX(cellsX), FY(cellsY), FValues(size_t(cellsX) * size_t(cellsY)) {
        for (size_t i = 0; i < FValues.size(); ++i)
            FValues[i] = unit(seed, uint32_t(i));
    }
    float At(double u, double v) const {
        const double x = u * FX, y = v * FY;
        const double fx = std::floor(x), fy = std::floor(y);
        const int x0 = wrap(int(fx), FX), y0 = wrap(int(fy), FY);
        // The neighbour of the last cell is the first, which is what makes the tile seamless. With
        // 3 cells and u = 0.9, x is 2.7: the value blends from column 2 to column 0 with weight
        // smooth(0.7) = 0.784.
        const int x1 = (x0 + 1) % FX, y1 = (y0 + 1) % FY;
        const float tx = smooth(float(x - fx)), ty = smooth(float(y - fy));
        const float a = value(x0, y0) + (value(x1, y0) - value(x0, y0)) * tx;
        const float b = value(x0, y1) + (value(x1, y1) - value(x0, y1)) * tx;
        return a + (b - a) * ty;
    }

private:
    // C++ remainders keep the sign of the dividend, hence the second step: -1 with n = 3 becomes
    // 2.
    static int wrap(int i, int n) { return ((i % n) + n) % n; }
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    float value(int x, int y) const { return FValues[size_t(y) * size_t(FX) + size_t(x)]; }
    int FX, FY;
    std::vector<float> FValues;
};

// Octaves of PeriodicNoise, each twice as fine and half as strong; 0..1.
class Fbm {
public:
    // Doubling whole cell counts keeps every octave periodic over the same tile. At least one
    // octave is needed, or At would divide zero by zero.
    Fbm(int cellsX, int cellsY, int octaves, uint32_t seed) {
        for (int o = 0; o < octaves; ++o)
            FOctaves.emplace_back(cellsX << o, cellsY << o, seed + uint32_t(o) * 7919U);
    }
    float At(double u, double v) const {
        float sum = 0, amp = 1, total = 0;
        for (const PeriodicNoise& n : FOctaves) {
            sum += amp * n.At(u, v);
            total += amp;
            amp *= 0.5f;
        }
        // Dividing by the summed weights, 1.75 for three octaves, brings the result back to 0..1.
        return sum / total;
    }

private:
    std::vector<PeriodicNoise> FOctaves;
};

QRgb mix(QRgb a, QRgb b, double t) {
    // Callers rely on this clamp: the wood shader can pass a weight as low as -0.135, which then
    // means plain `a`.
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QRgb scale(QRgb c, double f) {
    // Factors above 1 are normal here, as in the highlights of the frame, so channels saturate
    // instead of overflowing into their neighbours.
    auto ch = [f](int x) { return std::clamp(int(std::lround(x * f)), 0, 255); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

double smoothstep(double a, double b, double x) {
    // Needs a different from b. Values at or below a give 0 and those at or above b give 1, when a
    // < b.
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

using Shader = std::function<QRgb(double u, double v, int x, int y)>;

// Because u and v are divided by the full size, they stop one pixel short of 1; the next tile's
// first pixel takes up where this one ends. Shaders also get whole pixel positions for patterns
// tied to the pixel grid.
QImage texture(int w, int h, const Shader& shade) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = shade(double(x) / w, double(y) / h, x, y);
    }
    return img;
}

// --- Materials ------------------------------------------------------------------------------

// Quarter-sawn wood, grain running left to right: straight growth rings gently bent by slow
// noise, fine streaks along the grain, and a faint figure across it.
QImage wood(int size, QRgb early, QRgb late, int rings, uint32_t seed) {
    // With a single cell across, the first octave does not vary along the grain; the finer octaves
    // supply the bending. `streak` has 2 cells along the grain against 96 across it, which draws
    // it out into long fibres.
    const Fbm bend(1, 2, 3, seed);
    const Fbm streak(2, 96, 2, seed + 101);
    const Fbm figure(3, 3, 3, seed + 202);
    return texture(size, size, [&](double u, double v, int, int) {
        // `rings` has to be a whole number: going from v = 0 to 1 then advances t by complete
        // rings, and the top and bottom edges match.
        const double t = v * rings + 0.7 * bend.At(u, v);
        const double ring = t - std::floor(t);
        // Within a ring the colour darkens slowly from 0.5 to 0.92 and drops back sharply from
        // 0.96 to 1. At ring = 0.71 with streak noise 0.5 this gives 0.6 * 0.5 + 0.45 * 0.2 =
        // 0.39.
        const double lateness =
            0.6 * smoothstep(0.5, 0.92, ring) * (1 - smoothstep(0.96, 1.0, ring)) +
            0.45 * (streak.At(u, v) - 0.3);
        const QRgb c = mix(early, late, lateness);
        return scale(c, 0.95 + 0.1 * figure.At(u, v));
    });
}

// Marble: a cloudy ground crossed by veins that wander with turbulence.
QImage marble(int size, QRgb ground, QRgb cloud, QRgb vein, double veinStrength, uint32_t seed) {
    const Fbm turb(3, 3, 5, seed);
    const Fbm clouds(2, 2, 4, seed + 57);
    return texture(size, size, [&](double u, double v, int, int) {
        // The whole factors 2 and 1 on u and v keep the tile seamless, because |sin(πt)| repeats
        // whenever t grows by 1. The noise term bends the otherwise straight diagonal lines.
        const double t = 2 * u + v + 1.8 * turb.At(u, v);
        const double s = std::abs(std::sin(M_PI * t));
        // Veins lie where t is near a whole number. The tenth power gives a thin core and the cube
        // a soft halo around it; together they reach 1.35, hence the cap at 1 below.
        const double veins = std::pow(1 - s, 10) + 0.35 * std::pow(1 - s, 3);
        QRgb c = mix(ground, cloud, smoothstep(0.35, 0.75, clouds.At(u, v)));
        return mix(c, vein, veinStrength * std::min(1.0, veins));
    });
}

// Fine cloth: a colour with a one-pixel weave and a faint unevenness.
QImage cloth(int size, QRgb colour, uint32_t seed) {
    const Fbm uneven(4, 4, 3, seed);
    return texture(size, size, [&](double u, double v, int x, int y) {
        // The pattern repeats every 2 columns and 4 rows, so `size` should be a multiple of 4 or a
        // seam shows between tiles.
        const double weave = ((x + y) % 2 == 0 ? 1.015 : 0.985) * (y % 4 == 0 ? 0.985 : 1.0);
        return scale(colour, weave * (0.97 + 0.06 * uneven.At(u, v)));
    });
}

// Stone with a fine grain: granite-like specks on a dark ground.
QImage granite(int size, QRgb ground, QRgb speck, uint32_t seed) {
    const Fbm uneven(3, 3, 4, seed);
    return texture(size, size, [&](double u, double v, int x, int y) {
        // Each pixel draws its own number, unrelated to its neighbours, so grains are one pixel in
        // size.
        const float r = unit(seed + 11, uint32_t(y * size + x));
        QRgb c = scale(ground, 0.9 + 0.2 * uneven.At(u, v));
        // About 7 % of the pixels become specks of varying strength: r = 0.965 mixes in 30 % of
        // the speck colour, and 60 % is the most. The next line darkens another 5 %.
        if (r > 0.93) c = mix(c, speck, (r - 0.93) / 0.07 * 0.6);
        if (r < 0.05) c = scale(c, 0.8);
        return c;
    });
}

// --- Frame bands: a moulding profile across the band, the material along it -------------------

constexpr int BandThickness = 15;
// Brightness across the moulding, outer edge first, in the light (top, left) and in shade.
constexpr std::array<double, BandThickness> LitProfile = {
    0.35, 1.30, 1.22, 1.14, 1.07, 1.02, 0.96, 0.60, 1.18, 1.04, 0.98, 0.93, 0.88, 0.62, 0.30};
// Where the lit side catches light this one falls dark, as at index 1 with 1.30 against 0.66, and
// around the inner groove at 7 and 8 the order is reversed. The shared dark ends close the band
// off on both sides.
constexpr std::array<double, BandThickness> ShadedProfile = {
    0.35, 0.66, 0.74, 0.80, 0.86, 0.91, 0.96, 1.08, 0.58, 0.84, 0.89, 0.94, 0.99, 1.08, 0.30};

// Colour of the band `side` at depth `across` from its outer edge and `along` its length.
QRgb bandPixel(const QImage& material, FrameSide side, int across, int along) {
    const bool horizontal = side == FrameSide::Top || side == FrameSide::Bottom;
    const int mw = material.width(), mh = material.height();
    // The remainders repeat the material along a band longer than itself: at 256 pixels, position
    // 300 reads 44. This leaves no seam, because the frame materials tile.
    const QRgb m = horizontal ? material.pixel(along % mw, across % mh)
                              : material.pixel(across % mw, along % mh);
    const bool lit = side == FrameSide::Top || side == FrameSide::Left;
    // The limit 14 is BandThickness - 1 and has to change with it and with the two profiles.
    const double f = (lit ? LitProfile : ShadedProfile)[size_t(std::clamp(across, 0, 14))];
    return scale(m, f);
}

// `material` has its grain along x; the side bands turn it so the grain runs along them. Within
// a corner a pixel belongs to whichever band's outer edge is nearer (a mitre).
QImage band(FrameSide side, QSize size, const QImage& material) {
    const QImage turned = material.transformed(QTransform().rotate(90));
    const int w = size.width(), h = size.height(), t = BandThickness;
    // Chooses between two bands by their depths. At x = 4, y = 10 of the top band the left edge is
    // nearer, so the left band's colour wins; at x = 10, y = 4 the top's does. Equal depths get
    // half of each, which softens the diagonal joint. The depth in this band serves as the
    // position along the other.
    auto pick = [&](FrameSide own, int across, int along, FrameSide other, int intoOther) {
        const QRgb mine = bandPixel(material, own, across, along);
        if (intoOther > across) return mine;
        const QRgb theirs = bandPixel(turned, other, intoOther, across);
        return intoOther < across ? theirs : mix(mine, theirs, 0.5);
    };
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c;
            if (side == FrameSide::Top || side == FrameSide::Bottom) {
                // Depth counts from the outer edge, so the bottom band runs upwards: its last row
                // has depth 0.
                const int across = side == FrameSide::Top ? y : h - 1 - y;
                if (x < t)
                    c = pick(side, across, x, FrameSide::Left, x);
                else if (x >= w - t)
                    c = pick(side, across, x, FrameSide::Right, w - 1 - x);
                else
                    c = bandPixel(material, side, across, x);
            } else {
                // The side bands have no mitre; the corners belong to the top and bottom pieces.
                c = bandPixel(turned, side, side == FrameSide::Left ? x : w - 1 - x, y);
            }
            img.setPixel(x, y, c);
        }
    return img;
}

// --- The carved piece set --------------------------------------------------------------------

// Separable box blur, applied twice for a softer ramp.
std::vector<float> blur(const std::vector<float>& in, int n, int r) {
    // Each pass goes from `a` to `b` along rows and back along columns, so the result ends up in
    // `a`. Indices are clamped at the border, which repeats the edge sample and keeps the divisor
    // 2r + 1 right everywhere.
    std::vector<float> a = in, b(in.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k)
                    s += a[size_t(y * n + std::clamp(x + k, 0, n - 1))];
                b[size_t(y * n + x)] = s / float(2 * r + 1);
            }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k)
                    s += b[size_t(std::clamp(y + k, 0, n - 1) * n + x)];
                a[size_t(y * n + x)] = s / float(2 * r + 1);
            }
    }
    return a;
}

std::vector<float> alphaOf(const QImage& img) {
    std::vector<float> a(size_t(img.width()) * size_t(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            a[size_t(y * img.width() + x)] = qAlpha(img.pixel(x, y)) / 255.0f;
    return a;
}

struct CarvedStyle {
    QRgb top, bottom; // body colour at the top and the foot of the piece
    QRgb edge;        // colour the outermost pixels lean to, for contrast on any square
    double shine;     // strength of the highlight
};

// Draws silhouette and grooves at four times the size, blurs them into a height map, lights its
// slopes and averages the samples down into the image cell and mask cell of this kind and colour.
// `colour` is 0 for white and 1 for black.
void carvePiece(QImage& set, PieceKind kind, int colour, int P, const CarvedStyle& st) {
    constexpr int Over = 4; // supersampling
    const int n = P * Over;
    const PieceDrawing d = DrawingOf(kind);
    // Just the alpha of these two images is used later, so the black they are painted with never
    // reaches the result.
    QImage body(n, n, QImage::Format_ARGB32_Premultiplied), grooves(body.size(), body.format());
    body.fill(Qt::transparent);
    grooves.fill(Qt::transparent);
    {
        // Both painters live in this inner block, so they are finished before alphaOf reads the
        // images.
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(n / 100.0, n / 100.0);
        // 1.3 pixels of the final cell expressed in design units: at P = 48 that is 2.7 units.
        // Half of it lies outside the path, widening the silhouette by 0.65 pixel on each side.
        const double w = 1.3 * 100.0 / P;
        for (const QPainterPath& part : d.parts) {
            p.fillPath(part, Qt::black);
            p.strokePath(part, QPen(Qt::black, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        QPainter g(&grooves);
        g.setRenderHint(QPainter::Antialiasing);
        g.scale(n / 100.0, n / 100.0);
        // Groove widths are in design units, so unlike the outline above they grow with the cell
        // size.
        const QPen groove(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Grooving the contour of each part keeps head, collar and base apart, although they merge
        // into one silhouette in `body`.
        for (const QPainterPath& part : d.parts)
            g.strokePath(part, QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPainterPath& l : d.lines)
            g.strokePath(l, groove);
        for (const QPainterPath& c : d.cuts)
            g.strokePath(c, QPen(Qt::black, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPainterPath& m : d.marks)
            g.fillPath(m, Qt::black);
    }
    const std::vector<float> a = alphaOf(body);
    const std::vector<float> cut = alphaOf(grooves);
    std::vector<float> height(a.size());
    // Blurring the silhouette makes the height climb from the rim to a level interior, which
    // lights up as a rounded edge. At P = 48 the radii are 6 samples for the body and 2 for the
    // grooves; the lower limits keep some softness at small sizes.
    const std::vector<float> soft = blur(a, n, std::max(2, n / 28));
    const std::vector<float> softCut = blur(cut, n, std::max(1, n / 90));
    for (size_t i = 0; i < a.size(); ++i)
        height[i] = soft[i] - 0.45f * softCut[i] * a[i];

    // Light from the upper left and a little in front; the viewer straight in front.
    const double lx = -0.55, ly = -0.6, lz = 0.58;
    // The ramp spreads over more samples as n grows and its steps get smaller; the factor n / 28
    // makes up for this, so the relief looks equally deep at different cell sizes.
    const double k = 0.55 * n / 28.0;
    std::vector<double> sumR(size_t(P * P)), sumG(sumR.size()), sumB(sumR.size()),
        cover(sumR.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = size_t(y * n + x);
            if (a[i] <= 0) continue;
            auto h = [&](int xx, int yy) {
                return height[size_t(std::clamp(yy, 0, n - 1) * n + std::clamp(xx, 0, n - 1))];
            };
            // Height difference between the neighbours on either side; the surface normal below
            // leans away from the rise.
            const double dx = (h(x + 1, y) - h(x - 1, y)) * k, dy = (h(x, y + 1) - h(x, y - 1)) * k;
            const double len = std::sqrt(dx * dx + dy * dy + 1);
            const double nx = -dx / len, ny = -dy / len, nz = 1 / len;
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            // The direction halfway between the light and the viewer at (0, 0, 1). The high power
            // keeps the highlight narrow: a level spot has a cosine of 0.889, which leaves about
            // 0.04.
            const double hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            const double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 28);
            QRgb c = mix(st.top, st.bottom, double(y) / n);
            // A level surface has diffuse 0.58 and so gets 0.885 of its colour; slopes facing the
            // light reach about 1.2 and those turned away sink to 0.45.
            c = scale(c, 0.45 + 0.75 * diffuse);
            c = mix(c, qRgb(255, 255, 250), st.shine * specular);
            // Maps a sample to its final pixel: with P = 48, sample x = 13, y = 6 adds to column 3
            // of row 1, index 51.
            const size_t o = size_t((y / Over) * P + x / Over);
            // Weighting by alpha, and dividing by the summed alpha later, keeps half-covered rim
            // samples from pulling the average towards the background.
            sumR[o] += qRed(c) * a[i];
            sumG[o] += qGreen(c) * a[i];
            sumB[o] += qBlue(c) * a[i];
            cover[o] += a[i];
        }
    const int left = int(kind) * P, imageTop = 2 * colour * P, maskTop = imageTop + P;
    const double full = Over * Over;
    // A pixel counts as part of the piece from half coverage on, 8 of 16 samples. Positions
    // outside the cell count as empty, so a piece touching the cell border still gets its edge
    // colour there.
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < P && y < P && cover[size_t(y * P + x)] >= full / 2;
    };
    for (int y = 0; y < P; ++y)
        for (int x = 0; x < P; ++x) {
            const size_t o = size_t(y * P + x);
            if (!opaque(x, y)) {
                set.setPixel(left + x, imageTop + y, qRgb(255, 255, 255));
                set.setPixel(left + x, maskTop + y, qRgb(255, 255, 255));
                continue;
            }
            // No division by zero here: an opaque pixel has a coverage of at least 8.
            QRgb c =
                qRgb(int(sumR[o] / cover[o]), int(sumG[o] / cover[o]), int(sumB[o] / cover[o]));
            const bool edge =
                !opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1);
            if (edge) c = mix(c, st.edge, 0.7);
            // Pure white is reserved for pixels outside the mask, so a highlight that reaches it
            // is lowered by one step.
            if ((c & 0xffffff) == 0xffffff) c = qRgb(254, 254, 254);
            set.setPixel(left + x, imageTop + y, c);
            set.setPixel(left + x, maskTop + y, qRgb(0, 0, 0));
        }
}

// --- The skins ---------------------------------------------------------------------------------

struct SkinArt {
    // `pieces` stays null for a skin without a set of its own, and both users of the struct test
    // for that. `frameMaterial` is not saved itself; the four bands are cut from it.
    QImage light, dark, border, frameMaterial, pieces;
    QRgb coordFont, main, mainFont;
};

constexpr int TextureSize = 192;

SkinArt walnut() {
    SkinArt s;
    // The last two arguments are ring count and seed; a different seed for each wood keeps the
    // textures from sharing the same pattern.
    s.light = wood(TextureSize, qRgb(0xe8, 0xc9, 0x97), qRgb(0xc9, 0x9d, 0x62), 7, 11);
    s.dark = wood(TextureSize, qRgb(0x8a, 0x55, 0x2e), qRgb(0x5a, 0x33, 0x18), 9, 23);
    s.border = wood(96, qRgb(0x4a, 0x2c, 0x17), qRgb(0x2c, 0x18, 0x0b), 5, 37);
    s.frameMaterial = wood(256, qRgb(0x6a, 0x42, 0x24), qRgb(0x3c, 0x22, 0x10), 6, 41);
    s.coordFont = qRgb(0xf2, 0xdf, 0xb9);
    s.main = qRgb(0x6b, 0x4a, 0x2f);
    s.mainFont = qRgb(0xf7, 0xec, 0xd8);
    return s;
}

SkinArt marbleSkin() {
    SkinArt s;
    s.light = marble(TextureSize, qRgb(0xee, 0xec, 0xe6), qRgb(0xdd, 0xdb, 0xd6),
                     qRgb(0x8c, 0x8f, 0x94), 0.55, 5);
    s.dark = marble(TextureSize, qRgb(0x2f, 0x5f, 0x50), qRgb(0x24, 0x4d, 0x40),
                    qRgb(0x9f, 0xc4, 0xb2), 0.5, 17);
    s.border = granite(96, qRgb(0x2b, 0x2e, 0x30), qRgb(0xb8, 0xb4, 0xaa), 29);
    s.frameMaterial = marble(256, qRgb(0x5d, 0x63, 0x66), qRgb(0x4e, 0x54, 0x57),
                             qRgb(0xa9, 0xaf, 0xb2), 0.4, 31);
    s.coordFont = qRgb(0xee, 0xea, 0xdf);
    s.main = qRgb(0x47, 0x4e, 0x51);
    s.mainFont = qRgb(0xf2, 0xf2, 0xee);
    // The one skin with its own pieces; cells of 48 make a bitmap of 288 × 192.
    s.pieces = RenderCarvedPieceSet(48);
    return s;
}

SkinArt tournament() {
    SkinArt s;
    s.light = cloth(TextureSize, qRgb(0xee, 0xee, 0xd2), 3);
    s.dark = cloth(TextureSize, qRgb(0x76, 0x96, 0x56), 7);
    s.border = cloth(96, qRgb(0x3a, 0x48, 0x2c), 13);
    s.frameMaterial = cloth(256, qRgb(0x4f, 0x60, 0x3c), 19);
    s.coordFont = qRgb(0xf0, 0xf0, 0xd8);
    s.main = qRgb(0x3e, 0x4b, 0x31);
    s.mainFont = qRgb(0xf0, 0xf2, 0xe2);
    return s;
}

SkinArt artOf(const QString& name) {
    // The names must match SkinNames exactly, including case. Any other name falls through to the
    // walnut art without an error.
    if (name == "Marble") return marbleSkin();
    if (name == "Tournament") return tournament();
    return walnut();
}

void writeColour(QTextStream& out, const char* section, QRgb c) {
    out << "[" << section << "]\n"
        << "Red=" << qRed(c) << "\n"
        << "Green=" << qGreen(c) << "\n"
        << "Blue=" << qBlue(c) << "\n\n";
}

bool saveBmp(const QImage& img, const QString& file, QString* error) {
    // The conversion drops the unused fourth byte of the 32-bit images, leaving three bytes per
    // pixel.
    if (img.convertToFormat(QImage::Format_RGB888).save(file, "BMP")) return true;
    *error = "cannot write " + file;
    return false;
}

} // namespace

QImage RenderCarvedPieceSet(int cellSize) {
    const int P = cellSize;
    QImage set(6 * P, 4 * P, QImage::Format_RGB32);
    set.fill(Qt::white);
    const CarvedStyle ivory{qRgb(0xf6, 0xec, 0xd4), qRgb(0xd9, 0xc3, 0x96), qRgb(0x4a, 0x3a, 0x24),
                            0.55};
    const CarvedStyle onyx{qRgb(0x4a, 0x4f, 0x58), qRgb(0x26, 0x28, 0x2e), qRgb(0x0e, 0x0f, 0x12),
                           0.45};
    // The enumeration value doubles as the column, and the two calls per kind fill the 24 cells
    // between them.
    for (int k = 0; k < PieceKindCount; ++k) {
        carvePiece(set, PieceKind(k), 0, P, ivory);
        carvePiece(set, PieceKind(k), 1, P, onyx);
    }
    return set;
}

QStringList SkinNames() {
    return {"Walnut", "Marble", "Tournament"};
}

// Returns false with `*error` set at the first step that fails, so `error` must not be null. Files
// written up to then stay in the folder.
bool WriteSkin(const QString& name, const QString& folder, QString* error) {
    const QString dir = folder + "/" + name;
    if (!QDir().mkpath(dir)) {
        *error = "cannot make " + dir;
        return false;
    }
    const SkinArt s = artOf(name);
    struct Item {
        const char* key;
        const char* file;
        QImage image;
    };
    // The keys pair with the file names written below. The 15 in the band sizes is BandThickness,
    // the depth the profiles are made for.
    std::vector<Item> items = {
        {"WhiteBMP", "light.bmp", s.light},
        {"BlackBMP", "dark.bmp", s.dark},
        {"SetBMP", "pieces.bmp", s.pieces},
        {"CoOrdBMP", "border.bmp", s.border},
        {"LeftBMP", "left.bmp", band(FrameSide::Left, QSize(15, 529), s.frameMaterial)},
        {"RightBMP", "right.bmp", band(FrameSide::Right, QSize(15, 529), s.frameMaterial)},
        {"TopBMP", "top.bmp", band(FrameSide::Top, QSize(536, 15), s.frameMaterial)},
        {"BottomBMP", "bottom.bmp", band(FrameSide::Bottom, QSize(536, 15), s.frameMaterial)},
    };
    QFile file(dir + "/" + name + ".vksf");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = "cannot write " + file.fileName();
        return false;
    }
    // Declared after `file`, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&file);
    out << "[Skin]\n";
    for (const Item& item : items) {
        // A skin without its own pieces gets neither a SetBMP entry nor a bitmap.
        if (item.image.isNull()) continue;
        out << item.key << "=" << item.file << "\n";
        if (!saveBmp(item.image, dir + "/" + item.file, error)) return false;
    }
    out << "\n";
    writeColour(out, "CoF", s.coordFont);
    writeColour(out, "MainF", s.main);
    writeColour(out, "F", s.mainFont);
    return true;
}

QImage SkinPreview(const QString& name) {
    const SkinArt s = artOf(name);
    const int B = 24, S = 57, W = 8 * S + 2 * B;
    QImage board(W, W, QImage::Format_RGB32);
    QPainter p(&board);
    p.drawTiledPixmap(board.rect(), QPixmap::fromImage(s.border));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const QRect sq(B + c * S, B + r * S, S, S);
            // Clipping to the square while tiling from the board's corner lets the grain run on
            // from square to square; tiling each square by itself would repeat the same patch.
            p.setClipRect(sq);
            p.drawTiledPixmap(board.rect(), QPixmap::fromImage((c + r) % 2 ? s.dark : s.light));
        }
    // Without this the labels would be cut to the last square painted.
    p.setClipping(false);
    QFont f("Arial");
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(s.coordFont));
    // drawText takes the baseline, so the ascent is added to place the top of the text instead.
    const int ascent = QFontMetrics(f).ascent();
    for (int i = 0; i < 8; ++i) {
        p.drawText(9, B + i * S + 25 + ascent, QString::number(8 - i));
        p.drawText(B + i * S + 25, W - B + 9 - 3 + ascent, QString(QChar('A' + i)));
    }
    // Skins without carved pieces show the standard set at cell size 40. P is then read back from
    // the height of four rows, so either set fits the code below.
    const QImage set = s.pieces.isNull() ? RenderPieceSet(40) : s.pieces;
    const int P = set.height() / 4;
    const char* rows[] = {"rnbqkbnr", "pppppppp", "", "", "", "", "PPPPPPPP", "RNBQKBNR"};
    const QString letters = "PNBRQK";
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < int(std::strlen(rows[r])); ++c) {
            const QChar ch = QChar(rows[r][c]);
            // The position in `letters` is the column in the set: 'n' gives 1, the knight.
            const int kind = int(letters.indexOf(ch.toUpper()));
            const int colour = ch.isUpper() ? 0 : 1;
            // Centres the cell in the square: 4 pixels of margin for a 48 cell, 8 for a 40 one.
            const int d = (S - P) / 2;
            // Copies an image pixel just where the mask cell, one row of cells below, is black, so
            // the square shows through elsewhere.
            for (int y = 0; y < P; ++y)
                for (int x = 0; x < P; ++x)
                    if ((set.pixel(kind * P + x, (2 * colour + 1) * P + y) & 0xffffff) == 0)
                        board.setPixel(B + c * S + d + x, B + r * S + d + y,
                                       set.pixel(kind * P + x, 2 * colour * P + y));
        }
    return board;
}
