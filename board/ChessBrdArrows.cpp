// TChessBrd: arrows from square to square over the pieces. They are painted
// onto the screen after the surface, clipped to the damaged area like it, so
// a square repainted below them keeps them; a change repaints the board.

#include "ChessBrd.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

void TChessBrd::SetArrows(const std::vector<TArrow>& arrows) {
    if (arrows == FArrows) return;
    FArrows = arrows;
    update();
}

void TChessBrd::PaintArrows(QPainter& p) const {
    if (FArrows.empty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const qreal side = FSizeOfSquare;
    const qreal shaft = std::max<qreal>(3.0, side * 0.16);
    const qreal head = std::max<qreal>(8.0, side * 0.42);
    // The last first, so that the first lies on top.
    for (auto it = FArrows.rbegin(); it != FArrows.rend(); ++it) {
        if (it->From == Square::None || it->To == Square::None || it->From == it->To) continue;
        const QPointF a = QRectF(SquareRect(it->From)).center();
        const QPointF b = QRectF(SquareRect(it->To)).center();
        const QPointF d = b - a;
        const qreal length = std::hypot(d.x(), d.y());
        if (length < 1) continue;
        // Along the arrow (u) and across it (n).
        const QPointF u = d / length, n(-u.y(), u.x());
        // From a little off the first square's centre to the far square's centre.
        const QPointF start = a + u * (side * 0.2);
        const QPointF neck = b - u * head;
        QPainterPath path;
        path.moveTo(start + n * (shaft / 2));
        path.lineTo(neck + n * (shaft / 2));
        path.lineTo(neck + n * (head / 2));
        path.lineTo(b);
        path.lineTo(neck - n * (head / 2));
        path.lineTo(neck - n * (shaft / 2));
        path.lineTo(start - n * (shaft / 2));
        path.closeSubpath();
        p.fillPath(path, it->Color);
    }
    p.restore();
}
