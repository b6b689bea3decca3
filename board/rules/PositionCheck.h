#pragma once
// Positions set up from outside (a FEN pasted or read from a game file): the
// checks that make them playable, and the FEN the program hands out. Parsing
// itself is the FEN module's.

#include "ChessRules.h"
#include "ErrorValue.h"

#include <string>
#include <string_view>

// Whether a position can be played from: exactly one king each, no pawn on the
// first or last rank, the side not to move not in check, no more pieces than a
// game can bring about, castling rights only with king and rook at home, an
// en-passant square only behind a pawn that has just made its double step.
// False with the reason otherwise. The history length is not looked at.
bool CheckPosition(const TGameState& state, TError& error);

// The rights among `rights` whose king and rook still stand on their squares.
CastleSet UsableCastling(const std::string& board, CastleSet rights);

// A FEN read into a state (move number from its last field: 1 when absent, at
// most 5000; half-move clock from the field before: 0 when absent, at most
// 10000; empty history) and checked by CheckPosition. False with the reason
// otherwise.
bool ReadFenPosition(std::string_view fen, TGameState& state, TError& error);
// The same with the reason in English (the tools and the tests of the rules).
bool ReadFenPosition(std::string_view fen, TGameState& state, std::string& error);

// The FEN of a state with the castling rights that can still be used.
std::string WriteFenPosition(const TGameState& state);
