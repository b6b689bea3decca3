// The analysis panel's speed: how soon the first line of a position comes
// after its search starts, on the panel's worker at its low priority, and
// the computer's own search with the analysis resting or running beside it.
// Run it pinned: taskset -c 0,1.

#include "EngineFen.h"
#include "Fen.h"
#include "PositionRequest.h"
#include "PositionSearch.h"
#include "PostedCalls.h"
#include "San.h"
#include "SearchRunner.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Middle-game positions a player walks to.
const char* const Positions[] = {
    "r1bq1rk1/2p1bppp/p1np1n2/1p2p3/4P3/1BP2N1P/PP1P1PP1/RNBQR1K1 b - - 0 9",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 9",
    "2rq1rk1/pb1nbppp/1p2pn2/2ppN3/2PP1B2/2NBP3/PPQ2PPP/R4RK1 w - - 0 12",
};

void BM_AnalysisFirstLine(benchmark::State& state) {
    TPostedCalls owner;
    TPositionSearch search(owner.Post());
    bool came = false;
    search.OnLines = [&](const TAnalysisView&) { came = true; };
    TPositionSearch::TSettings settings;
    settings.Lines = 3;
    settings.MoveTime = 600000;
    settings.Priority = tpLowest;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TNotationBoard board;
        FenState fen;
        std::string error;
        ParseFen(Positions[next++ % std::size(Positions)], fen, error);
        LoadFenWithCounters(board, fen);
        const std::vector<TGameState> states = {CaptureGameState(board)};
        came = false;
        state.ResumeTiming();
        search.Start(states, 0, settings);
        owner.RunUntil([&] { return came; });
        state.PauseTiming();
        search.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnalysisFirstLine)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

// The computer's own search (a fixed number of nodes, so the work is the
// same) with the analysis resting, as the window has it while the computer
// thinks (0), and, for comparison, with the analysis left running beside it
// at its low priority (1).
void BM_ComputerMoveBesideTheAnalysis(benchmark::State& state) {
    TPostedCalls owner;
    TPositionSearch analysis(owner.Post());
    TPositionSearch::TSettings settings;
    settings.Lines = 3;
    settings.MoveTime = 600000;
    settings.Priority = tpLowest;
    TNotationBoard board;
    FenState fen;
    std::string error;
    ParseFen(Positions[0], fen, error);
    LoadFenWithCounters(board, fen);
    const std::vector<TGameState> states = {CaptureGameState(board)};
    if (state.range(0) == 1) analysis.Start(states, 0, settings);
    TSearchRunner computer;
    TSearchRequest request = PositionRequest(states, 0);
    request.Nodes = 400'000;
    for (auto _ : state) {
        computer.Strong().Clear();
        benchmark::DoNotOptimize(computer.Run(request, {}));
    }
    analysis.Stop();
}
BENCHMARK(BM_ComputerMoveBesideTheAnalysis)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
