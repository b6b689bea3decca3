// Reference evaluation: the prepared table and two scans of the board.

#include "ReferenceSearch.h"

namespace reference {

// Needs a loaded position, because king and pawn values depend on the material and king files of
// that moment. Evaluate then reads the table as it stands, however far play has moved on. The
// square tables are laid out for White, and FFlip turns them for Black.
void TChessSearch::PrepareEvaluation() {
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 6; ++p)
            for (int s = 0; s < 64; ++s)
                FValueTable[c][p][s] = 0;
    for (int s = 0; s < 64; ++s) {
        for (int c = 0; c < 2; ++c) {
            int sp = c == 0 ? s : FFlip[s];
            FValueTable[c][pcPawn][s] = 100 + FPawnTable[sp];
            FValueTable[c][pcKnight][s] = 300 + FMinorTable[sp];
            FValueTable[c][pcBishop][s] = 300 + FMinorTable[sp];
            FValueTable[c][pcRook][s] = 500;
            FValueTable[c][pcQueen][s] = 900;
        }
    }
    for (int c = 0; c < 2; ++c) {
        int other = 1 - c;
        int total = 0;
        int kingFile = -1;
        for (int s = 0; s < 64; ++s) {
            // Counts the enemy's pieces without pawns or king; at 1400 or less, the king uses its
            // endgame table and pawns get no shelter values.
            if (FColor[s] == other && FPiece[s] >= pcKnight && FPiece[s] <= pcQueen)
                total += FPieceValue[FPiece[s]];
            if (kingFile == -1 && FColor[s] == c && FPiece[s] == pcKing) kingFile = s % 8;
        }
        for (int s = 0; s < 64; ++s) {
            int sp = c == 0 ? s : FFlip[s];
            if (total <= 1400) {
                FValueTable[c][pcKing][s] = FKingEndTable[sp];
            } else {
                FValueTable[c][pcKing][s] = FKingMiddleTable[sp];
                // Files f to h count as king side and a to c as queen side; a king on d or e, or
                // none, adds nothing.
                if (kingFile >= 5)
                    FValueTable[c][pcPawn][s] += FKingSideShelter[sp];
                else if (kingFile != -1 && kingFile <= 2)
                    FValueTable[c][pcPawn][s] += FQueenSideShelter[sp];
            }
        }
    }
}

int32_t TChessSearch::Evaluate() const {
    // Files use columns 1 to 8; 0 and 9 stay zero, so neighbours need no edge test.
    int P[2][10];
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 10; ++k)
            P[c][k] = 0;
    for (int s = 0; s < 64; ++s)
        if (FPiece[s] == pcPawn) P[FColor[s]][s % 8 + 1] += 1;

    int score[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        if (FColor[s] == ccEmpty) continue;
        int c = FColor[s];
        int o = 1 - c;
        int k = s % 8 + 1;
        score[c] += FValueTable[c][FPiece[s]][s];
        if (FPiece[s] == pcPawn) {
            if (P[c][k] > 1) score[c] -= 5;
            // An isolated pawn loses 20, or 30 if its file holds no enemy pawn.
            if (P[c][k - 1] == 0 && P[c][k + 1] == 0) {
                score[c] -= 20;
                if (P[o][k] == 0) score[c] -= 10;
            }
            if (P[o][k - 1] == 0 && P[o][k] == 0 && P[o][k + 1] == 0)
                score[c] += 2 * FValueTable[c][pcPawn][s];
        }
        // No own pawn on the file earns 10, no pawn at all 15.
        if (FPiece[s] == pcRook && P[c][k] == 0) {
            score[c] += 10;
            if (P[o][k] == 0) score[c] += 5;
        }
    }
    return score[FSide] - score[FXSide];
}

} // namespace reference
