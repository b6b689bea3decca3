#pragma once

#include <QPainterPath>

#include <vector>

// The six kinds of piece in the column order of a piece-set bitmap ("PNBRQK").
enum class PieceKind { Pawn, Knight, Bishop, Rook, Queen, King };
inline constexpr int PieceKindCount = 6;

// One piece drawn in a 100 × 100 design box, y pointing down, standing on y = 94.
struct PieceDrawing {
    std::vector<QPainterPath> parts; // bodies, back to front: each filled, then outlined
    std::vector<QPainterPath> lines; // inner detail strokes (collars, slit, mane)
    std::vector<QPainterPath> marks; // small filled details (the knight's eye and nostril)
    std::vector<QPainterPath> cuts;  // grooves cut into the body, drawn wider (the mitre's slit)
};

// The vector drawing of a piece; the same for both colours.
PieceDrawing DrawingOf(PieceKind kind);
