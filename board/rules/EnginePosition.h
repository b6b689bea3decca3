#pragma once
// Positions in the shape the engine reads (the board control's fields), read
// and written as FEN through the rules' notation, and engine squares and moves
// as text. A library of its own above both the engine and the rules, so that
// neither of them depends on the other; the UCI front end, the tests and the
// benchmarks share it.

#include "EngineBoard.h"
#include "Fen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct TEnginePosition {
    // Cells 1..64: squares a8..h1 as piece letters or blanks; 0 and 65 unused.
    std::array<char, 66> Board{};
    bool WhiteToMove = true;
    uint8_t Castling = 0;  // 1 K, 2 Q, 4 k, 8 q
    uint8_t EnPassant = 0; // square ordinal, 0 for none

    // An empty board, White to move.
    TEnginePosition();
    // The position of a FEN as the rules' reader takes it; false with the
    // reason in error when it is malformed.
    static bool FromFen(std::string_view fen, TEnginePosition& out, std::string& error);
    // The position as FEN (move counters 0 1).
    std::string Fen() const;
    // Where an engine reads this position (and the depth, which may be null).
    TPositionRefs Refs(const int* depth) const;
};

// The position as a search request carries it.
TJobPosition JobPositionOf(const TEnginePosition& position);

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
