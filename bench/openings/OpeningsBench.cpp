// The openings' costs. After each move the game's opening is named again:
// the key of the new position and the deepest named position of the game, a
// search that is longest late in a long game off the named lines (move 250,
// 500 positions). The table is read-only data of the program: its bytes are
// what it adds to memory, and reading every byte once bounds what its first
// look-ups cost at start.

#include "BookChoice.h"
#include "EngineFen.h"
#include "LongGame.h"
#include "OpeningKey.h"
#include "OpeningTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The positions of a game from the start: the named ones first, then a long
// random game's.
std::vector<TEnginePosition> GamePositions(int plies) {
    TEngineBoard engine;
    TEnginePosition p;
    std::string error;
    if (!ReadFen(StartFen, p, error)) throw std::runtime_error(error);
    std::vector<TEnginePosition> positions{p};
    for (const std::string& move : MakeLongGame(11, plies)) {
        if (!ApplyMove(engine, p, move, error)) throw std::runtime_error(error);
        positions.push_back(p);
    }
    return positions;
}

uint64_t KeyOf(const TEnginePosition& p) {
    return OpeningKey(std::string_view(p.Board.data() + 1, 64), p.WhiteToMove, p.Castling,
                      p.EnPassant);
}

void BM_NameAfterMoveLateInALongGame(benchmark::State& state) {
    const std::vector<TEnginePosition> positions = GamePositions(500);
    std::vector<uint64_t> keys;
    for (size_t i = 0; i + 1 < positions.size(); ++i)
        keys.push_back(KeyOf(positions[i]));
    const TOpeningTable& table = TOpeningTable::Builtin();
    for (auto _ : state) {
        // The last move's position joins the game's keys, and the name is found again.
        keys.push_back(KeyOf(positions.back()));
        benchmark::DoNotOptimize(DeepestOpening(table, keys));
        keys.pop_back();
    }
    state.counters["positions"] = double(positions.size());
}
BENCHMARK(BM_NameAfterMoveLateInALongGame)->Unit(benchmark::kMicrosecond);

void BM_NameAfterMoveInTheOpening(benchmark::State& state) {
    TEngineBoard engine;
    TEnginePosition p;
    std::string error;
    ReadFen(StartFen, p, error);
    std::vector<uint64_t> keys{KeyOf(p)};
    for (const char* move :
         {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4", "f3d4", "g8f6", "b1c3", "a7a6"}) {
        ApplyMove(engine, p, move, error);
        keys.push_back(KeyOf(p));
    }
    const TOpeningTable& table = TOpeningTable::Builtin();
    for (auto _ : state) {
        keys.back() = KeyOf(p);
        benchmark::DoNotOptimize(DeepestOpening(table, keys));
    }
}
BENCHMARK(BM_NameAfterMoveInTheOpening)->Unit(benchmark::kMicrosecond);

void BM_BookMoveFromTheStart(benchmark::State& state) {
    TChessSearch checker;
    TEnginePosition p;
    std::string error;
    ReadFen(StartFen, p, error);
    uint64_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseBookMove(checker, TOpeningTable::Builtin(), p, ++seed));
}
BENCHMARK(BM_BookMoveFromTheStart)->Unit(benchmark::kMillisecond);

// Reads every byte of the table once: the most its first look-ups can cost.
void BM_TouchTheWholeTable(benchmark::State& state) {
    const TOpeningData& data = BuiltinOpeningData();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint32_t i = 0; i < data.NodeCount; ++i)
            sum += data.Nodes[i].Key + data.Nodes[i].MoveCount;
        for (uint32_t i = 0; i < data.EdgeCount; ++i)
            sum += data.Edges[i].Lines;
        for (uint32_t i = 0; i < data.EntryCount; ++i)
            sum += data.Entries[i].Name;
        for (uint32_t i = 0; i < data.TextSize; ++i)
            sum += uint8_t(data.Text[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["table_bytes"] = double(TOpeningTable::Builtin().Bytes());
    state.counters["positions"] = double(data.NodeCount);
    state.counters["moves"] = double(data.EdgeCount);
    state.counters["openings"] = double(data.EntryCount);
}
BENCHMARK(BM_TouchTheWholeTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
