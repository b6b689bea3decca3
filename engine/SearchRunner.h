#pragma once
// TSearchRunner: one search of a position from the request to the result,
// the same for every front end (the board's worker, varnock-uci). It owns
// both searches, prepares the strong one from the game's positions, applies
// the soft limit after each iteration (paced for the strong search), stops
// the search at the hard limit from one watch thread parked beside it, and
// chooses the fallback move when a stop leaves none. Run runs on the
// caller's thread; Stop, StartClock and ReleaseClock may come from any other.
// Qt-free and without I/O: iterations and the result go out as values.

#include "ChessSearch.h"
#include "EloLevels.h"
#include "GamePositions.h"
#include "StrongSearch.h"
#include "TimePlan.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// What a search is asked to do.
struct TSearchRequest {
    using Clock = std::chrono::steady_clock;

    // The position searched (the game's current one), the positions before
    // it since the last capture or pawn move, and the half-move clock. The
    // answer brings none of them back without reason: the strong search
    // weighs the repetition in its search; the exact search, which sees
    // none, has its answer changed when it brings one back while ahead and a
    // short search finds another move that keeps the side ahead.
    TGamePositions Game;
    // The strong search instead of the exact one.
    bool Strong = false;
    // The deepest iteration; 0: none (the exact search then runs one).
    int Depth = 0;
    // How long the search may take, counted from the clock's start
    // (StartClock). Not limited: the search runs to its depth.
    TTimePlan Plan;
    // The strong search thinks longer while its best move changes.
    bool PaceIterations = false;
    // The strong search's weakening (StrengthForElo); a paced one holds its
    // answer back for the time PacedThinkTime gives, within the plan, until
    // a Stop.
    TStrengthLimit Strength;
    // No iteration starts after this many nodes (0: none); the strong search
    // ends exactly there.
    uint64_t Nodes = 0;
    // Stop once a mate in this many moves is found (0: not asked).
    int Mate = 0;
    // Lines a report carries, the best first (the strong search only gives
    // more than one).
    int MultiPV = 1;
};

// One line of an iteration: its score (for the side to move) and moves.
struct TSearchLine {
    int32_t Score = 0;
    std::vector<EngineMove> Moves;
};

// After every completed iteration.
struct TIterationReport {
    int Depth = 0;
    uint64_t Nodes = 0; // so far in this search
    // The best line first; MultiPV lines where the root has that many moves.
    std::vector<TSearchLine> Lines;
};

// Why a search ended.
enum class TSearchEnd : uint8_t {
    Depth,     // its deepest iteration completed
    NoMove,    // the root has no legal move: mated or stalemated
    Stopped,   // Stop
    SoftLimit, // the plan's soft limit, between iterations
    HardLimit, // the plan's hard limit
    Nodes,     // the node limit
    Mate,      // the mate asked for was found
};

struct TSearchResult {
    EngineMove Move; // all zero only when the root has no legal move
    int32_t Score = 0;
    int Depth = 0; // of the latest completed iteration
    TSearchEnd Why = TSearchEnd::Depth;
    // A note for the front end when the answer was changed: the move the
    // search found, and the score the one played keeps.
    EngineMove Avoided;
    int32_t KeptScore = 0;
};

class TSearchRunner {
public:
    using Clock = std::chrono::steady_clock;
    using TIterationEvent = std::function<void(const TIterationReport&)>;

    // Starts the watch thread, parked. The strong search is made by its first
    // request (its table is large).
    TSearchRunner();
    ~TSearchRunner();
    TSearchRunner(const TSearchRunner&) = delete;
    TSearchRunner& operator=(const TSearchRunner&) = delete;

    // Searches on the caller's thread and returns the answer. A Stop raised
    // since the latest ClearStop ends it at once (with the fallback move); a
    // limit an earlier run reached does not.
    TSearchResult Run(const TSearchRequest& request, const TIterationEvent& onIteration);

    // Any thread: the running search (and a Run not yet begun) stops.
    void Stop();
    // Forgets a Stop: for the next Run.
    void ClearStop();
    // Any thread, before Run: the plan counts from start; held, no limit of
    // it applies until ReleaseClock (pondering).
    void StartClock(Clock::time_point start, bool held);
    // Any thread: the clock runs from now.
    void ReleaseClock();

    // A hard bound on the nodes of every search, the repetition check's
    // included (0: none), for hosts that must never wait long.
    void SetNodeCeiling(uint64_t nodes);
    // The searches themselves: perft and bench on the exact one's board,
    // the table size and a new game on the strong one.
    TChessSearch& Exact() { return *FExact; }
    TStrongSearch& Strong();

private:
    std::unique_ptr<TChessSearch> FExact;
    std::unique_ptr<TChessSearch> FProbe; // the repetition check's, made by its first
    std::unique_ptr<TStrongSearch> FStrong;
    uint64_t FNodeCeiling = 0;

    // The running search (its thread).
    const TSearchRequest* FRequest = nullptr;
    const TIterationEvent* FOnIteration = nullptr;
    TIterationPacer FPacer;
    TIterationReport FLast;   // the latest completed iteration
    bool FLineSearch = false; // RunLines: the search's reports are one line's
    TSearchLine FLine;        // the line its latest report gave
    EngineMove FLastBest;     // the best move of the iteration before
    int FMindChanges = 0;     // iterations whose best move was a new one

    // Shared with the watch and the controlling threads.
    std::mutex FMutex;
    std::condition_variable FWatchCv;
    bool FStopRequested = false;
    // The first reason a stop was raised for since ClearStop, if any.
    bool FStopRaised = false;
    TSearchEnd FStopWhy = TSearchEnd::Stopped;
    // The running search's plan, while it has one, for the watch.
    bool FArmed = false;
    TTimePlan FPlan;
    bool FHeld = false;
    Clock::time_point FClockStart;
    bool FTerminated = false;

    // The strong search's game, strength and node bounds.
    void PrepareStrongSearch();
    void IterationDone(const SearchReport& report);
    // The strong search's iterations of several lines, each line searched to
    // the iteration's depth without the first moves of the lines above it.
    void RunLines(int count);
    // FLast is a completed iteration: it is reported and the limits checked.
    void Reported();
    // A paced level's answer waits until `ms` after the clock's start (a
    // held clock first runs), or a Stop.
    void HoldAnswer(int64_t ms);
    // Raises both searches' stop flags with the reason. FMutex held.
    void RaiseStop(TSearchEnd why);
    // Has the plan's time (from the clock's start) passed ms? FMutex held.
    bool PastLocked(int64_t ms) const;
    EngineMove Fallback(const std::vector<EngineMove>& legal) const;
    // The exact search's answer against a repetition of the game.
    EngineMove AvoidRepetition(EngineMove best, const std::vector<EngineMove>& legal,
                               TSearchResult& result);
    void Watch();

    // Last, so that it starts once everything above is built.
    std::thread FWatch;
};
