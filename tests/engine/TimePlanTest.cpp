// The pacing of a search's iterations on a clock: a best move that keeps
// changing earns more time, a settled one less, never past the hard limit.
// (The plans themselves are tested through the UCI program's "go" words.)

#include "TimePlan.h"

#include <gtest/gtest.h>

namespace {

TEST(IterationPacer, SoftLimitFollowsTheChangesOfTheBestMove) {
    const EngineMove a{12, 28}, b{6, 21};
    struct Step {
        int Depth;
        EngineMove Best;
        int64_t Soft;
    };
    // Plan: soft 1000, hard 1800.
    // clang-format off
    const Step steps[] = {
        {1, a, 1000}, // the first iteration is no change of mind
        {2, a, 1000}, // stable once: not yet shorter
        {3, a, 800},  // stable twice
        {4, b, 1500}, // changed: half again
        {5, a, 1500}, // changed again: the weight 3 counts as 1
        {6, a, 1000}, // the weight of the changes halves away
        {7, a, 800},
        {8, a, 800},
        {9, a, 600}, // settled for four iterations
    };
    // clang-format on
    TIterationPacer pacer(TTimePlan{true, 1000, 1800});
    for (const Step& s : steps)
        EXPECT_EQ(pacer.SoftAfter(s.Depth, s.Best), s.Soft) << "depth " << s.Depth;
    // Changes every iteration: half again, but not past the hard limit.
    TIterationPacer restless(TTimePlan{true, 1000, 1200});
    int64_t soft = 0;
    for (int depth = 1; depth <= 8; ++depth)
        soft = restless.SoftAfter(depth, depth % 2 ? a : b);
    EXPECT_EQ(soft, 1200);
}

TEST(TimePlan, NoClockNoMoveTimeIsUnlimited) {
    EXPECT_FALSE(PlanTime(TSideClock{}, 10).Limited);
    EXPECT_FALSE(PlanClock(TSideClock{}, 10).Limited);
    const TTimePlan fixed = PlanClock(TSideClock{.MoveTime = 2000}, 100);
    EXPECT_TRUE(fixed.Limited);
    EXPECT_EQ(fixed.Hard, 1900);
    EXPECT_EQ(fixed.Soft, 950);
}

} // namespace
