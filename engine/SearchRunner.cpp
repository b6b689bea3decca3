// TSearchRunner: the request in, the iterations and the answer out; the
// limits of the plan, the strong search's game and the fallback move.

#include "SearchRunner.h"

#include <algorithm>

namespace {

// A side this far ahead avoids bringing back a position of the game (which
// lets the opponent repeat it a third time) when another move keeps it ahead
// by at least the second margin, by a short search.
constexpr int32_t RepetitionAhead = 50;
constexpr int32_t RepetitionKeep = 25;
constexpr int RepetitionProbeDepth = 2;

} // namespace

// Both the exact and the strong search report through IterationDone, on the thread that called
// Run. The watch thread starts in the body, when the mutex, the condition variable and the flags
// it reads already exist.
TSearchRunner::TSearchRunner() : FExact(std::make_unique<TChessSearch>()) {
    FExact->SetOnIteration([this](const SearchReport& r) { IterationDone(r); });
    FWatch = std::thread([this] { Watch(); });
}

TSearchRunner::~TSearchRunner() {
    {
        // The flag is set under the mutex so that the watch cannot test it, miss the notification
        // and then sleep for good, which would leave the join below waiting.
        std::lock_guard lock(FMutex);
        FTerminated = true;
    }
    FWatchCv.notify_all();
    FWatch.join();
}

TStrongSearch& TSearchRunner::Strong() {
    std::lock_guard lock(FMutex);
    if (!FStrong) {
        FStrong = std::make_unique<TStrongSearch>();
        FStrong->SetOnIteration([this](const SearchReport& r) { IterationDone(r); });
        // A Stop that came before the strong search existed could not reach it, so it is passed on
        // here; otherwise the first strong search would run on despite it.
        if (FStopRequested) FStrong->RequestStop();
    }
    return *FStrong;
}

void TSearchRunner::SetNodeCeiling(uint64_t nodes) {
    FExact->SetNodeLimit(nodes);
    if (FProbe) FProbe->SetNodeLimit(nodes);
    // Remembered for the searches not reached above: a probe made later takes it in
    // AvoidRepetition, and the strong search gets it with each PrepareStrongSearch.
    FNodeCeiling = nodes;
}

void TSearchRunner::Stop() {
    std::lock_guard lock(FMutex);
    // Kept apart from FStopRaised, which limits set too. This flag is what lets a Stop given
    // before Run survive the reset there, and what ends HoldAnswer early.
    FStopRequested = true;
    RaiseStop(TSearchEnd::Stopped);
    // A held answer goes at once.
    FWatchCv.notify_all();
}

void TSearchRunner::ClearStop() {
    std::lock_guard lock(FMutex);
    FStopRequested = false;
    FStopRaised = false;
    FExact->ClearStop();
    if (FStrong) FStrong->ClearStop();
}

void TSearchRunner::StartClock(Clock::time_point start, bool held) {
    {
        std::lock_guard lock(FMutex);
        FClockStart = start;
        FHeld = held;
    }
    // Wakes the watch to work out its deadline from the new start. HoldAnswer sleeps on the same
    // condition variable, so all waiters are notified, not one.
    FWatchCv.notify_all();
}

void TSearchRunner::ReleaseClock() {
    {
        std::lock_guard lock(FMutex);
        FHeld = false;
        // The count restarts at the release, so time spent while held costs nothing: with a hard
        // limit of 500 ms, a search held for 10 seconds still has 500 ms from here.
        FClockStart = Clock::now();
    }
    FWatchCv.notify_all();
}

// The first reason wins: if the soft limit has been raised and the hard limit follows, the result
// still says SoftLimit. Both searches are flagged, whichever is running.
void TSearchRunner::RaiseStop(TSearchEnd why) {
    if (!FStopRaised) {
        FStopRaised = true;
        FStopWhy = why;
    }
    FExact->RequestStop();
    if (FStrong) FStrong->RequestStop();
}

bool TSearchRunner::PastLocked(int64_t ms) const {
    return Clock::now() - FClockStart >= std::chrono::milliseconds(ms);
}

EngineMove TSearchRunner::Fallback(const std::vector<EngineMove>& legal) const {
    return legal.empty() ? EngineMove{} : legal.front();
}

TSearchResult TSearchRunner::Run(const TSearchRequest& request,
                                 const TIterationEvent& onIteration) {
    TSearchResult result;
    TEngineBoard& board = FExact->Board();
    // The exact search's board lists the legal moves for strong requests too; the list serves the
    // mate test, the fallback, the line count and the repetition check.
    board.AttachPosition(request.Game.Current());
    board.LoadPosition();
    const bool inCheck = board.InCheck(board.SideToMove());
    TMoveSet moves;
    board.LegalMoves(moves);
    const std::vector<EngineMove> legal(moves.begin(), moves.end());
    if (legal.empty()) {
        // Nothing to search: mated or stalemated.
        result.Why = TSearchEnd::NoMove;
        // The root is ply 0, so being mated there scores 0 - 10000; stalemate scores 0.
        result.Score = inCheck ? -MateScore : 0;
        return result;
    }

    // Made before the mutex is taken below, because Strong locks the same mutex and it is not
    // recursive.
    if (request.Strong) Strong();
    FRequest = &request;
    FOnIteration = &onIteration;
    FLast = TIterationReport{};
    FPacer = TIterationPacer(request.Plan);
    FLastBest = EngineMove{};
    FMindChanges = 0;
    {
        std::lock_guard lock(FMutex);
        // A limit the previous run reached ends nothing here; a Stop does.
        if (!FStopRequested) {
            FStopRaised = false;
            FExact->ClearStop();
            if (FStrong) FStrong->ClearStop();
        }
        FPlan = request.Plan;
        // Arms the watch for plans with a limit only. From here until it is disarmed near the end
        // of Run, the hard limit can raise a stop at any moment, even inside an iteration.
        FArmed = request.Plan.Limited;
    }
    FWatchCv.notify_all();

    EngineMove best;
    if (request.Strong && request.MultiPV > 1) {
        PrepareStrongSearch();
        RunLines(std::min<int>(request.MultiPV, int(legal.size())));
        if (!FLast.Lines.empty()) {
            // Taking the first move needs no check, as RunLines keeps no line without moves.
            best = FLast.Lines[0].Moves[0];
            result.Score = FLast.Lines[0].Score;
        }
    } else if (request.Strong) {
        PrepareStrongSearch();
        FStrong->RunSearch();
        best = FStrong->BestMove();
        result.Score = FStrong->LastScore();
    } else {
        FExact->AttachPosition(request.Game.Current(), std::max(request.Depth, 1));
        FExact->RunSearch();
        // A search cut inside an iteration has a made-up line: the move of
        // the iteration before stands, and the next search must not start
        // along that line.
        if (FExact->StopRequested()) FExact->ClearPV();
        if (!FLast.Lines.empty() && !FLast.Lines[0].Moves.empty()) {
            best = FLast.Lines[0].Moves[0];
            result.Score = FLast.Lines[0].Score;
        }
    }
    // An all-zero best means that no move was found, for example when a stop came before the first
    // iteration was complete.
    if (best == EngineMove{}) best = Fallback(legal);
    if (!request.Strong) best = AvoidRepetition(best, legal, result);
    result.Move = best;
    result.Depth = FLast.Depth;
    if (request.Strong && request.Strength.Paced) {
        const TMoveFacts facts{int(legal.size()), FMindChanges, (best.Flags & mfCapture) != 0};
        HoldAnswer(PacedThinkTime(request.Strength, request.Plan, facts));
    }
    {
        std::lock_guard lock(FMutex);
        FArmed = false;
        // Read under the mutex after disarming, so the watch can no longer add a reason. Without a
        // raised stop the search ran to its depth.
        result.Why = FStopRaised ? FStopWhy : TSearchEnd::Depth;
    }
    FRequest = nullptr;
    FOnIteration = nullptr;
    return result;
}

void TSearchRunner::PrepareStrongSearch() {
    const TSearchRequest& request = *FRequest;
    std::vector<uint64_t> keys;
    keys.reserve(request.Game.Earlier().size());
    for (const TEnginePosition& p : request.Game.Earlier()) {
        // The strong search is used here to turn each earlier position into its key. The current
        // position is attached after this loop, so that it is the one left in place for the
        // search.
        FStrong->AttachPosition(p);
        keys.push_back(FStrong->PositionKey());
    }
    FStrong->SetGame(std::move(keys), request.Game.Halfmoves());
    FStrong->AttachPosition(request.Game.Current(),
                            request.Depth > 0 ? request.Depth : StrongDeepest);
    TStrengthLimit strength = request.Strength;
    // A node limit and the host's ceiling end the search exactly there.
    for (uint64_t bound : {request.Nodes, FNodeCeiling})
        if (bound > 0)
            strength.Nodes = strength.Nodes > 0 ? std::min(strength.Nodes, bound) : bound;
    FStrong->SetStrength(strength);
}

void TSearchRunner::IterationDone(const SearchReport& r) {
    // A search of the owner's own (perft, bench) reports to nobody.
    if (FRequest == nullptr) return;
    if (FLineSearch) {
        // One line of several: RunLines reports the iteration once all are in.
        FLine = TSearchLine{r.Score, std::vector<EngineMove>(r.PV, r.PV + r.PVLength)};
        return;
    }
    FLast.Depth = r.Depth;
    FLast.Nodes = r.Nodes;
    // An iteration without a line leaves the lines of the one before in place, while depth and
    // nodes still advance.
    if (r.PVLength > 0)
        FLast.Lines.assign(1,
                           TSearchLine{r.Score, std::vector<EngineMove>(r.PV, r.PV + r.PVLength)});
    Reported();
}

// Deepens one ply at a time and searches up to count lines at each depth, so that a stop costs
// just the unfinished depth: FLast is replaced when all lines of a depth are in, and the answer
// comes from there.
void TSearchRunner::RunLines(int count) {
    const TSearchRequest& request = *FRequest;
    const int deepest = request.Depth > 0 ? request.Depth : MaxPly - 4;
    uint64_t nodes = 0;
    FLineSearch = true;
    for (int depth = 1; depth <= deepest; ++depth) {
        // Each line searched to this depth without the moves of those above it.
        TIterationReport report;
        report.Depth = depth;
        std::vector<EngineMove> found;
        bool stopped = false;
        for (int k = 0; k < count && !stopped; ++k) {
            // The first moves of the lines already found at this depth are barred, so the first
            // pass searches all root moves, the second all but the best, and so on.
            FStrong->SetExcludedRootMoves(found);
            FStrong->AttachPosition(request.Game.Current(), depth);
            FLine = TSearchLine{};
            FStrong->RunSearch();
            // Summed over all lines and depths, so the node limit in Reported measures the whole
            // run, not one line's search.
            nodes += FStrong->Nodes();
            {
                std::lock_guard lock(FMutex);
                stopped = FStopRaised;
            }
            if (stopped || FLine.Moves.empty()) break;
            found.push_back(FLine.Moves[0]);
            report.Lines.push_back(std::move(FLine));
        }
        if (stopped) break;
        // A later line can score higher than an earlier one, so the order of search is not enough.
        // Lines with equal scores keep that order.
        std::stable_sort(
            report.Lines.begin(), report.Lines.end(),
            [](const TSearchLine& a, const TSearchLine& b) { return a.Score > b.Score; });
        report.Nodes = nodes;
        FLast = std::move(report);
        FLineSearch = false;
        Reported();
        FLineSearch = true;
        std::lock_guard lock(FMutex);
        if (FStopRaised) break;
    }
    FLineSearch = false;
    // Clears the barred moves; left in place, they would be missing from the next single-line
    // search.
    FStrong->SetExcludedRootMoves({});
}

void TSearchRunner::Reported() {
    const TSearchRequest& request = *FRequest;
    // The callback runs before the mutex is taken, so it may itself call Stop without a deadlock.
    if (FOnIteration && *FOnIteration) (*FOnIteration)(FLast);
    if (FLast.Lines.empty()) return;
    const TSearchLine& best = FLast.Lines.front();
    if (!best.Moves.empty()) {
        // The first iteration has no move to compare with and does not count. Best moves A, A, B,
        // A give two changes; Run passes the number to PacedThinkTime.
        if (!(FLastBest == EngineMove{}) && !(best.Moves[0] == FLastBest)) ++FMindChanges;
        FLastBest = best.Moves[0];
    }

    // Limits are checked between iterations: an iteration is never cut for them.
    const bool nodes = request.Nodes > 0 && FLast.Nodes >= request.Nodes;
    // A mate in n moves falls at ply 2n - 1. For a mate in 2 that is ply 3, so a score of 10000 -
    // 3 = 9997 or more ends the search, and a quicker mate does too.
    const bool mate = request.Mate > 0 && best.Score >= MateScore - (2 * request.Mate - 1);
    const int64_t soft = request.PaceIterations && !best.Moves.empty()
                             ? FPacer.SoftAfter(FLast.Depth, best.Moves[0])
                             : request.Plan.Soft;
    std::lock_guard lock(FMutex);
    if (nodes)
        RaiseStop(TSearchEnd::Nodes);
    else if (mate)
        RaiseStop(TSearchEnd::Mate);
    else if (request.Plan.Limited && !FHeld && PastLocked(soft))
        RaiseStop(TSearchEnd::SoftLimit);
}

EngineMove TSearchRunner::AvoidRepetition(EngineMove best, const std::vector<EngineMove>& legal,
                                          TSearchResult& result) {
    const TSearchRequest& request = *FRequest;
    if (request.Game.Earlier().empty() || FLast.Lines.empty() ||
        FLast.Lines[0].Score < RepetitionAhead)
        return best;
    TEngineBoard& board = FExact->Board();
    // Plays a move from the game's current position on a copy and returns the position after it;
    // the request's game is not changed.
    auto play = [&](EngineMove m) {
        TEnginePosition after = request.Game.Current();
        board.AttachPosition(after);
        board.LoadPosition();
        if (board.DoMove(m)) board.StorePosition(after);
        return after;
    };
    auto seen = [&](const TEnginePosition& p) { return request.Game.Repeats(p); };
    if (!FProbe) {
        FProbe = std::make_unique<TChessSearch>();
        FProbe->SetNodeLimit(FNodeCeiling);
    }
    if (!seen(play(best))) return best;
    // The searches share the move's time: none starts after its hard limit.
    auto deadline = Clock::time_point::max();
    {
        std::lock_guard lock(FMutex);
        if (FPlan.Limited && !FHeld) deadline = FClockStart + std::chrono::milliseconds(FPlan.Hard);
    }
    EngineMove chosen = best;
    // One below the margin, so that the strict comparison below accepts a score of exactly 25. If
    // no move reaches it, the repeating move stands.
    int32_t chosenScore = RepetitionKeep - 1;
    for (EngineMove m : legal) {
        if (Clock::now() >= deadline) break;
        const TEnginePosition after = play(m);
        if (m == best || seen(after)) continue;
        FProbe->AttachPosition(after, RepetitionProbeDepth);
        // Each probe searches a different position, so the line left by the previous one must not
        // guide it.
        FProbe->ClearPV();
        FProbe->ClearStop();
        FProbe->RunSearch();
        // The probe scores from the view of the opponent, who is to move after m; the sign is
        // turned to compare for our side. Of equal scores the first in legal order is kept.
        const int32_t score = -FProbe->LastScore();
        if (score > chosenScore) {
            chosen = m;
            chosenScore = score;
        }
    }
    if (!(chosen == best)) {
        result.Avoided = best;
        result.KeptScore = chosenScore;
    }
    return chosen;
}

void TSearchRunner::HoldAnswer(int64_t ms) {
    if (ms <= 0) return;
    std::unique_lock lock(FMutex);
    // Tests FStopRequested, not FStopRaised: a limit that ended the search does not cut the wait
    // short, but a Stop does.
    while (!FStopRequested && !FTerminated) {
        if (FHeld) {
            FWatchCv.wait(lock);
            continue;
        }
        // Worked out anew after each wake, since ReleaseClock or StartClock may have moved the
        // start meanwhile.
        const auto until = FClockStart + std::chrono::milliseconds(ms);
        if (Clock::now() >= until) break;
        FWatchCv.wait_until(lock, until);
    }
}

// Sleeps while no plan is armed or the clock is held, otherwise until the hard limit. The mutex is
// held except while waiting, and each wake tests everything again, so early and spurious wakes do
// no harm.
void TSearchRunner::Watch() {
    std::unique_lock lock(FMutex);
    while (!FTerminated) {
        if (!FArmed || FHeld) {
            FWatchCv.wait(lock);
            continue;
        }
        const auto deadline = FClockStart + std::chrono::milliseconds(FPlan.Hard);
        if (Clock::now() >= deadline) {
            // Disarmed so that the next pass parks; otherwise the loop would spin, raising the
            // same stop until Run ends.
            FArmed = false;
            RaiseStop(TSearchEnd::HardLimit);
        } else {
            FWatchCv.wait_until(lock, deadline);
        }
    }
}
