// TChessBrd: a read-only view of a position other than the game's (an earlier
// position of the game, looked at from the move list), with the move that led
// to it marked. The rules core keeps the game; only the picture changes.

#include "ChessBrd.h"

#include "BoardInput.h"

#include <QPainter>

namespace {

// Translucent, so the square's colour or texture still shows through.
const QColor ViewMarkColor(255, 214, 0, 110);

} // namespace

void TChessBrd::ShowPosition(const std::string& position, Square from, Square to) {
    FViewing = true;
    FViewPosition = position;
    FViewPosition.resize(64, ' ');
    FViewFrom = from;
    FViewTo = to;
    // A drag under way belongs to the game's position.
    FInput->Abandon();
    Paint();
}

void TChessBrd::ShowGame() {
    if (!FViewing) return;
    FViewing = false;
    FViewPosition.clear();
    FViewFrom = FViewTo = Square::None;
    Paint();
}

char TChessBrd::ShownPieceAt(Square sq) const {
    if (!FViewing) return PieceAt(sq);
    const int q = Ord(sq);
    return q >= 1 && q <= 64 ? FViewPosition[size_t(q - 1)] : ' ';
}

void TChessBrd::PaintViewMarks(QPainter& p) {
    if (!FViewing) return;
    for (Square sq : {FViewFrom, FViewTo})
        if (sq != Square::None) p.fillRect(SquareRect(sq), ViewMarkColor);
}
