// The search: iterative deepening over a negamax alpha-beta search with a
// check extension, a quiescence search, and move ordering by the previous
// iteration's line, capture and promotion scores and the history table.

#include "ChessSearch.h"

#include <algorithm>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

void TChessSearch::ClearPV() {
    for (auto& row : FPV)
        row.fill(EngineMove{});
    FPVLength.fill(0);
}

inline void TChessSearch::SavePV(EngineMove m) {
    FPV[FPly][FPly] = m;
    for (int j = FPly + 1; j < FPVLength[FPly + 1]; ++j)
        FPV[FPly][j] = FPV[FPly + 1][j];
    FPVLength[FPly] = FPVLength[FPly + 1];
}

void TChessSearch::RunSearch() {
    // A fresh position, evaluation and history; the lines are kept.
    LoadPosition();
    FPly = 0;
    PrepareEvaluation();
    for (auto& row : FHistory)
        row.fill(0);
    FFollowPV = true;
    FNodes = 0;

    // Iterations 1 to SearchDepth, each starting along the previous line.
    const int depth = FSearchDepthRef ? *FSearchDepthRef : 1;
    for (int d = 1; d <= depth; ++d) {
        if (FStopSearch.load(std::memory_order_relaxed)) continue;
        FFollowPV = true;
        int32_t score = AlphaBeta(-MateScore, MateScore, d);
        if (FStopSearch.load(std::memory_order_relaxed)) continue;
        FLastScore = score;
        if (OnIteration) OnIteration(SearchReport{d, score, FNodes, FPV[0].data(), FPVLength[0]});
    }
}

void TChessSearch::OrderPVMove() {
    FFollowPV = false;
    const EngineMove pv = FPV[0][FPly];
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        const EngineMove m = FMoveList[i].Move;
        if (m.From == pv.From && m.To == pv.To) {
            FFollowPV = true;
            FMoveList[i].Score += PVOrderBonus;
            return;
        }
    }
}

void TChessSearch::PickMove(int i) {
    PickBest(i);
}

bool TChessSearch::PickBest(int i) {
    // The first entry holding the highest score wins (a score must beat -1).
    // Finding the highest score first and then its first holder gives that
    // entry; the first pass compares four entries at a time.
    const int end = FListEnd[FPly];
    const MoveEntry* list = FMoveList.data();
    int32_t best = -1;
    int j = i;
#if defined(__SSE2__)
    static_assert(sizeof(MoveEntry) == 8 && offsetof(MoveEntry, Score) == 4);
    if (end - j >= 8) {
        __m128i top = _mm_set1_epi32(-1);
        for (; j + 4 <= end; j += 4) {
            const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(list + j));
            const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(list + j + 2));
            const __m128i scores = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
            const __m128i greater = _mm_cmpgt_epi32(scores, top);
            top = _mm_or_si128(_mm_and_si128(greater, scores), _mm_andnot_si128(greater, top));
        }
        alignas(16) int32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), top);
        best = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    }
#endif
    for (; j < end; ++j)
        best = std::max(best, list[j].Score);
    if (best <= 0) return true;
    int bestIndex = i;
    while (list[bestIndex].Score != best)
        ++bestIndex;
    if (bestIndex != i) std::swap(FMoveList[i], FMoveList[bestIndex]);
    return false;
}

int32_t TChessSearch::AlphaBeta(int32_t alpha, int32_t beta, int depth) {
    // A stop unwinds the whole search.
    if (FStopSearch.load(std::memory_order_relaxed)) return 0;
    // The tables end here: score the node as it stands.
    if (FPly >= MaxPly - 1) {
        FPVLength[FPly] = FPly;
        return Evaluate();
    }
    // At the horizon, the quiescence search.
    if (depth == 0) return Quiescence(alpha, beta);
    FPVLength[FPly] = FPly;

    // A side in check looks one ply further.
    const bool inCheck = SideToMoveInCheck();
    if (inCheck) ++depth;
    GenerateMoves();
    if (FFollowPV) OrderPVMove();

    // Best remaining move first, each move searched with a negated window.
    bool legal = false;
    bool inOrder = false;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        if (FStopSearch.load(std::memory_order_relaxed)) break;
        if (!inOrder) inOrder = PickBest(i);
        const EngineMove m = FMoveList[i].Move;
        if (!DoMove(m)) continue;
        legal = true;
        int32_t x = -AlphaBeta(-beta, -alpha, depth - 1);
        UndoMove();
        if (x <= alpha) continue;
        int32_t& history = FHistory[m.From][m.To];
        history = std::min(history + depth, HistoryLimit);
        if (x >= beta) return beta;
        alpha = x;
        SavePV(m);
    }

    // No legal move: mated or stalemated.
    if (!legal) return inCheck ? FPly - MateScore : 0;
    return alpha;
}

int32_t TChessSearch::Quiescence(int32_t alpha, int32_t beta) {
    FPVLength[FPly] = FPly;
    if (FPly >= MaxPly - 1) return Evaluate();

    // In check every move is tried; otherwise the side may stand pat.
    const bool inCheck = SideToMoveInCheck();
    if (inCheck) {
        GenerateMoves();
    } else {
        int32_t x = Evaluate();
        if (x >= beta) return beta;
        if (x > alpha) alpha = x;
        GenerateCaptures();
    }
    if (FFollowPV) OrderPVMove();

    // Captures (or evasions) in order.
    bool legal = false;
    bool inOrder = false;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        if (!inOrder) inOrder = PickBest(i);
        const EngineMove m = FMoveList[i].Move;
        if (!DoMove(m)) continue;
        legal = true;
        int32_t x = -Quiescence(-beta, -alpha);
        UndoMove();
        if (x <= alpha) continue;
        if (x >= beta) return beta;
        alpha = x;
        SavePV(m);
    }

    // Mated in the quiescence search.
    if (!legal && inCheck) return FPly - MateScore;
    return alpha;
}
