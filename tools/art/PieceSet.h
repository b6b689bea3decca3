#pragma once

#include "PieceShapes.h"

#include <QImage>
#include <QPainter>
#include <QString>

// Draws the piece set at cell size P: a 6P × 4P bitmap, columns pawn, knight, bishop, rook,
// queen, king; rows white pieces, their masks, black pieces, their masks. In a mask pure white
// is transparent and pure black opaque; image pixels outside the mask are white.
QImage RenderPieceSet(int cellSize);

// Paints one piece with its design box mapped onto `box`, contour `outlinePx` pixels wide.
void PaintPiece(QPainter& p, PieceKind kind, bool white, const QRectF& box, double outlinePx);

// Puts the pieces of a set on light and dark squares the way the board shows them (only the
// opaque mask pixels), next to the same picture enlarged twice, for judging the artwork.
QImage RenderPreview(const QImage& pieceSet);

// Checks that an image is a usable piece set: the 3:2 shape, binary masks, every piece present
// and no white image pixel under an opaque mask. Returns an empty string or the first fault.
QString CheckPieceSet(const QImage& pieceSet);
