// The swap list: every capture on the square in turn, then folded back from
// its end, each side free to stop taking when taking would lose.

#include "StrongExchange.h"

#include "StrongAttacks.h"

#include <algorithm>

namespace {

// Every piece of either colour that attacks sq over the occupancy.
uint64_t AttackersTo(const TEngineBoard& b, int sq, uint64_t occupied) {
    const uint64_t knights = b.Pieces(ccWhite, pcKnight) | b.Pieces(ccBlack, pcKnight);
    const uint64_t kings = b.Pieces(ccWhite, pcKing) | b.Pieces(ccBlack, pcKing);
    const uint64_t queens = b.Pieces(ccWhite, pcQueen) | b.Pieces(ccBlack, pcQueen);
    const uint64_t diagonal = b.Pieces(ccWhite, pcBishop) | b.Pieces(ccBlack, pcBishop) | queens;
    const uint64_t straight = b.Pieces(ccWhite, pcRook) | b.Pieces(ccBlack, pcRook) | queens;
    const uint64_t target = SquareBit(sq);
    // A white pawn attacks sq from where a black pawn on sq would attack.
    const uint64_t pawns = (PawnAttacks(ccBlack, target) & b.Pieces(ccWhite, pcPawn)) |
                           (PawnAttacks(ccWhite, target) & b.Pieces(ccBlack, pcPawn));
    return ((StrongAttacks.Knight[sq] & knights) | (StrongAttacks.King[sq] & kings) | pawns |
            (StrongAttacks.Bishop(sq, occupied) & diagonal) |
            (StrongAttacks.Rook(sq, occupied) & straight)) &
           occupied;
}

} // namespace

int32_t StaticExchange(const TEngineBoard& b, EngineMove m) {
    const int from = m.From, to = m.To;
    const int mover = b.ColorAt(from);
    int32_t gain[40];
    int depth = 0;
    uint64_t occupied = b.Occupied() & ~SquareBit(from);
    if (m.Flags & mfEnPassant) {
        gain[0] = ExchangeValue[pcPawn];
        occupied &= ~SquareBit(mover == ccWhite ? to + 8 : to - 8);
    } else {
        gain[0] = ExchangeValue[b.PieceAt(to)];
    }
    // The piece standing on the square now, which the next taker wins.
    int32_t onSquare = ExchangeValue[b.PieceAt(from)];
    if (m.Flags & mfPromotion) {
        gain[0] += ExchangeValue[m.Promote] - ExchangeValue[pcPawn];
        onSquare = ExchangeValue[m.Promote];
    }
    uint64_t attackers = AttackersTo(b, to, occupied);
    int side = 1 - mover;
    for (;;) {
        const uint64_t ours = attackers & b.ColorPieces(side);
        if (!ours) break;
        int piece = pcPawn;
        uint64_t taker = 0;
        for (; piece <= pcKing; ++piece)
            if ((taker = ours & b.Pieces(side, piece))) break;
        ++depth;
        gain[depth] = onSquare - gain[depth - 1];
        // Neither side gains by going on: the rest cannot change the sign.
        if (std::max(-gain[depth - 1], gain[depth]) < 0) break;
        // A king may take only when nothing takes back.
        if (piece == pcKing && (attackers & b.ColorPieces(1 - side) & ~(taker & -taker))) {
            --depth;
            break;
        }
        if (depth >= 38) break;
        occupied &= ~(taker & -taker);
        attackers = AttackersTo(b, to, occupied);
        onSquare = ExchangeValue[piece];
        side = 1 - side;
    }
    while (depth > 0) {
        gain[depth - 1] = -std::max(-gain[depth - 1], gain[depth]);
        --depth;
    }
    return gain[0];
}
