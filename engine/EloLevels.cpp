#include "EloLevels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One calibrated point: the limits at exactly this rating. Between two
// points the node budget grows geometrically, the rest linearly.
struct TEloPoint {
    int Elo;
    double Nodes;
    int Depth;
    int32_t Margin;
    int OversightPercent; // moves played on sight, in a hundred
};

// Set by matches at 40 moves in a minute (docs/matches/elo-levels.md): from
// 1400 up each level scored about half against Stockfish limited to the same
// rating, below it each about a quarter against the level above.
constexpr std::array<TEloPoint, 8> Points{{
    {600, 150, 1, 120, 26},
    {800, 300, 2, 95, 16},
    {1000, 550, 4, 82, 11},
    {1200, 900, 4, 72, 8},
    {1400, 1500, 4, 60, 5},
    {1600, 3000, 5, 50, 3},
    {1800, 30000, 8, 20, 1},
    {2000, 125000, 30, 0, 0},
}};

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    return x ^ (x >> 33);
}

} // namespace

TStrengthLimit StrengthForElo(int elo, uint64_t seed) {
    TStrengthLimit limit;
    if (elo >= EloFullStrength) return limit;
    elo = std::clamp(elo, Points.front().Elo, Points.back().Elo);
    size_t i = 0;
    while (i + 2 < Points.size() && Points[i + 1].Elo <= elo)
        ++i;
    const TEloPoint& a = Points[i];
    const TEloPoint& b = Points[i + 1];
    const double t = double(elo - a.Elo) / double(b.Elo - a.Elo);
    const auto linear = [t](double x, double y) { return int(std::lround(x + (y - x) * t)); };
    limit.Nodes = uint64_t(std::llround(a.Nodes * std::pow(b.Nodes / a.Nodes, t)));
    limit.Depth = linear(a.Depth, b.Depth);
    limit.Margin = linear(a.Margin, b.Margin);
    limit.Seed = seed;
    limit.Paced = true;
    limit.Elo = elo;
    const int oversight = linear(a.OversightPercent, b.OversightPercent);
    if (int(Mix(seed ^ 0x5EEDull) % 100) < oversight) {
        limit.Blind = true;
        limit.Depth = 1;
    }
    return limit;
}

int64_t PacedThinkTime(const TStrengthLimit& limit, const TTimePlan& plan,
                       const TMoveFacts& facts) {
    if (!limit.Paced || !plan.Limited) return 0;
    // The planners' soft limit is half the even share of the clock.
    const int64_t share = 2 * plan.Soft;
    // Tenths of the share. A weak search changes its mind at most moves, so
    // even a struggle stays near the share: at 18 tenths a club player took
    // 45 s a move at 10 minutes and 5 s, every move, and ran short.
    int tenths = 5;
    if (facts.LegalMoves <= 1)
        tenths = 1;
    else if (limit.Blind || (facts.MindChanges == 0 && facts.Capture))
        tenths = 2;
    else if (facts.MindChanges == 1)
        tenths = 8;
    else if (facts.MindChanges >= 2)
        tenths = 12;
    // A player's times vary: from 80 % to 120 % of the above.
    const int64_t percent = 80 + int64_t(Mix(limit.Seed ^ 0x7137ull) % 41);
    const int64_t wanted = share * tenths * percent / 1000;
    // The hand-off after the hold still fits before the hard limit.
    return std::clamp<int64_t>(wanted, 0, plan.Hard * 9 / 10);
}
