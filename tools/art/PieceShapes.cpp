/*
 * Builds the outlines of the six chess pieces as vector paths, in units that do not depend on the
 * final picture size. DrawingOf picks a builder, which stacks solid shapes in parts and adds open
 * strokes in lines, an incision in cuts or small details in marks. Most outlines give only the
 * right half, as distances from the axis, and SymmetricPath completes them. Neighbouring parts
 * overlap or have their seam under a collar, so moving one height usually means moving its
 * neighbours too.
 */
#include "PieceShapes.h"

#include "SymmetricPath.h"

// All pieces share the axis x = 50 and the floor y = 94.
namespace {

constexpr double Axis = 50.0;

QPainterPath circle(double cx, double cy, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath roundedBand(double halfWidth, double top, double bottom) {
    QPainterPath p;
    // A radius of half the height makes the ends full semicircles: the pawn's collar, 45.5 to 54,
    // gets 4.25.
    const double r = (bottom - top) / 2.0;
    p.addRoundedRect(QRectF(Axis - halfWidth, top, 2 * halfWidth, bottom - top), r, r);
    return p;
}

QPainterPath line(double x1, double y1, double x2, double y2) {
    QPainterPath p;
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
    return p;
}

// The foot of the major pieces: a low plinth with rounded shoulders.
QPainterPath base(double halfWidth, double top) {
    // For base(28, 81) the top edge runs out to 22, the shoulder reaches 28 at y = 87, and the
    // side drops to 92 before rounding into the floor. The shoulder takes 6 units, so top has to
    // stay at or above y = 86.
    return SymmetricPath(top)
        .lineTo(halfWidth - 6, top)
        .cubicTo(halfWidth - 2, top, halfWidth, top + 3, halfWidth, top + 6)
        .lineTo(halfWidth, 92)
        .quadTo(halfWidth, 94, halfWidth - 2, 94)
        .lineTo(0, 94)
        .build(Axis);
}

// The flared skirt between a collar and the base.
QPainterPath skirt(double top, double topHalf, double bottomHalf, double bottom) {
    // The outline runs 4 units past bottom to tuck into the foot: the pawn's skirt ends at 84
    // while its base begins at 81.
    return SymmetricPath(top)
        .lineTo(topHalf, top)
        .cubicTo(topHalf + 1, top + (bottom - top) * 0.45, bottomHalf - 4, bottom - 4, bottomHalf,
                 bottom)
        .lineTo(bottomHalf, bottom + 4)
        .lineTo(0, bottom + 4)
        .build(Axis);
}

PieceDrawing pawn() {
    PieceDrawing d;
    d.parts.push_back(skirt(50, 9, 22, 80));
    d.parts.push_back(base(28, 81));
    d.parts.push_back(roundedBand(18, 45.5, 54));
    d.parts.push_back(circle(Axis, 31.5, 13.5));
    return d;
}

PieceDrawing rook() {
    PieceDrawing d;
    // The tower reaches down to 78, behind the band from 71 to 81, and its top at 34 lies under
    // the battlements, which end at 37.
    d.parts.push_back(SymmetricPath(34)
                          .lineTo(17, 34)
                          .cubicTo(17, 50, 18, 64, 21, 73)
                          .lineTo(21, 78)
                          .lineTo(0, 78)
                          .build(Axis));
    // The half outline holds half of the middle merlon, a notch from 6 to 13 and a whole outer
    // merlon. Mirrored, it gives three merlons at x 24 to 37, 44 to 56 and 63 to 76.
    d.parts.push_back(SymmetricPath(11)
                          .lineTo(6, 11)
                          .lineTo(6, 20)
                          .lineTo(13, 20)
                          .lineTo(13, 11)
                          .lineTo(26, 11)
                          .lineTo(26, 29)
                          .lineTo(18, 37)
                          .lineTo(0, 37)
                          .build(Axis));
    d.parts.push_back(base(34, 81));
    d.parts.push_back(roundedBand(26, 71, 81));
    d.lines.push_back(line(Axis - 26, 29, Axis + 26, 29));
    return d;
}

PieceDrawing bishop() {
    PieceDrawing d;
    d.parts.push_back(skirt(57, 9, 22, 81));
    d.parts.push_back(base(32, 82));
    d.parts.push_back(circle(Axis, 9.5, 6.8));
    d.parts.push_back(SymmetricPath(15)
                          .cubicTo(7, 17, 18, 27, 18, 38)
                          .cubicTo(18, 46, 14, 51, 11, 55)
                          .lineTo(0, 55)
                          .build(Axis));
    // Covers the seam between the mitre, which ends at 55, and the skirt, which starts at 57.
    d.parts.push_back(roundedBand(17, 51.5, 59.5));
    QPainterPath slit;
    slit.moveTo(Axis + 10, 23);
    slit.lineTo(Axis - 1, 37);
    d.cuts.push_back(slit);
    return d;
}

// Expects a drawing that already holds the upper body. The skirt goes in front of it in the list,
// while the foot and collar follow it; the collar, 59 to 67.5, spans the gap between the body's
// end at 62 and the skirt's start at 63.
PieceDrawing crownedBody(PieceDrawing d) {
    d.parts.insert(d.parts.begin(), skirt(63, 15, 24, 81));
    d.parts.push_back(base(34, 82));
    d.parts.push_back(roundedBand(21, 59, 67.5));
    return d;
}

PieceDrawing queen() {
    PieceDrawing d;
    // The outline zigzags through tips at 0, 18 and 33 from the axis, five in all once mirrored.
    // The balls below are placed to cover these tips, so both must be moved together.
    d.parts.push_back(SymmetricPath(15)
                          .lineTo(7, 37)
                          .lineTo(18, 19)
                          .lineTo(23, 39)
                          .lineTo(33, 25)
                          .cubicTo(26, 42, 20, 52, 17, 62)
                          .lineTo(0, 62)
                          .build(Axis));
    d = crownedBody(d);
    for (double dx : {-33.0, 33.0})
        d.parts.push_back(circle(Axis + dx, 23, 5.8));
    for (double dx : {-18.0, 18.0})
        d.parts.push_back(circle(Axis + dx, 15.5, 6));
    d.parts.push_back(circle(Axis, 11, 6.5));
    QPainterPath rim;
    rim.moveTo(Axis - 21, 47);
    // A quadratic curve goes only halfway to its control point, so the rim's lowest point is at y
    // = 49.5, not 52.
    rim.quadTo(Axis, 52, Axis + 21, 47);
    d.lines.push_back(rim);
    return d;
}

PieceDrawing king() {
    PieceDrawing d;
    d.parts.push_back(SymmetricPath(18)
                          .cubicTo(12, 18, 24, 20, 24, 30)
                          .cubicTo(24, 39, 19, 50, 17, 62)
                          .lineTo(0, 62)
                          .build(Axis));
    d = crownedBody(d);
    QPainterPath cross;
    cross.addRect(QRectF(Axis - 4.5, 1, 9, 20));
    cross.addRect(QRectF(Axis - 11, 5, 22, 8.5));
    // The bars overlap. Merging them leaves one contour; as separate rectangles they would show
    // inner edges, and the default odd-even rule would leave the crossing unfilled.
    d.parts.push_back(cross.simplified());
    QPainterPath rim;
    rim.moveTo(Axis - 23, 37);
    rim.quadTo(Axis, 43, Axis + 23, 37);
    d.lines.push_back(rim);
    d.lines.push_back(line(Axis, 19, Axis, 39));
    return d;
}

// The one piece without symmetry, so its head uses absolute coordinates. The neck's straight
// closing edge at y = 83 falls inside the base, which starts at 81.
PieceDrawing knight() {
    PieceDrawing d;
    QPainterPath head;
    head.moveTo(32, 83);
    head.cubicTo(28, 73, 31, 64, 40, 57); // chest up to the throat
    head.cubicTo(34, 58, 27, 62, 21, 61); // under the jaw
    head.cubicTo(15, 60, 11, 55, 12, 50); // chin round to the muzzle
    head.cubicTo(13, 46, 16, 43, 19, 40); // front of the muzzle
    head.cubicTo(24, 33, 29, 24, 34, 18); // bridge of the nose
    head.cubicTo(37, 14, 40, 12, 43, 11); // forehead
    head.lineTo(45, 3);                   // ear, front
    head.cubicTo(49, 6, 52, 9, 54, 12);   // ear, back
    head.cubicTo(68, 14, 80, 26, 83, 44); // crest of the mane
    head.cubicTo(85, 58, 82, 72, 78, 83); // back of the neck
    head.closeSubpath();
    d.parts.push_back(head);
    d.parts.push_back(base(33, 81));
    QPainterPath eye;
    eye.addEllipse(QPointF(35, 27), 2.8, 2.1);
    d.marks.push_back(eye);
    d.marks.push_back(circle(18.5, 47, 1.9));
    QPainterPath mane;
    mane.moveTo(55, 15);
    mane.cubicTo(68, 22, 75, 40, 75, 58);
    d.lines.push_back(mane);
    QPainterPath cheek;
    cheek.moveTo(40, 57);
    cheek.cubicTo(46, 50, 47, 42, 44, 35);
    d.lines.push_back(cheek);
    return d;
}

} // namespace

PieceDrawing DrawingOf(PieceKind kind) {
    switch (kind) {
    case PieceKind::Pawn:
        return pawn();
    case PieceKind::Knight:
        return knight();
    case PieceKind::Bishop:
        return bishop();
    case PieceKind::Rook:
        return rook();
    case PieceKind::Queen:
        return queen();
    case PieceKind::King:
        return king();
    }
    // Reached only by a value outside the listed kinds, which gets an empty drawing.
    return {};
}
