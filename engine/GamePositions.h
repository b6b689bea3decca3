#pragma once
// The game before a search, as far as the search must know it: the position
// now, the positions since the last capture or pawn move (the only moves no
// position can come back across), and the half-move clock. Every front end
// builds it the same way, move by move from the positions the game passed
// through, so the repetitions and the fifty-move count a search sees come
// from here alone, and so does the answer to "has this position stood in the
// game before?".
//
// A loss of castling rights does not end the list, though it is
// irreversible: a right the rules keep while its rook is away counts again
// once a rook stands on its square, so an earlier position can come back.

#include "EnginePosition.h"

#include <vector>

class TGamePositions {
public:
    // The clock counts no higher: the fifty-move rule has long been reached.
    static constexpr int MaxHalfmoves = 1000;

    // An empty board, White to move, the clock at 0.
    TGamePositions() = default;
    // A game from start, with halfmoves already on its clock (a position
    // set up with its count).
    explicit TGamePositions(const TEnginePosition& start, int halfmoves = 0);

    // The game went on by one move to next.
    void MovedTo(const TEnginePosition& next);

    const TEnginePosition& Current() const { return FCurrent; }
    // The positions since the last capture or pawn move before Current,
    // oldest first; no more than the clock counts.
    const std::vector<TEnginePosition>& Earlier() const { return FEarlier; }
    // Half-moves since the last capture or pawn move (at least Earlier's count).
    int Halfmoves() const { return FHalfmoves; }
    // Has position stood in the game before Current, since the last capture
    // or pawn move?
    bool Repeats(const TEnginePosition& position) const;
    // How often position has stood in the game since the last capture or
    // pawn move, Current included: a third time is a draw.
    int Count(const TEnginePosition& position) const;

    // Does the move from before to after start the clock again: a capture
    // (a piece fewer) or a pawn move (the pawns stand otherwise)?
    static bool ResetsClock(const TEnginePosition& before, const TEnginePosition& after);

private:
    TEnginePosition FCurrent;
    std::vector<TEnginePosition> FEarlier;
    int FHalfmoves = 0;
};
