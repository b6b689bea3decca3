// TGamePositions: the game's positions since its last capture or pawn move,
// and its half-move clock, kept move by move.

#include "GamePositions.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsPiece(char c) {
    return c != '\0' && std::string_view("PNBRQKpnbrqk").find(c) != std::string_view::npos;
}

} // namespace

TGamePositions::TGamePositions(const TEnginePosition& start, int halfmoves)
    : FCurrent(start), FHalfmoves(std::clamp(halfmoves, 0, MaxHalfmoves)) {}

// Compares the two boards square by square, so the move itself is not needed. A pawn letter that
// appears on or leaves a square decides at once, which covers pushes, promotions, en passant and
// captured pawns. Otherwise the piece totals decide: a knight taking a rook on a full board leaves
// 31 against 32.
bool TGamePositions::ResetsClock(const TEnginePosition& before, const TEnginePosition& after) {
    int piecesBefore = 0, piecesAfter = 0;
    for (size_t i = 1; i <= 64; ++i) {
        const char b = before.Board[i], a = after.Board[i];
        if ((b == 'P') != (a == 'P') || (b == 'p') != (a == 'p')) return true;
        piecesBefore += IsPiece(b);
        piecesAfter += IsPiece(a);
    }
    return piecesAfter < piecesBefore;
}

void TGamePositions::MovedTo(const TEnginePosition& next) {
    if (ResetsClock(FCurrent, next)) {
        // The position left behind is dropped as well, since nothing after a capture or pawn move
        // can equal it.
        FEarlier.clear();
        FHalfmoves = 0;
    } else {
        // FCurrent must be stored before it is overwritten below.
        FEarlier.push_back(FCurrent);
        // With the clock held at 1000, a further push makes 1001 entries and the oldest one goes.
        FHalfmoves = std::min(FHalfmoves + 1, MaxHalfmoves);
        // Beyond the clock's count there is nothing a search may still see.
        if (FEarlier.size() > size_t(FHalfmoves))
            FEarlier.erase(FEarlier.begin(), FEarlier.end() - FHalfmoves);
    }
    FCurrent = next;
}

bool TGamePositions::Repeats(const TEnginePosition& position) const {
    return std::any_of(FEarlier.begin(), FEarlier.end(),
                       [&](const TEnginePosition& e) { return e.SamePosition(position); });
}

int TGamePositions::Count(const TEnginePosition& position) const {
    const auto same = [&](const TEnginePosition& e) { return e.SamePosition(position); };
    return int(std::count_if(FEarlier.begin(), FEarlier.end(), same)) + same(FCurrent);
}
