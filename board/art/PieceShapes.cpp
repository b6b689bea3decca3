/*
 * Builds the vector drawing of each chess piece in the 100 × 100 design box from a few shared
 * shapes. Each builder appends closed outlines to the drawing's parts, and the painter fills and
 * strokes them in that order, so a later part covers the edges of an earlier one where they
 * overlap. Symmetric shapes are given as half-widths from the axis, while the knight's head is
 * plotted in absolute coordinates. DrawingOf picks the builder and makes the paths anew at each
 * call.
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

// The radius is half the height, so the ends are half circles: the pawn's collar, 45.5 to 54, gets
// r = 4.25 and spans x 32 to 68.
QPainterPath roundedBand(double halfWidth, double top, double bottom) {
    QPainterPath p;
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
    // For the pawn, base(28, 81) runs flat to offset 22, rounds down to (28, 87), drops to 92 and
    // turns in to the floor. A `top` greater than 86 would make the side run back up, since the
    // shoulder ends at top + 6.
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
    // The side drops 4 units past `bottom`, so that a base added later hides the skirt's lower
    // edge: the pawn's skirt ends at 84 and its base starts at 81.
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
    d.parts.push_back(SymmetricPath(34)
                          .lineTo(17, 34)
                          .cubicTo(17, 50, 18, 64, 21, 73)
                          .lineTo(21, 78)
                          .lineTo(0, 78)
                          .build(Axis));
    // The notch between offsets 6 and 13 is mirrored, which leaves three merlons, at x 24 to 37,
    // 44 to 56 and 63 to 76. The lower end at 37 laps over the tower's top at 34.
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
    // Covers the tower's foot at 78 and meets the base's top at 81.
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
    // Spans 51.5 to 59.5 and so hides both the mitre's lower edge at 55 and the skirt's top at 57.
    d.parts.push_back(roundedBand(17, 51.5, 59.5));
    QPainterPath slit;
    slit.moveTo(Axis + 10, 23);
    slit.lineTo(Axis - 1, 37);
    d.cuts.push_back(slit);
    return d;
}

// Expects the crown in `d` already: the skirt goes in at the front, to be painted behind it, and
// the base and collar go on top. The collar, 59 to 67.5, hides the crown's lower edge at 62 and
// the skirt's top at 63.
PieceDrawing crownedBody(PieceDrawing d) {
    d.parts.insert(d.parts.begin(), skirt(63, 15, 24, 81));
    d.parts.push_back(base(34, 82));
    d.parts.push_back(roundedBand(21, 59, 67.5));
    return d;
}

PieceDrawing queen() {
    PieceDrawing d;
    d.parts.push_back(SymmetricPath(15)
                          .lineTo(7, 37)
                          .lineTo(18, 19)
                          .lineTo(23, 39)
                          .lineTo(33, 25)
                          .cubicTo(26, 42, 20, 52, 17, 62)
                          .lineTo(0, 62)
                          .build(Axis));
    d = crownedBody(d);
    // Added after crownedBody, so each ball covers its crown point: the outer points end at y =
    // 25, inside balls that reach from 17.2 to 28.8.
    for (double dx : {-33.0, 33.0})
        d.parts.push_back(circle(Axis + dx, 23, 5.8));
    for (double dx : {-18.0, 18.0})
        d.parts.push_back(circle(Axis + dx, 15.5, 6));
    d.parts.push_back(circle(Axis, 11, 6.5));
    QPainterPath rim;
    rim.moveTo(Axis - 21, 47);
    rim.quadTo(Axis, 52, Axis + 21, 47);
    d.lines.push_back(rim);
    return d;
}

PieceDrawing king() {
    PieceDrawing d;
    QPainterPath dome;
    dome.addEllipse(QPointF(Axis, 27), 11, 9);
    d.parts.push_back(dome);
    d.parts.push_back(SymmetricPath(29)
                          .quadTo(13, 29, 24, 23)
                          .cubicTo(27, 22, 27, 26, 26, 30)
                          .cubicTo(24, 42, 19, 52, 16, 62)
                          .lineTo(0, 62)
                          .build(Axis));
    d = crownedBody(d);
    QPainterPath cross;
    // The two bars overlap, and a path's default odd-even rule would leave the overlap unfilled;
    // simplified() merges them into one outline. The foot at y = 20 reaches into the dome, whose
    // top is at 18.
    cross.addRect(QRectF(Axis - 4.5, 1, 9, 19));
    cross.addRect(QRectF(Axis - 11, 5, 22, 8.5));
    d.parts.push_back(cross.simplified());
    QPainterPath rim;
    rim.moveTo(Axis - 25, 36);
    rim.quadTo(Axis, 43, Axis + 25, 36);
    d.lines.push_back(rim);
    return d;
}

PieceDrawing knight() {
    PieceDrawing d;
    QPainterPath head;
    head.moveTo(30, 83);
    head.cubicTo(26, 74, 27, 66, 34, 60); // chest
    head.cubicTo(37, 58, 40, 57, 43, 56); // into the throat
    head.cubicTo(38, 55, 31, 59, 24, 61); // under the jaw
    head.cubicTo(18, 62, 12, 59, 11, 54); // chin
    head.cubicTo(10, 50, 13, 46, 17, 43); // muzzle
    head.cubicTo(23, 36, 27, 28, 31, 21); // bridge of the nose
    head.cubicTo(34, 16, 38, 13, 41, 12); // forehead
    head.lineTo(43, 3);                   // ear, front
    head.cubicTo(47, 6, 51, 10, 52, 13);  // ear, back
    head.cubicTo(60, 14, 67, 17, 72, 22); // crest
    head.quadTo(79, 25, 78, 31);          // the mane in three tufts
    head.quadTo(84, 36, 81, 43);
    head.quadTo(87, 50, 83, 58);
    head.cubicTo(84, 66, 82, 75, 79, 83); // back of the neck
    head.closeSubpath();
    d.parts.push_back(head);
    // Hides the head's straight lower edge, which closes at y = 83.
    d.parts.push_back(base(33, 81));
    QPainterPath eye;
    eye.addEllipse(QPointF(33, 26), 2.9, 2.1);
    d.marks.push_back(eye);
    d.marks.push_back(circle(16, 48, 1.9));
    QPainterPath mouth;
    mouth.moveTo(11.5, 55.5);
    mouth.quadTo(15, 56.5, 19, 55.5);
    d.lines.push_back(mouth);
    QPainterPath mane;
    mane.moveTo(52, 16);
    mane.cubicTo(64, 22, 72, 40, 73, 60);
    d.lines.push_back(mane);
    QPainterPath cheek;
    // Starts at the throat point of the head's outline, so the cheek line grows out of the
    // contour.
    cheek.moveTo(43, 56);
    cheek.cubicTo(48, 50, 48, 41, 43, 35);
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
    // Reached only by a value outside the six kinds, such as a bad cast; the drawing then has no
    // paths.
    return {};
}
