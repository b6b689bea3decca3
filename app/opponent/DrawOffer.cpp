/*
 * Answers a draw offer from one node-limited search, its score turned to the engine's side.
 */
#include "DrawOffer.h"

#include "EngineFen.h"
#include "SearchRunner.h"

TDrawAnswer BuiltinDrawAnswer(const std::string& fen, bool engineWhite, uint64_t nodes) {
    TEnginePosition position;
    std::string error;
    if (!ReadPlayableFen(fen, position, error)) return {};
    TSearchRequest request;
    request.Game = TGamePositions(position);
    request.Strong = true;
    request.Nodes = nodes;
    TSearchRunner runner;
    runner.StartClock(TSearchRunner::Clock::now(), false);
    const TSearchResult result = runner.Run(request, {});
    // The score is the side to move's.
    const int score = position.WhiteToMove == engineWhite ? result.Score : -result.Score;
    // Black to move, engine White: a result of 30 becomes -30, accepted; -26 becomes 26, declined.
    return {AcceptsDraw(score), score};
}
