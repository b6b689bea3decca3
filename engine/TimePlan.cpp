#include "TimePlan.h"

#include <algorithm>

TTimePlan PlanTime(const TSideClock& c, int64_t overhead) {
    TTimePlan plan;
    int64_t hard = -1, soft = -1;
    if (c.MoveTime >= 0) {
        // The whole time is for this move; only the overhead is held back,
        // and never more than half of a very short time. An iteration
        // started after half of it would hardly complete: the next one
        // takes longer than all before it together.
        hard = c.MoveTime - std::min(overhead, c.MoveTime / 2);
        soft = hard / 2;
    }
    if (c.Time >= 0) {
        const int64_t usable = std::max<int64_t>(c.Time - overhead, 0);
        const int64_t movesLeft = c.MovesToGo > 0 ? std::min(c.MovesToGo, 50) : 30;
        // An even share of the clock plus most of the increment, which comes
        // back after the move; never more than half of what is left.
        const int64_t target = usable / movesLeft + c.Inc * 3 / 4;
        const int64_t cap = usable / 2;
        const int64_t clockHard = std::min(target * 3, cap);
        const int64_t clockSoft = std::min(target, clockHard) / 2;
        hard = hard < 0 ? clockHard : std::min(hard, clockHard);
        soft = soft < 0 ? clockSoft : std::min(soft, clockSoft);
    }
    if (hard < 0) return plan;
    plan.Limited = true;
    plan.Hard = std::max<int64_t>(hard, 1);
    plan.Soft = std::max<int64_t>(soft, 1);
    return plan;
}

TTimePlan PlanClock(const TSideClock& c, int64_t overhead) {
    if (c.Time < 0) return PlanTime(c, overhead);
    const int64_t moves = c.MovesToGo > 0 ? std::min(c.MovesToGo, 50) : 30;
    // A second stays on the clock at the control unless the increment
    // brings it back.
    const int64_t reserve = c.Inc >= 1000 ? 0 : 1000;
    // The overhead is a bound on the delay, not what each move loses: the
    // clock read at every move shows what was really lost, so the spread
    // holds it back once, for this move's answer.
    const int64_t budget = std::max<int64_t>(c.Time - reserve - overhead + (moves - 1) * c.Inc, 0);
    const int64_t share = budget / moves;
    // The most this move may take: the moves after it to the control keep
    // room for their whole overhead and a short search each.
    constexpr int64_t ShortestSearch = 20;
    const int64_t most = c.Time - reserve - moves * overhead - (moves - 1) * ShortestSearch;
    TTimePlan plan;
    plan.Limited = true;
    // Inside the reserve already: small steps, a tenth of what is left each.
    plan.Hard = most > 0 ? std::max<int64_t>(std::min(share * 3, most), 1)
                         : std::max<int64_t>((c.Time - overhead) / 10, 1);
    plan.Soft = std::max<int64_t>(std::min(share / 2, plan.Hard), 1);
    if (c.MoveTime >= 0) {
        const TTimePlan fixed = PlanTime(c, overhead);
        plan.Hard = std::min(plan.Hard, fixed.Hard);
        plan.Soft = std::min(plan.Soft, fixed.Soft);
    }
    return plan;
}

int64_t StretchedSoft(const TTimePlan& plan, int changes, int stable) {
    // Tenths of the planned soft limit.
    int64_t tenths = 10 + 5 * std::min(changes, 2);
    if (changes == 0 && stable >= 4)
        tenths = 6;
    else if (changes == 0 && stable >= 2)
        tenths = 8;
    return std::min(plan.Soft * tenths / 10, plan.Hard);
}

int64_t TIterationPacer::SoftAfter(int depth, EngineMove best) {
    // A change of mind weighs 2 and halves with every iteration after it.
    const bool same = best == FBest;
    FChanges = FChanges / 2 + (same || depth == 1 ? 0 : 2);
    FStable = same ? FStable + 1 : 0;
    FBest = best;
    return StretchedSoft(FPlan, FChanges / 2, FStable);
}
