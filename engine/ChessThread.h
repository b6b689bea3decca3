#pragma once
// TChessThread: the engine's worker. One std::thread runs passes of a loop:
// when it is the computer's turn it searches and hands the move to its owner,
// and every pass ends with a call to the owner. Between passes the worker is
// held on a condition variable until the owner releases it.
//
// The owner (the board control) attaches its fields once, then calls Resume,
// HoldAfterPass, the stop calls and the settings from its own thread; the worker's calls onto the
// owner's thread go through Synchronize, which blocks the worker until the owner has run them, or
// until the thread object is being destroyed.
//
// The worker reads the owner's fields (TOwnerLinks) only while it is released
// and not waiting in Synchronize; the owner changes them only while the
// worker is held or waiting.

#include "ChessSearch.h"
#include "ThreadPriority.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TChessThread {
public:
    // Hands a call to the owner's thread, to be run there later (or never, if
    // the owner is gone). The worker then waits in Synchronize.
    using TPostCall = std::function<void(std::function<void()> call)>;
    // The move found, as board square ordinals (engine square + 1).
    using TMoveFoundEvent = std::function<void(int oldSq, int newSq)>;
    using TPassDoneEvent = std::function<void(TChessThread* Sender)>;

    // What the worker reads and whom it calls: the owner's fields and callbacks.
    struct TOwnerLinks {
        // The position; its SearchDepth is ignored (see SetSearchDepth).
        TPositionRefs Position;
        const bool* ComputerPlaysWhite = nullptr;
        const bool* ComputerPlaysBlack = nullptr;
        TPostCall PostCall;
        TMoveFoundEvent OnMoveFound;
        TPassDoneEvent OnPassDone;
    };

    // Fills the engine tables and starts the thread held (Suspended() is true).
    TChessThread();
    // Ends the worker and joins it: a search unwinds, a wait in Synchronize is
    // abandoned, a held worker is woken to finish. Runs on the owner's thread.
    ~TChessThread();
    TChessThread(const TChessThread&) = delete;
    TChessThread& operator=(const TChessThread&) = delete;

    // Set once by the owner, before the first Resume.
    void Attach(TOwnerLinks links);

    // --- Hold and release (owner's thread) --------------------------------------
    // Lets a held worker run its next pass; nothing when it is not held.
    void Resume();
    // True from HoldAfterPass on, and before the first Resume; the worker then
    // reads nothing of the owner's until it is resumed.
    bool Suspended() const { return FSuspended.load(); }
    // At the end of a pass (the worker waits in its pass-done call): the pass
    // is no longer thinking, and the worker stops at the start of its next pass.
    void HoldAfterPass();

    // --- Stop and state (any thread) --------------------------------------------
    // The running search unwinds and delivers nothing, until ClearStop.
    void RequestStop() { FSearch.RequestStop(); }
    void ClearStop() { FSearch.ClearStop(); }
    bool StopRequested() const { return FSearch.StopRequested(); }
    // A search is under way: set by the worker before each search, cleared
    // after a search that was not stopped and by HoldAfterPass.
    bool Thinking() const { return FThinking.load(); }

    // --- Settings (owner's thread) ----------------------------------------------
    // Number of iterations for the next search (taken at its start, clamped to 1..8).
    void SetSearchDepth(int depth) { FDepthSetting.store(depth); }
    // Priority for the next search; applied at once to the running thread.
    void SetPriority(TThreadPriority priority);

private:
    // Tests reach the internals through their probe.
    friend class TEngineProbe;

    // Runs `call` on the owner's thread and waits until it has run. False when
    // the wait was abandoned because the thread object is being destroyed.
    bool Synchronize(const std::function<void()>& call);
    // Passes the worker has run since it was created.
    unsigned long Passes() const { return FPasses.load(); }
    // The worker waits in Synchronize for a call not yet run on the owner's thread.
    bool Waiting() const;
    // The operating system's id of the worker thread (0 before it has started).
    long OsThreadId() const { return FOsThreadId.load(); }

    // The worker's loop.
    void Execute();
    // The computer is to move, by the owner's fields.
    bool ComputersTurn() const;
    // Owner's thread: runs the pending Synchronize call, if still wanted.
    void RunPendingCall();
    // Sets the OS priority of the worker to the level (where the process may).
    void ApplyPriority(TThreadPriority priority);
    bool Terminated() const;

    // The search the worker runs, on the owner's position.
    TChessSearch FSearch;
    const bool* FComputerPlaysWhiteRef = nullptr;
    const bool* FComputerPlaysBlackRef = nullptr;
    const bool* FWhiteToMoveRef = nullptr;
    TPostCall FPostCall;
    TMoveFoundEvent FOnMoveFound;
    TPassDoneEvent FOnPassDone;
    std::atomic<bool> FThinking{false};

    mutable std::mutex FMutex;
    std::condition_variable FHoldCv;
    std::condition_variable FCallCv;
    std::atomic<bool> FSuspended{true};
    bool FTerminated = false;
    // The call the worker waits on in Synchronize, and whether it has run.
    const std::function<void()>* FPendingCall = nullptr;
    bool FCallDone = false;

    std::atomic<int> FDepthSetting{1};
    // The depth the running search reads (FSearchDepthRef points here).
    int FSearchDepth = 1;
    std::atomic<TThreadPriority> FPriority{tpNormal};
    // OS thread id of the worker (0 until it has started) and its base nice value.
    std::atomic<long> FOsThreadId{0};
    int FBaseNice = 0;
    std::atomic<unsigned long> FPasses{0};

    // Last, so the thread starts once everything above is built.
    std::thread FThread;
};
