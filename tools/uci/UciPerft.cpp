// "go perft": the leaves below each root move and their total, on the
// worker, stopped by "stop".

#include "UciEngine.h"

namespace {

// Below this depth a subtree is counted by the engine in one call: it is
// short enough for a stop to wait for.
constexpr int PerftChunkDepth = 3;

// Adds the leaves below the engine's current node; false once stop was raised.
bool CountLeaves(TEngineBoard& e, int depth, const std::atomic<bool>& stop, uint64_t& leaves) {
    if (depth <= PerftChunkDepth) {
        leaves += e.Perft(depth);
        return !stop;
    }
    TMoveSet moves;
    e.LegalMoves(moves);
    for (EngineMove m : moves) {
        if (stop) return false;
        e.DoMove(m);
        const bool complete = CountLeaves(e, depth - 1, stop, leaves);
        e.UndoMove();
        if (!complete) return false;
    }
    return true;
}

} // namespace

std::string TUciEngine::PerftJob(int depth) {
    const auto start = Clock::now();
    TEngineBoard& e = FRunner->Exact().Board();
    e.AttachPosition(FJob.Game.Current());
    e.LoadPosition();
    TMoveSet legal;
    e.LegalMoves(legal);
    uint64_t total = 0;
    bool complete = true;
    // One line per root move, then the total.
    for (EngineMove m : legal) {
        e.DoMove(m);
        uint64_t leaves = 0;
        complete = CountLeaves(e, depth - 1, FStopRequested, leaves);
        e.UndoMove();
        if (!complete) break;
        total += leaves;
        Send(MoveText(m) + ": " + std::to_string(leaves));
    }
    if (!complete) return "info string perft stopped";
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The total is the last line, as clients wait for it.
    Send("info string perft time " + std::to_string(int64_t(seconds * 1000)) + " ms");
    Send("");
    return "Nodes searched: " + std::to_string(total);
}
