#include "ChessThread.h"

#include <algorithm>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Nice value of each priority level, relative to the process's own.
constexpr int NiceOffset[] = {19, 10, 5, 0, -5, -10, -15};

// Gives 0 where there is no such id, which ApplyPriority takes as nothing to adjust.
long CurrentOsThreadId() {
#if defined(__linux__)
    return static_cast<long>(syscall(SYS_gettid));
#else
    return 0;
#endif
}

} // namespace

TChessThread::TChessThread() {
#if defined(__linux__)
    FBaseNice = getpriority(PRIO_PROCESS, 0);
#endif
    FThread = std::thread([this] { Execute(); });
}

TChessThread::~TChessThread() {
    {
        std::lock_guard lock(FMutex);
        FTerminated = true;
        RequestStops();
    }
    FWakeCv.notify_all();
    if (FThread.joinable()) FThread.join();
}

void TChessThread::Attach(TPostCall postCall, TMoveFoundEvent onMoveFound) {
    std::lock_guard lock(FMutex);
    FPostCall = std::move(postCall);
    FOnMoveFound = std::move(onMoveFound);
}

void TChessThread::AttachIterations(TIterationFoundEvent onIteration) {
    std::lock_guard lock(FMutex);
    FOnIteration = std::move(onIteration);
}

unsigned TChessThread::Start(const TSearchJob& job) {
    unsigned generation;
    {
        std::lock_guard lock(FMutex);
        FJob = job;
        FJob.Depth = std::clamp(job.Depth, 1, 8);
        // On a plan the strong search deepens until the plan ends it.
        if (FJob.Strong && FJob.Plan.Limited) FJob.Depth = 0;
        FJob.PaceIterations = FJob.Strong;
        generation = ++FGeneration;
        FJobPending = true;
        FState = TState::Searching;
        // A search still running is superseded; the worker clears the flag
        // when it takes the new job.
        RequestStops();
    }
    FWakeCv.notify_all();
    return generation;
}

// Does not wait for the worker. The raised generation makes Execute discard whatever move the
// unwinding search still returns.
void TChessThread::Stop() {
    std::lock_guard lock(FMutex);
    ++FGeneration;
    FJobPending = false;
    FState = TState::Idle;
    RequestStops();
}

void TChessThread::RequestStops() {
    FRunner.Stop();
}

// Succeeds once per result, as the state falls back to Idle. After Starts returning 5 and 6,
// asking for 5 gives false.
bool TChessThread::TakeResult(unsigned generation) {
    std::lock_guard lock(FMutex);
    if (generation != FGeneration || FState != TState::Posted) return false;
    FState = TState::Idle;
    return true;
}

TChessThread::TState TChessThread::State() const {
    std::lock_guard lock(FMutex);
    return FState;
}

unsigned TChessThread::Generation() const {
    std::lock_guard lock(FMutex);
    return FGeneration;
}

void TChessThread::SetPriority(TThreadPriority priority) {
    ApplyPriority(priority);
}

void TChessThread::ApplyPriority(TThreadPriority priority) {
#if defined(__linux__)
    const long tid = FOsThreadId.load();
    // The worker has not recorded its id yet; Execute applies the job's own priority later.
    if (tid == 0) return;
    const int level = std::clamp(static_cast<int>(priority), 0, 6);
    // With a base of 15, level 1 gives 15 + 10 = 25, cut to 19.
    const int nice = std::clamp(FBaseNice + NiceOffset[level], -20, 19);
    // Raising the priority needs a privilege most processes lack: then the
    // worker simply keeps the level it has.
    setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
#else
    (void)priority;
#endif
}

void TChessThread::Execute() {
    FOsThreadId = CurrentOsThreadId();
    for (;;) {
        unsigned generation;
        TPostCall post;
        TMoveFoundEvent found;
        TIterationFoundEvent iterations;
        {
            std::unique_lock lock(FMutex);
            FWakeCv.wait(lock, [this] { return FJobPending || FTerminated; });
            if (FTerminated) return;
            FWork = FJob;
            generation = FGeneration;
            FJobPending = false;
            // Counted as it is taken: once Stop returns, every search the
            // worker took is in the count.
            ++FSearches;
            FRunner.ClearStop();
            FRunner.StartClock(Clock::now(), false);
            post = FPostCall;
            found = FOnMoveFound;
            iterations = FOnIteration;
        }
        ApplyPriority(FWork.Priority);
        // Each iteration goes out as a copy; the owner drops those of a
        // generation it has left.
        TSearchRunner::TIterationEvent onIteration;
        if (post && iterations)
            onIteration = [&post, &iterations, generation](const TIterationReport& report) {
                post([iterations, generation, report] { iterations(generation, report); });
            };
        const EngineMove move = FRunner.Run(FWork, onIteration).Move;
        {
            std::lock_guard lock(FMutex);
            // Stopped, superseded or closing: nothing to tell. (A stop by the
            // time plan keeps the generation: its move is the answer.)
            if (FTerminated || generation != FGeneration) continue;
            FState = TState::Posted;
        }
        if (post && found)
            post([found = std::move(found), generation, move] {
                found(generation, move.From + 1, move.To + 1);
            });
    }
}
