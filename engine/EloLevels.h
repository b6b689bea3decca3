#pragma once
// The built-in engine's strength as a rating: the one mapping from an Elo
// value to the strong search's limits, for the game's levels and
// varnock-uci's UCI_Elo alike, and the time a limited level takes over a move.
//
// How a level is weakened, as a weaker player is:
//  - shallower sight: a node budget and a deepest iteration, both growing
//    with the rating;
//  - misjudgement: a random margin on the evaluation of each position seen,
//    so that among moves of about the same worth it picks a plausible one,
//    not always the best;
//  - the occasional oversight: now and then (more often the weaker the level)
//    a move is played on sight, one ply deep without looking at the captures
//    that answer it, so a piece left hanging goes unseen.
// The numbers of each level were set by matches against Stockfish limited to
// the same rating, and below its lowest rating by matches of each level
// against the one above it (docs/matches/elo-levels.md).

#include "StrongSearch.h"
#include "TimePlan.h"

#include <cstdint>

// The levels offered: from the lowest to the highest limited one in steps,
// then the full strength.
inline constexpr int EloLevelLowest = 600;
inline constexpr int EloLevelHighest = 2000;
inline constexpr int EloLevelStep = 200;
// The full strength's rating on the same scale, as measured at 40 moves in
// a minute; a rating this high or higher does not limit the search. None
// between EloLevelHighest and it was measured: those play as EloLevelHighest.
inline constexpr int EloFullStrength = 2300;

// The limits for a rating (clamped to EloLevelLowest..EloLevelHighest; none
// from EloFullStrength on). The seed draws the oversights and varies the noise
// from move to move; the same rating and seed always give the same limits.
TStrengthLimit StrengthForElo(int elo, uint64_t seed);

// What a search found, for the time a player would take over it.
struct TMoveFacts {
    int LegalMoves = 0;
    int MindChanges = 0;  // iterations whose best move differed from the one before
    bool Capture = false; // the move chosen takes something
};

// How long a limited level takes over a move, from the clock's start, within
// the plan: about the clock's even share, a few times less on an obvious
// capture or a move played on sight, about twice that when its mind changed,
// never past the plan's hard limit. 0 when the level is not paced or the plan
// is not limited.
int64_t PacedThinkTime(const TStrengthLimit& limit, const TTimePlan& plan, const TMoveFacts& facts);
