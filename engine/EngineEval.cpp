// The static evaluation: a value per colour, piece and square prepared once
// per search from the root position, plus pawn-structure and rook-file terms.

#include "ChessSearch.h"
#include "EngineTables.h"

#include <bit>

void TChessSearch::PrepareEvaluation() {
    using namespace EngineTables;

    // 1.-2. Material plus placement, read at the mirrored square for Black.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        for (auto& squares : FValueTable[c])
            squares.fill(0);
        for (int s = 0; s < 64; ++s) {
            int sp = c == ccWhite ? s : Flip(s);
            FValueTable[c][pcPawn][s] = 100 + PawnTable[sp];
            FValueTable[c][pcKnight][s] = 300 + MinorTable[sp];
            FValueTable[c][pcBishop][s] = 300 + MinorTable[sp];
            FValueTable[c][pcRook][s] = 500;
            FValueTable[c][pcQueen][s] = 900;
        }
    }

    // 3.-4. Each king's table, and the pawn shelter, from the enemy's pieces
    //       standing at the root.
    for (int c = ccWhite; c <= ccBlack; ++c) {
        int enemy = 1 - c;
        int32_t material = 0;
        for (int p = pcKnight; p <= pcQueen; ++p)
            material += PieceValue[p] * std::popcount(FPieceBB[enemy][p]);
        uint64_t kings = FPieceBB[c][pcKing];
        int kingFile = kings ? EngineFile(std::countr_zero(kings)) : -1;
        for (int s = 0; s < 64; ++s) {
            int sp = c == ccWhite ? s : Flip(s);
            if (material <= 1400) {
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
}

int32_t TChessSearch::Evaluate() const {
    // 1. Pawns per file, file f at index f + 1 so that both edge files have an
    //    empty neighbour.
    int pawns[2][10] = {};
    for (int c = ccWhite; c <= ccBlack; ++c) {
        uint64_t bits = FPieceBB[c][pcPawn];
        while (bits) {
            ++pawns[c][EngineFile(std::countr_zero(bits)) + 1];
            bits &= bits - 1;
        }
    }

    int32_t score[2] = {0, 0};
    for (int c = ccWhite; c <= ccBlack; ++c) {
        const int o = 1 - c;
        const auto& values = FValueTable[c];

        // 2. Prepared values of every piece.
        for (int p = pcKnight; p <= pcKing; ++p) {
            uint64_t bits = FPieceBB[c][p];
            while (bits) {
                score[c] += values[p][std::countr_zero(bits)];
                bits &= bits - 1;
            }
        }

        // 3. Pawns: doubled, isolated, passed.
        uint64_t bits = FPieceBB[c][pcPawn];
        while (bits) {
            int s = std::countr_zero(bits);
            bits &= bits - 1;
            int k = EngineFile(s) + 1;
            int32_t value = values[pcPawn][s];
            score[c] += value;
            if (pawns[c][k] > 1) score[c] -= 5;
            if (pawns[c][k - 1] == 0 && pawns[c][k + 1] == 0) {
                score[c] -= 20;
                if (pawns[o][k] == 0) score[c] -= 10;
            }
            if (pawns[o][k - 1] == 0 && pawns[o][k] == 0 && pawns[o][k + 1] == 0)
                score[c] += 2 * value;
        }

        // 4. Rooks on files without own pawns, more without any pawn.
        bits = FPieceBB[c][pcRook];
        while (bits) {
            int k = EngineFile(std::countr_zero(bits)) + 1;
            bits &= bits - 1;
            if (pawns[c][k] == 0) {
                score[c] += 10;
                if (pawns[o][k] == 0) score[c] += 5;
            }
        }
    }
    return score[FSide] - score[FXSide];
}
