// TChessBrd: a read-only view of a position other than the game's (an earlier
// position of the game, looked at from the move list), with the move that led
// to it marked as the last move is in play. The rules core keeps the game;
// only the picture changes.

#include "ChessBrd.h"

#include "BoardInput.h"

#include <QPainter>

void TChessBrd::ShowPosition(const std::string& position, Square from, Square to) {
    FViewing = true;
    FViewPosition = position;
    FViewPosition.resize(64, ' ');
    FViewFrom = from;
    FViewTo = to;
    // A drag under way belongs to the game's position.
    FInput->Abandon();
    FMarksShown = WantedMarks();
    Paint();
}

void TChessBrd::ShowGame() {
    if (!FViewing) return;
    FViewing = false;
    FViewPosition.clear();
    FViewFrom = FViewTo = Square::None;
    FMarksShown = WantedMarks();
    Paint();
}

char TChessBrd::ShownPieceAt(Square sq) const {
    if (!FViewing) return PieceAt(sq);
    const int q = Ord(sq);
    return q >= 1 && q <= 64 ? FViewPosition[size_t(q - 1)] : ' ';
}
