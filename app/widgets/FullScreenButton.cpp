#include "FullScreenButton.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// Dark like the caption's tab, ringed in a light line: plain on any skin's band.
const QColor TabFill(0x2a, 0x31, 0x39);
const QColor TabFillLit(0x3d, 0x6f, 0xb0);
const QColor TabLine(0xc9, 0xd1, 0xd9);
const QColor Mark(0xf2, 0xf5, 0xf8);
// The focus mark of every control Tab reaches.
const QColor FocusRing(0xff, 0xd6, 0x00);
} // namespace

TFullScreenButton::TFullScreenButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::ArrowCursor);
    // Tab reaches it as it does the toolbar; Space presses it.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    resize(sizeHint());
}

QSize TFullScreenButton::sizeHint() const {
    return QSize(21, 13);
}

void TFullScreenButton::PlaceAtEndOf(const QWidget& band, int cornerRoom) {
    const int h = std::clamp(band.height() - 2, 9, 13);
    resize(h * 21 / 13, h);
    move(band.width() - cornerRoom - width(), (band.height() - h + 1) / 2);
    raise();
}

void TFullScreenButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tab = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = underMouse() || isDown() || isChecked();
    p.setPen(QPen(hasFocus() ? FocusRing : TabLine, hasFocus() ? 1.5 : 1.0));
    p.setBrush(lit ? TabFillLit : TabFill);
    p.drawRoundedRect(tab, 2.5, 2.5);
    // Four corners of a screen, drawn on a 21 × 13 grid (lines on pixel
    // centres, sharp at a ratio of 1): pointing out to fill the screen, in
    // to leave it.
    p.scale(width() / 21.0, height() / 13.0);
    p.setPen(QPen(Mark, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const qreal left = 5.5, right = 15.5, top = 2.5, bottom = 10.5, arm = 2.5;
    const bool in = isChecked();
    for (const qreal x : {left, right})
        for (const qreal y : {top, bottom}) {
            const qreal sx = x == left ? 1 : -1, sy = y == top ? 1 : -1;
            // Out: the corner itself, its arms along the edges; in: the corner
            // moved inward by an arm, its arms back out to the edges.
            const QPointF at = in ? QPointF(x + sx * arm, y + sy * arm) : QPointF(x, y);
            const qreal d = in ? -arm : arm;
            QPainterPath l;
            l.moveTo(at.x() + sx * d, at.y());
            l.lineTo(at);
            l.lineTo(at.x(), at.y() + sy * d);
            p.drawPath(l);
        }
}
