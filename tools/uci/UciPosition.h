#pragma once
// Positions for the command-line front end: the board control's fields
// (66-cell board, side to move, castling bits, en-passant ordinal) read from
// FEN, and moves in coordinate notation applied through the engine itself.

#include "ChessSearch.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TUciPosition {
    // Cells 1..64: squares a8..h1 as piece letters or blanks; 0 and 65 unused.
    std::array<char, 66> Board{};
    bool WhiteToMove = true;
    uint8_t Castling = 0;  // 1 K, 2 Q, 4 k, 8 q
    uint8_t EnPassant = 0; // square ordinal, 0 for none

    TUciPosition();
    // The position as FEN (move counters 0 1).
    std::string Fen() const;
};

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Reads a FEN. On failure returns false and says why in error; out is then
// unchanged. Positions the engine cannot play are refused: a pawn on the
// first or last rank, a side without exactly one king, the side not to move
// in check, an en-passant square no pawn can just have passed over.
bool ParseFen(const std::string& fen, TUciPosition& out, std::string& error);

// The legal moves of the position in the engine's generation order, found
// with the given engine; inCheck, when given, tells whether the side to move
// is in check.
std::vector<EngineMove> LegalMoves(TChessSearch& engine, const TUciPosition& position,
                                   bool* inCheck = nullptr);

// Points the engine's refs at the position (and at depth, which may be null).
void AttachPosition(TChessSearch& engine, const TUciPosition& position, const int* depth);

// Plays a move such as "e2e4" or "e7e8q" when it is legal in the position.
bool ApplyMove(TChessSearch& engine, TUciPosition& position, const std::string& text,
               std::string& error);

// The blank-separated words of a line of input.
std::vector<std::string> Words(const std::string& text);

// Coordinate notation of an engine move ("0000" for the empty move).
std::string MoveText(EngineMove move);
// Name of an engine square, "a8".."h1".
std::string SquareName(int sq);
