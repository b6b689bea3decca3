// Elo from a score: the logistic model, with a normal interval on the mean score.

#include "MatchStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double EloOfScore(double score) {
    score = std::clamp(score, 1e-3, 1 - 1e-3);
    return std::clamp(-400.0 * std::log10(1.0 / score - 1.0), -1000.0, 1000.0);
}

double TMatchScore::Score() const {
    return Games() ? (Wins + 0.5 * Draws) / Games() : 0.5;
}

double TMatchScore::Elo() const {
    return EloOfScore(Score());
}

double TMatchScore::EloError() const {
    const int n = Games();
    if (n < 2) return 0;
    const double s = Score();
    const double variance = (Wins * (1 - s) * (1 - s) + Draws * (0.5 - s) * (0.5 - s) +
                             Losses * s * s) / n;
    const double margin = 1.96 * std::sqrt(variance / n);
    return (EloOfScore(s + margin) - EloOfScore(s - margin)) / 2;
}

std::string TMatchScore::Text() const {
    char text[160];
    std::snprintf(text, sizeof text, "W/D/L %d/%d/%d, score %.1f %%, Elo %+.0f +- %.0f", Wins,
                  Draws, Losses, 100 * Score(), Elo(), EloError());
    return text;
}
