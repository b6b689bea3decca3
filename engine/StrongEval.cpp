// The strong evaluation. Every term has a middlegame and an endgame value,
// blended by the material left (the phase). Values are centipawns from
// White's side; the result is for the side to move. The numbers live in
// StrongEvalWeights.h; the piece-square tables are built from their shapes.

#include "StrongEvalWeights.h"
#include "StrongSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace {

// Phase weight of a piece; all pieces of the start position sum to 24.
constexpr std::array<int, 6> PhaseWeight = {0, 1, 1, 2, 4, 0};
// The usual number of reachable squares, by piece: mobility counts beyond it.
constexpr std::array<int, 6> MobilityUsual = {0, 4, 6, 7, 13, 0};
// Weight of an enemy piece that reaches the zone round a king.
constexpr std::array<int, 6> KingAttackWeight = {0, 2, 2, 3, 5, 0};

constexpr uint64_t FileA = 0x0101010101010101ull;
constexpr uint64_t FileH = FileA << 7;

constexpr uint64_t Bit(int sq) {
    return uint64_t(1) << sq;
}

int CentreDistance(int sq) {
    // 0 on the four centre squares, 3 on the edge.
    const int f = EngineFile(sq), r = EngineRank(sq) - 1;
    return std::max(f < 4 ? 3 - f : f - 4, r < 4 ? 3 - r : r - 4);
}

int Distance(int a, int b) {
    return std::max(std::abs(EngineFile(a) - EngineFile(b)),
                    std::abs(EngineRank(a) - EngineRank(b)));
}

// The board's geometry, the same for every set of weights.
struct TTables {
    std::array<uint64_t, 64> Knight{}, King{};
    // Rays in the directions N, S, W, E, NW, NE, SW, SE (engine square steps
    // -8, 8, -1, 1, -9, -7, 7, 9): S, E, SW and SE run towards higher squares.
    std::array<std::array<uint64_t, 8>, 64> Ray{};
    // Squares in front of a pawn on its file and on both neighbouring files.
    std::array<std::array<uint64_t, 64>, 2> PassedSpan{};
    std::array<std::array<uint64_t, 64>, 2> FrontSpan{};

    TTables() {
        const int df[8] = {0, 0, -1, 1, -1, 1, -1, 1};
        const int dr[8] = {1, -1, 0, 0, 1, 1, -1, -1};
        for (int s = 0; s < 64; ++s) {
            const int f = EngineFile(s), r = EngineRank(s);
            auto at = [](int file, int rank) { return (8 - rank) * 8 + file; };
            auto on = [](int file, int rank) {
                return file >= 0 && file < 8 && rank >= 1 && rank <= 8;
            };
            const int kn[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                  {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
            for (auto& d : kn)
                if (on(f + d[0], r + d[1])) Knight[s] |= Bit(at(f + d[0], r + d[1]));
            for (int d = 0; d < 8; ++d) {
                if (on(f + df[d], r + dr[d])) King[s] |= Bit(at(f + df[d], r + dr[d]));
                for (int k = 1; on(f + k * df[d], r + k * dr[d]); ++k)
                    Ray[s][d] |= Bit(at(f + k * df[d], r + k * dr[d]));
            }
            for (int c = 0; c < 2; ++c) {
                const int step = c == ccWhite ? 1 : -1;
                for (int rr = r + step; rr >= 1 && rr <= 8; rr += step) {
                    FrontSpan[c][s] |= Bit(at(f, rr));
                    for (int ff = f - 1; ff <= f + 1; ++ff)
                        if (on(ff, rr)) PassedSpan[c][s] |= Bit(at(ff, rr));
                }
            }
        }
    }

    uint64_t Slide(int sq, int direction, uint64_t occupied) const {
        const uint64_t ray = Ray[sq][direction];
        const uint64_t blockers = ray & occupied;
        if (!blockers) return ray;
        const bool rising = direction == 1 || direction == 3 || direction >= 6;
        const int first = rising ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
        return ray & ~Ray[first][direction];
    }
    uint64_t Bishop(int sq, uint64_t occupied) const {
        return Slide(sq, 4, occupied) | Slide(sq, 5, occupied) | Slide(sq, 6, occupied) |
               Slide(sq, 7, occupied);
    }
    uint64_t Rook(int sq, uint64_t occupied) const {
        return Slide(sq, 0, occupied) | Slide(sq, 1, occupied) | Slide(sq, 2, occupied) |
               Slide(sq, 3, occupied);
    }
};
const TTables Tables;

} // namespace

TStrongEvalTerms::TStrongEvalTerms(const TStrongWeights& weights) : W(weights) {
    const TStrongWeights& w = W;
    for (int s = 0; s < 64; ++s) {
        // Shapes of the tables, from White's side.
        const int f = EngineFile(s), r = EngineRank(s);
        const int cd = CentreDistance(s);
        const bool centreFile = f == 3 || f == 4;
        const bool nearCentreFile = f == 2 || f == 5;
        TEvalScore pawn{0, 0};
        if (r >= 2 && r <= 7) {
            pawn.Mg = (r - 2) * w.PawnAdvance.Mg +
                      (centreFile       ? (r == 4 || r == 5 ? w.PawnCentreMiddle
                                           : r == 2         ? w.PawnCentreHome
                                                            : w.PawnCentreElsewhere)
                       : nearCentreFile ? (r >= 3 && r <= 5 ? w.PawnNearCentre : 0)
                                        : 0);
            pawn.Eg = (r - 2) * w.PawnAdvance.Eg;
        }
        Square[pcPawn][s] = pawn;
        Square[pcKnight][s] = {-w.KnightCentre.Mg * cd + (r == 1 ? w.KnightHome : 0),
                               -w.KnightCentre.Eg * cd};
        Square[pcBishop][s] = {-w.BishopCentre.Mg * cd + (r == 1 ? w.BishopHome : 0),
                               -w.BishopCentre.Eg * cd};
        Square[pcRook][s] = {(r == 7 ? w.RookSeventh.Mg : 0) + (centreFile ? w.RookCentreFile : 0) +
                                 (f == 0 || f == 7 ? w.RookEdgeFile : 0),
                             r == 7 ? w.RookSeventh.Eg : 0};
        Square[pcQueen][s] = {-w.QueenCentre.Mg * cd + (r == 1 ? w.QueenHome : 0),
                              -w.QueenCentre.Eg * cd};
        const int kingMg = r == 1   ? (f == 1 || f == 2 || f == 6 ? w.KingCastled
                                       : f == 0 || f == 7         ? w.KingCorner
                                       : f == 4                   ? 0
                                                                  : w.KingHomeOther)
                           : r == 2 ? w.KingSecondRank
                                    : w.KingAdvanced + w.KingAdvancedStep * (r - 3);
        Square[pcKing][s] = {kingMg, -w.KingCentreEndgame * cd + 10};
    }
}

namespace {

uint64_t PawnAttacks(int color, uint64_t pawns) {
    return color == ccWhite ? ((pawns & ~FileA) >> 9) | ((pawns & ~FileH) >> 7)
                            : ((pawns & ~FileA) << 7) | ((pawns & ~FileH) << 9);
}

// One side's terms (from that side's point of view).
TEvalScore EvaluateSide(const TEngineBoard& b, const TStrongEvalTerms& t, int c, int& phase,
                        int32_t& material) {
    const TStrongWeights& w = t.W;
    const int o = 1 - c;
    const uint64_t own = b.ColorPieces(c);
    const uint64_t occupied = b.Occupied();
    const uint64_t ownPawns = b.Pieces(c, pcPawn);
    const uint64_t enemyPawns = b.Pieces(o, pcPawn);
    const uint64_t enemyPawnAttacks = PawnAttacks(o, enemyPawns);
    const uint64_t mobilityArea = ~(own | enemyPawnAttacks);
    const int enemyKing = std::countr_zero(b.Pieces(o, pcKing) | Bit(63));
    const int ownKing = std::countr_zero(b.Pieces(c, pcKing) | Bit(63));
    uint64_t enemyZone = Tables.King[enemyKing] | Bit(enemyKing);
    enemyZone |= o == ccWhite ? enemyZone >> 8 : enemyZone << 8;

    TEvalScore s;
    int attackers = 0, attackUnits = 0;
    for (int p = pcPawn; p <= pcKing; ++p) {
        const uint64_t pieces = b.Pieces(c, p);
        const int count = std::popcount(pieces);
        s += w.Material[p] * count;
        phase += PhaseWeight[p] * count;
        if (p != pcPawn && p != pcKing) material += w.Material[p].Mg * count;
        for (uint64_t bits = pieces; bits; bits &= bits - 1) {
            const int sq = std::countr_zero(bits);
            s += t.Square[p][c == ccWhite ? sq : sq ^ 56];
            uint64_t reach = 0;
            switch (p) {
            case pcKnight:
                reach = Tables.Knight[sq];
                break;
            case pcBishop:
                reach = Tables.Bishop(sq, occupied);
                break;
            case pcRook:
                reach = Tables.Rook(sq, occupied);
                break;
            case pcQueen:
                reach = Tables.Bishop(sq, occupied) | Tables.Rook(sq, occupied);
                break;
            default:
                continue;
            }
            s += w.Mobility[p] * (std::popcount(reach & mobilityArea) - MobilityUsual[p]);
            if (reach & enemyZone) {
                ++attackers;
                attackUnits += KingAttackWeight[p] + std::popcount(reach & enemyZone);
            }
            if (p == pcRook) {
                const uint64_t file = FileA << EngineFile(sq);
                if (!(file & ownPawns))
                    s += (file & enemyPawns) ? w.RookHalfOpenFile : w.RookOpenFile;
            }
        }
    }
    if (std::popcount(b.Pieces(c, pcBishop)) >= 2) s += w.BishopPair;

    // The attack on the enemy king counts once several pieces take part.
    if (attackers >= 2 && b.Pieces(c, pcQueen))
        s.Mg += std::min(attackUnits * attackUnits * w.KingAttackScale / 64, w.KingAttackCap);

    // The own king's pawn shield, in the middlegame.
    const int kingFile = EngineFile(ownKing);
    for (int f = std::max(0, kingFile - 1); f <= std::min(7, kingFile + 1); ++f) {
        const uint64_t front = Tables.FrontSpan[c][ownKing] | Tables.FrontSpan[c][ownKing] >> 1 |
                               Tables.FrontSpan[c][ownKing] << 1;
        const uint64_t file = (FileA << f) & front;
        const uint64_t shield = file & ownPawns;
        if (!shield) {
            s.Mg += (file & enemyPawns) ? w.ShieldMissingFacingPawn : w.ShieldMissing;
            continue;
        }
        const int nearest = c == ccWhite ? 63 - std::countl_zero(shield) : std::countr_zero(shield);
        const int away = std::abs(EngineRank(nearest) - EngineRank(ownKing));
        s.Mg += away == 1 ? w.ShieldNear : away == 2 ? w.ShieldFar : 0;
    }

    // Pawn structure and passed pawns.
    for (uint64_t bits = ownPawns; bits; bits &= bits - 1) {
        const int sq = std::countr_zero(bits);
        const int f = EngineFile(sq);
        const uint64_t file = FileA << f;
        const uint64_t neighbours = ((file & ~FileA) >> 1) | ((file & ~FileH) << 1);
        if (Tables.FrontSpan[c][sq] & ownPawns) s += w.Doubled;
        if (!(neighbours & ownPawns)) s += w.Isolated;
        if (Tables.PassedSpan[c][sq] & enemyPawns) continue;
        const int rank = c == ccWhite ? EngineRank(sq) : 9 - EngineRank(sq);
        TEvalScore bonus = w.Passed[rank - 1];
        const int ahead = c == ccWhite ? sq - 8 : sq + 8;
        if (occupied & Bit(ahead)) {
            bonus.Mg /= 2;
            bonus.Eg /= 2;
        }
        s += bonus;
        // The kings' race to the square in front, worth more the further on.
        s.Eg += (Distance(enemyKing, ahead) * w.PassedEnemyKing -
                 Distance(ownKing, ahead) * w.PassedOwnKing) *
                (rank - 2);
    }
    return s;
}

} // namespace

int32_t StrongEvaluateWith(const TEngineBoard& b, const TStrongEvalTerms& t) {
    int phase = 0;
    int32_t material[2] = {0, 0};
    TEvalScore s = EvaluateSide(b, t, ccWhite, phase, material[ccWhite]);
    s -= EvaluateSide(b, t, ccBlack, phase, material[ccBlack]);
    s += b.SideToMove() == ccWhite ? t.W.Tempo : t.W.Tempo * -1;
    phase = std::min(phase, 24);
    int32_t score = (s.Mg * phase + s.Eg * (24 - phase)) / 24;

    // A side with only its king left is driven to the edge and met by the
    // other king; a side without pawns and at most a minor piece more cannot win.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        const int o = 1 - c;
        const int sign = c == ccWhite ? 1 : -1;
        if (sign * score <= 0) continue;
        if (b.Pieces(c, pcPawn) == 0 && material[c] - material[o] < 400) {
            score /= 8;
            continue;
        }
        if (b.ColorPieces(o) == b.Pieces(o, pcKing)) {
            const int ek = std::countr_zero(b.Pieces(o, pcKing) | Bit(63));
            const int ok = std::countr_zero(b.Pieces(c, pcKing) | Bit(63));
            score += sign * (CentreDistance(ek) * 20 + (7 - Distance(ek, ok)) * 10);
        }
    }
    return b.SideToMove() == ccWhite ? score : -score;
}

namespace {
const TStrongEvalTerms PlayedTerms{TStrongWeights{}};
} // namespace

int32_t StrongEvaluate(const TEngineBoard& b) {
    return StrongEvaluateWith(b, PlayedTerms);
}
