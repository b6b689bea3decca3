// TChessBrd: a refused move of the user's input says why. The piece is back on
// its square by then; the host hears the reason, then OnIllegalMove as before.

#include "ChessBrd.h"

TRefusalReason TChessBrd::WhyRefused(Square from, Square to) const {
    TRefusalReason why = FRules.WhyIllegal(from, to);
    // The rules would take it, but no move is taken while the computer chooses.
    if (why.Kind == TRefusal::None && (Thinking() || MovePlaying()))
        why.Kind = TRefusal::ComputerThinking;
    return why;
}

void TChessBrd::Refuse(Square from, Square to) {
    FLastRefusal = WhyRefused(from, to);
    if (OnMoveRefused) OnMoveRefused(this, FLastRefusal);
    if (OnIllegalMove) OnIllegalMove(this, from);
}
