// The strong evaluation. Every term has a middlegame and an endgame value,
// blended by the material left (the phase). Values are centipawns from
// White's side; the result is for the side to move. The numbers live in
// StrongEvalWeights.h; the piece-square tables are built from their shapes.

#include "StrongAttacks.h"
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

int CentreDistance(int sq) {
    // 0 on the four centre squares, 3 on the edge.
    const int f = EngineFile(sq), r = EngineRank(sq) - 1;
    return std::max(f < 4 ? 3 - f : f - 4, r < 4 ? 3 - r : r - 4);
}

int Distance(int a, int b) {
    return std::max(std::abs(EngineFile(a) - EngineFile(b)),
                    std::abs(EngineRank(a) - EngineRank(b)));
}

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
    const int enemyKing = std::countr_zero(b.Pieces(o, pcKing) | SquareBit(63));
    const int ownKing = std::countr_zero(b.Pieces(c, pcKing) | SquareBit(63));
    uint64_t enemyZone = StrongAttacks.King[enemyKing] | SquareBit(enemyKing);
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
                reach = StrongAttacks.Knight[sq];
                break;
            case pcBishop:
                reach = StrongAttacks.Bishop(sq, occupied);
                break;
            case pcRook:
                reach = StrongAttacks.Rook(sq, occupied);
                break;
            case pcQueen:
                reach = StrongAttacks.Bishop(sq, occupied) | StrongAttacks.Rook(sq, occupied);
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
                const uint64_t file = StrongFileA << EngineFile(sq);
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
        const uint64_t front = StrongAttacks.FrontSpan[c][ownKing] |
                               StrongAttacks.FrontSpan[c][ownKing] >> 1 |
                               StrongAttacks.FrontSpan[c][ownKing] << 1;
        const uint64_t file = (StrongFileA << f) & front;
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
        const uint64_t file = StrongFileA << f;
        const uint64_t neighbours = ((file & ~StrongFileA) >> 1) | ((file & ~StrongFileH) << 1);
        if (StrongAttacks.FrontSpan[c][sq] & ownPawns) s += w.Doubled;
        if (!(neighbours & ownPawns)) s += w.Isolated;
        if (StrongAttacks.PassedSpan[c][sq] & enemyPawns) continue;
        const int rank = c == ccWhite ? EngineRank(sq) : 9 - EngineRank(sq);
        TEvalScore bonus = w.Passed[rank - 1];
        const int ahead = c == ccWhite ? sq - 8 : sq + 8;
        if (occupied & SquareBit(ahead)) {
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

    // Bishops of opposite colours, and nothing else but pawns: the defender's
    // bishop holds the squares the other cannot reach, most such endings are
    // drawn even a pawn or two down.
    const uint64_t whiteBishops = b.Pieces(ccWhite, pcBishop);
    const uint64_t blackBishops = b.Pieces(ccBlack, pcBishop);
    constexpr uint64_t LightSquares = 0x55AA55AA55AA55AAull;
    if (std::popcount(whiteBishops) == 1 && std::popcount(blackBishops) == 1 &&
        material[ccWhite] == t.W.Material[pcBishop].Mg &&
        material[ccBlack] == t.W.Material[pcBishop].Mg &&
        ((whiteBishops & LightSquares) != 0) != ((blackBishops & LightSquares) != 0))
        score = score * 3 / 8;

    // A side with only its king left is driven to the edge and met by the
    // other king; a side without pawns and at most a minor piece more cannot
    // win, and with no more than a minor piece or two knights it cannot
    // force mate.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        const int o = 1 - c;
        const int sign = c == ccWhite ? 1 : -1;
        if (sign * score <= 0) continue;
        const bool knightsOnly = material[c] == 2 * t.W.Material[pcKnight].Mg &&
                                 std::popcount(b.Pieces(c, pcKnight)) == 2;
        if (b.Pieces(c, pcPawn) == 0 && (material[c] < t.W.Material[pcRook].Mg || knightsOnly)) {
            score = 0;
            break;
        }
        if (b.Pieces(c, pcPawn) == 0 && material[c] - material[o] < 400) {
            score /= 8;
            continue;
        }
        if (b.ColorPieces(o) == b.Pieces(o, pcKing)) {
            const int ek = std::countr_zero(b.Pieces(o, pcKing) | SquareBit(63));
            const int ok = std::countr_zero(b.Pieces(c, pcKing) | SquareBit(63));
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
