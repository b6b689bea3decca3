/*
 * Paints a score as two adjoining fills. SetScore turns the score into a share between 0 and 1,
 * and paintEvent turns that share into a pixel column.
 */
#include "EvalBar.h"

#include <QPainter>

TEvalBar::TEvalBar(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TEvalBar::SetScore(TScore white) {
    FHasScore = true;
    FWhiteShare = WinChance(white) / 100.0;
    update();
}

void TEvalBar::Clear() {
    FHasScore = false;
    FWhiteShare = 0.5;
    update();
}

void TEvalBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (!FHasScore) {
        p.fillRect(r, QColor(0x9a, 0x9a, 0x9a));
    } else {
        // Rounded to the nearest column: at 150 wide r.width() is 149, so a share of 0.75 splits
        // at 112, light filling 0 to 111 and dark 112 to 148.
        const int split = r.left() + int(FWhiteShare * r.width() + 0.5);
        p.fillRect(QRect(r.left(), r.top(), split - r.left(), r.height() + 1),
                   QColor(0xf4, 0xf4, 0xf0));
        p.fillRect(QRect(split, r.top(), r.right() - split + 1, r.height() + 1),
                   QColor(0x26, 0x26, 0x2a));
    }
    // The even point, and a frame that reads on any skin.
    p.setPen(QColor(0xd0, 0x40, 0x30));
    const int middle = r.left() + r.width() / 2;
    p.drawLine(middle, r.top(), middle, r.bottom());
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(r);
}
