// Reference search: iterative deepening, alpha-beta, quiescence, ordering.

#include "ReferenceSearch.h"

namespace reference {

void TChessSearch::ClearPV() {
    for (int i = 0; i < MaxPly; ++i) {
        FPVLength[i] = 0;
        for (int j = 0; j < MaxPly; ++j)
            FPV[i][j] = EngineMove{};
    }
}

// The history table starts from zero but FPV is left alone, so each deeper pass can try the line
// found by the pass before it first.
void TChessSearch::RunSearch() {
    LoadPosition();
    FPly = 0;
    PrepareEvaluation();
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            FHistory[i][j] = 0;
    FFollowPV = true;
    FNodes = 0;
    int n = FSearchDepthRef ? *FSearchDepthRef : 1;
    for (int d = 1; d <= n; ++d) {
        if (!FStopSearch) {
            FFollowPV = true;
            int32_t score = AlphaBeta(-10000, 10000, d);
            // A stopped AlphaBeta returns placeholder zeros, so that pass's score is dropped and
            // the one from the last completed depth stays.
            if (!FStopSearch) FLastScore = score;
        }
    }
}

void TChessSearch::OrderPVMove() {
    // Cleared first and set again only on a match, so PV ordering ends for the rest of the descent
    // once the path leaves the line.
    FFollowPV = false;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        if (FMoveList[i].Move.From == FPV[0][FPly].From &&
            FMoveList[i].Move.To == FPV[0][FPly].To) {
            FFollowPV = true;
            FMoveList[i].Score += 10000000;
            return;
        }
    }
}

// One step of a selection sort, run once per loop turn so that a cutoff saves ordering the rest.
// Ties keep the earlier entry.
void TChessSearch::PickMove(int i) {
    int best = -1;
    int bestIndex = i;
    for (int j = i; j < FListEnd[FPly]; ++j) {
        if (FMoveList[j].Score > best) {
            best = FMoveList[j].Score;
            bestIndex = j;
        }
    }
    MoveEntry t = FMoveList[i];
    FMoveList[i] = FMoveList[bestIndex];
    FMoveList[bestIndex] = t;
}

// Scores are seen from the side to move, so the reply is searched with the window negated and
// swapped: (20, 50) becomes (-50, -20) one ply down.
int32_t TChessSearch::AlphaBeta(int32_t alpha, int32_t beta, int depth) {
    if (FStopSearch) return 0;
    if (FPly == MaxPly - 1) {
        FPVLength[FPly] = FPly;
        return Evaluate();
    }
    if (depth == 0) return Quiescence(alpha, beta);
    FPVLength[FPly] = FPly;
    bool inCheck = InCheck(FSide);
    if (inCheck) depth = depth + 1;
    GenerateMoves();
    if (FFollowPV) OrderPVMove();
    bool legal = false;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        if (FStopSearch) break;
        PickMove(i);
        if (DoMove(FMoveList[i].Move)) {
            legal = true;
            int32_t x = -AlphaBeta(-beta, -alpha, depth - 1);
            UndoMove();
            if (x > alpha) {
                EngineMove m = FMoveList[i].Move;
                FHistory[m.From][m.To] += depth;
                if (FHistory[m.From][m.To] > HistoryLimit) FHistory[m.From][m.To] = HistoryLimit;
                if (x >= beta) return beta;
                alpha = x;
                FPV[FPly][FPly] = m;
                // Joins the reply's line to this move. At ply 2 with FPVLength[3] equal to 5,
                // entries 3 and 4 are copied and the length here becomes 5.
                for (int j = FPly + 1; j < FPVLength[FPly + 1]; ++j)
                    FPV[FPly][j] = FPV[FPly + 1][j];
                FPVLength[FPly] = FPVLength[FPly + 1];
            }
        }
    }
    if (!legal) {
        // Adding the ply makes a quick mate score worse for the loser: -9997 at ply 3 against
        // -9995 at ply 5.
        if (inCheck) return FPly - 10000;
        return 0;
    }
    return alpha;
}

int32_t TChessSearch::Quiescence(int32_t alpha, int32_t beta) {
    FPVLength[FPly] = FPly;
    if (FPly == MaxPly - 1) return Evaluate();
    bool inCheck = InCheck(FSide);
    if (inCheck) {
        // A side in check may not settle for the static score, and its only escape may be a quiet
        // move.
        GenerateMoves();
    } else {
        int32_t x = Evaluate();
        if (x >= beta) return beta;
        if (x > alpha) alpha = x;
        GenerateCaptures();
    }
    if (FFollowPV) OrderPVMove();
    bool legal = false;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        PickMove(i);
        if (DoMove(FMoveList[i].Move)) {
            legal = true;
            int32_t x = -Quiescence(-beta, -alpha);
            UndoMove();
            if (x > alpha) {
                if (x >= beta) return beta;
                alpha = x;
                FPV[FPly][FPly] = FMoveList[i].Move;
                for (int j = FPly + 1; j < FPVLength[FPly + 1]; ++j)
                    FPV[FPly][j] = FPV[FPly + 1][j];
                FPVLength[FPly] = FPVLength[FPly + 1];
            }
        }
    }
    // Out of check, having no legal capture does not mean stalemate, because quiet moves were not
    // generated.
    if (!legal && inCheck) return FPly - 10000;
    return alpha;
}

} // namespace reference
