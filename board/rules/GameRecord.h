#pragma once
// The record of a game's moves, kept from the board's events: where the game
// started and, for every move, its squares, its promotion piece and the full
// state before it. Taking a move back returns the board to that state; the
// notation (SAN, PGN) is written from it. No Qt.

#include "ChessRules.h"

#include <cstdint>
#include <vector>

// A move: two squares and, for a pawn that promotes, the piece it becomes
// ('q', 'r', 'b' or 'n'; 0 when the move promotes nothing).
struct TMove {
    Square From = Square::None;
    Square To = Square::None;
    char Promotion = 0;
    friend bool operator==(const TMove&, const TMove&) = default;
};

// How a move ended the game, as the board announced it (a set of bits).
enum TGameEnd : uint8_t {
    geMate = 1,
    geStaleMate = 2,
    geNoMaterial = 4,
    geRepetition = 8,
};

struct TRecordedMove {
    TMove Move;
    TGameState Before;
    uint8_t Ends = 0; // TGameEnd bits announced after the move
    int LogLines = 0; // the host's narration lines before the move
};

// The state the rules hold now, history length included.
TGameState CaptureGameState(const TChessRules& rules);

class TGameRecord {
public:
    // A new record that starts from the rules' state now.
    void Reset(const TChessRules& rules);
    // Appends the move the rules have just played; call from OnLegalMove, while
    // the history still holds the position the move was played from.
    void Append(const TChessRules& rules, Square oldSq, Square newSq, int logLines);
    // Drops the last move, giving its record back; the record must not be empty.
    TRecordedMove Pop();

    const TGameState& Start() const { return FStart; }
    const std::vector<TRecordedMove>& Moves() const { return FMoves; }
    bool Empty() const { return FMoves.empty(); }
    // The last move; the record must not be empty.
    TRecordedMove& Last() { return FMoves.back(); }
    // No move's narration begins beyond `lines`: the host has put in a
    // narration of its own (a game file's) that may be shorter.
    void CapLogLines(int lines);

private:
    TGameState FStart;
    std::vector<TRecordedMove> FMoves;
};
