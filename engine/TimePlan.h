#pragma once
// How long a search may take: the plan for one move from the clock of the side
// to move, and the pacing of a search's iterations within it. One planner for
// every front end that plays on a clock (the UCI program, the game's clocks).

#include "EngineTypes.h"

#include <cstdint>

// How long a search may run, in milliseconds from its start.
struct TTimePlan {
    bool Limited = false;
    // No new iteration starts once this much has passed: the next one would
    // most likely be cut off by the hard limit and wasted.
    int64_t Soft = 0;
    // The running iteration is stopped here.
    int64_t Hard = 0;
};

// The clock of the side to move. Times are milliseconds; -1 means not given.
struct TSideClock {
    int64_t Time = -1;     // left on the clock
    int64_t Inc = 0;       // added after every move
    int MovesToGo = 0;     // moves to the next control; 0: sudden death
    int64_t MoveTime = -1; // a fixed time for this move
};

// The plan of the exact levels: a fixed move time, or an even share of the
// clock plus most of the increment, never more than half of what is left.
// Overhead is what the program and its client lose between the clock's
// reading and the answer's arrival.
TTimePlan PlanTime(const TSideClock& clock, int64_t overhead);

// The strong search's plan: the clock's time spread evenly over the moves to
// the control (30 when none is given), with the increments still to come, a
// reserve of a second at the control (none when the increment is a second or
// more) and this move's overhead held back. Soft is half the even
// share; Hard is three shares, never eating into the reserve (a clock already
// inside it spends a tenth of what is left). A move time given as well bounds
// both; without a clock the move time is planned as by PlanTime.
TTimePlan PlanClock(const TSideClock& clock, int64_t overhead);

// The soft limit after an iteration of the strong search: longer while the
// best move keeps changing (changes: how often it did in the last
// iterations), shorter once it has stayed the same (stable: for how many
// iterations); never beyond the hard limit.
int64_t StretchedSoft(const TTimePlan& plan, int changes, int stable);

// Follows the iterations of one search on a clock and says, after each, how
// far its soft limit reaches now.
class TIterationPacer {
public:
    TIterationPacer() = default;
    explicit TIterationPacer(const TTimePlan& plan) : FPlan(plan) {}
    // The soft limit once an iteration of `depth` ended with `best` first.
    int64_t SoftAfter(int depth, EngineMove best);

private:
    TTimePlan FPlan;
    EngineMove FBest;
    int FChanges = 0;
    int FStable = 0;
};
