/*
 * Lines one window edge with a picture and turns mouse input into presses, clicks and window
 * moves. The edge decides which dimension is fixed to the picture's size and which may stretch. A
 * press is reported through OnMouseDown, and window moves start once FollowMouse has been called;
 * a release ends the move and may raise OnClick.
 */
#include "FrameBand.h"

#include <QMouseEvent>
#include <QPainter>

TFrameBand::TFrameBand(Edge edge, QWidget* parent) : QWidget(parent), FEdge(edge) {
    UpdateThickness();
}

void TFrameBand::SetPicture(const QPixmap& picture) {
    FPicture = picture;
    UpdateThickness();
    update();
}

namespace {
// A band is as thick as its picture across the edge it lines.
int thicknessOf(const QPixmap& p, bool horizontal) {
    if (p.isNull()) return TFrameBand::DefaultThickness;
    return horizontal ? p.height() : p.width();
}
} // namespace

void TFrameBand::UpdateThickness() {
    const bool horizontal = FEdge == Edge::Top || FEdge == Edge::Bottom;
    const int t = thicknessOf(FPicture, horizontal);
    if (horizontal) {
        setFixedHeight(t);
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(t);
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    updateGeometry();
}

QSize TFrameBand::sizeHint() const {
    // Along the edge the band asks for nothing: it stretches to the window,
    // whose size the board sets (a smaller board on a small screen too).
    const int t = thicknessOf(FPicture, FEdge == Edge::Top || FEdge == Edge::Bottom);
    return QSize(t, t);
}

void TFrameBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (FPicture.isNull())
        p.fillRect(rect(), palette().color(QPalette::Dark));
    else
        p.drawPixmap(rect(), FPicture);
}

void TFrameBand::mousePressEvent(QMouseEvent* e) {
    // Pressing another button before the left one is released clears this, so that release is no
    // click.
    FLeftPressed = e->button() == Qt::LeftButton;
    if (OnMouseDown) OnMouseDown(this, e->button(), e->globalPosition().toPoint());
    e->accept();
}

void TFrameBand::FollowMouse(QPoint globalPos) {
    FFollowing = true;
    // Keeps the grabbed point under the pointer: pressed at (500, 300) with the window at (420,
    // 290), the offset is (80, 10), and a pointer at (510, 305) puts the window at (430, 295).
    FGrabOffset = globalPos - window()->pos();
}

void TFrameBand::mouseMoveEvent(QMouseEvent* e) {
    if (FFollowing && (e->buttons() & Qt::LeftButton))
        window()->move(e->globalPosition().toPoint() - FGrabOffset);
    e->accept();
}

void TFrameBand::mouseReleaseEvent(QMouseEvent* e) {
    FFollowing = false;
    const bool click = FLeftPressed && e->button() == Qt::LeftButton && rect().contains(e->pos());
    // Reset before the handler runs, so OnClick finds the band's press state already cleared.
    FLeftPressed = false;
    if (click && OnClick) OnClick(this);
    e->accept();
}
