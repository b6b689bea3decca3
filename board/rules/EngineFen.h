#pragma once
// The engine's positions read and written as FEN through the rules'
// notation, and engine squares and moves as text. A library of its own above
// both the engine and the rules, so that neither of them depends on the
// other; the UCI front end, the tests and the benchmarks share it.

#include "EngineBoard.h"
#include "EngineFen.h"
#include "Fen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The position of a FEN as the rules' reader takes it; false with the
// reason in error when it is malformed (out is then unchanged).
bool ReadFen(std::string_view fen, TEnginePosition& out, std::string& error);
// The position as FEN (move counters 0 1).
std::string FenOf(const TEnginePosition& position);

// The engine's fields of a state the rules' FEN reader gave.
TEnginePosition EnginePositionOf(const FenState& state);

// Reads a FEN the engine can play from. On failure returns false and says why
// in error; out is then unchanged. Beyond what the rules' reader refuses: a
// pawn on the first or last rank, a side without exactly one king, the side
// not to move in check, an en-passant square no pawn can just have passed over.
bool ReadPlayableFen(std::string_view fen, TEnginePosition& out, std::string& error);

// Name of an engine square (0 = a8 ... 63 = h1); "-" outside the board.
std::string EngineSquareName(int sq);
// Coordinate notation of an engine move ("0000" for the empty move).
std::string MoveText(EngineMove move);

// Plays m on the position through the engine's make; false when it is illegal.
// The move stays made on the board (its LastMove... answers are the move's).
bool PlayMove(TEngineBoard& engine, TEnginePosition& position, EngineMove m);
// The legal moves of the position in the engine's generation order, found
// with the given engine board; inCheck, when given, tells whether the side to move
// is in check.
std::vector<EngineMove> LegalMoves(TEngineBoard& engine, const TEnginePosition& position,
                                   bool* inCheck = nullptr);
// Plays a move in coordinate notation ("e2e4", "e7e8q") when it is legal in
// the position; false with the reason in error otherwise.
bool ApplyMove(TEngineBoard& engine, TEnginePosition& position, std::string_view text,
               std::string& error);
