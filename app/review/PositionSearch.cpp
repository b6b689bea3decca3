/*
 * Runs one search at a time on a worker thread and passes its lines to the owner's callbacks.
 * Start records the position and the generation the thread returns; Iterated and Ended use that
 * generation to tell this search's reports from those of an earlier one. The last view is kept in
 * FLast, which OnDone receives at the end.
 */
#include "PositionSearch.h"

#include "PositionRequest.h"

#include <algorithm>

TPositionSearch::TPositionSearch(TPostCall post) : FThread(std::make_unique<TChessThread>()) {
    FThread->Attach(std::move(post), [this](unsigned generation, int oldSq, int newSq) {
        Ended(generation, oldSq, newSq);
    });
    FThread->AttachIterations([this](unsigned generation, const TIterationReport& report) {
        Iterated(generation, report);
    });
}

TPositionSearch::~TPositionSearch() = default;

void TPositionSearch::Start(const std::vector<TGameState>& states, int ply,
                            const TSettings& settings) {
    FPosition = states[size_t(ply)];
    FPly = ply;
    // Cleared for each search, since Ended takes an empty view to mean that no iteration was
    // reported.
    FLast = TAnalysisView{};
    TSearchJob job;
    static_cast<TSearchRequest&>(job) = PositionRequest(states, ply);
    job.MultiPV = std::clamp(settings.Lines, 1, 5);
    job.Plan = PlanTime(TSideClock{.MoveTime = settings.MoveTime}, 0);
    job.Priority = settings.Priority;
    FSearching = true;
    FGeneration = FThread->Start(job);
}

void TPositionSearch::Stop() {
    FSearching = false;
    FThread->Stop();
}

void TPositionSearch::Iterated(unsigned generation, const TIterationReport& report) {
    // A report already posted can still arrive after Stop or a new Start; either test drops it.
    if (!FSearching || generation != FGeneration) return;
    FLast = AnalysisOf(FPosition, report);
    if (OnLines) OnLines(FLast);
}

void TPositionSearch::Ended(unsigned generation, int oldSq, int newSq) {
    if (!FThread->TakeResult(generation)) return;
    FSearching = false;
    // A search stopped before its first iteration ended gives its move alone.
    if (FLast.Lines.empty() && oldSq > 0 && newSq > 0) {
        TAnalysisLine line;
        line.Moves.push_back(TMove{SqOf(oldSq), SqOf(newSq), 0});
        line.San = SanOfLine(FPosition, line.Moves);
        // Keeps only the moves that could be written in SAN; if none could, no line is added.
        line.Moves.resize(line.San.size());
        if (!line.Moves.empty()) FLast.Lines.push_back(std::move(line));
    }
    if (OnDone) OnDone(FLast);
}
