// Constant tables of the reference engine, built from their descriptions.

#include "ReferenceSearch.h"

#include <cstring>

namespace reference {

TChessSearch::TChessSearch() {
    std::memset(FPV, 0, sizeof FPV);
    std::memset(FPVLength, 0, sizeof FPVLength);
    std::memset(FHistory, 0, sizeof FHistory);
    std::memset(FValueTable, 0, sizeof FValueTable);
    for (int s = 0; s < 64; ++s) {
        FColor[s] = ccEmpty;
        FPiece[s] = pcEmpty;
    }
    InitTables();
}

// The mailbox is 12 rows of 10 with the board inside a border of -1. Square 0 sits at 21 and
// square 63 at 98, so even the longest offset, 21, stays within 0 to 119. A step off the right
// edge from square 7 goes from 28 to 29 and finds -1 instead of wrapping to the next row.
void TChessSearch::InitTables() {
    for (int i = 0; i < 120; ++i)
        FMailbox[i] = -1;
    for (int s = 0; s < 64; ++s) {
        FMailbox64[s] = 21 + 10 * (s / 8) + (s % 8);
        FMailbox[FMailbox64[s]] = s;
    }

    const bool slides[6] = {false, false, true, true, true, false};
    // Gives how many of a piece's eight offsets count; the zeros after them are padding. Entry 0
    // has no offsets at all.
    const int counts[6] = {0, 8, 4, 4, 8, 8};
    const int offsets[6][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},         {-21, -19, -12, -8, 8, 12, 19, 21},
        {-11, -9, 9, 11, 0, 0, 0, 0},     {-10, -1, 1, 10, 0, 0, 0, 0},
        {-11, -10, -9, -1, 1, 9, 10, 11}, {-11, -10, -9, -1, 1, 9, 10, 11},
    };
    for (int p = 0; p < 6; ++p) {
        FSlides[p] = slides[p];
        FOffsetCount[p] = counts[p];
        for (int i = 0; i < 8; ++i)
            FOffsets[p][i] = offsets[p][i];
    }

    // An AND with 15 keeps all four castling bits. Square 0 clears bit 8 and square 7 clears bit
    // 4, while square 4, with mask 3, clears both; squares 56, 60 and 63 do the same for bits 2
    // and 1.
    for (int s = 0; s < 64; ++s)
        FCastleMask[s] = 15;
    FCastleMask[0] = 7;
    FCastleMask[4] = 3;
    FCastleMask[7] = 11;
    FCastleMask[56] = 13;
    FCastleMask[60] = 12;
    FCastleMask[63] = 14;

    const int values[6] = {100, 300, 300, 500, 900, 0};
    for (int p = 0; p < 6; ++p)
        FPieceValue[p] = values[p];

    // Rows from rank 8 down to rank 1, columns a to h.
    const int pawn[8][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},     {5, 10, 15, 20, 20, 15, 10, 5}, {4, 8, 12, 16, 16, 12, 8, 4},
        {3, 6, 9, 12, 12, 9, 6, 3},   {2, 4, 6, 8, 8, 6, 4, 2},       {1, 2, 3, 4, 4, 3, 2, 1},
        {0, 0, 0, -20, -20, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
    };
    const int minor[8][8] = {
        {-10, -10, -10, -10, -10, -10, -10, -10},
        {-10, 0, 0, 0, 0, 0, 0, -10},
        {-10, 0, 5, 5, 5, 5, 0, -10},
        {-10, 0, 5, 10, 10, 5, 0, -10},
        {-10, 0, 5, 10, 10, 5, 0, -10},
        {-10, 0, 5, 5, 5, 5, 0, -10},
        {-10, 0, 0, 0, 0, 0, 0, -10},
        {-20, -20, -20, -20, -20, -20, -20, -20},
    };
    const int kingEnd[8][8] = {
        {-5, -5, -5, -5, -5, -5, -5, -5}, {-5, 0, 0, 0, 0, 0, 0, -5},
        {-5, 0, 5, 5, 5, 5, 0, -5},       {-5, 0, 5, 10, 10, 5, 0, -5},
        {-5, 0, 5, 10, 10, 5, 0, -5},     {-5, 0, 5, 5, 5, 5, 0, -5},
        {-5, 0, 0, 0, 0, 0, 0, -5},       {-5, -5, -5, -5, -5, -5, -5, -5},
    };
    const int kingRank1[8] = {-10, 0, 10, -20, 0, -20, 10, 0};
    for (int s = 0; s < 64; ++s) {
        int row = s / 8, file = s % 8, rank = 8 - row;
        FPawnTable[s] = pawn[row][file];
        FMinorTable[s] = minor[row][file];
        FKingEndTable[s] = kingEnd[row][file];
        FKingMiddleTable[s] = rank >= 3 ? -40 : rank == 2 ? -20 : kingRank1[file];
        // Square 54 is file 6 on rank 2, so it gets 20 in the king-side table and 0 in the
        // queen-side one. Files 3 and 4 get 0 in both.
        int shelter = rank == 4 ? 5 : rank == 3 ? 10 : rank == 2 ? 20 : 0;
        FKingSideShelter[s] = file >= 5 ? shelter : 0;
        FQueenSideShelter[s] = file <= 2 ? shelter : 0;
        // Flipping the three row bits mirrors the rank and keeps the file: 12 becomes 52.
        FFlip[s] = s ^ 56;
    }
}

} // namespace reference
