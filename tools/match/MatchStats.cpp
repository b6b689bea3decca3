// Elo from a score: the logistic model, with a normal interval on the mean score.

#include "MatchStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Turns win, draw and loss counts into a score per game, an Elo difference with its interval, and
// the verdict of a sequential test. The interval is built on the score and only its ends are
// converted to Elo, while the test converts its two Elo hypotheses to scores. Nothing is cached,
// so each call works from the current counts.
double EloOfScore(double score) {
    // Keeps the logarithm finite at 0 and 1. A score of 0.75 gives about +191.
    score = std::clamp(score, 1e-3, 1 - 1e-3);
    return std::clamp(-400.0 * std::log10(1.0 / score - 1.0), -1000.0, 1000.0);
}

double ScoreOfElo(double elo) {
    return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0));
}

double TMatchScore::Score() const {
    // No games count as an even score, so Elo() is 0 then.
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
    // Mean squared distance of the results 1, 0.5 and 0 from the score: 5/6/9 has score 0.4 and
    // variance 0.165, a margin of about 0.18.
    const double variance =
        (m.Wins * (1 - s) * (1 - s) + m.Draws * (0.5 - s) * (0.5 - s) + m.Losses * s * s) / n;
    return 1.96 * std::sqrt(variance / n);
}

} // namespace

double TMatchScore::EloLow() const {
    // The difference may fall below 0; EloOfScore clamps it.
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

double TSprt::Llr(const TMatchScore& m) const {
    const int n = m.Games();
    if (n < 2) return 0;
    const double s = m.Score();
    double variance =
        (m.Wins * (1 - s) * (1 - s) + m.Draws * (0.5 - s) * (0.5 - s) + m.Losses * s * s) / n;
    // All games alike (say, all drawn) tell nothing yet of the spread.
    if (variance < 1e-6) return 0;
    const double s0 = ScoreOfElo(Elo0), s1 = ScoreOfElo(Elo1);
    // Positive when the score lies above the midpoint of s0 and s1. For [0, 5], 1000 games at 0.52
    // with variance 0.1 give about 1.18.
    return n * (s1 - s0) * (2 * s - s0 - s1) / (2 * variance);
}

double TSprt::LowerBound() const {
    // With both error rates 0.05 this is log(0.05 / 0.95), about -2.94, and the upper bound is
    // +2.94.
    return std::log(Beta / (1 - Alpha));
}

double TSprt::UpperBound() const {
    return std::log((1 - Beta) / Alpha);
}

TSprt::TVerdict TSprt::Verdict(const TMatchScore& m) const {
    const double llr = Llr(m);
    if (llr >= UpperBound()) return TVerdict::AcceptElo1;
    if (llr <= LowerBound()) return TVerdict::AcceptElo0;
    return TVerdict::Running;
}

std::string TSprt::Text(const TMatchScore& m) const {
    char text[160];
    const TVerdict v = Verdict(m);
    std::snprintf(text, sizeof text, "SPRT [%g, %g]: LLR %.2f (%.2f, %.2f)%s", Elo0, Elo1, Llr(m),
                  LowerBound(), UpperBound(),
                  v == TVerdict::AcceptElo1   ? ", H1 accepted: it gains"
                  : v == TVerdict::AcceptElo0 ? ", H0 accepted: no gain"
                                              : "");
    return text;
}
