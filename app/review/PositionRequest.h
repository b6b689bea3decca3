#pragma once
// The strong search's request for one position of a game: the position, the
// game's positions since its last irreversible move (so that the search
// knows a repetition), and the half-move clock. No Qt.

#include "GameRecord.h"
#include "SearchRunner.h"

#include <vector>

// The state of each position of a game: the start, then after every move
// (as far as the moves are legal).
std::vector<TGameState> GameStates(const TGameState& start, const std::vector<TMove>& moves);

// A state's position as the engine reads it.
TEnginePosition EnginePositionOfState(const TGameState& state);

// The request for the position `ply` of the states (0: the start): the
// strong search, no limit set.
TSearchRequest PositionRequest(const std::vector<TGameState>& states, int ply);
