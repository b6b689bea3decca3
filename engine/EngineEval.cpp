// The static evaluation: a value per colour, piece and square prepared once
// per search from the root position, plus pawn-structure and rook-file terms.

#include "ChessSearch.h"
#include "EngineTables.h"

#include <algorithm>
#include <bit>

void TChessSearch::PrepareEvaluation() {
    using namespace EngineTables;
    TEngineBoard::TValueTable& values = FBoard.Values();

    // New tables make every remembered pawn score stale.
    if (++FPawnGeneration == 0) {
        FPawnCache.fill(PawnEntry{});
        FPawnGeneration = 1;
    }

    // Material plus placement, read at the mirrored square for Black.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        for (auto& squares : values[c])
            squares.fill(0);
        for (int s = 0; s < 64; ++s) {
            int sp = c == ccWhite ? s : Flip(s);
            values[c][pcPawn][s] = PieceValue[pcPawn] + PawnTable[sp];
            values[c][pcKnight][s] = PieceValue[pcKnight] + MinorTable[sp];
            values[c][pcBishop][s] = PieceValue[pcBishop] + MinorTable[sp];
            values[c][pcRook][s] = PieceValue[pcRook];
            values[c][pcQueen][s] = PieceValue[pcQueen];
        }
    }

    // Each king's table, and the pawn shelter, from the enemy's pieces
    // standing at the root.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        int enemy = 1 - c;
        int32_t material = 0;
        for (int p = pcKnight; p <= pcQueen; ++p)
            material += PieceValue[p] * std::popcount(FBoard.Pieces(enemy, p));
        uint64_t kings = FBoard.Pieces(c, pcKing);
        int kingFile = kings ? EngineFile(std::countr_zero(kings)) : -1;
        for (int s = 0; s < 64; ++s) {
            int sp = c == ccWhite ? s : Flip(s);
            if (material <= EndGameMaterial) {
                values[c][pcKing][s] = KingEndTable[sp];
                continue;
            }
            values[c][pcKing][s] = KingMiddleTable[sp];
            if (kingFile >= 5)
                values[c][pcPawn][s] += KingSideShelter[sp];
            else if (kingFile >= 0 && kingFile <= 2)
                values[c][pcPawn][s] += QueenSideShelter[sp];
        }
    }

    FBoard.RecountValues();
}

TChessSearch::PawnEntry TChessSearch::ScorePawns(uint64_t whitePawns, uint64_t blackPawns) const {
    const uint64_t pawnSets[2] = {whitePawns, blackPawns};
    PawnEntry entry;
    entry.White = whitePawns;
    entry.Black = blackPawns;
    entry.Generation = FPawnGeneration;

    // Files holding pawns, bit f for file f; a set of files times the A file
    // gives the squares of those files.
    constexpr uint64_t FileA = 0x0101010101010101ull;
    for (int c = ccWhite; c <= ccBlack; ++c) {
        uint64_t bits = pawnSets[c];
        bits |= bits >> 32;
        bits |= bits >> 16;
        bits |= bits >> 8;
        entry.Files[c] = uint8_t(bits);
    }

    // Doubled, isolated and passed pawns.
    int32_t score[2] = {0, 0};
    for (int c = ccWhite; c <= ccBlack; ++c) {
        const int o = 1 - c;
        const uint64_t pawns = pawnSets[c];
        const unsigned files = entry.Files[c];
        const unsigned enemyFiles = entry.Files[o];
        // Each pawn with another own pawn on its file: every square above a
        // pawn, and every square below one.
        uint64_t above = pawns >> 8, below = pawns << 8;
        above |= above >> 8;
        above |= above >> 16;
        above |= above >> 32;
        below |= below << 8;
        below |= below << 16;
        below |= below << 32;
        score[c] -= 5 * std::popcount(pawns & (above | below));
        // Pawns with no own pawn on a neighbouring file, more when no enemy
        // pawn stands on their own.
        const unsigned isolated = files & ~((files << 1) | (files >> 1)) & 0xFF;
        score[c] -= 20 * std::popcount(pawns & (isolated * FileA));
        score[c] -= 10 * std::popcount(pawns & ((isolated & ~enemyFiles) * FileA));
        // Pawns with no enemy pawn on their file or a neighbouring one.
        const unsigned blocked = (enemyFiles | (enemyFiles << 1) | (enemyFiles >> 1)) & 0xFF;
        for (uint64_t passed = pawns & ~(blocked * FileA); passed; passed &= passed - 1)
            score[c] += 2 * FBoard.Values()[c][pcPawn][std::countr_zero(passed)];
    }
    entry.Score = score[ccWhite] - score[ccBlack];
    return entry;
}

int32_t TChessSearch::Evaluate() const {
    // Pawn terms depend only on where the pawns stand (and on the tables of
    // this search), so they are remembered per pawn placement.
    const uint64_t whitePawns = FBoard.Pieces(ccWhite, pcPawn);
    const uint64_t blackPawns = FBoard.Pieces(ccBlack, pcPawn);
    const uint64_t key =
        (whitePawns * 0x9E3779B97F4A7C15ull) ^ (blackPawns * 0xC2B2AE3D27D4EB4Full);
    PawnEntry& entry = FPawnCache[key >> (64 - PawnCacheBits)];
    if (entry.Generation != FPawnGeneration || entry.White != whitePawns ||
        entry.Black != blackPawns)
        entry = ScorePawns(whitePawns, blackPawns);

    // Prepared values of every piece, summed as the pieces move.
    int32_t score = FBoard.ValueSum(ccWhite) - FBoard.ValueSum(ccBlack) + entry.Score;

    // Rooks on files without own pawns, more without any pawn: a set of files
    // times the A file gives the squares of those files.
    constexpr uint64_t FileA = 0x0101010101010101ull;
    const uint64_t white = ~(entry.Files[ccWhite] * FileA);
    const uint64_t black = ~(entry.Files[ccBlack] * FileA);
    for (uint64_t rooks = FBoard.Pieces(ccWhite, pcRook) & white; rooks; rooks &= rooks - 1)
        score += (black >> std::countr_zero(rooks) & 1) ? 15 : 10;
    for (uint64_t rooks = FBoard.Pieces(ccBlack, pcRook) & black; rooks; rooks &= rooks - 1)
        score -= (white >> std::countr_zero(rooks) & 1) ? 15 : 10;
    score = std::clamp(score, -EvalLimit, EvalLimit);
    return FBoard.SideToMove() == ccWhite ? score : -score;
}
