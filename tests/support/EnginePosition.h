#pragma once
// Positions in the shape the engine reads (the board control's fields), read
// and written as FEN by the rules' notation, and engine moves as text. Shared
// by the engine tests and the engine benchmark.

#include "ChessSearch.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct TEnginePosition {
    // Cells 1..64: squares a8..h1 as piece letters or blanks; 0 and 65 unused.
    std::array<char, 66> Board{};
    bool WhiteToMove = true;
    uint8_t Castling = 0;  // 1 K, 2 Q, 4 k, 8 q
    uint8_t EnPassant = 0; // square ordinal, 0 for none

    // An empty board, White to move.
    TEnginePosition();
    // The position of a FEN; false with the reason in error when it is malformed.
    static bool FromFen(const std::string& fen, TEnginePosition& out, std::string& error);
    // The position as FEN (move counters 0 1).
    std::string Fen() const;
    // Where an engine reads this position (and the depth, which may be null).
    TPositionRefs Refs(const int* depth) const;
};

// Coordinate notation of an engine move ("0000" for the empty move).
std::string MoveText(EngineMove move);
// Plays m on the position through the engine's make; false when it is illegal.
bool PlayMove(TChessSearch& engine, TEnginePosition& position, EngineMove m);
