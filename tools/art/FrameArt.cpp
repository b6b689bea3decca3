#include "UiArt.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int Thickness = 15;

// Colours across the moulding, outer edge first. The light comes from the upper left, so the top
// and left bands show the lit profile and the bottom and right bands the same profile in shade.
constexpr std::array<QRgb, Thickness> LitProfile = {
    0xff15191e, 0xff7d8b99, 0xff64717f, 0xff56626f, 0xff4b5663, 0xff434e5a, 0xff3c4652, 0xff262d35,
    0xff66737f, 0xff48535f, 0xff414b57, 0xff3a444f, 0xff333c46, 0xff262d35, 0xff111418};
constexpr std::array<QRgb, Thickness> ShadedProfile = {
    0xff15191e, 0xff2e363f, 0xff37414b, 0xff3d4752, 0xff434e5a, 0xff48535f, 0xff4c5864, 0xff5b6875,
    0xff262d35, 0xff3a444f, 0xff414b57, 0xff48535f, 0xff505c68, 0xff5d6a77, 0xff111418};

QRgb profile(FrameSide side, int depth) {
    depth = std::clamp(depth, 0, Thickness - 1);
    const bool lit = side == FrameSide::Top || side == FrameSide::Left;
    return lit ? LitProfile[depth] : ShadedProfile[depth];
}

QRgb blend(QRgb a, QRgb b) {
    return qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

// The colour at depth `across` into this band, or, within a corner, into whichever band's edge
// is nearer; the mitre line itself takes both.
QRgb mitred(FrameSide side, int across, FrameSide other, int intoOther) {
    if (intoOther < across) return profile(other, intoOther);
    if (intoOther == across) return blend(profile(side, across), profile(other, intoOther));
    return profile(side, across);
}

void drawTitle(QImage& band) {
    QPainter p(&band);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A recessed plate for the name, so the moulding's groove does not run through the letters.
    const QRectF plate(20.5, 2.5, 58, 10);
    p.setPen(QPen(QColor(0x7d, 0x8b, 0x99), 1));
    p.setBrush(QColor(0x2b, 0x33, 0x3c));
    p.drawRoundedRect(plate, 2, 2);
    p.setPen(QPen(QColor(0x15, 0x19, 0x1e), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(21, 2.5), QPointF(78, 2.5));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(f);
    p.setPen(QColor(0x11, 0x14, 0x18));
    p.drawText(plate.translated(0, 1), Qt::AlignCenter, QStringLiteral("Varnock"));
    p.setPen(QColor(0xd8, 0xde, 0xe4));
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("Varnock"));
}

} // namespace

QImage FrameBand(FrameSide side, QSize size) {
    QImage band(size, QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(band.scanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (side) {
            case FrameSide::Top:
                line[x] = x < Thickness        ? mitred(side, y, FrameSide::Left, x)
                          : x >= w - Thickness ? mitred(side, y, FrameSide::Right, w - 1 - x)
                                               : profile(side, y);
                break;
            case FrameSide::Bottom:
                line[x] = x < Thickness ? mitred(side, h - 1 - y, FrameSide::Left, x)
                          : x >= w - Thickness
                              ? mitred(side, h - 1 - y, FrameSide::Right, w - 1 - x)
                              : profile(side, h - 1 - y);
                break;
            case FrameSide::Left:
                line[x] = profile(side, x);
                break;
            case FrameSide::Right:
                line[x] = profile(side, w - 1 - x);
                break;
            }
        }
    }
    if (side == FrameSide::Top) drawTitle(band);
    return band;
}
