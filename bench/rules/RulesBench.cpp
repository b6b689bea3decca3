// Cost of the rules late in a long game: MakeMove with its SideCanMove and
// IsThreefold work at move 250, with a history of about 500 positions.
#include "ChessRules.h"
#include "Fen.h"
#include "LongGame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

namespace {

// Rules whose state can be saved and put back between timed moves.
class BenchRules : public TChessRules {
public:
    struct Snapshot {
        char Board[66];
        bool WhiteToMove;
        int CurrentMove;
        CastleSet Castling;
        Square EnPassant;
        std::vector<std::array<MoveInfo, 2>> History;
    };

    Snapshot Save() const {
        Snapshot s;
        std::memcpy(s.Board, FBoard, sizeof FBoard);
        s.WhiteToMove = FWhiteToMove;
        s.CurrentMove = FCurrentMove;
        s.Castling = FCastlingAllowed;
        s.EnPassant = FEnPassant;
        s.History = FMoveHistory;
        return s;
    }

    // A move writes only the rows of the current move and the next one.
    void Restore(const Snapshot& s) {
        std::memcpy(FBoard, s.Board, sizeof FBoard);
        FWhiteToMove = s.WhiteToMove;
        FCurrentMove = s.CurrentMove;
        FCastlingAllowed = s.Castling;
        FEnPassant = s.EnPassant;
        FMoveHistory.resize(s.History.size());
        for (size_t row = static_cast<size_t>(s.CurrentMove); row < s.History.size(); ++row)
            FMoveHistory[row] = s.History[row];
    }
};

Square At(const std::string& uci, size_t pos) {
    return ParseSquare(std::string_view(uci).substr(pos, 2));
}

void PlayOrThrow(TChessRules& rules, const std::string& uci) {
    const char letter = uci.size() == 5 ? uci[4] : 'q';
    rules.OnPromotion = [letter](TObject*, Square, Square, char& piece) { piece = letter; };
    if (!rules.MakeMove(At(uci, 0), At(uci, 2)))
        throw std::runtime_error("long game move refused: " + uci);
}

// The long game, played up to White's turn at move 250.
const std::vector<std::string>& LongGame() {
    static const std::vector<std::string> game = MakeLongGame(7, 520);
    return game;
}

void ReachMove250(BenchRules& rules) {
    const auto& game = LongGame();
    if (game.size() < 500) throw std::runtime_error("long game too short");
    for (size_t i = 0; i < 498; ++i)
        PlayOrThrow(rules, game[i]);
}

void BM_MakeMoveAtMove250(benchmark::State& state) {
    BenchRules rules;
    ReachMove250(rules);
    const std::string move = LongGame()[498];
    const auto saved = rules.Save();
    for (auto _ : state) {
        if (!rules.MakeMove(At(move, 0), At(move, 2))) state.SkipWithError("move refused");
        state.PauseTiming();
        rules.Restore(saved);
        state.ResumeTiming();
    }
    state.counters["move"] = rules.CurrentMove();
}
BENCHMARK(BM_MakeMoveAtMove250)->Unit(benchmark::kMicrosecond);

// The worst case: a mating move, after which SideCanMove tries every pair of
// squares for the mated side's sixteen pieces.
void BM_MakeMoveMateAtMove250(benchmark::State& state) {
    BenchRules rules;
    ReachMove250(rules);
    FenState before;
    std::string error;
    if (!ParseFen("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 3", before, error))
        throw std::runtime_error(error);
    rules.SetPosition(before.Board); // keeps the history of the long game
    rules.SetWhiteToMove(false);
    const auto saved = rules.Save();
    bool mated = false;
    rules.OnMate = [&](TObject*, Square, Square) { mated = true; };
    for (auto _ : state) {
        rules.MakeMove(Square::D8, Square::H4);
        state.PauseTiming();
        rules.Restore(saved);
        state.ResumeTiming();
    }
    if (!mated) state.SkipWithError("no mate");
}
BENCHMARK(BM_MakeMoveMateAtMove250)->Unit(benchmark::kMicrosecond);

void BM_IsThreefoldAtMove250(benchmark::State& state) {
    BenchRules rules;
    ReachMove250(rules);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.IsThreefold());
}
BENCHMARK(BM_IsThreefoldAtMove250)->Unit(benchmark::kMicrosecond);

// One drag-over test late in the game.
void BM_IsLegalAtMove250(benchmark::State& state) {
    BenchRules rules;
    ReachMove250(rules);
    const std::string move = LongGame()[498];
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.IsLegal(At(move, 0), At(move, 2)));
}
BENCHMARK(BM_IsLegalAtMove250)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
