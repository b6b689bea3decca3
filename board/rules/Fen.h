#pragma once
// The notation of positions and moves: Forsyth-Edwards notation, square names
// ("e2") and moves in coordinate form ("e2e4", "e7e8q"). No Qt, so the rules,
// the command-line tools, the tests and the application share it.

#include "ChessTypes.h"
#include "ErrorValue.h"

#include <string>
#include <string_view>
#include <vector>

class TChessRules;

// The part of a FEN the rules hold, with its two counters (0 and 1 when the
// FEN has none).
struct FenState {
    std::string Board = StartPosition; // position string, A8 first
    bool WhiteToMove = true;
    CastleSet Castling = CastleSet::All();
    Square EnPassant = Square::None;
    int HalfmoveClock = 0;
    int FullMove = 1;
};

// "e2" for E2; "-" for None.
std::string SquareName(Square sq);
// The square named like "e2" (lower or upper case file); None for anything else.
Square ParseSquare(std::string_view name);
// "e2e4"; with a promotion letter, "e7e8q".
std::string MoveText(Square from, Square to, char promotion = 0);
// Whether text is a move in that form: two lower-case square names and,
// optionally, one of the letters n, b, r, q.
bool IsMoveText(std::string_view text);

// Parses placement, side, castling, en-passant square and optional move counters.
// On failure returns false and puts the reason into error.
bool ParseFen(std::string_view fen, FenState& state, TError& error);
// The same with the reason in English (the tools, the engine's front end).
bool ParseFen(std::string_view fen, FenState& state, std::string& error);
// The FEN of a state; fullMove fills the last field, the state's half-move
// clock the one before.
std::string FormatFen(const FenState& state, int fullMove = 1);

// The state the rules hold now.
FenState FenStateOf(const TChessRules& rules);
// The FEN of the rules' current state, with its move number.
std::string FenOf(const TChessRules& rules);
// Whether the side to move could capture onto the state's en-passant square:
// it lies on the rank a double step of the enemy passes over, empty, with that
// enemy pawn in front of it.
bool EnPassantPlayable(const FenState& state);
// Starts a new game (InitGame: move 1, empty history) from the state. An
// en-passant square the side to move cannot capture onto (wrong rank, occupied,
// no enemy pawn in front of it) is dropped.
void LoadFen(TChessRules& rules, const FenState& state);
// LoadFen, then the state's half-move clock and move number (both cut to
// 5000 moves) put in: the game goes on from the FEN's counters.
void LoadFenWithCounters(TChessRules& rules, const FenState& state);

// The piece on from is a pawn that reaches its last rank on to.
bool IsPawnOntoLastRank(const TChessRules& rules, Square from, Square to);
// The moves the rules accept in their current position in coordinate form (a
// pawn move onto the last rank four times, with n, b, r, q), sorted.
std::vector<std::string> LegalMovesUci(TChessRules& rules);
