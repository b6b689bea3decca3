#pragma once
// A move typed by the player: standard algebraic notation ("Nf3", "exd5",
// "O-O", "e8=Q") or coordinates ("g1f3", "e7e8n"), read against the position
// of a rules core. The answer is a value (the move, or why there is none) that
// a window words in its own language. No Qt.

#include "GameRecord.h"

#include <string_view>
#include <vector>

enum class TTypedMoveResult : uint8_t {
    Move,      // Move names the one legal move meant
    Empty,     // nothing typed
    NotAMove,  // the text reads as no move at all
    Ambiguous, // several pieces can go there: Candidates names them
    NoneCanGo, // no piece of that kind (Piece) can go to To
    Illegal,   // one piece is meant, and Why tells why it may not go
};

struct TTypedMove {
    TTypedMoveResult Result = TTypedMoveResult::Empty;
    // The move; Promotion 0 for a pawn reaching the last rank when the text
    // names no piece (the player is asked).
    TMove Move;
    TRefusalReason Why;
    // The kind of piece the text names ('P', 'N', 'B', 'R', 'Q', 'K') and its target.
    char Piece = ' ';
    Square To = Square::None;
    std::vector<Square> Candidates;
};

TTypedMove ReadTypedMove(const TChessRules& rules, std::string_view text);
