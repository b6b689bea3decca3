/*
 * Carries a position between FEN text and the separate fields an engine reads through pointers.
 * FromFen fills the fields and Refs lends out their addresses. PlayMove has a search load them,
 * make one move and store the result back, so Fen can then print the new position.
 */
#include "EnginePosition.h"

#include "Fen.h"

TEnginePosition::TEnginePosition() {
    Board.fill(' ');
    Board[65] = '\0';
}

bool TEnginePosition::FromFen(const std::string& fen, TEnginePosition& out, std::string& error) {
    FenState state;
    // out is assigned after parsing succeeds, so a malformed FEN leaves the caller's position as
    // it was.
    if (!ParseFen(fen, state, error)) return false;
    TEnginePosition p;
    for (int i = 0; i < 64; ++i)
        p.Board[size_t(i) + 1] = state.Board[size_t(i)];
    p.WhiteToMove = state.WhiteToMove;
    p.Castling = state.Castling.Bits;
    p.EnPassant = uint8_t(Ord(state.EnPassant));
    out = p;
    return true;
}

std::string TEnginePosition::Fen() const {
    FenState state;
    state.Board.assign(Board.data() + 1, 64);
    state.WhiteToMove = WhiteToMove;
    state.Castling.Bits = Castling;
    state.EnPassant = SqOf(EnPassant);
    return FormatFen(state, 1);
}

TPositionRefs TEnginePosition::Refs(const int* depth) const {
    // These point into this object, so they hold while it lives and is not moved.
    return {Board.data(), &WhiteToMove, &Castling, &EnPassant, depth};
}

std::string MoveText(EngineMove move) {
    if (move == EngineMove{}) return "0000";
    const char promotion =
        (move.Flags & mfPromotion) ? "?nbrq"[move.Promote <= 4 ? move.Promote : 0] : 0;
    // Engine squares start at 0 and ordinals at 1: From 52 becomes 53, which is e2.
    return MoveText(SqOf(move.From + 1), SqOf(move.To + 1), promotion);
}

bool PlayMove(TChessSearch& engine, TEnginePosition& position, EngineMove m) {
    engine.AttachPosition(position.Refs(nullptr));
    engine.LoadPosition();
    if (!engine.DoMove(m)) return false;
    engine.StorePosition(position.Board.data(), position.WhiteToMove, position.Castling,
                         position.EnPassant);
    return true;
}
