// Games in PGN on arbitrary text. A game that reads must, written and read
// again, give the same tags, moves and result, and play (or be refused) the same
// way; the moves of a game that plays must each be written in SAN that reads
// back as the same move.

#include "FuzzSupport.h"
#include "Pgn.h"
#include "San.h"

namespace {

// The SAN of each move, read again on the same position, names that move.
void SanRoundTrip(const TGameState& start, const std::vector<TMove>& moves) {
    TNotationBoard board;
    board.RestoreGameState(start);
    for (const TMove& m : moves) {
        const std::string san = board.San(m);
        TMove back;
        std::string error;
        FUZZ_CHECK(board.ReadSan(san, back, error), "SAN %s of the game's move: %s", san.c_str(),
                   error.c_str());
        FUZZ_CHECK(back == m, "SAN %s names another move", san.c_str());
        FUZZ_CHECK(board.Play(m), "SAN %s cannot be played again", san.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TPgnGame game;
    std::string error;
    if (!ReadPgn(text, game, error)) {
        FUZZ_CHECK(!error.empty(), "refused without a reason");
        return 0;
    }

    const std::string written = WritePgn(game);
    TPgnGame again;
    FUZZ_CHECK(ReadPgn(written, again, error), "the written game is refused: %s\n%s", error.c_str(),
               written.c_str());
    FUZZ_CHECK(again.Moves == game.Moves, "the moves changed:\n%s", written.c_str());
    FUZZ_CHECK(again.Tags == game.Tags, "the tags changed:\n%s", written.c_str());
    FUZZ_CHECK(again.Result == game.Result, "result %s came back as %s", game.Result.c_str(),
               again.Result.c_str());

    TGameState start, startAgain;
    std::vector<TMove> moves, movesAgain;
    std::string errorAgain;
    const bool plays = PlayPgn(game, start, moves, error);
    FUZZ_CHECK(plays == PlayPgn(again, startAgain, movesAgain, errorAgain) &&
                   (!plays || movesAgain == moves),
               "the written game plays otherwise: %s / %s", error.c_str(), errorAgain.c_str());
    if (plays) SanRoundTrip(start, moves);
    return 0;
}
