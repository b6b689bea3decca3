// The index of a PGN file on arbitrary text: the same index whatever pieces
// the text comes in; the games in order, inside the text and apart; each
// game's text, read alone by the one-game reader, a game with as many moves
// and the same players and result as the index says.

#include "FuzzSupport.h"
#include "PgnIndex.h"

#include <tuple>

namespace {

auto Fields(const TPgnIndexEntry& e) {
    return std::tie(e.Number, e.Offset, e.Length, e.White, e.Black, e.Result, e.Event, e.Plies);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TPgnIndex whole = IndexPgnText(text);
    FUZZ_CHECK(whole.Size == size, "indexed %zu of %zu bytes", size_t(whole.Size), size);

    // Three pieces, cut where the text's first bytes say.
    const size_t a = size ? data[0] % (size + 1) : 0;
    const size_t b = a + (size > 1 ? data[1] % (size - a + 1) : 0);
    TPgnIndexer indexer;
    indexer.Feed(text.substr(0, a));
    indexer.Feed(text.substr(a, b - a));
    indexer.Feed(text.substr(b));
    indexer.Finish();
    const TPgnIndex& pieces = indexer.Index();
    FUZZ_CHECK(
        pieces.Games.size() == whole.Games.size() && pieces.Skipped.size() == whole.Skipped.size(),
        "pieces at %zu and %zu give %zu games and %zu skipped, the whole %zu and %zu", a, b,
        pieces.Games.size(), pieces.Skipped.size(), whole.Games.size(), whole.Skipped.size());
    for (size_t i = 0; i < whole.Games.size(); ++i)
        FUZZ_CHECK(Fields(pieces.Games[i]) == Fields(whole.Games[i]),
                   "game %zu differs in pieces at %zu and %zu", i, a, b);
    for (size_t i = 0; i < whole.Skipped.size(); ++i)
        FUZZ_CHECK(pieces.Skipped[i].Number == whole.Skipped[i].Number &&
                       pieces.Skipped[i].Offset == whole.Skipped[i].Offset &&
                       pieces.Skipped[i].Why == whole.Skipped[i].Why,
                   "skipped %zu differs in pieces at %zu and %zu", i, a, b);

    uint64_t end = 0;
    int number = 0;
    for (const TPgnIndexEntry& e : whole.Games) {
        FUZZ_CHECK(e.Offset >= end && e.Offset + e.Length <= size, "game %d lies outside",
                   e.Number);
        FUZZ_CHECK(e.Number > number, "game %d after %d", e.Number, number);
        end = e.Offset + e.Length;
        number = e.Number;
        TPgnGame game;
        std::string error;
        FUZZ_CHECK(ReadPgn(text.substr(size_t(e.Offset), size_t(e.Length)), game, error),
                   "game %d is refused when read alone: %s", e.Number, error.c_str());
        FUZZ_CHECK(int(game.Moves.size()) == e.Plies, "game %d: %zu moves, the index says %d",
                   e.Number, game.Moves.size(), e.Plies);
        FUZZ_CHECK(game.Tag("White") == e.White && game.Tag("Black") == e.Black,
                   "game %d: other players", e.Number);
        const std::string result = game.Tag("Result").empty() ? game.Result : game.Tag("Result");
        FUZZ_CHECK(result == e.Result || (result.empty() && e.Result == "*"),
                   "game %d: result %s, the index says %s", e.Number, result.c_str(),
                   e.Result.c_str());
    }
    return 0;
}
