/*
 * Shows a piece set on board squares and tests whether it can be used. Both functions read the
 * same sheet: six cells across, one per kind, and four rows, holding image then mask for colour 0
 * and image then mask for colour 1. The cell size is therefore a quarter of the height, and a
 * black mask pixel means the image pixel is shown.
 */
#include "PieceSet.h"

#include <QPainter>

#include <cmath>

QImage RenderPreview(const QImage& pieceSet) {
    const int P = pieceSet.height() / 4;
    const int S = static_cast<int>(std::lround(P * 1.425)); // the game's 57 px squares at P = 40
    // At P = 40, S is 57 and this is 8, leaving 8 px before the piece and 9 after it.
    const int off = (S - P) / 2;
    // The default silver and gray squares, then a light and dark wood such as a skin might use.
    const QRgb squares[2][2] = {{qRgb(0xc0, 0xc0, 0xc0), qRgb(0x80, 0x80, 0x80)},
                                {qRgb(0xd8, 0xb4, 0x8a), qRgb(0x6e, 0x45, 0x28)}};
    QImage board(6 * S, 8 * S, QImage::Format_RGB32);
    for (int row = 0; row < 8; ++row) {
        // Rows go in pairs of one colour, 0, 0, 1, 1 and again. The square's shade flips between
        // the two rows of a pair, so a piece is seen on light and on dark.
        const int colour = (row / 2) % 2;
        for (int k = 0; k < 6; ++k) {
            const QRgb sq = squares[row / 4][(row + k) % 2];
            for (int y = 0; y < S; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(board.scanLine(row * S + y));
                for (int x = 0; x < S; ++x) {
                    const int px = x - off, py = y - off;
                    QRgb v = sq;
                    if (px >= 0 && py >= 0 && px < P && py < P) {
                        const QRgb m = pieceSet.pixel(k * P + px, (2 * colour + 1) * P + py);
                        if ((m & 0xffffff) != 0xffffff)
                            v = pieceSet.pixel(k * P + px, 2 * colour * P + py);
                    }
                    line[k * S + x] = v;
                }
            }
        }
    }
    // Fast transformation repeats pixels without smoothing, so single pixels can be judged.
    const QImage big =
        board.scaled(board.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(board.width() + 8 + big.width(), big.height(), QImage::Format_RGB32);
    out.fill(qRgb(0x30, 0x30, 0x30));
    QPainter p(&out);
    p.drawImage(0, 0, board);
    p.drawImage(board.width() + 8, 0, big);
    return out;
}

QString CheckPieceSet(const QImage& pieceSet) {
    // The shape test stays in whole numbers: 240 by 160 gives 480 on both sides.
    if (pieceSet.isNull() || pieceSet.width() <= 0 || 2 * pieceSet.width() != 3 * pieceSet.height())
        return QStringLiteral("not a 3:2 bitmap");
    const int P = pieceSet.height() / 4;
    for (int colour = 0; colour < 2; ++colour) {
        for (int k = 0; k < 6; ++k) {
            int opaque = 0;
            for (int y = 0; y < P; ++y) {
                for (int x = 0; x < P; ++x) {
                    const QRgb m = pieceSet.pixel(k * P + x, (2 * colour + 1) * P + y) & 0xffffff;
                    const QRgb v = pieceSet.pixel(k * P + x, 2 * colour * P + y) & 0xffffff;
                    if (m != 0 && m != 0xffffff)
                        return QStringLiteral("mask of cell %1,%2 is not black and white")
                            .arg(k)
                            .arg(colour);
                    if (m == 0) {
                        ++opaque;
                        if (v == 0xffffff)
                            return QStringLiteral("white pixel under the mask in cell %1,%2")
                                .arg(k)
                                .arg(colour);
                    }
                }
            }
            // At P = 40 a cell needs at least 160 opaque pixels out of 1600.
            if (opaque < P * P / 10)
                return QStringLiteral("cell %1,%2 holds almost no piece").arg(k).arg(colour);
        }
    }
    return {};
}
