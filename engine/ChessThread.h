#pragma once
// TChessThread: the engine's worker. One std::thread sleeps on a condition
// variable until it is given a position, searches its own copy of it, and
// posts the move it found to its owner through a callable the owner installed;
// it never waits for the owner and reads nothing of the owner's.
//
// Every search carries a generation number. Start and Stop advance it, and
// TakeResult accepts only a result of the current one: a move found by a
// search that was stopped or superseded before its result arrived is dropped.
//
// States (owner's thread; docs/DESIGN.md has the table):
//   Idle       nothing to do: created, stopped, or the result was taken
//   Searching  a search of the current generation is under way
//   Posted     that search ended and its move is on its way to the owner
// Thinking() is true in Searching and Posted. The thread is joined only in
// the destructor.
//
// A search runs on the worker through its search runner, whose watch stops
// it at the plan's hard limit and which stops it itself at the soft limit
// between iterations. Either way the move found so far is posted.

#include "SearchRunner.h"
#include "ThreadPriority.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The search the worker runs, copied from the owner when it starts. Of the
// request: Depth, the iterations of the exact search, is clamped to 1..8; the
// strong search deepens until its time plan ends it (without a plan, to
// Depth iterations) and thinks longer while its best move changes. Stopped
// by the plan, the search answers with its best move so far.
struct TSearchJob : TSearchRequest {
    TThreadPriority Priority = tpNormal;
};

class TChessThread {
public:
    enum class TState : uint8_t { Idle, Searching, Posted };

    // Hands a call to the owner's thread, to be run there later (or never, if
    // the owner is gone by then). It must not wait for the call to run.
    using TPostCall = std::function<void(std::function<void()> call)>;
    // Run on the owner's thread: the generation of the search and the move
    // found, as board square ordinals (engine square + 1).
    using TMoveFoundEvent = std::function<void(unsigned generation, int oldSq, int newSq)>;
    // Run on the owner's thread after each completed iteration of a search:
    // its generation and the report (lines, depth, nodes).
    using TIterationFoundEvent =
        std::function<void(unsigned generation, const TIterationReport& report)>;

    // Fills the engine tables and starts the thread, idle.
    TChessThread();
    // Stops a running search and joins the thread. A posted move not yet run
    // stays with the owner's queue; the owner drops it (or goes with it).
    ~TChessThread();
    TChessThread(const TChessThread&) = delete;
    TChessThread& operator=(const TChessThread&) = delete;

    // Set once by the owner, before the first Start.
    void Attach(TPostCall postCall, TMoveFoundEvent onMoveFound);
    // Optional, before the first Start: the iterations are posted too.
    void AttachIterations(TIterationFoundEvent onIteration);

    // --- Owner's thread -----------------------------------------------------------
    // Searches a copy of `job` (a running search is superseded); returns its generation.
    unsigned Start(const TSearchJob& job);
    // The running search unwinds and nothing it found is taken: Idle.
    void Stop();
    // Whether a posted move of `generation` is the one awaited; if so the
    // worker is Idle again. False for a stopped or superseded search.
    bool TakeResult(unsigned generation);
    TState State() const;
    // A search is under way or its move has not been taken yet.
    bool Thinking() const { return State() != TState::Idle; }
    unsigned Generation() const;
    // Priority of the thread: applied at once, and at the start of every search.
    void SetPriority(TThreadPriority priority);

private:
    // Tests reach the internals through their probe.
    friend class TEngineProbe;

    // Searches the worker has begun since it was created.
    unsigned long Searches() const { return FSearches.load(); }
    // The operating system's id of the worker thread (0 before it has started).
    long OsThreadId() const { return FOsThreadId.load(); }

    using Clock = std::chrono::steady_clock;

    // The worker's loop.
    void Execute();
    // Stops the running search. FMutex held.
    void RequestStops();
    // Sets the OS priority of the worker to the level (where the process may).
    void ApplyPriority(TThreadPriority priority);

    // The searches and the worker's own copy of the job they run.
    TSearchRunner FRunner;
    TSearchJob FWork;

    TPostCall FPostCall;
    TMoveFoundEvent FOnMoveFound;
    TIterationFoundEvent FOnIteration;

    mutable std::mutex FMutex;
    std::condition_variable FWakeCv;
    // Guarded by FMutex.
    TState FState = TState::Idle;
    unsigned FGeneration = 0;
    TSearchJob FJob;
    bool FJobPending = false;
    bool FTerminated = false;

    // OS thread id of the worker (0 until it has started) and its base nice value.
    std::atomic<long> FOsThreadId{0};
    int FBaseNice = 0;
    std::atomic<unsigned long> FSearches{0};

    // Last, so the thread starts once everything above is built.
    std::thread FThread;
};
