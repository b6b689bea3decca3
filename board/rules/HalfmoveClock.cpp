/*
 * Resets or advances the half-move count after a move and tests it against the fifty-move limit.
 */
#include "HalfmoveClock.h"

int HalfmoveClockAfter(int before, char moved, char captured) {
    const bool pawnMoved = moved == 'P' || moved == 'p';
    return captured != ' ' || pawnMoved ? 0 : before + 1;
}

bool FiftyMoveDrawClaimable(int halfmoveClock) {
    return halfmoveClock >= FiftyMoveHalfmoves;
}
