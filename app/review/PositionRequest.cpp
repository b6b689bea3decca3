/*
 * Replays a game into its list of states and builds from that list a search request for one ply.
 * GameStates gives the list that PositionRequest indexes, with entry 0 the start.
 */
#include "PositionRequest.h"

#include "EngineFen.h"
#include "Fen.h"
#include "San.h"

#include <algorithm>

std::vector<TGameState> GameStates(const TGameState& start, const std::vector<TMove>& moves) {
    std::vector<TGameState> states;
    states.reserve(moves.size() + 1);
    TNotationBoard board;
    // A start that cannot be restored gives an empty list, which has no valid ply for
    // PositionRequest.
    if (!board.RestoreGameState(start)) return states;
    states.push_back(CaptureGameState(board));
    for (const TMove& m : moves) {
        if (!board.Play(m)) break;
        states.push_back(CaptureGameState(board));
    }
    return states;
}

TEnginePosition EnginePositionOfState(const TGameState& state) {
    TNotationBoard board;
    board.RestoreGameState(state);
    return EnginePositionOf(FenStateOf(board));
}

TSearchRequest PositionRequest(const std::vector<TGameState>& states, int ply) {
    TSearchRequest request;
    const TGameState& state = states[size_t(ply)];
    // The game played again from the position after its last capture or
    // pawn move, with that position's clock.
    const int first = ply - std::min(state.HalfmoveClock, ply);
    // With ply 20 and a clock of 3, play resumes from state 17. A game set up with a clock already
    // running may reach back past its start, so min stops at state 0, whose own clock is passed
    // on.
    TGamePositions game(EnginePositionOfState(states[size_t(first)]),
                        states[size_t(first)].HalfmoveClock);
    for (int k = first + 1; k <= ply; ++k)
        game.MovedTo(EnginePositionOfState(states[size_t(k)]));
    request.Game = std::move(game);
    request.Strong = true;
    return request;
}
