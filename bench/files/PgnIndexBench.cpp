// The index of big PGN files: the time to index a file of random legal games,
// and the memory it needs on top of what the process held before. The goal
// for 100,000 games is under 3 s and 200 MB on two cores (run it as
// `taskset -c 0,1 pgn_index_bench`); compare-pgn-extract.sh sets it beside
// another program counting the same file's games.
#include "PgnGenerator.h"
#include "PgnIndex.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Starts the process's peak resident memory afresh from what it holds now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void IndexFile(benchmark::State& state) {
    const int games = int(state.range(0));
    const std::string file =
        std::string(VARNOCK_BENCH_DATA) + "/random-" + std::to_string(games) + ".pgn";
    std::string error;
    if (!EnsureRandomGamesFile(file, games, 1, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    long peak = 0;
    TPgnIndex index;
    for (auto _ : state) {
        index = {};
        ResetPeak();
        const long before = StatusKilobytes("VmRSS");
        if (IndexPgnFile(file, index, error) != TPgnIndexResult::Done) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(index.Games.data());
        peak = std::max(peak, StatusKilobytes("VmHWM") - before);
    }
    if (index.Games.size() != size_t(games)) {
        state.SkipWithError("the index lost games");
        return;
    }
    state.counters["games"] = double(index.Games.size());
    state.counters["file_MB"] = double(index.Size) / (1 << 20);
    state.counters["peak_MB"] = double(peak) / 1024;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(index.Size));
}

} // namespace

BENCHMARK(IndexFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
