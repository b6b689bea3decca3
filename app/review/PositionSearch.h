#pragma once
// TPositionSearch: one position of a game searched by the strong search on a
// worker thread of its own (engine/ChessThread.h), its lines handed to the
// owner after every iteration and once more at the end. The hint and the
// analysis panel each have one; neither touches the game. A search started
// anew or stopped drops whatever the one before would still report. No Qt:
// the owner hands in how a call reaches its thread.

#include "AnalysisLines.h"
#include "ChessThread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TPositionSearch {
public:
    using TPostCall = TChessThread::TPostCall;

    struct TSettings {
        int Lines = 1; // multi-PV, 1 .. 5
        // How long the search may think, in milliseconds.
        int64_t MoveTime = 1000;
        TThreadPriority Priority = tpNormal;
    };

    // The worker starts idle; its strong search is made by the first search.
    explicit TPositionSearch(TPostCall post);
    // Stops and joins the worker.
    ~TPositionSearch();
    TPositionSearch(const TPositionSearch&) = delete;
    TPositionSearch& operator=(const TPositionSearch&) = delete;

    // Searches the position `ply` of a game's states (GameStates); a search
    // under way is dropped.
    void Start(const std::vector<TGameState>& states, int ply, const TSettings& settings);
    // Drops the search under way, at once; nothing more is reported of it.
    void Stop();
    // A search was started and has not ended or been stopped.
    bool Searching() const { return FSearching; }
    // The position last searched (or being searched).
    const TGameState& Position() const { return FPosition; }
    int Ply() const { return FPly; }

    // The owner's thread: the lines after each iteration, and when the search
    // ends its last lines (none for a position without a legal move).
    std::function<void(const TAnalysisView& view)> OnLines;
    std::function<void(const TAnalysisView& view)> OnDone;

private:
    std::unique_ptr<TChessThread> FThread;
    unsigned FGeneration = 0;
    bool FSearching = false;
    TGameState FPosition;
    int FPly = -1;
    TAnalysisView FLast;

    void Iterated(unsigned generation, const TIterationReport& report);
    void Ended(unsigned generation, int oldSq, int newSq);
};
