// The worker of the UCI front end: the queue of jobs, the one thread that
// runs them in order (parked between them), the search job on the search
// runner, and stop.

#include "UciEngine.h"

#include <algorithm>

TUciEngine::~TUciEngine() {
    StopSearch();
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        FTerminated = true;
    }
    FStateCv.notify_all();
    if (FWorker.joinable()) FWorker.join();
}

void TUciEngine::Submit(TJob job) {
    job.Id = ++FLastId;
    job.GoTime = Clock::now();
    {
        std::lock_guard<std::mutex> lock(FStateLock);
        FQueue.push_back(std::move(job));
        FBusy = true;
        // Made by the first job, then parked between jobs.
        if (!FWorker.joinable()) FWorker = std::thread([this] { WorkerLoop(); });
    }
    FStateCv.notify_all();
}

void TUciEngine::BeginJob() {
    const bool stopped = FJob.Id <= FStopUpTo;
    FStopRequested = stopped;
    FRunner->ClearStop();
    if (stopped) FRunner->Stop();
    if (FJob.Kind != TJob::Search) return;
    // The clock counts from the command: the client's clock ran meanwhile.
    FPondering = FJob.Limits.Ponder;
    FRunner->StartClock(FJob.GoTime, FPondering);
}

void TUciEngine::WorkerLoop() {
    std::unique_lock<std::mutex> lock(FStateLock);
    for (;;) {
        // Jobs left when the engine closes were stopped: each still answers.
        FStateCv.wait(lock, [this] { return !FQueue.empty() || FTerminated; });
        if (FQueue.empty()) return;
        FJob = std::move(FQueue.front());
        FQueue.pop_front();
        BeginJob();
        lock.unlock();
        std::string last;
        switch (FJob.Kind) {
        case TJob::Search:
            last = SearchJob();
            break;
        case TJob::Refused:
            Error(FJob.Why);
            last = "bestmove 0000";
            break;
        case TJob::Book:
            Send("info string book move");
            last = "bestmove " + MoveText(FJob.Answer);
            break;
        case TJob::Perft:
            last = PerftJob(FJob.Depth);
            break;
        case TJob::Bench:
            last = BenchJob(FJob.Depth, FJob.StrongBench);
            break;
        }
        // The last line and the end of the job in one step: a command read
        // after the line finds the job gone.
        lock.lock();
        Send(last);
        if (FQueue.empty()) {
            FBusy = false;
            FStateCv.notify_all();
        }
    }
}

std::string TUciEngine::SearchJob() {
    for (const std::string& why : FJob.Limits.Malformed)
        Error(why);
    for (const std::string& w : FJob.Limits.Ignored)
        Send("info string go: '" + w + "' ignored");
    if (FJob.Limits.SearchMoves)
        Send("info string go: searchmoves ignored, every move is searched");
    const TGoLimits& limits = FJob.Limits;
    const bool white = FJob.Game.Current().WhiteToMove;
    TSearchRequest request;
    request.Game = FJob.Game;
    request.Strong = FJob.Strong;
    request.Depth = limits.SearchDepth();
    request.Plan = FJob.Strong ? PlanClock(limits, white, FJob.Overhead)
                               : PlanTime(limits, white, FJob.Overhead);
    // On a clock the strong search thinks longer while its mind changes.
    request.PaceIterations = FJob.Strong && limits.Time[white ? 0 : 1] >= 0;
    request.Strength = FJob.Strength;
    request.Nodes = limits.Nodes;
    request.Mate = limits.Mate;
    request.MultiPV = FJob.MultiPV;

    if (FJob.Strong && FJob.Strength.Elo > 0) Send("info string " + StrengthText(FJob.Strength));
    const Clock::time_point goTime = FJob.GoTime;
    const TSearchResult result = FRunner->Run(request, [&](const TIterationReport& report) {
        for (const std::string& line : InfoLines(report, goTime, FJob.MultiPV))
            Send(line);
    });
    if (result.Why == TSearchEnd::NoMove)
        // Nothing to search: mated (mate 0) or stalemated (a draw).
        Send(result.Score < 0 ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
    if (!(result.Avoided == EngineMove{}))
        Send("info string " + MoveText(result.Avoided) + " would repeat a position of the game; " +
             MoveText(result.Move) + " keeps " + ScoreText(result.KeptScore));
    WaitForRelease();
    return "bestmove " + MoveText(result.Move);
}

void TUciEngine::WaitForRelease() {
    std::unique_lock<std::mutex> lock(FStateLock);
    FStateCv.wait(lock,
                  [this] { return FStopRequested || (!FJob.Limits.Infinite && !FPondering); });
}

void TUciEngine::StopSearch() {
    std::unique_lock<std::mutex> lock(FStateLock);
    // The running job and every one waiting behind it.
    FStopUpTo = FLastId;
    FStopRequested = true;
    FRunner->Stop();
    FStateCv.notify_all();
    FStateCv.wait(lock, [this] { return !FBusy; });
}

void TUciEngine::WaitForSearch() {
    std::unique_lock<std::mutex> lock(FStateLock);
    FStateCv.wait(lock, [this] { return !FBusy; });
}
