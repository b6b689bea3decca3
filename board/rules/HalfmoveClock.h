#pragma once
// The half-move clock: the moves played since the last capture or pawn move.
// It starts a game at 0 (or at a FEN's count), is kept in every history entry
// and game state, and a draw may be claimed once it reaches a hundred.

// The clock after a move: `moved` is the piece that moved, `captured` the
// piece on its target square (' ' for none; en passant moves a pawn anyway).
int HalfmoveClockAfter(int before, char moved, char captured);

// The most a position set up from outside may carry (ten thousand half-moves:
// the move number's limit of five thousand, twice).
inline constexpr int MaxHalfmoveClock = 10000;

// Fifty moves of each side without a capture or a pawn move.
inline constexpr int FiftyMoveHalfmoves = 100;
// Whether the fifty-move rule lets a player claim a draw at this count.
bool FiftyMoveDrawClaimable(int halfmoveClock);
