// The search: iterative deepening over a negamax alpha-beta search with a
// check extension, a quiescence search, and move ordering by the previous
// iteration's line, capture and promotion scores and the history table.

#include "ChessSearch.h"

#include <algorithm>
#include <bit>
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
    const int ply = FBoard.Ply();
    FPV[ply][ply] = m;
    for (int j = ply + 1; j < FPVLength[ply + 1]; ++j)
        FPV[ply][j] = FPV[ply + 1][j];
    FPVLength[ply] = FPVLength[ply + 1];
}

void TChessSearch::AttachPosition(const TEnginePosition& position, int searchDepth) {
    FBoard.AttachPosition(position);
    FSearchDepth = searchDepth;
}

void TChessSearch::RunSearch() {
    // A fresh position, evaluation and history; the lines are kept.
    FBoard.LoadPosition();
    PrepareEvaluation();
    for (auto& row : FBoard.History())
        row.fill(0);
    FFollowPV = true;
    FBoard.ClearNodes();

    // Iterations 1 to SearchDepth, each starting along the previous line.
    const int depth = FSearchDepth;
    for (int d = 1; d <= depth; ++d) {
        if (Stopped()) continue;
        FFollowPV = true;
        int32_t score = AlphaBeta(-MateScore, MateScore, d);
        if (Stopped()) continue;
        FLastScore = score;
        if (OnIteration)
            OnIteration(SearchReport{d, score, FBoard.Nodes(), FPV[0].data(), FPVLength[0]});
    }
}

void TChessSearch::OrderPVMove() {
    FFollowPV = false;
    const EngineMove pv = FPV[0][FBoard.Ply()];
    MoveEntry* list = FBoard.MoveList();
    for (int i = FBoard.ListStart(); i < FBoard.ListEnd(); ++i) {
        const EngineMove m = list[i].Move;
        if (m.From == pv.From && m.To == pv.To) {
            FFollowPV = true;
            list[i].Score += PVOrderBonus;
            return;
        }
    }
}

void TChessSearch::PickMove(int i) {
    PickBest(i);
}

bool TChessSearch::PickBest(int i) {
    // The first entry holding the highest score wins (a score must beat -1).
    const int end = FBoard.ListEnd();
    MoveEntry* list = FBoard.MoveList();
    int32_t best = -1;
    int bestIndex = i;
    // One pass, the first strictly higher score replacing the best. The
    // search uses PickScored on lists of up to 64 entries.
    for (int j = i; j < end; ++j) {
        if (list[j].Score > best) {
            best = list[j].Score;
            bestIndex = j;
        }
    }
    if (best <= 0) return true;
    if (bestIndex != i) std::swap(list[i], list[bestIndex]);
    return false;
}

// An entry scoring 0 or less is never picked while one scoring more remains,
// and once none does the rest are taken as they stand: only the places of
// the entries scoring above 0 matter to PickBest's order. They are marked in
// two sets split at a score below every capture's and promotion's, so that
// while one of those remains the quiet moves need not be read.
[[gnu::always_inline]] inline TChessSearch::ScoredMarks TChessSearch::MarkScored(int start,
                                                                                 int end) const {
    constexpr int32_t HighScore = CaptureOrderBase - 10; // below every capture's score
    const MoveEntry* list = FBoard.MoveList() + start;
    const int count = end - start;
    uint64_t scored = 0, high = 0;
    int j = 0;
#if defined(__SSE2__)
    static_assert(sizeof(MoveEntry) == 8 && offsetof(MoveEntry, Score) == 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i belowHigh = _mm_set1_epi32(HighScore - 1);
    for (; j + 4 <= count; j += 4) {
        const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(list + j));
        const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(list + j + 2));
        const __m128i scores = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        const int positive = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(scores, zero)));
        const int atHigh = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(scores, belowHigh)));
        scored |= uint64_t(unsigned(positive)) << j;
        high |= uint64_t(unsigned(atHigh)) << j;
    }
#endif
    for (; j < count; ++j) {
        scored |= uint64_t(list[j].Score > 0) << j;
        high |= uint64_t(list[j].Score >= HighScore) << j;
    }
    return ScoredMarks{high, scored & ~high};
}

// PickBest over the marked entries (places counted from start): the first
// highest of them is swapped to i, and the entry it displaces keeps its mark
// at its new place. Every entry marked High outscores every one marked Low.
bool TChessSearch::PickScored(int i, int start, ScoredMarks& marks) {
    uint64_t& group = marks.High ? marks.High : marks.Low;
    if (group == 0) return true;
    MoveEntry* list = FBoard.MoveList() + start;
    int32_t best = 0;
    int bestIndex = 0;
    for (uint64_t bits = group; bits; bits &= bits - 1) {
        const int j = std::countr_zero(bits);
        if (list[j].Score > best) {
            best = list[j].Score;
            bestIndex = j;
        }
    }
    const int front = i - start;
    group &= ~(uint64_t(1) << bestIndex);
    if (bestIndex != front) {
        std::swap(list[front], list[bestIndex]);
        const uint64_t moved = (uint64_t(1) << front) | (uint64_t(1) << bestIndex);
        if (marks.High & (uint64_t(1) << front))
            marks.High ^= moved;
        else if (marks.Low & (uint64_t(1) << front))
            marks.Low ^= moved;
    }
    return false;
}

int32_t TChessSearch::AlphaBeta(int32_t alpha, int32_t beta, int depth) {
    // A stop unwinds the whole search.
    if (Stopped()) return 0;
    const int ply = FBoard.Ply();
    // The tables end here: score the node as it stands.
    if (ply >= MaxPly - 1) {
        FPVLength[ply] = ply;
        return Evaluate();
    }
    // At the horizon, the quiescence search.
    if (depth == 0) return Quiescence(alpha, beta);
    FPVLength[ply] = ply;

    // A side in check looks one ply further.
    const bool inCheck = FBoard.SideToMoveInCheck();
    if (inCheck) ++depth;
    FBoard.GenerateMoves();
    if (FFollowPV) OrderPVMove();

    // Best remaining move first, each move searched with a negated window.
    bool legal = false;
    bool inOrder = false;
    MoveEntry* const list = FBoard.MoveList();
    const int start = FBoard.ListStart();
    const int end = FBoard.ListEnd();
    const bool marked = end - start <= 64;
    ScoredMarks scored = marked ? MarkScored(start, end) : ScoredMarks{};
    for (int i = start; i < end; ++i) {
        if (Stopped()) break;
        if (!inOrder) inOrder = marked ? PickScored(i, start, scored) : PickBest(i);
        const EngineMove m = list[i].Move;
        if (!FBoard.DoMove(m)) continue;
        legal = true;
        int32_t x = -AlphaBeta(-beta, -alpha, depth - 1);
        FBoard.UndoMove();
        if (x <= alpha) continue;
        int32_t& history = FBoard.History()[m.From][m.To];
        history = std::min(history + depth, HistoryLimit);
        if (x >= beta) return beta;
        alpha = x;
        SavePV(m);
    }

    // No legal move: mated or stalemated.
    if (!legal) return inCheck ? ply - MateScore : 0;
    return alpha;
}

int32_t TChessSearch::Quiescence(int32_t alpha, int32_t beta) {
    // Capture chains among many queens can run to millions of nodes below a
    // single full-width node: a stop and the node bound are heard here too.
    if (Stopped()) return 0;
    const int ply = FBoard.Ply();
    FPVLength[ply] = ply;
    if (ply >= MaxPly - 1) return Evaluate();

    // In check every move is tried; otherwise the side may stand pat.
    const bool inCheck = FBoard.SideToMoveInCheck();
    if (inCheck) {
        FBoard.GenerateMoves();
    } else {
        int32_t x = Evaluate();
        if (x >= beta) return beta;
        if (x > alpha) alpha = x;
        FBoard.GenerateCaptures();
    }
    if (FFollowPV) OrderPVMove();

    // Captures (or evasions) in order.
    bool legal = false;
    MoveEntry* const list = FBoard.MoveList();
    const int start = FBoard.ListStart();
    const int end = FBoard.ListEnd();
    // One or two entries: PickBest swaps two only for a second entry scoring
    // above 0 and above the first.
    bool inOrder = end - start <= 2;
    if (end - start == 2) {
        const int32_t second = list[start + 1].Score;
        if (second > list[start].Score && second > 0) std::swap(list[start], list[start + 1]);
    }
    const bool marked = !inOrder && end - start <= 64;
    ScoredMarks scored = marked ? MarkScored(start, end) : ScoredMarks{};
    // In check beside one king most entries are refused by DoMove's first
    // tests; those tests are repeated here to spare it the call.
    using PlyInfo = TEngineBoard::PlyInfo;
    const PlyInfo* evading = inCheck && FBoard.CurrentPlyInfo().Mode == PlyInfo::OneKing
                                 ? &FBoard.CurrentPlyInfo()
                                 : nullptr;
    for (int i = start; i < end; ++i) {
        if (Stopped()) break;
        if (!inOrder) inOrder = marked ? PickScored(i, start, scored) : PickBest(i);
        const EngineMove m = list[i].Move;
        if (evading && !(m.Flags & (mfCastle | mfEnPassant)) && m.From != evading->King &&
            FBoard.PlyInfoRefuses(*evading, m.From, m.To))
            continue;
        if (!FBoard.DoMove(m)) continue;
        legal = true;
        int32_t x = -Quiescence(-beta, -alpha);
        FBoard.UndoMove();
        if (x <= alpha) continue;
        if (x >= beta) return beta;
        alpha = x;
        SavePV(m);
    }

    // Mated in the quiescence search.
    if (!legal && inCheck) return ply - MateScore;
    return alpha;
}
