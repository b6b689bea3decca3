#pragma once
// The book: the move the computer plays from a position on the named lines,
// instead of searching. The rule: each move the named lines play from the
// position is weighted by how many of them go through it; moves with fewer
// than a twentieth of the lines of the most travelled one are left out (rare side
// lines and doubtful gambits), and so is a move after which a short search of
// the engine finds the mover worse by more than a pawn and a half (a line that
// leaves the book lost). Of what remains one is drawn by weight.

#include "ChessSearch.h"
#include "OpeningTable.h"

#include <optional>

// Lines under a twentieth of the top move's are left out.
inline constexpr int BookMinShareDivisor = 20;
// Centipawns the opponent may stand better after a book move, by the check.
inline constexpr int BookLostMargin = 150;
// Iterations of the check's search, and its bound in nodes.
inline constexpr int BookCheckDepth = 3;
inline constexpr uint64_t BookCheckNodes = 200000;

// The book move of the position (a legal move of it), drawn with the random
// number; none when the position is off the named lines or every move was
// left out. checker is an engine of the caller's thread, used for the legal
// moves and the check; it is left attached to a position of its own, with that node bound.
std::optional<EngineMove> ChooseBookMove(TChessSearch& checker, const TOpeningTable& table,
                                         const TEnginePosition& position, uint64_t random);

// The key of a position the engine reads.
uint64_t OpeningKeyOf(const TEnginePosition& position);
