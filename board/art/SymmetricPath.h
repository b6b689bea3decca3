#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

// Builds a shape that is mirror-symmetric about a vertical axis from its right half.
// The half is traced from a point on the axis downwards; x values are offsets from the axis.
class SymmetricPath {
public:
    // Starts the right half at (axis, top).
    explicit SymmetricPath(double top);

    SymmetricPath& lineTo(double dx, double y);
    SymmetricPath& quadTo(double cdx, double cy, double dx, double y);
    SymmetricPath& cubicTo(double c1dx, double c1y, double c2dx, double c2y, double dx, double y);

    // The closed shape: the right half, then its mirror image traced back to the start.
    QPainterPath build(double axis) const;

private:
    struct Segment {
        QPointF c1, c2, end; // controls equal end for a straight line
        bool straight;
    };
    QPointF FStart;
    std::vector<Segment> FSegments;
};
