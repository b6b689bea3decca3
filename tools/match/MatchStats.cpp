// Elo from a score: the logistic model, with a normal interval on the mean score.

#include "MatchStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double EloOfScore(double score) {
    // Keeps the division and the logarithm finite at scores of 0 and 1, and takes in interval ends
    // that lie outside 0..1. A score of 0.75 gives about +191; 0.001 would give about -1200 and is
    // cut to -1000.
    score = std::clamp(score, 1e-3, 1 - 1e-3);
    return std::clamp(-400.0 * std::log10(1.0 / score - 1.0), -1000.0, 1000.0);
}

double TMatchScore::Score() const {
    // No games count as an even score, which gives an Elo of 0.
    return Games() ? (Wins + 0.5 * Draws) / Games() : 0.5;
}

double TMatchScore::Elo() const {
    return EloOfScore(Score());
}

namespace {

// 1.96 standard errors of the mean score per game.
double Margin(const TMatchScore& m) {
    const int n = m.Games();
    if (n < 2) return 0;
    const double s = m.Score();
    // Two wins and two losses give s = 0.5, a variance of 0.25 and a margin of 1.96 * sqrt(0.25 /
    // 4) = 0.49.
    const double variance =
        (m.Wins * (1 - s) * (1 - s) + m.Draws * (0.5 - s) * (0.5 - s) + m.Losses * s * s) / n;
    return 1.96 * std::sqrt(variance / n);
}

} // namespace

double TMatchScore::EloLow() const {
    // The margin is applied to the score and then converted, which is why the interval need not be
    // symmetric around Elo().
    return EloOfScore(Score() - Margin(*this));
}

double TMatchScore::EloHigh() const {
    return EloOfScore(Score() + Margin(*this));
}

double TMatchScore::EloError() const {
    return (EloHigh() - EloLow()) / 2;
}

std::string TMatchScore::Text() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "W/D/L %d/%d/%d, score %.1f %%, Elo %+.0f +- %.0f (95 %%: %+.0f to %+.0f)", Wins,
                  Draws, Losses, 100 * Score(), Elo(), EloError(), EloLow(), EloHigh());
    return text;
}
