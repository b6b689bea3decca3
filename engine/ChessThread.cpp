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
    }
    FSearch.RequestStop();
    FHoldCv.notify_all();
    FCallCv.notify_all();
    if (FThread.joinable()) FThread.join();
}

void TChessThread::Attach(TOwnerLinks links) {
    TPositionRefs position = links.Position;
    // A running search keeps the depth it began with: it reads the worker's copy.
    position.SearchDepth = &FSearchDepth;
    FSearch.AttachPosition(position);
    FWhiteToMoveRef = links.Position.WhiteToMove;
    FComputerPlaysWhiteRef = links.ComputerPlaysWhite;
    FComputerPlaysBlackRef = links.ComputerPlaysBlack;
    FPostCall = std::move(links.PostCall);
    FOnMoveFound = std::move(links.OnMoveFound);
    FOnPassDone = std::move(links.OnPassDone);
}

void TChessThread::HoldAfterPass() {
    FThinking = false;
    std::lock_guard lock(FMutex);
    FSuspended = true;
}

void TChessThread::Resume() {
    {
        std::lock_guard lock(FMutex);
        if (!FSuspended) return;
        FSuspended = false;
    }
    FHoldCv.notify_all();
}

bool TChessThread::Waiting() const {
    std::lock_guard lock(FMutex);
    return FPendingCall != nullptr && !FCallDone;
}

bool TChessThread::Terminated() const {
    std::lock_guard lock(FMutex);
    return FTerminated;
}

void TChessThread::SetPriority(TThreadPriority priority) {
    FPriority = priority;
    ApplyPriority(priority);
}

void TChessThread::ApplyPriority(TThreadPriority priority) {
#if defined(__linux__)
    const long tid = FOsThreadId.load();
    if (tid == 0) return;
    const int level = std::clamp(static_cast<int>(priority), 0, 6);
    const int nice = std::clamp(FBaseNice + NiceOffset[level], -20, 19);
    // Raising the priority needs a privilege most processes lack: then the
    // worker simply keeps the level it has.
    setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
#else
    (void)priority;
#endif
}

bool TChessThread::ComputersTurn() const {
    const bool whiteToMove = *FWhiteToMoveRef;
    return (whiteToMove && *FComputerPlaysWhiteRef) || (!whiteToMove && *FComputerPlaysBlackRef);
}

bool TChessThread::Synchronize(const std::function<void()>& call) {
    {
        std::lock_guard lock(FMutex);
        if (FTerminated) return false;
        FPendingCall = &call;
        FCallDone = false;
    }
    if (FPostCall)
        FPostCall([this] { RunPendingCall(); });
    else
        RunPendingCall();
    std::unique_lock lock(FMutex);
    FCallCv.wait(lock, [this] { return FCallDone || FTerminated; });
    // An abandoned call must never run later: the posted job finds nothing.
    FPendingCall = nullptr;
    return FCallDone;
}

void TChessThread::RunPendingCall() {
    const std::function<void()>* call;
    {
        std::lock_guard lock(FMutex);
        call = FPendingCall;
        if (call == nullptr || FTerminated) return;
    }
    (*call)();
    {
        std::lock_guard lock(FMutex);
        FCallDone = true;
    }
    FCallCv.notify_all();
}

void TChessThread::Execute() {
    FOsThreadId = CurrentOsThreadId();
    for (;;) {
        // Wait here while held.
        {
            std::unique_lock lock(FMutex);
            FHoldCv.wait(lock, [this] { return !FSuspended || FTerminated; });
            if (FTerminated) return;
        }
        ++FPasses;

        // Search when the computer is to move, and deliver the move
        // unless the search was stopped.
        if (ComputersTurn()) {
            ApplyPriority(FPriority.load());
            FSearchDepth = std::clamp(FDepthSetting.load(), 1, 8);
            FThinking = true;
            FSearch.RunSearch();
            if (Terminated()) return;
            if (!FSearch.StopRequested()) {
                FThinking = false;
                const EngineMove move = FSearch.BestMove();
                const bool delivered = Synchronize([this, move] {
                    if (FOnMoveFound) FOnMoveFound(move.From + 1, move.To + 1);
                });
                if (!delivered) return;
            }
        }

        // End the pass with the owner, which decides whether the
        // worker is held before its next pass.
        if (!Synchronize([this] {
                if (FOnPassDone) FOnPassDone(this);
            }))
            return;
    }
}
