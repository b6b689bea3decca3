#pragma once
// How much a move cost its player: the evaluation before and after it, from
// the mover's side, as a chance to win, and the move's class by how far that
// chance fell. Engine scores in, no search here. No Qt.

#include <cstdint>

// An engine score for the side to move: centipawns, or a mate (the engine's
// MateScore less the plies to it, negative for the side mated).
struct TScore {
    int32_t Value = 0;

    bool IsMate() const;
    // Moves to the mate, positive when the side mates, negative when it is
    // mated (0: mated now). Only for IsMate.
    int MateMoves() const;
    // Centipawns clamped to +-MaxCentipawns; a mate is the bound itself.
    int32_t Centipawns() const;
    // The same score for the other side.
    TScore Negated() const { return {-Value}; }
};

// Evaluations beyond this are the same to a player: won (or lost).
inline constexpr int32_t MaxCentipawns = 1000;

// The chance to win, in percent, of a side with the score. Logistic in the
// centipawns: 100 / (1 + exp(-0.00368208 * cp)), cp clamped to +-1000; a mate
// for the side is 100, a mate against it 0.
double WinChance(TScore score);

enum class TMoveClass : uint8_t { Good, Inaccuracy, Mistake, Blunder };

// The least fall of the mover's chance to win, in percentage points, for each
// class.
inline constexpr double InaccuracyDrop = 10.0;
inline constexpr double MistakeDrop = 20.0;
inline constexpr double BlunderDrop = 30.0;

struct TMoveJudgement {
    TMoveClass Class = TMoveClass::Good;
    double Drop = 0;           // percentage points the mover's chance fell (at least 0)
    int32_t CentipawnLoss = 0; // the mover's centipawns lost (at least 0)
};

// Judges a move from the mover's score before it and the score of the
// position after it for the side then to move (the opponent).
TMoveJudgement JudgeMove(TScore before, TScore afterForOpponent);

// The sign a move list and a PGN show: "?!", "?", "??"; empty for a good move.
const char* MoveClassSign(TMoveClass c);
// The numeric annotation glyph: 6, 2, 4; 0 for a good move.
int MoveClassNag(TMoveClass c);
