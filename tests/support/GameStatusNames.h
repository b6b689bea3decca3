/*
 * Turns a game status into one line of text in two steps: the first switch picks how the game
 * ended, the second adds who won, and a game still going on returns before the winner is read.
 */
#pragma once
// The game's status in a few plain words, for the tests' traces:
// "mate, White wins", "White on time, Black wins", "stalemate, draw", ...

#include "GameStatus.h"

#include <string>

inline std::string DescribedEnding(const TGameStatus& s) {
    std::string how;
    switch (s.Ending) {
    case TGameEnding::None:
        return "going on";
    case TGameEnding::Mate:
        how = "mate";
        break;
    case TGameEnding::StaleMate:
        how = "stalemate";
        break;
    case TGameEnding::Repetition:
        how = "repetition";
        break;
    case TGameEnding::NoMatingMaterial:
        how = "no material";
        break;
    // Both time endings name the side whose clock ran out, not the winner: with TimeOutWhite set
    // and no winner the text is "White on time, draw".
    case TGameEnding::Time:
    case TGameEnding::TimeCannotMate:
        how = std::string(s.TimeOutWhite ? "White" : "Black") + " on time";
        break;
    case TGameEnding::Resignation:
        how = "resignation";
        break;
    case TGameEnding::DrawAgreed:
        how = "agreed";
        break;
    case TGameEnding::FiftyMoves:
        how = "fifty moves";
        break;
    }
    switch (s.Winner) {
    case TWinner::White:
        return how + ", White wins";
    case TWinner::Black:
        return how + ", Black wins";
    case TWinner::None:
        break;
    }
    return how + ", draw";
}
