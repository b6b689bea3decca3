// The FEN reader on arbitrary text. It must give back what it wrote and load
// into the rules; the engine's playable positions read through it must give a
// position whose legal moves, two-ply tree and one-ply search agree with the
// independent generator. The search is bounded by nodes.

#include "ChessRules.h"
#include "ChessSearch.h"
#include "EngineFen.h"
#include "Fen.h"
#include "FuzzSupport.h"

#include <memory>

namespace {

// A one-ply search among many queens can visit millions of nodes: the target
// searches within this bound (well under a second under the sanitizers), so
// that an input is never slow merely for the engine's work.
constexpr uint64_t SearchNodeLimit = 100000;

void RulesReader(const std::string& text) {
    FenState state;
    std::string error;
    if (!ParseFen(text, state, error)) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos, "%s", text.c_str());
        return;
    }
    const std::string written = FormatFen(state);
    FenState again;
    FUZZ_CHECK(ParseFen(written, again, error), "%s -> %s: %s", text.c_str(), written.c_str(),
               error.c_str());
    FUZZ_CHECK(FormatFen(again) == written, "%s", written.c_str());

    TChessRules rules;
    LoadFen(rules, state);
    FUZZ_CHECK(rules.Position() == state.Board, "%s", text.c_str());
    FUZZ_CHECK(ParseFen(FenOf(rules), again, error), "%s", FenOf(rules).c_str());
}

void EngineReader(const std::string& text) {
    static const auto engine = [] {
        auto e = std::make_unique<TChessSearch>();
        e->SetNodeLimit(SearchNodeLimit);
        return e;
    }();
    TEnginePosition position;
    std::string error;
    if (!ReadPlayableFen(text, position, error)) return;
    TEnginePosition again;
    FUZZ_CHECK(ReadPlayableFen(FenOf(position), again, error) && FenOf(again) == FenOf(position),
               "%s", FenOf(position).c_str());

    // What the engine keeps of the position (rights and squares it cannot
    // honour dropped) is what the reference plays from.
    engine->AttachPosition(position, 1);
    TEngineBoard& b = engine->Board();
    b.LoadPosition();
    TEnginePosition kept;
    b.StorePosition(kept);
    const std::string_view board(kept.Board.data() + 1, 64);
    const RefPosition ref =
        fuzz::RefOfBoard(board, kept.WhiteToMove, kept.Castling, kept.EnPassant);
    FUZZ_CHECK(board == std::string_view(position.Board.data() + 1, 64), "%s", text.c_str());

    TMoveSet legal;
    b.LegalMoves(legal);
    std::vector<std::string> mine;
    for (const EngineMove& m : legal)
        mine.push_back(MoveText(m));
    const std::vector<RefMove> refMoves = RefLegalMoves(ref);
    std::vector<std::string> theirs;
    for (const RefMove& m : refMoves)
        theirs.push_back(RefUci(m));
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    FUZZ_CHECK(mine == theirs, "legal moves differ in %s", FenOf(position).c_str());
    FUZZ_CHECK(b.Perft(2) == RefPerft(ref, 2), "perft 2 differs in %s", FenOf(position).c_str());

    // A one-ply search names a legal move whenever there is one, with a score
    // inside the mate bounds.
    if (legal.Count == 0) return;
    engine->ClearPV();
    engine->RunSearch();
    // A search cut by the bound keeps no answer to check.
    if (engine->NodeLimitReached()) return;
    const EngineMove best = engine->BestMove();
    FUZZ_CHECK(std::find(legal.begin(), legal.end(), best) != legal.end(),
               "search answers %s in %s", MoveText(best).c_str(), FenOf(position).c_str());
    FUZZ_CHECK(engine->LastScore() > -MateScore && engine->LastScore() < MateScore,
               "score %d in %s", int(engine->LastScore()), FenOf(position).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512) return 0; // longer text only repeats what shorter text reaches
    const std::string text(reinterpret_cast<const char*>(data), size);
    RulesReader(text);
    EngineReader(text);
    return 0;
}
