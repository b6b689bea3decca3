#pragma once
// The built-in piece set drawn from its vector paths at any size: by the art
// tool into the shipped bitmaps, and by the board for squares larger than
// the largest bitmap.

#include "PieceShapes.h"

#include <QImage>
#include <QPainter>

// Draws the piece set at cell size P: a 6P × 4P bitmap, columns pawn, knight, bishop, rook,
// queen, king; rows white pieces, their masks, black pieces, their masks. In a mask pure white
// is transparent and pure black opaque; image pixels outside the mask are white.
QImage RenderPieceSet(int cellSize);

// Paints one piece with its design box mapped onto `box`, contour `outlinePx` pixels wide.
void PaintPiece(QPainter& p, PieceKind kind, bool white, const QRectF& box, double outlinePx);
