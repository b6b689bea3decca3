// The bench: the fixed positions searched by either search, and its lines.

#include "UciBench.h"
#include "UciEngine.h"

#include "BenchPositions.h"

#include <chrono>
#include <cstdio>

namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
    // FNV-1a over the eight bytes of value.
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// One search per bench position, each readied by ready(engine) on its
// position; the signature mixes each search's nodes, move and score, and the
// completed depth of a search that tells it.
template <class Engine, class Ready>
TBenchResult BenchEach(Engine& engine, int depth, const std::atomic<bool>* cancel, Ready ready) {
    TBenchResult result;
    result.Signature = 0xCBF29CE484222325ull;
    const auto start = std::chrono::steady_clock::now();
    for (const char* fen : BenchPositions) {
        TEnginePosition position;
        std::string error;
        if (!ReadPlayableFen(fen, position, error)) continue;
        ready(engine);
        engine.AttachPosition(position, depth);
        engine.ClearStop();
        // Read after clearing the flag: a stop raised meanwhile is not lost.
        if (cancel && *cancel) {
            result.Stopped = true;
            break;
        }
        engine.RunSearch();
        result.Nodes += engine.Nodes();
        result.Signature = Mix(result.Signature, engine.Nodes());
        result.Signature = Mix(result.Signature, engine.BestMove().Packed());
        result.Signature = Mix(result.Signature, uint32_t(engine.LastScore()));
        if constexpr (requires { engine.CompletedDepth(); })
            result.Signature = Mix(result.Signature, uint32_t(engine.CompletedDepth()));
    }
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace

TBenchResult RunBench(TChessSearch& engine, int depth, const std::atomic<bool>* cancel) {
    return BenchEach(engine, depth, cancel, [](TChessSearch& e) { e.ClearPV(); });
}

TBenchResult RunStrongBench(TStrongSearch& engine, int depth, const std::atomic<bool>* cancel) {
    return BenchEach(engine, depth, cancel, [](TStrongSearch& e) {
        e.Clear();
        e.SetStrength(TStrengthLimit{});
        e.SetGame({}, 0);
    });
}

std::string TUciEngine::BenchJob(int depth, bool strong) {
    // The bench reports totals only, not each search's iterations.
    TBenchResult r;
    if (strong) {
        r = RunStrongBench(FRunner->Strong(), depth, &FStopRequested);
        FRunner->Strong().Clear();
    } else {
        r = RunBench(FRunner->Exact(), depth, &FStopRequested);
        FRunner->Exact().ClearPV();
    }
    if (r.Stopped) return "info string bench stopped";
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(r.Signature));
    Send("Positions       : " + std::to_string(BenchPositions.size()) + " at depth " +
         std::to_string(depth) + (strong ? ", strong search" : ""));
    Send("Total time (ms) : " + std::to_string(int64_t(r.Seconds * 1000)));
    Send("Nodes searched  : " + std::to_string(r.Nodes));
    Send("Nodes/second    : " +
         std::to_string(uint64_t(double(r.Nodes) / (r.Seconds > 0 ? r.Seconds : 1e-9))));
    return "Signature       : " + std::string(signature);
}
