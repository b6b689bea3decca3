#pragma once
// Forsyth-Edwards notation for the rules core, and square names ("e2"). No Qt,
// so command-line tools and tests can load and print positions.

#include "ChessTypes.h"

#include <string>
#include <string_view>

class TChessRules;

// The part of a FEN the rules hold. Move counters are not kept.
struct FenState {
    std::string Board = StartPosition; // position string, A8 first
    bool WhiteToMove = true;
    CastleSet Castling = CastleSet::All();
    Square EnPassant = Square::None;
};

// "e2" for E2; "-" for None.
std::string SquareName(Square sq);
// The square named like "e2" (lower or upper case file); None for anything else.
Square ParseSquare(std::string_view name);

// Parses placement, side, castling, en-passant square and optional move counters.
// On failure returns false and puts a one-line reason into error.
bool ParseFen(std::string_view fen, FenState& state, std::string& error);
// The FEN of a state; fullMove fills the last field (the half-move clock is 0).
std::string FormatFen(const FenState& state, int fullMove = 1);

// The state the rules hold now.
FenState FenStateOf(const TChessRules& rules);
// The FEN of the rules' current state, with its move number.
std::string FenOf(const TChessRules& rules);
// Starts a new game (InitGame: move 1, empty history) from the state. An
// en-passant square the side to move cannot capture onto (wrong rank, occupied,
// no enemy pawn in front of it) is dropped.
void LoadFen(TChessRules& rules, const FenState& state);
