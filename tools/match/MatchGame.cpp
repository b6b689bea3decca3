// The referee of one game.

#include "MatchGame.h"

#include "EngineFen.h"
#include "GamePositions.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// Neither side can mate: kings alone, or one knight or bishop beside them.
bool BareMaterial(const TEnginePosition& p) {
    // Counts the minor pieces of both sides together: king and bishop against king gives 1 and is
    // a draw, knight against bishop gives 2 and plays on. A pawn, rook or queen settles it at
    // once.
    int minors = 0;
    for (int s = 1; s <= 64; ++s) {
        const char c = p.Board[s];
        if (c == ' ' || c == 'k' || c == 'K') continue;
        if (c == 'n' || c == 'N' || c == 'b' || c == 'B') {
            ++minors;
            continue;
        }
        return false;
    }
    return minors <= 1;
}

} // namespace

std::string ResultText(TGameResult r) {
    return r == TGameResult::WhiteWins ? "1-0" : r == TGameResult::BlackWins ? "0-1" : "1/2-1/2";
}

// Replays the opening, then loops: test whether the game is over, ask the side to move for its
// move, judge the answer, and settle its clock. Both players must have been started already, since
// only NewGame and Move are called here. Each way out goes through end, which fills in the result
// and the reason.
TGameRecord PlayGame(TMatchPlayer& white, TMatchPlayer& black, const TTimeControl& tc,
                     const std::vector<std::string>& opening, int maxPlies) {
    TGameRecord game;
    auto board = std::make_unique<TEngineBoard>();
    TEnginePosition position;
    std::string error;
    ReadPlayableFen(StartFen, position, error);
    // The repetitions and the fifty-move count.
    TGamePositions played(position);
    int64_t clock[2] = {tc.BaseMs, tc.BaseMs};
    int movesMade[2] = {0, 0};

    auto end = [&](TGameResult r, std::string reason) {
        game.Result = r;
        game.Reason = std::move(reason);
        return game;
    };
    // Plays a checked move; false when it is illegal.
    auto play = [&](const std::string& move) {
        if (!ApplyMove(*board, position, move, error)) return false;
        // The position must already be the one after the move, since this is what the repetition
        // and fifty-move tests look at later.
        played.MovedTo(position);
        game.Moves.push_back(move);
        return true;
    };

    for (const std::string& m : opening) {
        // The opening's moves count towards the control, at no time.
        ++movesMade[position.WhiteToMove ? 0 : 1];
        if (!play(m)) return end(TGameResult::Draw, "the opening has an illegal move " + m);
    }
    white.NewGame();
    black.NewGame();

    for (;;) {
        bool inCheck = false;
        // Tested before the draw rules, so a mate delivered by the hundredth quiet halfmove still
        // wins.
        if (LegalMoves(*board, position, &inCheck).empty()) {
            if (!inCheck) return end(TGameResult::Draw, "stalemate");
            return end(position.WhiteToMove ? TGameResult::BlackWins : TGameResult::WhiteWins,
                       "checkmate");
        }
        if (played.Count(position) >= 3) return end(TGameResult::Draw, "threefold repetition");
        // Halfmoves count both sides, so 100 of them are fifty moves each.
        if (played.Halfmoves() >= 100) return end(TGameResult::Draw, "fifty-move rule");
        if (BareMaterial(position)) return end(TGameResult::Draw, "insufficient material");
        if (int(game.Moves.size()) >= maxPlies) return end(TGameResult::Draw, "length limit");

        const int side = position.WhiteToMove ? 0 : 1;
        TMatchPlayer& player = side == 0 ? white : black;
        const TGameResult loss = side == 0 ? TGameResult::BlackWins : TGameResult::WhiteWins;
        const std::string who = side == 0 ? "white" : "black";
        TTurn turn;
        turn.Moves = &game.Moves;
        turn.WhiteToMove = side == 0;
        turn.OwnMs = clock[side];
        turn.OtherMs = clock[1 - side];
        // With 40 moves to a control and 3 made, 37 remain; after 40 made the remainder is 0 and
        // the next 40 begin.
        if (tc.Moves > 0) turn.MovesToGo = tc.Moves - movesMade[side] % tc.Moves;
        // A fixed time a move allows a second of lateness; a clock none,
        // but a hung program is given up on a few seconds after its flag fell.
        const int64_t allowed = tc.MoveTimeMs > 0 ? tc.MoveTimeMs + 1000 : clock[side];
        std::string move;
        bool resigned = false;
        const auto start = std::chrono::steady_clock::now();
        // The wait is 5000 ms longer than the allowance, so a late answer is still read and its
        // real time can be reported.
        const bool answered = player.Move(turn, allowed + 5000, move, resigned);
        const int64_t used = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        if (resigned) return end(loss, who + " resigned");
        // Judged before the missing answer, so a program that stays silent through the whole wait
        // loses on time; one that ends early counts as giving no move.
        if (used > allowed) {
            game.LostOnTime = true;
            return end(loss, who + " lost on time (" + std::to_string(used) + " ms of " +
                                 std::to_string(allowed) + ")");
        }
        if (!answered) {
            game.IllegalMove = true;
            return end(loss, who + " gave no move");
        }
        if (!play(move)) {
            game.IllegalMove = true;
            return end(loss, who + " played an illegal move " + move);
        }
        if (tc.MoveTimeMs <= 0) {
            // Time used never exceeds the clock here, so the result is not negative: 60000 ms less
            // 2500 used plus a 1000 increment leaves 58500. That keeps -1 free to mean "no value
            // yet" in the lowest clock.
            clock[side] += tc.IncMs - used;
            int64_t& lowest = game.LowestClockMs[side];
            lowest = lowest < 0 ? clock[side] : std::min(lowest, clock[side]);
            ++movesMade[side];
            // Unused time carries over: finishing the control with 4000 ms left and a base of
            // 300000 gives 304000.
            if (tc.Moves > 0 && movesMade[side] % tc.Moves == 0) clock[side] += tc.BaseMs;
        }
        // Recorded after the top-up, so the entry at a control already includes the new base time.
        game.ClockAfter.push_back(tc.MoveTimeMs > 0 ? -1 : clock[side]);
    }
}
