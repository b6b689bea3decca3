#pragma once
// The key the opening table finds a position by: the placement, the side to
// move, the castling rights and an en-passant square only where a pawn of the
// side to move stands beside the pawn that just passed it, so that a position
// reached by different move orders has one key. No dependencies: the rules,
// the engine's front ends and the build's packing tool all compute it.

#include <cstdint>
#include <string_view>

// board: the 64 squares a8..h1 as piece letters ("PNBRQK" white, lower case
// black) and blanks; castling: 1 K, 2 Q, 4 k, 8 q; enPassant: the square's
// ordinal (1 = a8 ... 64 = h1), 0 for none.
uint64_t OpeningKey(std::string_view board, bool whiteToMove, uint8_t castling, uint8_t enPassant);
