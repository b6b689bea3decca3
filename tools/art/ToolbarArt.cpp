/*
 * Draws the toolbar pictures from vector shapes on a 24 by 24 grid and renders them in colour or
 * grey. A table maps a name to its drawing function; DrawToolbarGlyph runs it on the caller's
 * painter, while ToolbarImage sets up a transparent picture and scales the grid to it. The drawing
 * functions share the palette, the ink contour and a vertical shading, and paint from back to
 * front, so the order of their calls matters. They change the painter's pen, brush or font without
 * restoring them.
 */
#include "UiArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr int Size = 24;
const QColor Ink(0x26, 0x30, 0x39);
constexpr double Stroke = 1.5;

const QColor Paper(0xfb, 0xfc, 0xfd);
const QColor PaperShade(0xd9, 0xe0, 0xe7);
const QColor Blue(0x3b, 0x78, 0xc4);
const QColor Green(0x3f, 0xa8, 0x4a);
const QColor Red(0xd6, 0x42, 0x3d);
const QColor Amber(0xe8, 0xa8, 0x38);
const QColor AmberLight(0xf7, 0xd2, 0x6e);
const QColor Steel(0x86, 0x95, 0xa6);

QPen inkPen(double width = Stroke) {
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills a shape and draws its contour in the common ink and stroke weight.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill) {
    // The fill comes first because the stroke is centred on the path: half of its 1.5 units lies
    // inside and would be covered. The other 0.75 lies outside, so shapes need that much room to
    // the picture's edge.
    p.fillPath(path, fill);
    p.strokePath(path, inkPen());
}

QBrush paper() {
    // The gradient is fixed to the grid, not to the shape, so all parts of a picture share one
    // light. A shape low in the picture gets only the darker end.
    QLinearGradient g(0, 2, 0, 22);
    g.setColorAt(0, Paper);
    g.setColorAt(1, PaperShade);
    return g;
}

QBrush shaded(const QColor& c) {
    QLinearGradient g(0, 2, 0, 22);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(112));
    return g;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    // Closing adds the last edge, so callers do not repeat the first point.
    path.closeSubpath();
    return path;
}

QPainterPath disc(double cx, double cy, double r) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

// A round badge, the sign of the commands that act on the game in progress.
void badge(QPainter& p, const QColor& colour) {
    // With its contour the disc spans 1.75 to 22.25, just inside the grid.
    outlined(p, disc(12, 12, 9.5), shaded(colour));
}

void drawNew(QPainter& p) {
    outlined(p, polygon({{5.5, 2.5}, {14, 2.5}, {18.5, 7}, {18.5, 21.5}, {5.5, 21.5}}), paper());
    // The folded corner fills the triangle behind the page's slanted edge from (14, 2.5) to (18.5,
    // 7), so the two shapes must keep these points in common.
    outlined(p, polygon({{14, 2.5}, {14, 7}, {18.5, 7}}), PaperShade);
    // EditorToolbarImage cuts out this badge with a clip of radius 6.2 around the same centre; the
    // contour reaches 5.75. Moving or enlarging the badge means changing that clip as well.
    outlined(p, disc(17, 17, 5), shaded(Green));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(17, 14), QPointF(17, 20));
    p.drawLine(QPointF(14, 17), QPointF(20, 17));
}

void drawOpen(QPainter& p) {
    outlined(p, polygon({{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}),
             shaded(Amber));
    // The front flap is painted over the back and shares its two bottom corners, which makes the
    // folder look open.
    outlined(p, polygon({{2.5, 19.5}, {6, 11.5}, {22.5, 11.5}, {19.5, 19.5}}), shaded(AmberLight));
}

void drawSave(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    outlined(p, body, shaded(Blue));
    outlined(p, polygon({{7.5, 3.5}, {16.5, 3.5}, {16.5, 9.5}, {7.5, 9.5}}), PaperShade);
    p.fillRect(QRectF(13, 5, 2, 3), Ink);
    outlined(p, polygon({{6.5, 13.5}, {17.5, 13.5}, {17.5, 20.5}, {6.5, 20.5}}), Paper);
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xb2), 1));
    p.drawLine(QPointF(8.5, 16), QPointF(15.5, 16));
    p.drawLine(QPointF(8.5, 18.5), QPointF(15.5, 18.5));
}

void drawHelp(QPainter& p) {
    badge(p, Blue);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The pixel size is in grid units and grows with the painter's scale.
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 2.5, 19, 19.5), Qt::AlignCenter, QStringLiteral("?"));
}

void drawClose(QPainter& p) {
    QPainterPath cross;
    cross.moveTo(6, 6);
    cross.lineTo(18, 18);
    cross.moveTo(18, 6);
    cross.lineTo(6, 18);
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroker turns the two open lines into an area 5 units wide that can be filled and
    // outlined. Without simplified() the contour would also run through the middle, where the arms
    // cross.
    outlined(p, stroker.createStroke(cross).simplified(), shaded(Red));
}

void drawLog(QPainter& p) {
    outlined(p, polygon({{5.5, 3.5}, {18.5, 3.5}, {18.5, 21.5}, {5.5, 21.5}}), paper());
    outlined(p, polygon({{5.5, 3.5}, {18.5, 3.5}, {18.5, 7.5}, {5.5, 7.5}}), shaded(Amber));
    p.setPen(QPen(QColor(0x6e, 0x7c, 0x8a), 1.2, Qt::SolidLine, Qt::FlatCap));
    for (double y : {11.0, 14.0, 17.0})
        p.drawLine(QPointF(8, y), QPointF(16, y));
    p.drawLine(QPointF(8, 19.5), QPointF(13, 19.5));
}

void drawMoves(QPainter& p) {
    // A score sheet: move numbers and two columns of moves, the move shown
    // picked out.
    outlined(p, polygon({{3.5, 3.5}, {20.5, 3.5}, {20.5, 21.5}, {3.5, 21.5}}), paper());
    // Lies under the second move of the row at y = 14, covering 12.3 to 15.7. It is painted before
    // the lines so that the move stays visible on it.
    p.fillRect(QRectF(12.2, 12.3, 7, 3.4), shaded(Amber));
    p.setPen(QPen(Ink, 1.3, Qt::SolidLine, Qt::FlatCap));
    for (double y : {7.0, 10.5, 14.0, 17.5})
        p.drawLine(QPointF(5.5, y), QPointF(7, y));
    p.setPen(QPen(QColor(0x6e, 0x7c, 0x8a), 1.2, Qt::SolidLine, Qt::FlatCap));
    for (double y : {7.0, 10.5, 14.0, 17.5}) {
        p.drawLine(QPointF(8.5, y), QPointF(11.5, y));
        // The last row, at 17.5, gets no second move, like a game that stops after White's move.
        if (y < 17) p.drawLine(QPointF(13, y), QPointF(18.5, y));
    }
}

void drawSkin(QPainter& p) {
    // An artist's palette with its thumb hole.
    QPainterPath palette;
    palette.moveTo(12, 3);
    palette.cubicTo(18, 3, 22, 7, 22, 12);
    palette.cubicTo(22, 17, 18, 21, 13, 21);
    // The thumb hole is a bay in the outline, formed by this curve and the next, so the path needs
    // no second subpath.
    palette.cubicTo(10, 21, 9.5, 19, 10.5, 17.5);
    palette.cubicTo(11.5, 16, 10, 14.5, 8, 15.5);
    palette.cubicTo(5, 17, 2, 15, 2, 11.5);
    palette.cubicTo(2, 6.5, 6.5, 3, 12, 3);
    palette.closeSubpath();
    outlined(p, palette, shaded(QColor(0xe6, 0xc2, 0x8c)));
    p.setPen(QPen(Ink, 1));
    const std::pair<QPointF, QColor> paints[] = {
        {{7.5, 9}, Red}, {{11.5, 6.5}, AmberLight}, {{16, 7.5}, Green}, {{18, 12}, Blue}};
    for (const auto& [at, colour] : paints) {
        p.setBrush(colour);
        p.drawEllipse(at, 1.9, 1.9);
    }
}

void drawMove(QPainter& p) {
    badge(p, Green);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The triangle's box sits right of the centre, but its centroid is at x = 12.2, which makes it
    // look centred in the badge.
    p.drawPath(polygon({{9.5, 7}, {17.5, 12}, {9.5, 17}}));
}

void drawStop(QPainter& p) {
    QPainterPath octagon;
    for (int i = 0; i < 8; ++i) {
        // The 22.5 degree offset puts flat sides at the top, bottom, left and right; starting at 0
        // would stand the octagon on a corner.
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        const QPointF pt(12 + 9.8 * std::cos(a), 12 + 9.8 * std::sin(a));
        if (i == 0)
            octagon.moveTo(pt);
        else
            octagon.lineTo(pt);
    }
    octagon.closeSubpath();
    outlined(p, octagon, shaded(Red));
    p.fillRect(QRectF(8.5, 8.5, 7, 7), Qt::white);
}

void drawOptions(QPainter& p) {
    // A cog of eight teeth with a hole.
    QPainterPath cog;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // There are 32 points, 11.25 degrees apart and four to a tooth. The 5.6 degrees are about
        // half a step, so the first tooth, from -5.6 to 5.65, is centred on the horizontal axis.
        const double a = (i * 360.0 / (teeth * 4) - 5.6) * M_PI / 180.0;
        // The first two points of a group form the tooth's outer edge at 10, the next two the
        // gap's floor at 7.2.
        const double r = (i % 4 == 0 || i % 4 == 1) ? 10.0 : 7.2;
        const QPointF pt(12 + r * std::cos(a), 12 + r * std::sin(a));
        if (i == 0)
            cog.moveTo(pt);
        else
            cog.lineTo(pt);
    }
    cog.closeSubpath();
    cog.addEllipse(QPointF(12, 12), 3.2, 3.2);
    // Under this rule the inner circle is left unfilled, so the background shows through; outlined
    // still draws its contour.
    cog.setFillRule(Qt::OddEvenFill);
    outlined(p, cog, shaded(Steel));
}

void drawFlip(QPainter& p) {
    // A small board, half light and half dark, between an arrow up and an arrow down.
    outlined(p, polygon({{7.5, 7.5}, {16.5, 7.5}, {16.5, 16.5}, {7.5, 16.5}}), paper());
    p.fillRect(QRectF(8, 12, 8.5, 4.5), shaded(Steel));
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Ink);
    p.drawLine(QPointF(4, 17), QPointF(4, 5));
    p.drawPath(polygon({{1.5, 7.5}, {4, 3.5}, {6.5, 7.5}}));
    // The down arrow is the up arrow turned half round about (12, 12): the shaft's end (4, 5)
    // becomes (20, 19) and the tip (4, 3.5) becomes (20, 20.5). Keep the two in step.
    p.drawLine(QPointF(20, 7), QPointF(20, 19));
    p.drawPath(polygon({{17.5, 16.5}, {20, 20.5}, {22.5, 16.5}}));
}

void drawFullScreen(QPainter& p) {
    // A screen, with its four corners pulled outwards.
    outlined(p, polygon({{6.5, 7.5}, {17.5, 7.5}, {17.5, 16.5}, {6.5, 16.5}}), shaded(Blue));
    p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A pair holds a corner and the signs that point inwards from it. For (21.5, 2.5) with (-1, 1)
    // the arms end at (17.5, 2.5) and (21.5, 6.5).
    for (const auto& corner : {std::pair{QPointF(2.5, 2.5), QPointF(1, 1)},
                               std::pair{QPointF(21.5, 2.5), QPointF(-1, 1)},
                               std::pair{QPointF(2.5, 21.5), QPointF(1, -1)},
                               std::pair{QPointF(21.5, 21.5), QPointF(-1, -1)}}) {
        const QPointF at = corner.first, in = corner.second;
        p.drawLine(at, at + QPointF(in.x() * 4, 0));
        p.drawLine(at, at + QPointF(0, in.y() * 4));
    }
}

void drawHint(QPainter& p) {
    // A light bulb, lit, on its screw base.
    QPainterPath bulb;
    bulb.moveTo(9, 15.5);
    bulb.cubicTo(6.5, 13.5, 5.5, 11.5, 5.5, 9.5);
    bulb.cubicTo(5.5, 5.6, 8.4, 2.5, 12, 2.5);
    bulb.cubicTo(15.6, 2.5, 18.5, 5.6, 18.5, 9.5);
    bulb.cubicTo(18.5, 11.5, 17.5, 13.5, 15, 15.5);
    bulb.closeSubpath();
    outlined(p, bulb, shaded(AmberLight));
    outlined(p, polygon({{9, 16}, {15, 16}, {15, 20}, {9, 20}}), shaded(Steel));
    p.setPen(QPen(Ink, 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9, 18), QPointF(15, 18));
    p.drawLine(QPointF(10.5, 21.5), QPointF(13.5, 21.5));
    p.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 15.5), QPointF(10.5, 11));
    p.drawLine(QPointF(13.5, 15.5), QPointF(13.5, 11));
}

void drawAnalysis(QPainter& p) {
    // An evaluation bar, white above black, beside three engine lines.
    outlined(p, polygon({{3.5, 3.5}, {8.5, 3.5}, {8.5, 20.5}, {3.5, 20.5}}), paper());
    // Stays within the contour's inner edge, which runs from 4.25 to 19.75. Starting at 13, it
    // leaves a little more than half of the bar to White.
    p.fillRect(QRectF(4.2, 13, 3.6, 6.8), Ink);
    p.setPen(QPen(Blue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 6), QPointF(20.5, 6));
    p.setPen(QPen(QColor(0x6e, 0x7c, 0x8a), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 12), QPointF(18.5, 12));
    p.drawLine(QPointF(11.5, 18), QPointF(16.5, 18));
}

void drawReview(QPainter& p) {
    // A graph of the evaluation over the game, on paper, with one fall marked.
    outlined(p, polygon({{2.5, 3.5}, {21.5, 3.5}, {21.5, 20.5}, {2.5, 20.5}}), paper());
    p.setPen(QPen(QColor(0x6e, 0x7c, 0x8a), 0.8));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.setPen(QPen(Blue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF curve[] = {{4, 12}, {7, 10}, {10, 9.5}, {13, 8}, {15, 16.5}, {18, 15}, {20, 17}};
    // The count has to match the points in curve. The red dot below repeats the fifth point, where
    // the graph falls from 8 to 16.5, so a change there needs both.
    p.drawPolyline(curve, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawEllipse(QPointF(15, 16.5), 2.2, 2.2);
}

const std::map<QString, std::function<void(QPainter&)>>& glyphs() {
    // Built on the first call and kept for the rest of the run. A new picture needs an entry here
    // and its name in ToolbarNames, since the two lists are kept by hand.
    static const std::map<QString, std::function<void(QPainter&)>> table = {
        {QStringLiteral("new"), drawNew},
        {QStringLiteral("open"), drawOpen},
        {QStringLiteral("save"), drawSave},
        {QStringLiteral("help"), drawHelp},
        {QStringLiteral("close"), drawClose},
        {QStringLiteral("log"), drawLog},
        {QStringLiteral("skin"), drawSkin},
        {QStringLiteral("move"), drawMove},
        {QStringLiteral("stop"), drawStop},
        {QStringLiteral("options"), drawOptions},
        {QStringLiteral("moves"), drawMoves},
        {QStringLiteral("flip"), drawFlip},
        {QStringLiteral("fullscreen"), drawFullScreen},
        {QStringLiteral("hint"), drawHint},
        {QStringLiteral("analysis"), drawAnalysis},
        {QStringLiteral("review"), drawReview},
    };
    return table;
}

// The grey version keeps the drawing and its alpha but trades the colours for a soft grey scale.
QImage toGrey(const QImage& colour) {
    // Plain ARGB is needed here: in a premultiplied format the colour channels may not exceed
    // alpha, and the greys written below would break that at soft edges.
    QImage grey = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Squeezes the range 0 to 255 into 62 to 252, so black turns to mid grey and white
            // stays almost white. The ink, with a grey value of 45, becomes 95.
            const int g = 62 + qGray(line[x]) * 190 / 255;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

QStringList ToolbarNames() {
    return {QStringLiteral("new"),        QStringLiteral("open"),  QStringLiteral("save"),
            QStringLiteral("help"),       QStringLiteral("close"), QStringLiteral("log"),
            QStringLiteral("skin"),       QStringLiteral("move"),  QStringLiteral("stop"),
            QStringLiteral("options"),    QStringLiteral("moves"), QStringLiteral("flip"),
            QStringLiteral("fullscreen"), QStringLiteral("hint"),  QStringLiteral("analysis"),
            QStringLiteral("review")};
}

// Draws in grid units under the caller's transform and render hints. Callers that go on painting
// should save and restore the painter, as smallPalette does. An unknown name draws nothing and
// returns false.
bool DrawToolbarGlyph(QPainter& p, const QString& name) {
    const auto it = glyphs().find(name);
    if (it == glyphs().end()) return false;
    it->second(p);
    return true;
}

QImage ToolbarImage(const QString& name, bool colour, double scale) {
    const int side = qRound(Size * scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto it = glyphs().find(name);
    // An unknown name gives an empty transparent picture of the requested size, not a null image.
    if (it == glyphs().end()) return image;
    {
        // The same paths at the screen's resolution, not the small picture enlarged.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Uses the rounded side instead of scale, so the grid fills the picture exactly: at 1.3
        // the side is 31 and the factor 31/24, not 1.3.
        p.scale(double(side) / Size, double(side) / Size);
        it->second(p);
    }
    // The block above ends the painter first, so the drawing is complete before the pixels are
    // converted.
    return colour ? image.convertToFormat(QImage::Format_ARGB32) : toGrey(image);
}
