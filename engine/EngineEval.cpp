// The static evaluation: a value per colour, piece and square prepared once
// per search from the root position, plus pawn-structure and rook-file terms.

#include "ChessSearch.h"
#include "EngineTables.h"

#include <algorithm>
#include <bit>

void TChessSearch::PrepareEvaluation() {
    using namespace EngineTables;

    // New tables make every remembered pawn score stale.
    if (++FPawnGeneration == 0) {
        FPawnCache.fill(PawnEntry{});
        FPawnGeneration = 1;
    }

    // Material plus placement, read at the mirrored square for Black.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        for (auto& squares : FValueTable[c])
            squares.fill(0);
        for (int s = 0; s < 64; ++s) {
            int sp = c == ccWhite ? s : Flip(s);
            FValueTable[c][pcPawn][s] = PieceValue[pcPawn] + PawnTable[sp];
            FValueTable[c][pcKnight][s] = PieceValue[pcKnight] + MinorTable[sp];
            FValueTable[c][pcBishop][s] = PieceValue[pcBishop] + MinorTable[sp];
            FValueTable[c][pcRook][s] = PieceValue[pcRook];
            FValueTable[c][pcQueen][s] = PieceValue[pcQueen];
        }
    }

    // Each king's table, and the pawn shelter, from the enemy's pieces
    // standing at the root.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        int enemy = 1 - c;
        int32_t material = 0;
        for (int p = pcKnight; p <= pcQueen; ++p)
            material += PieceValue[p] * std::popcount(FPieceBB[enemy][p]);
        uint64_t kings = FPieceBB[c][pcKing];
        int kingFile = kings ? EngineFile(std::countr_zero(kings)) : -1;
        for (int s = 0; s < 64; ++s) {
            int sp = c == ccWhite ? s : Flip(s);
            if (material <= EndGameMaterial) {
                FValueTable[c][pcKing][s] = KingEndTable[sp];
                continue;
            }
            FValueTable[c][pcKing][s] = KingMiddleTable[sp];
            if (kingFile >= 5)
                FValueTable[c][pcPawn][s] += KingSideShelter[sp];
            else if (kingFile >= 0 && kingFile <= 2)
                FValueTable[c][pcPawn][s] += QueenSideShelter[sp];
        }
    }

    for (int c = ccWhite; c <= ccBlack; ++c) {
        FValueSum[c] = 0;
        for (int p = pcPawn; p <= pcKing; ++p) {
            uint64_t bits = FPieceBB[c][p];
            while (bits) {
                FValueSum[c] += FValueTable[c][p][std::countr_zero(bits)];
                bits &= bits - 1;
            }
        }
    }
}

TChessSearch::PawnEntry TChessSearch::ScorePawns(uint64_t whitePawns, uint64_t blackPawns) const {
    const uint64_t pawnSets[2] = {whitePawns, blackPawns};
    PawnEntry entry;
    entry.White = whitePawns;
    entry.Black = blackPawns;
    entry.Generation = FPawnGeneration;

    // Pawns per file, file f at index f + 1 so that both edge files have an
    // empty neighbour.
    int pawns[2][10] = {};
    for (int c = ccWhite; c <= ccBlack; ++c) {
        uint64_t bits = pawnSets[c];
        while (bits) {
            int file = EngineFile(std::countr_zero(bits));
            ++pawns[c][file + 1];
            entry.Files[c] |= uint8_t(1u << file);
            bits &= bits - 1;
        }
    }

    // Doubled, isolated and passed pawns.
    int32_t score[2] = {0, 0};
    for (int c = ccWhite; c <= ccBlack; ++c) {
        const int o = 1 - c;
        uint64_t bits = pawnSets[c];
        while (bits) {
            int s = std::countr_zero(bits);
            bits &= bits - 1;
            int k = EngineFile(s) + 1;
            if (pawns[c][k] > 1) score[c] -= 5;
            if (pawns[c][k - 1] == 0 && pawns[c][k + 1] == 0) {
                score[c] -= 20;
                if (pawns[o][k] == 0) score[c] -= 10;
            }
            if (pawns[o][k - 1] == 0 && pawns[o][k] == 0 && pawns[o][k + 1] == 0)
                score[c] += 2 * FValueTable[c][pcPawn][s];
        }
    }
    entry.Score = score[ccWhite] - score[ccBlack];
    return entry;
}

int32_t TChessSearch::Evaluate() const {
    // Pawn terms depend only on where the pawns stand (and on the tables of
    // this search), so they are remembered per pawn placement.
    const uint64_t whitePawns = FPieceBB[ccWhite][pcPawn];
    const uint64_t blackPawns = FPieceBB[ccBlack][pcPawn];
    const uint64_t key =
        (whitePawns * 0x9E3779B97F4A7C15ull) ^ (blackPawns * 0xC2B2AE3D27D4EB4Full);
    PawnEntry& entry = FPawnCache[key >> (64 - PawnCacheBits)];
    if (entry.Generation != FPawnGeneration || entry.White != whitePawns ||
        entry.Black != blackPawns)
        entry = ScorePawns(whitePawns, blackPawns);

    // Prepared values of every piece, summed as the pieces move.
    int32_t score = FValueSum[ccWhite] - FValueSum[ccBlack] + entry.Score;

    // Rooks on files without own pawns, more without any pawn.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        const int32_t sign = c == ccWhite ? 1 : -1;
        uint64_t bits = FPieceBB[c][pcRook];
        while (bits) {
            const uint8_t file = uint8_t(1u << EngineFile(std::countr_zero(bits)));
            bits &= bits - 1;
            if ((entry.Files[c] & file) == 0) {
                score += sign * 10;
                if ((entry.Files[1 - c] & file) == 0) score += sign * 5;
            }
        }
    }
    score = std::clamp(score, -EvalLimit, EvalLimit);
    return FSide == ccWhite ? score : -score;
}
