#pragma once
// The bench: every bench position searched to a depth, with the total nodes,
// the time taken and a signature of what the searches found.

#include "ChessSearch.h"
#include "StrongSearch.h"

#include <atomic>
#include <cstdint>

// Result of one bench run.
struct TBenchResult {
    uint64_t Nodes = 0;
    double Seconds = 0;
    uint64_t Signature = 0;
    bool Stopped = false;
};

// Searches every bench position to depth with a cleared line table and
// returns the total nodes, the time taken and a signature of the node counts,
// best moves and scores. A raised cancel flag ends it between positions.
TBenchResult RunBench(TChessSearch& engine, int depth, const std::atomic<bool>* cancel = nullptr);
// The same for the strong search at full strength, each position a new game
// (a cleared table); the signature also covers each search's completed depth.
// It holds for the table's default size.
TBenchResult RunStrongBench(TStrongSearch& engine, int depth,
                            const std::atomic<bool>* cancel = nullptr);
