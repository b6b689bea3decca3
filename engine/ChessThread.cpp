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
    // The search reads only the worker's own copy, written by the worker
    // itself when it takes a job.
    FSearch.AttachPosition({.Board = FWork.Board,
                            .WhiteToMove = &FWork.WhiteToMove,
                            .Castling = &FWork.Castling,
                            .EnPassant = &FWork.EnPassant,
                            .SearchDepth = &FWork.Depth});
    FSearch.SetOnIteration([this](const SearchReport& r) { IterationDone(r); });
    FThread = std::thread([this] { Execute(); });
    FWatch = std::thread([this] { Watch(); });
}

TChessThread::~TChessThread() {
    {
        std::lock_guard lock(FMutex);
        FTerminated = true;
        RequestStops();
    }
    FWakeCv.notify_all();
    FWatchCv.notify_all();
    if (FThread.joinable()) FThread.join();
    if (FWatch.joinable()) FWatch.join();
}

void TChessThread::Attach(TPostCall postCall, TMoveFoundEvent onMoveFound) {
    std::lock_guard lock(FMutex);
    FPostCall = std::move(postCall);
    FOnMoveFound = std::move(onMoveFound);
}

unsigned TChessThread::Start(const TSearchJob& job) {
    unsigned generation;
    {
        std::lock_guard lock(FMutex);
        FJob = job;
        FJob.Depth = std::clamp(job.Depth, 1, 8);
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

void TChessThread::Stop() {
    std::lock_guard lock(FMutex);
    ++FGeneration;
    FJobPending = false;
    FState = TState::Idle;
    RequestStops();
}

void TChessThread::RequestStops() {
    FSearch.RequestStop();
    if (FStrong) FStrong->RequestStop();
}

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

void TChessThread::Execute() {
    FOsThreadId = CurrentOsThreadId();
    for (;;) {
        unsigned generation;
        TPostCall post;
        TMoveFoundEvent found;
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
            if (FWork.Strong && !FStrong) FStrong = std::make_unique<TStrongSearch>();
            FSearch.ClearStop();
            if (FStrong) FStrong->ClearStop();
            post = FPostCall;
            found = FOnMoveFound;
            FStarted = Clock::now();
            FArmed = FWork.Plan.Limited;
            FDeadline = FStarted + std::chrono::milliseconds(FWork.Plan.Hard);
        }
        FWatchCv.notify_all();
        ApplyPriority(FWork.Priority);
        const EngineMove move = Search();
        {
            std::lock_guard lock(FMutex);
            FArmed = false;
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

EngineMove TChessThread::Search() {
    FLastCompleted = EngineMove{};
    FPacer = TIterationPacer(FWork.Plan);
    if (FWork.Strong) {
        // Without a plan the strong search stops at the job's depth.
        FStrongDepth = FWork.Plan.Limited ? 0 : FWork.Depth;
        PrepareStrongSearch();
        FStrong->RunSearch();
        return FStrong->BestMove();
    }
    FSearch.RunSearch();
    // A search cut inside an iteration has a partial line: the move of the
    // iteration before stands, or the first legal move if none completed.
    if (!FSearch.StopRequested()) return FSearch.BestMove();
    if (!(FLastCompleted == EngineMove{})) return FLastCompleted;
    TMoveSet legal;
    FSearch.Board().LoadPosition();
    FSearch.Board().LegalMoves(legal);
    return legal.Count > 0 ? legal.Moves[0] : EngineMove{};
}

void TChessThread::PrepareStrongSearch() {
    std::vector<uint64_t> keys;
    keys.reserve(FWork.Earlier.size());
    for (TJobPosition& p : FWork.Earlier) {
        FStrong->AttachPosition({.Board = p.Board,
                                 .WhiteToMove = &p.WhiteToMove,
                                 .Castling = &p.Castling,
                                 .EnPassant = &p.EnPassant,
                                 .SearchDepth = nullptr});
        keys.push_back(FStrong->PositionKey());
    }
    const int halfmoves = std::max(FWork.Halfmoves, static_cast<int>(keys.size()));
    FStrong->SetGame(std::move(keys), halfmoves);
    FStrong->AttachPosition({.Board = FWork.Board,
                             .WhiteToMove = &FWork.WhiteToMove,
                             .Castling = &FWork.Castling,
                             .EnPassant = &FWork.EnPassant,
                             .SearchDepth = FStrongDepth > 0 ? &FStrongDepth : nullptr});
    FStrong->SetOnIteration([this](const SearchReport& r) { IterationDone(r); });
}

void TChessThread::IterationDone(const SearchReport& r) {
    if (r.PVLength > 0) FLastCompleted = r.PV[0];
    if (!FWork.Plan.Limited) return;
    const int64_t soft =
        FWork.Strong && r.PVLength > 0 ? FPacer.SoftAfter(r.Depth, r.PV[0]) : FWork.Plan.Soft;
    if (Clock::now() - FStarted < std::chrono::milliseconds(soft)) return;
    std::lock_guard lock(FMutex);
    RequestStops();
}

void TChessThread::Watch() {
    std::unique_lock lock(FMutex);
    while (!FTerminated) {
        if (!FArmed) {
            FWatchCv.wait(lock);
        } else if (Clock::now() >= FDeadline) {
            FArmed = false;
            RequestStops();
        } else {
            FWatchCv.wait_until(lock, FDeadline);
        }
    }
}
