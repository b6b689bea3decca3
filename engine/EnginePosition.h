#pragma once
// A position as every front end hands it to the engine: a value in the board
// control's shape, copied into a search request, into the game's earlier
// positions and onto an engine board. Read and written as FEN by
// EngineFen.h, above the engine.

#include <array>
#include <cstdint>
#include <cstring>

struct TEnginePosition {
    // Cells 1..64: the squares a8..h1 as piece letters "PNBRQKpnbrqk" or
    // blanks; cells 0 and 65 are not read.
    std::array<char, 66> Board;
    bool WhiteToMove = true;
    // Castling bits: 1 white king side, 2 white queen side, 4 black king
    // side, 8 black queen side.
    uint8_t Castling = 0;
    // The en-passant square's ordinal (0 none, 1 = a8 ... 64 = h1).
    uint8_t EnPassant = 0;

    // An empty board, White to move.
    TEnginePosition() {
        Board.fill(' ');
        Board[65] = '\0';
    }
    // The same squares, side, castling rights and en-passant square.
    bool SamePosition(const TEnginePosition& other) const {
        return std::memcmp(Board.data() + 1, other.Board.data() + 1, 64) == 0 &&
               WhiteToMove == other.WhiteToMove && Castling == other.Castling &&
               EnPassant == other.EnPassant;
    }
};
