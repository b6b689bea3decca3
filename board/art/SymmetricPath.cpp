/*
 * Records the right half of an outline as offsets from an axis and mirrors it into a closed path.
 * The constructor sets the start on the axis, each chained call adds a segment from the previous
 * end, and build() goes down the right side and back up the left.
 */
#include "SymmetricPath.h"

SymmetricPath::SymmetricPath(double top) : FStart(0.0, top) {}

SymmetricPath& SymmetricPath::lineTo(double dx, double y) {
    FSegments.push_back({{dx, y}, {dx, y}, {dx, y}, true});
    return *this;
}

SymmetricPath& SymmetricPath::quadTo(double cdx, double cy, double dx, double y) {
    // Raise the quadratic to a cubic so mirroring handles one kind of curve.
    const QPointF p0 = FSegments.empty() ? FStart : FSegments.back().end;
    const QPointF c(cdx, cy), p1(dx, y);
    // From (0, 29), quadTo(13, 29, 24, 23) gets the controls (8.67, 29) and (16.67, 27).
    return cubicTo(p0.x() + 2.0 / 3.0 * (c.x() - p0.x()), p0.y() + 2.0 / 3.0 * (c.y() - p0.y()),
                   p1.x() + 2.0 / 3.0 * (c.x() - p1.x()), p1.y() + 2.0 / 3.0 * (c.y() - p1.y()), dx,
                   y);
}

SymmetricPath& SymmetricPath::cubicTo(double c1dx, double c1y, double c2dx, double c2y, double dx,
                                      double y) {
    FSegments.push_back({{c1dx, c1y}, {c2dx, c2y}, {dx, y}, false});
    return *this;
}

QPainterPath SymmetricPath::build(double axis) const {
    auto right = [axis](QPointF p) { return QPointF(axis + p.x(), p.y()); };
    auto left = [axis](QPointF p) { return QPointF(axis - p.x(), p.y()); };

    QPainterPath path;
    path.moveTo(right(FStart));
    for (const Segment& s : FSegments) {
        if (s.straight)
            path.lineTo(right(s.end));
        else
            path.cubicTo(right(s.c1), right(s.c2), right(s.end));
    }
    // Back up the left side: each segment reversed and mirrored.
    if (!FSegments.empty()) path.lineTo(left(FSegments.back().end));
    // Testing before the decrement lets the unsigned index reach 0 without wrapping.
    for (auto i = FSegments.size(); i-- > 0;) {
        const Segment& s = FSegments[i];
        // A segment stores only its end, so its start is the end of the one before. Walked
        // backwards, a curve also swaps its two controls.
        const QPointF start = i == 0 ? FStart : FSegments[i - 1].end;
        if (s.straight)
            path.lineTo(left(start));
        else
            path.cubicTo(left(s.c2), left(s.c1), left(start));
    }
    path.closeSubpath();
    return path;
}
