#pragma once
// Games of seeded random legal moves, recorded as the shell records the
// board's events: the same game for the same seed.

#include "GameRecord.h"
#include "San.h"

// Keeps a record of the board's moves from its events, as the shell does: from
// the board's state now, with the promotion piece set by the caller.
void KeepRecord(TNotationBoard& board, TGameRecord& record);

// Plays random legal moves from `start` until the game ends (mate, stalemate,
// threefold repetition) or `maxPlies` have been played. Gives the record and
// the final state.
TGameRecord RandomGame(unsigned seed, int maxPlies, const TGameState& start, TGameState& final);
