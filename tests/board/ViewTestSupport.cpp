/*
 * Finds squares' pixel centres and builds sparse position strings for the tests.
 */
#include "ViewTestSupport.h"

QPoint TViewBoard::Centre(Square sq) const {
    int x = 0, y = 0;
    SquareOrigin(sq, x, y);
    return QPoint(x + SizeOfSquare() / 2, y + SizeOfSquare() / 2);
}

std::string PositionWith(std::initializer_list<std::pair<Square, char>> pieces) {
    std::string position(64, ' ');
    // Ord counts from 1; a repeated square keeps its last piece.
    for (const auto& [sq, piece] : pieces)
        position[Ord(sq) - 1] = piece;
    return position;
}
