#include "PieceArt.h"

#include "PieceShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct PieceStyle {
    QColor outline;      // outer contour
    QColor seam;         // lines where one part of the piece meets another
    QGradientStops body; // across the piece, lit from the upper left
    QColor detail;       // inner detail lines, marks and cuts
    QColor rim;          // thin edge just inside the contour (invalid: none)
};

PieceStyle whiteStyle() {
    const QColor ink(0x2b, 0x24, 0x1c);
    return {ink,
            ink,
            {{0.0, QColor(0xff, 0xfd, 0xf5)},
             {0.35, QColor(0xf6, 0xee, 0xdc)},
             {0.75, QColor(0xdf, 0xd1, 0xb4)},
             {1.0, QColor(0xc2, 0xb0, 0x8e)}},
            ink,
            QColor()};
}

PieceStyle blackStyle() {
    return {QColor(0x0c, 0x0c, 0x0e),
            QColor(0x78, 0x78, 0x7e),
            {{0.0, QColor(0x5c, 0x5c, 0x62)},
             {0.3, QColor(0x36, 0x36, 0x3b)},
             {0.7, QColor(0x20, 0x20, 0x24)},
             {1.0, QColor(0x12, 0x12, 0x14)}},
            QColor(0xd8, 0xd4, 0xcc),
            QColor(0x9a, 0x98, 0x94)};
}

QPainterPath silhouette(const PieceDrawing& d) {
    QPainterPath all;
    for (const QPainterPath& part : d.parts)
        all = all.united(part);
    return all.simplified();
}

// A piece's drawing with its outline, made once: the union of the parts is
// the costly step of drawing a set, and the board draws one at each new size.
struct PreparedPiece {
    PieceDrawing drawing;
    QPainterPath outer;
};

const PreparedPiece& Prepared(PieceKind kind) {
    static const std::array<PreparedPiece, PieceKindCount> all = [] {
        std::array<PreparedPiece, PieceKindCount> pieces;
        for (int k = 0; k < PieceKindCount; ++k) {
            pieces[k].drawing = DrawingOf(static_cast<PieceKind>(k));
            pieces[k].outer = silhouette(pieces[k].drawing);
        }
        return pieces;
    }();
    return all[static_cast<int>(kind)];
}

// Contour width in pixels: 1.5 px on a 40 px cell, growing slower than the cell so that large
// sets do not look heavy, never thinner than one pixel.
double outlinePixels(int cellSize) {
    return std::max(1.0, 1.5 * std::sqrt(cellSize / 40.0));
}

void setPieceTransform(QPainter& p, int cellSize) {
    p.resetTransform();
    p.scale(cellSize / 100.0, cellSize / 100.0);
}

// Coverage of the whole piece (bodies and their contours) as an alpha image.
QImage coverage(const PieceDrawing& d, int cellSize) {
    QImage a(cellSize, cellSize, QImage::Format_ARGB32_Premultiplied);
    a.fill(Qt::transparent);
    QPainter p(&a);
    p.setRenderHint(QPainter::Antialiasing);
    setPieceTransform(p, cellSize);
    const double w = outlinePixels(cellSize) * 100.0 / cellSize;
    QPen pen(Qt::black, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath& part : d.parts) {
        p.fillPath(part, Qt::black);
        p.strokePath(part, pen);
    }
    return a;
}

// Draws a piece whose design box is mapped by the painter's transform; `unit` is one device
// pixel in design units and `w` the contour width in design units.
void drawPiece(QPainter& p, const PreparedPiece& piece, const PieceStyle& s, double unit,
               double w) {
    const PieceDrawing& d = piece.drawing;
    const QPainterPath& outer = piece.outer;
    auto pen = [](const QColor& c, double width) {
        return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    QLinearGradient grad(QPointF(22, 20), QPointF(80, 48));
    grad.setStops(s.body);
    for (const QPainterPath& part : d.parts) {
        p.fillPath(part, grad);
        p.strokePath(part, pen(s.seam, w * 0.8));
    }
    if (s.rim.isValid()) {
        // A light line just inside the contour, so a dark piece stays readable on dark squares.
        p.save();
        p.setClipPath(outer);
        p.strokePath(outer, pen(s.rim, w + 1.5 * unit));
        p.restore();
    }
    // Details stay inside the piece, and the contour goes on last, so that every pixel along the
    // edge is contour colour whatever ends there.
    p.save();
    p.setClipPath(outer);
    for (const QPainterPath& l : d.lines)
        p.strokePath(l, pen(s.detail, w * 0.8));
    for (const QPainterPath& c : d.cuts)
        p.strokePath(c, pen(s.detail, w * 1.2));
    for (const QPainterPath& m : d.marks)
        p.fillPath(m, s.detail);
    p.restore();
    p.strokePath(outer, pen(s.outline, w));
}

} // namespace

void PaintPiece(QPainter& p, PieceKind kind, bool white, const QRectF& box, double outlinePx) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    const double unit = 100.0 / box.width();
    drawPiece(p, Prepared(kind), white ? whiteStyle() : blackStyle(), unit, outlinePx * unit);
    p.restore();
}

QImage RenderPieceSet(int cellSize) {
    const int P = cellSize;
    QImage set(6 * P, 4 * P, QImage::Format_RGB32);
    set.fill(Qt::white);
    for (int colour = 0; colour < 2; ++colour) {
        const PieceStyle style = colour == 0 ? whiteStyle() : blackStyle();
        for (int k = 0; k < PieceKindCount; ++k) {
            const PreparedPiece& piece = Prepared(static_cast<PieceKind>(k));
            const QImage cover = coverage(piece.drawing, P);

            // The image cell starts in the contour colour, so every pixel the mask keeps at
            // the edge is contour, never a blend with the background.
            QImage cell(P, P, QImage::Format_RGB32);
            cell.fill(style.outline);
            {
                QPainter p(&cell);
                p.setRenderHint(QPainter::Antialiasing);
                setPieceTransform(p, P);
                drawPiece(p, piece, style, 100.0 / P, outlinePixels(P) * 100.0 / P);
            }
            const int left = k * P, imageTop = 2 * colour * P, maskTop = imageTop + P;
            for (int y = 0; y < P; ++y) {
                const QRgb* c = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
                const QRgb* src = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
                QRgb* img = reinterpret_cast<QRgb*>(set.scanLine(imageTop + y)) + left;
                QRgb* mask = reinterpret_cast<QRgb*>(set.scanLine(maskTop + y)) + left;
                for (int x = 0; x < P; ++x) {
                    const bool opaque = qAlpha(c[x]) >= 128;
                    mask[x] = opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                    img[x] = opaque ? src[x] : qRgb(255, 255, 255);
                }
            }
        }
    }
    return set;
}
