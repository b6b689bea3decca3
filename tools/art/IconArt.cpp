/*
 * Draws the application icon for a given pixel size, painting from back to front on a transparent
 * image: frame, squares, contour, shadow and knight. Measures are fractions of the size, and line
 * widths have a lower limit so that they do not fade out in small icons.
 */
#include "PieceSet.h"
#include "UiArt.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QImage AppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);

    // A board corner in the frame's slate, fewer squares at the small sizes so they stay clear.
    const double s = size;
    const int squares = size <= 16 ? 2 : 4;
    const double inset = std::max(0.5, s * 0.03);
    const QRectF outer(inset, inset, s - 2 * inset, s - 2 * inset);
    const double radius = s * 0.12;
    const double frame = std::max(1.0, s * 0.045);
    QPainterPath board;
    board.addRoundedRect(outer, radius, radius);
    p.fillPath(board, QColor(0x2b, 0x33, 0x3c));
    const QRectF field = outer.adjusted(frame, frame, -frame, -frame);
    // The clip keeps the corner squares inside the rounded field; it must be dropped again before
    // the contour and the knight are drawn.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(field, radius * 0.6, radius * 0.6);
    p.setClipPath(clip);
    const double cell = field.width() / squares;
    for (int r = 0; r < squares; ++r)
        for (int c = 0; c < squares; ++c)
            p.fillRect(QRectF(field.left() + c * cell, field.top() + r * cell, cell, cell),
                       (r + c) % 2 == 0 ? QColor(0xdc, 0xe1, 0xe6) : QColor(0x7d, 0x8b, 0x99));
    p.restore();
    p.setPen(QPen(QColor(0x11, 0x14, 0x18), std::max(1.0, s / 128.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(board);

    // The knight stands on the board, with a soft shadow to its lower right.
    const double k = s * 0.88;
    // Puts the point 94% down the piece's box at 97% of the icon's height. For size 100 the box is
    // 88 wide and starts at 6, 14.28.
    const QRectF box((s - k) / 2, s * 0.97 - k * 0.94, k, k);
    const double outline = std::max(1.0, s * 0.018);
    if (size >= 32) {
        QImage shadow(size, size, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter sp(&shadow);
            sp.setRenderHint(QPainter::Antialiasing);
            PaintPiece(sp, PieceKind::Knight, false, box.translated(s * 0.03, s * 0.03), outline);
            // SourceIn keeps the knight's coverage and replaces its colours with translucent
            // black. This needs an image of its own, as on the icon it would recolour the board
            // too.
            sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            sp.fillRect(shadow.rect(), QColor(0, 0, 0, 90));
        }
        p.drawImage(0, 0, shadow);
    }
    PaintPiece(p, PieceKind::Knight, true, box, outline);
    return icon;
}
