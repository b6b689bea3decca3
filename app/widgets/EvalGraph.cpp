/*
 * Plots a series of percentages as a filled curve and turns mouse presses into positions. The
 * setters store their data and request a repaint. PointOf holds the mapping from position to
 * pixels, and both the painting and PositionAt use it, so a press hits what is drawn. A press is
 * merely reported through OnPosition; the line moves when SetCurrent is called.
 */
#include "EvalGraph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

TEvalGraph::TEvalGraph(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void TEvalGraph::SetChances(const std::vector<double>& chances) {
    FChances = chances;
    update();
}

void TEvalGraph::SetMarks(const std::vector<QColor>& marks) {
    FMarks = marks;
    update();
}

void TEvalGraph::SetCurrent(int position) {
    if (position == FCurrent) return;
    FCurrent = position;
    update();
}

QPointF TEvalGraph::PointOf(int position) const {
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // At least 1, so a single position does not divide by zero and sits at the left edge.
    const int last = std::max(1, Positions() - 1);
    const double chance = position >= 0 && position < Positions() && FChances[size_t(position)] >= 0
                              ? FChances[size_t(position)]
                              : 50.0;
    // At 170 by 70 the inner area is 166 by 66 from (2, 2): position 2 of five with a chance of 75
    // falls at x 85, y 18.5.
    return {r.left() + r.width() * position / last, r.bottom() - r.height() * chance / 100.0};
}

int TEvalGraph::PositionAt(int x) const {
    if (FChances.empty()) return -1;
    int best = 0;
    // The strict comparison keeps the earlier position when two points are equally near.
    for (int i = 1; i < Positions(); ++i)
        if (std::abs(PointOf(i).x() - x) < std::abs(PointOf(best).x() - x)) best = i;
    return best;
}

void TEvalGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(r, QColor(0x2e, 0x2e, 0x33));
    // -1 is no position, so PointOf falls back to 50 percent; this gives the middle height even
    // with no data.
    const double middle = PointOf(-1).y();
    if (!FChances.empty()) {
        // White's side: the area between the curve and the bottom, light.
        QPainterPath area;
        area.moveTo(PointOf(0).x(), r.bottom());
        for (int i = 0; i < Positions(); ++i)
            area.lineTo(PointOf(i));
        area.lineTo(PointOf(Positions() - 1).x(), r.bottom());
        area.closeSubpath();
        p.fillPath(area, QColor(0xee, 0xee, 0xe8));
        QPainterPath line;
        line.moveTo(PointOf(0));
        for (int i = 1; i < Positions(); ++i)
            line.lineTo(PointOf(i));
        p.setPen(QPen(QColor(0x3b, 0x78, 0xc4), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1, Qt::DashLine));
    p.drawLine(QPointF(r.left(), middle), QPointF(r.right(), middle));
    // SetChances leaves FCurrent alone, so it may lie past the end of a shorter series; then no
    // line is drawn.
    if (FCurrent >= 0 && FCurrent < Positions()) {
        p.setPen(QPen(QColor(0xe8, 0xa8, 0x38), 1.5));
        const double x = PointOf(FCurrent).x();
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    // The marked moves' points, after their moves.
    p.setPen(QPen(Qt::black, 0.8));
    for (size_t i = 0; i < FMarks.size(); ++i) {
        if (!FMarks[i].isValid()) continue;
        p.setBrush(FMarks[i]);
        // Mark i belongs to the move that leads to position i + 1, since position 0 is the start.
        p.drawEllipse(PointOf(int(i) + 1), 3.2, 3.2);
    }
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void TEvalGraph::mousePressEvent(QMouseEvent* e) {
    const int position = PositionAt(int(e->position().x()));
    if (position >= 0 && OnPosition) OnPosition(position);
}
