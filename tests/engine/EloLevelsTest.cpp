// The levels by strength: the one mapping from a rating to the strong
// search's limits and the time a level takes over a move (the runner's hold
// of a paced answer: SearchRunnerTest).

#include "EloLevels.h"

#include <gtest/gtest.h>

namespace {

// The share of a thousand moves a rating plays on sight.
int OversightsInAThousand(int elo) {
    int blind = 0;
    for (uint64_t seed = 1; seed <= 1000; ++seed)
        blind += StrengthForElo(elo, seed * 0x9E3779B97F4A7C15ull).Blind ? 1 : 0;
    return blind;
}

TEST(EloLevels, AStrongerLevelSeesFurtherJudgesBetterAndOverlooksLess) {
    int previousOversights = 1001;
    TStrengthLimit previous;
    for (int elo = EloLevelLowest; elo <= EloLevelHighest; elo += EloLevelStep) {
        // The level's steady limits: a seed without an oversight.
        uint64_t seed = 1;
        while (StrengthForElo(elo, seed).Blind)
            ++seed;
        const TStrengthLimit limit = StrengthForElo(elo, seed);
        EXPECT_EQ(limit.Elo, elo);
        EXPECT_TRUE(limit.Paced) << elo;
        EXPECT_GT(limit.Nodes, 0u) << elo;
        EXPECT_GT(limit.Depth, 0) << elo;
        const int oversights = OversightsInAThousand(elo);
        if (elo > EloLevelLowest) {
            EXPECT_GT(limit.Nodes, previous.Nodes) << elo;
            EXPECT_LE(limit.Margin, previous.Margin) << elo;
            EXPECT_LE(oversights, previousOversights) << elo;
        }
        previous = limit;
        previousOversights = oversights;
    }
    // The weakest level overlooks often, the strongest limited one never.
    EXPECT_GT(OversightsInAThousand(EloLevelLowest), 100);
    EXPECT_EQ(OversightsInAThousand(EloLevelHighest), 0);
    // An oversight is one ply on sight, without the replies' captures.
    for (uint64_t seed = 1; seed < 200; ++seed) {
        const TStrengthLimit limit = StrengthForElo(EloLevelLowest, seed);
        if (limit.Blind) {
            EXPECT_EQ(limit.Depth, 1);
        }
    }
}

TEST(EloLevels, TheFullStrengthIsNotLimitedAndTheRangeIsClamped) {
    EXPECT_EQ(StrengthForElo(EloFullStrength, 5), TStrengthLimit{});
    EXPECT_EQ(StrengthForElo(EloFullStrength + 500, 5), TStrengthLimit{});
    EXPECT_EQ(StrengthForElo(100, 5), StrengthForElo(EloLevelLowest, 5));
    // A rating between two levels lies between them.
    const TStrengthLimit low = StrengthForElo(1400, 0), mid = StrengthForElo(1500, 0),
                         high = StrengthForElo(1600, 0);
    EXPECT_EQ(mid.Elo, 1500);
    EXPECT_GT(mid.Nodes, low.Nodes);
    EXPECT_LT(mid.Nodes, high.Nodes);
    // The same rating and seed, the same limits.
    EXPECT_EQ(StrengthForElo(1234, 99), StrengthForElo(1234, 99));
}

TEST(EloLevels, ALevelTakesAPlayersTimeWithinThePlan) {
    TStrengthLimit limit = StrengthForElo(1400, 11);
    limit.Blind = false;
    TTimePlan plan{true, 700, 4200}; // an even share of 1.4 s
    auto time = [&](int legal, int changes, bool capture) {
        return PacedThinkTime(limit, plan, TMoveFacts{legal, changes, capture});
    };
    const int64_t only = time(1, 0, false), recapture = time(20, 0, true),
                  quiet = time(20, 0, false), doubt = time(20, 1, false),
                  struggle = time(20, 3, false);
    EXPECT_LT(only, recapture);
    EXPECT_LT(recapture, quiet);
    EXPECT_LT(quiet, doubt);
    EXPECT_LT(doubt, struggle);
    // A real decision takes about the share, an obvious capture well under half.
    // At 10 minutes and 5 s (a share of 23.75 s) a quiet move waits some 12 s
    // and a struggle well under the 45 s a club player once held every move.
    EXPECT_GE(struggle, 1300);
    EXPECT_LT(recapture, 600);
    const TTimePlan rapid{true, 11875, 71250};
    EXPECT_LE(PacedThinkTime(limit, rapid, TMoveFacts{20, 0, false}), 15000);
    EXPECT_LE(PacedThinkTime(limit, rapid, TMoveFacts{20, 3, false}), 36000);
    EXPECT_LE(struggle, plan.Hard * 9 / 10);
    // A move played on sight goes quickly.
    limit.Blind = true;
    EXPECT_EQ(time(20, 0, false), recapture);
    // Never past the plan, and nothing held without a plan or a pace.
    plan.Hard = 1000;
    EXPECT_LE(time(20, 3, false), 900);
    EXPECT_EQ(PacedThinkTime(limit, TTimePlan{}, TMoveFacts{20, 3, false}), 0);
    limit.Paced = false;
    EXPECT_EQ(time(20, 3, false), 0);
}

} // namespace
