#pragma once
// One game between two players, refereed by the engine board: every move is
// checked before it is passed on, the clocks are kept here, and the game ends
// by mate, stalemate, threefold repetition, the fifty-move rule, bare
// material, a loss on time, an illegal or missing move, a resignation, or at
// the length limit (a draw).

#include "MatchPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TGameResult { WhiteWins, Draw, BlackWins };

struct TGameRecord {
    std::vector<std::string> Moves; // from the start position, the opening's first
    TGameResult Result = TGameResult::Draw;
    std::string Reason;       // "checkmate", "white lost on time", ...
    bool LostOnTime = false;  // the loser's flag fell
    bool IllegalMove = false; // the loser played an illegal move or none
    // The mover's clock after each move played after the opening, in ms
    // (-1 without a clock), for the PGN's %clk comments.
    std::vector<int64_t> ClockAfter;
    // The least each side had left after a move of its own before its
    // clock was topped up at a control (-1: no clock or no move).
    int64_t LowestClockMs[2] = {-1, -1};
};

// Plays from the opening's moves (coordinate notation). Plies beyond maxPlies
// end in a draw.
TGameRecord PlayGame(TMatchPlayer& white, TMatchPlayer& black, const TTimeControl& tc,
                     const std::vector<std::string>& opening, int maxPlies = 400);

// "1-0", "1/2-1/2" or "0-1".
std::string ResultText(TGameResult r);
