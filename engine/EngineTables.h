#pragma once
// Constant tables of the engine: mailbox steps, castling masks and the
// evaluation's placement tables. All placement tables are written from
// White's side, index 0 = a8; Black reads them at square xor 56.

#include "EngineTypes.h"

#include <array>
#include <cstdint>

namespace EngineTables {

// Mailbox steps per piece code, in generation order.
inline constexpr std::array<int, 6> OffsetCount = {0, 8, 4, 4, 8, 8};
inline constexpr std::array<std::array<int, 8>, 6> Offsets = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},
    {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11},
    {-11, -10, -9, -1, 1, 9, 10, 11},
}};
inline constexpr std::array<bool, 6> Slides = {false, false, true, true, true, false};

// The queen's mailbox steps name the eight directions used by the ray tables.
inline constexpr std::array<int, 8> DirectionStep = {-11, -10, -9, -1, 1, 9, 10, 11};
// Bishop and rook directions, in their generation order, as indices into DirectionStep.
inline constexpr std::array<int, 4> BishopDirections = {0, 2, 5, 7};
inline constexpr std::array<int, 4> RookDirections = {1, 3, 4, 6};
inline constexpr std::array<int, 8> QueenDirections = {0, 1, 2, 3, 4, 5, 6, 7};

// Material by piece code; the king counts nothing.
inline constexpr std::array<int32_t, 6> PieceValue = {100, 300, 300, 500, 900, 0};
// With no more enemy knights, bishops, rooks and queens than this at the
// root, a king takes its end-game table and its pawns no shelter.
inline constexpr int32_t EndGameMaterial = 1400;

constexpr int Flip(int sq) {
    return sq ^ 56;
}

inline constexpr std::array<int32_t, 64> PawnTable = {
    0, 0,  0,  0,   0,   0,  0,  0, //
    5, 10, 15, 20,  20,  15, 10, 5, //
    4, 8,  12, 16,  16,  12, 8,  4, //
    3, 6,  9,  12,  12,  9,  6,  3, //
    2, 4,  6,  8,   8,   6,  4,  2, //
    1, 2,  3,  4,   4,   3,  2,  1, //
    0, 0,  0,  -20, -20, 0,  0,  0, //
    0, 0,  0,  0,   0,   0,  0,  0, //
};

inline constexpr std::array<int32_t, 64> KingSideShelter = {
    0, 0, 0, 0, 0, 0,  0,  0,  //
    0, 0, 0, 0, 0, 0,  0,  0,  //
    0, 0, 0, 0, 0, 0,  0,  0,  //
    0, 0, 0, 0, 0, 0,  0,  0,  //
    0, 0, 0, 0, 0, 5,  5,  5,  //
    0, 0, 0, 0, 0, 10, 10, 10, //
    0, 0, 0, 0, 0, 20, 20, 20, //
    0, 0, 0, 0, 0, 0,  0,  0,  //
};

inline constexpr std::array<int32_t, 64> QueenSideShelter = {
    0,  0,  0,  0, 0, 0, 0, 0, //
    0,  0,  0,  0, 0, 0, 0, 0, //
    0,  0,  0,  0, 0, 0, 0, 0, //
    0,  0,  0,  0, 0, 0, 0, 0, //
    5,  5,  5,  0, 0, 0, 0, 0, //
    10, 10, 10, 0, 0, 0, 0, 0, //
    20, 20, 20, 0, 0, 0, 0, 0, //
    0,  0,  0,  0, 0, 0, 0, 0, //
};

inline constexpr std::array<int32_t, 64> MinorTable = {
    -10, -10, -10, -10, -10, -10, -10, -10, //
    -10, 0,   0,   0,   0,   0,   0,   -10, //
    -10, 0,   5,   5,   5,   5,   0,   -10, //
    -10, 0,   5,   10,  10,  5,   0,   -10, //
    -10, 0,   5,   10,  10,  5,   0,   -10, //
    -10, 0,   5,   5,   5,   5,   0,   -10, //
    -10, 0,   0,   0,   0,   0,   0,   -10, //
    -20, -20, -20, -20, -20, -20, -20, -20, //
};

inline constexpr std::array<int32_t, 64> KingMiddleTable = {
    -40, -40, -40, -40, -40, -40, -40, -40, //
    -40, -40, -40, -40, -40, -40, -40, -40, //
    -40, -40, -40, -40, -40, -40, -40, -40, //
    -40, -40, -40, -40, -40, -40, -40, -40, //
    -40, -40, -40, -40, -40, -40, -40, -40, //
    -40, -40, -40, -40, -40, -40, -40, -40, //
    -20, -20, -20, -20, -20, -20, -20, -20, //
    -10, 0,   10,  -20, 0,   -20, 10,  0,   //
};

inline constexpr std::array<int32_t, 64> KingEndTable = {
    -5, -5, -5, -5, -5, -5, -5, -5, //
    -5, 0,  0,  0,  0,  0,  0,  -5, //
    -5, 0,  5,  5,  5,  5,  0,  -5, //
    -5, 0,  5,  10, 10, 5,  0,  -5, //
    -5, 0,  5,  10, 10, 5,  0,  -5, //
    -5, 0,  5,  5,  5,  5,  0,  -5, //
    -5, 0,  0,  0,  0,  0,  0,  -5, //
    -5, -5, -5, -5, -5, -5, -5, -5, //
};

} // namespace EngineTables
