// Speed of the engine against the plain transcription, measured in one run:
// perft (moves made per second) and the bench searches (nodes per second),
// then the start position to depth 6, then the time to move at every search
// depth over a set of middlegames. Times are CPU times of this process, so
// other work on the machine disturbs the ratio little. The summary at the end
// prints both rates and their ratio, checks that both engines made the same
// number of moves, and tabulates the time to move.
//
// The strong search has its own entries: nodes per second over the bench
// positions, and the time to reach each depth over the middlegames
// (--benchmark_filter=Strong runs them alone), and its time to depth 10 and
// 14 over the bench positions (--benchmark_filter=Strong/BenchDepth).
//
// The time to move takes a minute or two; --benchmark_filter=-TimeToMove
// leaves it out, --benchmark_filter=TimeToMove runs it alone.

#include "BenchPositions.h"
#include "ChessSearch.h"
#include "EngineFen.h"
#include "ReferenceSearch.h"
#include "StrongSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Search depth of the comparison: that of the bench.
constexpr int CompareDepth = BenchDepth;

struct PerftJob {
    const char* Fen;
    int Depth;
};
const PerftJob PerftJobs[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
};

std::vector<TEnginePosition> Positions(const std::vector<const char*>& fens) {
    std::vector<TEnginePosition> out;
    for (const char* fen : fens) {
        TEnginePosition p;
        std::string error;
        if (ReadFen(fen, p, error)) out.push_back(p);
    }
    return out;
}

// Middlegames of common openings, none of them a bench position: what the
// user waits for at each depth. Six, so that depth 8 takes about a minute.
const char* const TimeToMovePositions[] = {
    "r1bq1rk1/2p1bppp/p1np1n2/1p2p3/4P3/1BP2N1P/PP1P1PP1/RNBQR1K1 b - - 0 9",
    "r1bq1rk1/pp1nbppp/2p1pn2/6B1/2BP4/2N1PN2/PP3PPP/2RQK2R b K - 0 9",
    "r2q1rk1/1p1nbppp/p2pbn2/4p3/4P3/1NN1BP2/PPPQ2PP/2KR1B1R w - - 4 11",
    "r1bq1rk1/pppnnpbp/3p2p1/3Pp3/2P1P3/2N5/PP2BPPP/R1BQNRK1 w - - 2 10",
    "r2q1rk1/bpp2ppp/p1npbn2/4p3/4P3/1BPP1N2/PP1N1PPP/R1BQR1K1 w - - 4 10",
    "2r2rk1/pp3ppp/2n1pn2/3q4/3P4/P3PN2/1B2QPPP/2R2RK1 w - - 0 18",
};
constexpr int TimeToMoveMaxDepth = 8;

double CpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Moves made (successful DoMove calls) by one pass over the perft jobs.
template <class Engine> uint64_t PerftPass(Engine& e, const std::vector<TEnginePosition>& ps) {
    uint64_t made = 0;
    for (size_t i = 0; i < ps.size(); ++i) {
        e.AttachPosition(ps[i]);
        e.LoadPosition();
        e.Perft(PerftJobs[i].Depth);
        made += e.Nodes();
    }
    return made;
}

// Nodes of one pass over the bench positions, each a new game.
template <class Engine>
uint64_t SearchPass(Engine& e, const std::vector<TEnginePosition>& ps, const int* depth) {
    uint64_t nodes = 0;
    for (const TEnginePosition& p : ps) {
        e.AttachPosition(p, *depth);
        e.ClearPV();
        e.RunSearch();
        nodes += e.Nodes();
    }
    return nodes;
}

template <class Engine> void BM_Perft(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    std::vector<const char*> fens;
    for (const PerftJob& j : PerftJobs)
        fens.push_back(j.Fen);
    const std::vector<TEnginePosition> ps = Positions(fens);
    uint64_t made = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(made = PerftPass(*engine, ps));
    state.SetItemsProcessed(int64_t(made) * state.iterations());
    state.counters["moves"] = double(made);
}

template <class Engine> void BM_Search(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    const std::vector<TEnginePosition> ps =
        Positions(std::vector<const char*>(BenchPositions.begin(), BenchPositions.end()));
    const int depth = int(state.range(0));
    uint64_t nodes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nodes = SearchPass(*engine, ps, &depth));
    state.SetItemsProcessed(int64_t(nodes) * state.iterations());
    state.counters["moves"] = double(nodes);
}

void BM_StartDepth6(benchmark::State& state) {
    auto engine = std::make_unique<TChessSearch>();
    const std::vector<TEnginePosition> ps = Positions({StartFen});
    const int depth = 6;
    uint64_t nodes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nodes = SearchPass(*engine, ps, &depth));
    state.SetItemsProcessed(int64_t(nodes) * state.iterations());
    state.counters["nodes"] = double(nodes);
}

// The time to move at one depth, per position: a new game searched to that
// depth, repeated for at least 0.2 s at the shallow depths. Median and worst
// over the positions, in seconds.
void BM_TimeToMove(benchmark::State& state) {
    auto engine = std::make_unique<TChessSearch>();
    const std::vector<TEnginePosition> ps = Positions(
        std::vector<const char*>(std::begin(TimeToMovePositions), std::end(TimeToMovePositions)));
    const int depth = int(state.range(0));
    std::vector<double> seconds;
    uint64_t nodes = 0;
    for (auto _ : state) {
        seconds.clear();
        nodes = 0;
        for (const TEnginePosition& p : ps) {
            const std::vector<TEnginePosition> one{p};
            int runs = 0;
            const double start = CpuSeconds();
            double used = 0;
            do {
                nodes += SearchPass(*engine, one, &depth);
                ++runs;
                used = CpuSeconds() - start;
            } while (used < 0.2);
            seconds.push_back(used / runs);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    state.counters["median_s"] = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    state.counters["worst_s"] = seconds.back();
    state.counters["positions"] = double(n);
}

// The strong search over the bench positions, each a new game with a cleared table.
void BM_StrongSearch(benchmark::State& state) {
    auto engine = std::make_unique<TStrongSearch>();
    const std::vector<TEnginePosition> ps =
        Positions(std::vector<const char*>(BenchPositions.begin(), BenchPositions.end()));
    const int depth = int(state.range(0));
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        for (const TEnginePosition& p : ps) {
            engine->Clear();
            engine->AttachPosition(p, depth);
            engine->RunSearch();
            nodes += engine->Nodes();
        }
    }
    state.SetItemsProcessed(int64_t(nodes) * state.iterations());
    state.counters["nodes"] = double(nodes);
}

// The strong search's time to reach a depth: median and worst over the middlegames.
void BM_StrongTimeToDepth(benchmark::State& state) {
    auto engine = std::make_unique<TStrongSearch>();
    const std::vector<TEnginePosition> ps = Positions(
        std::vector<const char*>(std::begin(TimeToMovePositions), std::end(TimeToMovePositions)));
    const int depth = int(state.range(0));
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        for (const TEnginePosition& p : ps) {
            engine->Clear();
            engine->AttachPosition(p, depth);
            const double start = CpuSeconds();
            engine->RunSearch();
            seconds.push_back(CpuSeconds() - start);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    state.counters["median_s"] = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    state.counters["worst_s"] = seconds.back();
}

// The strong search's time to reach a depth over the bench positions, each
// a new game: the total, the median and the worst, and the nodes per second.
void BM_StrongBenchDepth(benchmark::State& state) {
    auto engine = std::make_unique<TStrongSearch>();
    const std::vector<TEnginePosition> ps =
        Positions(std::vector<const char*>(BenchPositions.begin(), BenchPositions.end()));
    const int depth = int(state.range(0));
    std::vector<double> seconds;
    uint64_t nodes = 0;
    for (auto _ : state) {
        seconds.clear();
        nodes = 0;
        for (const TEnginePosition& p : ps) {
            engine->Clear();
            engine->AttachPosition(p, depth);
            const double start = CpuSeconds();
            engine->RunSearch();
            seconds.push_back(CpuSeconds() - start);
            nodes += engine->Nodes();
        }
    }
    double total = 0;
    for (double s : seconds)
        total += s;
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    state.counters["total_s"] = total;
    state.counters["median_s"] = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    state.counters["worst_s"] = seconds.back();
    state.counters["nodes"] = double(nodes);
    state.counters["nps"] = total > 0 ? double(nodes) / total : 0;
}

BENCHMARK_TEMPLATE(BM_Perft, TEngineBoard)->Name("Perft/fast")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Perft, reference::TChessSearch)
    ->Name("Perft/reference")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Search, TChessSearch)
    ->Name("Search/fast")
    ->Arg(CompareDepth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Search, reference::TChessSearch)
    ->Name("Search/reference")
    ->Arg(CompareDepth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartDepth6)->Name("StartDepth6/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongSearch)->Name("Strong/search")->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongTimeToDepth)
    ->Name("Strong/TimeToDepth")
    ->DenseRange(6, 12, 2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_StrongBenchDepth)
    ->Name("Strong/BenchDepth")
    ->Arg(10)
    ->Arg(14)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_TimeToMove)
    ->Name("TimeToMove")
    ->DenseRange(1, TimeToMoveMaxDepth)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Keeps each run's rate and time for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Rate;    // items per second
    std::map<std::string, double> Seconds; // CPU time per iteration
    std::map<std::string, double> Moves;   // moves made per pass
    // Time to move per depth: median and worst over the positions.
    std::map<int, std::pair<double, double>> TimeToMove;
    std::map<int, std::pair<double, double>> StrongTimeToDepth;
    // The strong search over the bench positions per depth: total, median,
    // worst (seconds) and nodes per second.
    std::map<int, std::array<double, 4>> StrongBenchDepth;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) Rate[name] = it->second;
            auto moves = run.counters.find("moves");
            if (moves != run.counters.end()) Moves[name] = moves->second;
            auto median = run.counters.find("median_s");
            auto worst = run.counters.find("worst_s");
            const int arg = run.run_name.args.empty() ? 0 : std::stoi(run.run_name.args);
            if (name.rfind("Strong/BenchDepth", 0) == 0 && median != run.counters.end() &&
                worst != run.counters.end()) {
                StrongBenchDepth[arg] = {run.counters.at("total_s"), median->second, worst->second,
                                         run.counters.at("nps")};
            } else if (median != run.counters.end() && worst != run.counters.end()) {
                auto& table = name.rfind("Strong", 0) == 0 ? StrongTimeToDepth : TimeToMove;
                table[arg] = {median->second, worst->second};
            }
            Seconds[name] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string Key(const std::map<std::string, double>& m, const std::string& prefix) {
    for (const auto& [name, value] : m)
        if (name.rfind(prefix, 0) == 0) return name;
    return prefix;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto line = [&](const char* what, const std::string& fast, const std::string& slow) {
        std::string f = Key(reporter.Rate, fast), s = Key(reporter.Rate, slow);
        if (!reporter.Rate.count(f) || !reporter.Rate.count(s)) return;
        double rf = reporter.Rate[f], rs = reporter.Rate[s];
        std::printf("%-8s fast %12.0f /s   reference %12.0f /s   ratio %6.1fx", what, rf, rs,
                    rf / rs);
        auto nf = static_cast<uint64_t>(reporter.Moves[f]);
        auto ns = static_cast<uint64_t>(reporter.Moves[s]);
        std::printf("   moves per pass %llu / %llu %s\n", static_cast<unsigned long long>(nf),
                    static_cast<unsigned long long>(ns), nf == ns ? "(same)" : "(DIFFERENT)");
    };
    std::printf("\nSummary (CPU time):\n");
    line("perft", "Perft/fast", "Perft/reference");
    line("search", "Search/fast", "Search/reference");
    std::string d6 = Key(reporter.Seconds, "StartDepth6/fast");
    if (reporter.Seconds.count(d6))
        std::printf("start position to depth 6: %.3f s\n", reporter.Seconds[d6]);
    if (!reporter.TimeToMove.empty()) {
        std::printf(
            "time to move over %zu middlegames (CPU ms):\n  depth      median       worst\n",
            std::size(TimeToMovePositions));
        for (const auto& [depth, times] : reporter.TimeToMove)
            std::printf("  %5d %11.3f %11.3f\n", depth, 1000 * times.first, 1000 * times.second);
    }
    std::string strong = Key(reporter.Rate, "Strong/search");
    if (reporter.Rate.count(strong))
        std::printf("strong search, bench positions to depth 8: %.0f nodes/s\n",
                    reporter.Rate[strong]);
    if (!reporter.StrongTimeToDepth.empty()) {
        std::printf("strong search, time to depth over %zu middlegames (CPU ms):\n"
                    "  depth      median       worst\n",
                    std::size(TimeToMovePositions));
        for (const auto& [depth, times] : reporter.StrongTimeToDepth)
            std::printf("  %5d %11.3f %11.3f\n", depth, 1000 * times.first, 1000 * times.second);
    }
    if (!reporter.StrongBenchDepth.empty()) {
        std::printf("strong search over the %zu bench positions (CPU):\n"
                    "  depth     total s   median ms    worst ms     nodes/s\n",
                    BenchPositions.size());
        for (const auto& [depth, t] : reporter.StrongBenchDepth)
            std::printf("  %5d %11.3f %11.3f %11.3f %11.0f\n", depth, t[0], 1000 * t[1],
                        1000 * t[2], t[3]);
    }
    return 0;
}
