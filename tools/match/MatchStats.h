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
// The score per game of an Elo difference.
double ScoreOfElo(double elo);

// A sequential test of two hypotheses on the Elo difference, Elo0 (the
// change does not gain) against Elo1 (it gains that much), with the error
// rates Alpha (accepting Elo1 when Elo0 holds) and Beta (the other way).
// The log-likelihood ratio is the normal approximation on the mean score
// per game, from the games' own spread of results, so draws count as they
// fall.
struct TSprt {
    double Elo0 = 0, Elo1 = 5;
    double Alpha = 0.05, Beta = 0.05;

    enum class TVerdict { Running, AcceptElo0, AcceptElo1 };

    double Llr(const TMatchScore& m) const;
    double LowerBound() const; // at or below: Elo0 holds
    double UpperBound() const; // at or above: Elo1 holds
    TVerdict Verdict(const TMatchScore& m) const;
    // "LLR 1.23 (-2.94, 2.94) [0, 5]".
    std::string Text(const TMatchScore& m) const;
};
