#include "PositionRequest.h"

#include "EngineFen.h"
#include "Fen.h"
#include "San.h"

#include <algorithm>

std::vector<TGameState> GameStates(const TGameState& start, const std::vector<TMove>& moves) {
    std::vector<TGameState> states;
    states.reserve(moves.size() + 1);
    TNotationBoard board;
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
    request.Position = EnginePositionOfState(state);
    // The game's positions since its last irreversible move, oldest first.
    const int back = std::min(state.HalfmoveClock, ply);
    for (int k = ply - back; k < ply; ++k)
        request.Earlier.push_back(EnginePositionOfState(states[size_t(k)]));
    request.Halfmoves = state.HalfmoveClock;
    request.Strong = true;
    return request;
}
