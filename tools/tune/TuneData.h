#pragma once
// Positions labelled by the result of the game they came from, the data the
// evaluation is fitted to. Games are read from the match runner's PGN (moves
// in coordinate notation from the start position, a Result tag) and replayed
// on the engine board; only quiet positions are kept, where a static
// evaluation means something: not in check, and the move played next is
// neither a capture nor a promotion.

#include "EngineFen.h"

#include <iosfwd>
#include <string>
#include <vector>

struct TLabelledPosition {
    TEnginePosition Position;
    // For White: 1 won, 0.5 drawn, 0 lost, or the score a referee's value
    // expects (tools/tune/label-by-referee.py).
    double Result = 0.5;
};

struct TGameFilter {
    int SkipPlies = 8;  // the opening's moves, the same in many games
    int MaxPlies = 300; // long shuffles add little
};

// Reads every game of a PGN stream and appends its quiet positions. Games
// without a result, ended by a clock or an illegal move, or with a move that
// does not replay are left out. Returns the number of games used; problems
// are counted in skipped.
int ReadLabelledGames(std::istream& pgn, const TGameFilter& filter,
                      std::vector<TLabelledPosition>& out, int& skipped);

// One position a line: FEN, a semicolon, the result.
void WritePositions(std::ostream& out, const std::vector<TLabelledPosition>& positions);
// False with the line's number in error when a line cannot be read.
bool ReadPositions(std::istream& in, std::vector<TLabelledPosition>& out, std::string& error);
