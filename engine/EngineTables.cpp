// The engine board's constant tables, built once per process: mailbox,
// castling masks, and the rays and attack masks derived from the mailbox walks.

#include "EngineTables.h"
#include "EngineBoard.h"

#include <mutex>

namespace {

// A larger mailbox step reaches a larger engine square (both count rank by
// rank from a8), so rising steps give rising targets.
constexpr bool Rising(const std::array<int, 8>& steps) {
    for (size_t k = 1; k < steps.size(); ++k)
        if (steps[k] <= steps[k - 1]) return false;
    return true;
}
static_assert(Rising(EngineTables::Offsets[pcKnight]) && Rising(EngineTables::Offsets[pcKing]),
              "move generation takes knight and king targets in square order");

} // namespace

TEngineBoard::TTables TEngineBoard::Tables;

TEngineBoard::TEngineBoard() {
    static std::once_flag built;
    std::call_once(built, InitTables);
}

void TEngineBoard::InitTables() {
    using namespace EngineTables;

    // The mailbox: a 10 x 12 frame whose inner 8 x 8 holds the engine squares,
    // so any step off the board lands on -1.
    Tables.Mailbox.fill(-1);
    for (int s = 0; s < 64; ++s) {
        Tables.Mailbox64[s] = 21 + 10 * (s / 8) + s % 8;
        Tables.Mailbox[Tables.Mailbox64[s]] = s;
    }

    // Moving from or to a king's or rook's home square closes its rights.
    constexpr int32_t all = cbWhiteKingSide | cbWhiteQueenSide | cbBlackKingSide | cbBlackQueenSide;
    Tables.CastleMask.fill(all);
    Tables.CastleMask[sqA8] = all & ~cbBlackQueenSide;
    Tables.CastleMask[sqE8] = all & ~(cbBlackKingSide | cbBlackQueenSide);
    Tables.CastleMask[sqH8] = all & ~cbBlackKingSide;
    Tables.CastleMask[sqA1] = all & ~cbWhiteQueenSide;
    Tables.CastleMask[sqE1] = all & ~(cbWhiteKingSide | cbWhiteQueenSide);
    Tables.CastleMask[sqH1] = all & ~cbWhiteKingSide;

    auto step = [](int sq, int offset) { return Tables.Mailbox[Tables.Mailbox64[sq] + offset]; };

    for (int s = 0; s < 64; ++s) {
        Tables.DiagonalMask[s] = 0;
        Tables.StraightMask[s] = 0;
        for (int d = 0; d < 8; ++d) {
            int n = 0;
            uint64_t mask = 0;
            for (int t = step(s, DirectionStep[d]); t != -1; t = step(t, DirectionStep[d])) {
                Tables.Ray[s][d][n++] = uint8_t(t);
                Tables.RayDistance[s][t] = uint8_t(n);
                mask |= uint64_t(1) << t;
            }
            Tables.RayLength[s][d] = uint8_t(n);
            Tables.RayMask[s][d] = mask;
            bool diagonal = DirectionStep[d] == -11 || DirectionStep[d] == -9 ||
                            DirectionStep[d] == 9 || DirectionStep[d] == 11;
            (diagonal ? Tables.DiagonalMask[s] : Tables.StraightMask[s]) |= mask;
        }

        // Knight and king steps are listed in rising order, so the set bits of
        // these masks, lowest first, give the targets in generation order.
        Tables.KnightMask[s] = 0;
        for (int offset : Offsets[pcKnight])
            if (int t = step(s, offset); t != -1) Tables.KnightMask[s] |= uint64_t(1) << t;
        Tables.KingMask[s] = 0;
        for (int offset : Offsets[pcKing])
            if (int t = step(s, offset); t != -1) Tables.KingMask[s] |= uint64_t(1) << t;

        // A white pawn on p attacks p - 9 (not from file a) and p - 7 (not from
        // file h); a black pawn attacks p + 7 (not from file a) and p + 9 (not
        // from file h). Record, for each target, the squares it is attacked from.
        Tables.PawnAttackers[ccWhite][s] = 0;
        Tables.PawnAttackers[ccBlack][s] = 0;
    }
    // Lines and the squares between, from the ray walks.
    for (int a = 0; a < 64; ++a) {
        for (int d = 0; d < 8; ++d) {
            uint64_t between = 0;
            for (int k = 0; k < Tables.RayLength[a][d]; ++k) {
                int b = Tables.Ray[a][d][k];
                Tables.Between[a][b] = between;
                int opposite = 7 - d; // the directions are listed symmetrically
                Tables.Line[a][b] =
                    Tables.RayMask[a][d] | Tables.RayMask[a][opposite] | (uint64_t(1) << a);
                between |= uint64_t(1) << b;
            }
        }
    }
    for (int p = 0; p < 64; ++p) {
        int file = EngineFile(p);
        if (file != 0 && p - 9 >= 0) Tables.PawnAttackers[ccWhite][p - 9] |= uint64_t(1) << p;
        if (file != 7 && p - 7 >= 0) Tables.PawnAttackers[ccWhite][p - 7] |= uint64_t(1) << p;
        if (file != 0 && p + 7 < 64) Tables.PawnAttackers[ccBlack][p + 7] |= uint64_t(1) << p;
        if (file != 7 && p + 9 < 64) Tables.PawnAttackers[ccBlack][p + 9] |= uint64_t(1) << p;
    }
}
