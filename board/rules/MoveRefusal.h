#pragma once
// Why a move is refused, as a value: the rules core tells the reason, a window
// words it in its own language. No Qt.

#include "ChessTypes.h"

#include <cstdint>

enum class TRefusal : uint8_t {
    None,               // the move is legal
    OffBoard,           // a square off the board (a piece dropped beside it)
    GameOver,           // the game has ended: no move is played any more
    NoPiece,            // the from-square is empty
    NotYourTurn,        // the piece belongs to the side not to move
    OwnPiece,           // the target holds a piece of the same side
    NotLikeThat,        // the piece never moves that way
    Blocked,            // the way there is not free
    PawnCapturesOnly,   // a pawn moves sideways only to take
    PawnBlocked,        // a pawn moves straight only onto an empty square
    CastleRightLost,    // the king or that rook has moved (or the rook is gone)
    CastleOutOfCheck,   // castling is not allowed while in check
    CastleThroughCheck, // the king would cross or land on an attacked square
    InCheck,            // the king is in check and the move does not answer it
    KingWouldBeInCheck, // the move leaves or puts the own king in check
    ComputerThinking,   // the board's computer is choosing its move (the board's reason)
};

// A refusal with what a window needs to word it: the piece that would have
// moved (its letter, blank for none) and the side whose turn it is.
struct TRefusalReason {
    TRefusal Kind = TRefusal::None;
    char Piece = ' ';
    bool WhiteToMove = true;
    Square From = Square::None;
    Square To = Square::None;
    friend bool operator==(const TRefusalReason&, const TRefusalReason&) = default;
};
