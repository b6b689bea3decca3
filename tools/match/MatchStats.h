#pragma once
// The score of a series of games and the Elo difference it suggests.

#include <string>

struct TMatchScore {
    int Wins = 0, Draws = 0, Losses = 0;

    int Games() const { return Wins + Draws + Losses; }
    // Points per game, 0..1.
    double Score() const;
    // The Elo difference of that score (clamped to +-1000 for a whole or zero score).
    double Elo() const;
    // Half the width of the 95 % interval of Elo(), from the spread of the
    // game results; 0 with fewer than two games.
    double EloError() const;
    // The 95 % interval itself (lopsided near a whole or zero score).
    double EloLow() const;
    double EloHigh() const;
    // "W/D/L 5/6/9, score 40.0 %, Elo -70 +- 130 (95 %: -210 to 60)".
    std::string Text() const;
};

// The Elo difference of a score per game.
double EloOfScore(double score);
