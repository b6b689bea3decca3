#pragma once
// The exact search: the iterative-deepening alpha-beta search of the exact
// levels and its evaluation, on an engine board it owns. A plain class
// without threads; the worker thread owns one and runs RunSearch on it.
// Nothing here allocates once constructed.
//
// Picking the best remaining move reads only the entries scoring above 0,
// captures and promotions apart from the quiet moves. The scores, move order
// and node counts are those of plain selection.

#include "EngineBoard.h"
#include "EngineTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

class TChessSearch {
public:
    // Called on the search thread after every iteration that was not stopped.
    using TIterationEvent = std::function<void(const SearchReport&)>;

    // No position is attached yet.
    TChessSearch() = default;
    TChessSearch(const TChessSearch&) = delete;
    TChessSearch& operator=(const TChessSearch&) = delete;

    // --- Owner's side ---

    // The position the search loads (a copy) and its iterations.
    void AttachPosition(const TEnginePosition& position, int searchDepth = 1);
    // Makes a running search unwind at once, and later ones do nothing, until
    // ClearStop. Safe from any thread.
    void RequestStop() { FStopSearch.store(true); }
    void ClearStop() { FStopSearch.store(false); }
    bool StopRequested() const { return FStopSearch.load(); }
    void SetOnIteration(TIterationEvent event) { OnIteration = std::move(event); }
    // Bounds the nodes of every later search (0: no bound). A search that
    // reaches the bound unwinds as a stopped one does, inside an iteration
    // too, so that no position can make it run for long.
    void SetNodeLimit(uint64_t nodes) { FNodeLimit = nodes ? nodes : NoNodeLimit; }
    // Did the latest search (or perft on its board) reach the node bound?
    bool NodeLimitReached() const { return FBoard.Nodes() >= FNodeLimit; }

    // --- Search ---

    // Loads the attached position, prepares the evaluation, clears the
    // history and searches iterations 1 to SearchDepth. Afterwards BestMove()
    // holds the answer unless a stop was requested.
    void RunSearch();
    // The best move of the latest search: FPV[0][0]. All zero before any search
    // stored a move; unchanged by a search whose root has no legal move.
    EngineMove BestMove() const { return FPV[0][0]; }
    // Number of moves in the best line of the latest search (0: none found).
    int PVLength() const { return FPVLength[0]; }
    // Forgets every line found, as in a newly built engine.
    void ClearPV();
    // Successful moves made since the current search (or perft) started.
    uint64_t Nodes() const { return FBoard.Nodes(); }
    // Root score of the latest completed iteration.
    int32_t LastScore() const { return FLastScore; }

    // The board the search plays on, loaded from the attached position by
    // RunSearch (or by its own LoadPosition: front ends, perft).
    TEngineBoard& Board() { return FBoard; }
    const TEngineBoard& Board() const { return FBoard; }

private:
    // Tests reach the internals through their probe.
    friend class TEngineProbe;

    TEngineBoard FBoard;
    int FSearchDepth = 1;

    // Raised by another thread to make a running search unwind at once.
    std::atomic<bool> FStopSearch{false};
    // A stop requested or the node bound reached.
    bool Stopped() const {
        return FStopSearch.load(std::memory_order_relaxed) || FBoard.Nodes() >= FNodeLimit;
    }
    TIterationEvent OnIteration;

    // --- Search ---

    // Negamax alpha-beta over depth plies with a check extension.
    int32_t AlphaBeta(int32_t alpha, int32_t beta, int depth);
    // Captures only (every move when in check) until the position is quiet.
    int32_t Quiescence(int32_t alpha, int32_t beta);
    // Gives the previous iteration's move at this ply the first place.
    void OrderPVMove();
    // Brings the best-scored remaining move of the ply to index i.
    void PickMove(int i);
    // m raised alpha at this ply: it heads this ply's line, followed by the
    // line found below it.
    void SavePV(EngineMove m);
    // PickMove; true when every remaining entry scores 0, so that the entries
    // from i on are already in the order PickMove would give them.
    bool PickBest(int i);
    // The places (from start) of the entries scoring above 0 in a list of at
    // most 64: High those scoring like a capture or more, Low the others.
    struct ScoredMarks {
        uint64_t High = 0;
        uint64_t Low = 0;
    };
    ScoredMarks MarkScored(int start, int end) const;
    // PickBest(i) for a list of at most 64 entries starting at start, given
    // the marks of MarkScored, which it keeps up to date.
    bool PickScored(int i, int start, ScoredMarks& marks);

    // --- Evaluation ---

    // Fills the board's value table from the loaded root position.
    void PrepareEvaluation();
    // Score of the position for the side to move; valid after PrepareEvaluation.
    int32_t Evaluate() const;

    // --- Search state ---
    std::array<std::array<EngineMove, MaxPly>, MaxPly> FPV{};
    std::array<int32_t, MaxPly> FPVLength{};
    bool FFollowPV = false;

    static constexpr uint64_t NoNodeLimit = ~uint64_t(0);
    uint64_t FNodeLimit = NoNodeLimit;
    int32_t FLastScore = 0;

    // Pawn-structure scores (White's minus Black's) and the files holding pawns,
    // remembered per pawn placement for the current search's tables.
    struct PawnEntry {
        uint64_t White = 0;
        uint64_t Black = 0;
        uint32_t Generation = 0; // valid when equal to FPawnGeneration
        int32_t Score = 0;
        uint8_t Files[2] = {0, 0};
    };
    static constexpr int PawnCacheBits = 12;
    mutable std::array<PawnEntry, size_t(1) << PawnCacheBits> FPawnCache{};
    uint32_t FPawnGeneration = 0;
    PawnEntry ScorePawns(uint64_t whitePawns, uint64_t blackPawns) const;
};
