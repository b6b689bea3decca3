#pragma once
// The UCI front end: reads commands, keeps the position, and runs searches,
// perft and bench on a worker thread of their own so that "stop", "quit" and
// "isready" are answered while one runs. Every reply is one whole line
// written under one lock.
//
// A job asked for while another runs waits in a queue and runs after it, on
// the position and with the limits of its own command: every "go" gets its
// one "bestmove", in the order of the commands. "stop" ends the running job
// and every job already waiting (a waiting search then answers at once).
//
// The option "Style" picks the search: "Strong" (the default) plays the
// strong search, which scores repetitions itself and answers with its best
// move even when the clock stops an iteration; "Exact" plays the exact levels'
// search as described below. UCI_LimitStrength with UCI_Elo weakens the strong
// search by a node budget, a depth limit and a random evaluation margin
// (StrengthForElo).
//
// With "OwnBook" (off by default) a position on the named openings' lines is
// answered from the book (openings/BookChoice.h) without a search, in either
// style; "go infinite" and "go ponder" still search.
//
// An exact search is the engine's iterative deepening, unchanged: the front end
// decides when it ends by raising the engine's stop flag from a clock thread
// (the hard time limit) or after an iteration (depth, nodes, mate, and the
// soft time limit). The answer is the first move of the last completed
// iteration: a stopped iteration's line is not trusted, since the stop unwinds
// its nodes with made-up scores. A search stopped before its first iteration
// completes answers the first legal move.

#include "ChessSearch.h"
#include "EnginePosition.h"
#include "StrongSearch.h"
#include "UciLimits.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Result of one bench run.
struct TBenchResult {
    uint64_t Nodes = 0;
    double Seconds = 0;
    uint64_t Signature = 0;
    bool Stopped = false;
};

// Searches every bench position to depth with a cleared line table and
// returns the total nodes, the time taken and a signature of the node counts,
// best moves and scores. A raised cancel flag ends it between positions.
TBenchResult RunBench(TChessSearch& engine, int depth, const std::atomic<bool>* cancel = nullptr);
// The same for the strong search at full strength, each position a new game
// (a cleared table); the signature also covers each search's completed depth.
// It holds for the table's default size.
TBenchResult RunStrongBench(TStrongSearch& engine, int depth,
                            const std::atomic<bool>* cancel = nullptr);

class TUciEngine {
public:
    explicit TUciEngine(std::ostream& out);
    ~TUciEngine();
    TUciEngine(const TUciEngine&) = delete;
    TUciEngine& operator=(const TUciEngine&) = delete;

    // Handles one command line. Returns false once "quit" was read.
    bool Command(const std::string& line);
    // Reads commands until "quit" or the end of the input, then stops any
    // search. The input is untied from any output stream first: a tied read
    // would flush the output outside the lock while the worker writes.
    void Run(std::istream& in);
    // Waits until the running job, if any, has written its last line.
    void WaitForSearch();
    // A hard bound on the nodes of each search a "go" runs, the repetition
    // check's included (0: none), for hosts that must never wait long, such
    // as the fuzz target. Unlike "go nodes", it cuts an iteration short.
    void SetNodeCeiling(uint64_t nodes) {
        FEngine->SetNodeLimit(nodes);
        FProbe->SetNodeLimit(nodes);
        FNodeCeiling = nodes;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& FOut;
    std::mutex FOutLock;
    std::unique_ptr<TChessSearch> FEngine;    // used by the worker only while it runs
    std::unique_ptr<TEngineBoard> FChecker;   // command thread: moves and legal lists
    std::unique_ptr<TChessSearch> FBookCheck; // command thread: the book's short searches
    std::unique_ptr<TChessSearch> FProbe;     // worker: the repetition check's searches
    std::unique_ptr<TStrongSearch> FStrong;   // used by the worker only while it runs
    bool FStrongStyle = true;                 // "Style": Strong or Exact
    bool FLimitStrength = false;              // "UCI_LimitStrength"
    int64_t FElo = StrongEloMax;              // "UCI_Elo"
    uint64_t FNodeCeiling = 0;                // SetNodeCeiling's, for the strong search
    TEnginePosition FPosition;                // what "position" set
    // The positions of the game up to FPosition (its own last), as FEN.
    std::vector<std::string> FGame;
    // The same positions, and the half-moves since the last capture or pawn
    // move (the FEN's count included): the strong search's draws.
    std::vector<TEnginePosition> FGamePositions;
    int FHalfmoves = 0;
    bool FHasPosition = true; // false after a refused "position"
    int64_t FOverhead = 200;  // "Move Overhead", milliseconds
    bool FOwnBook = false;    // "OwnBook": first moves from the named openings
    uint64_t FBookSeed = 0;   // the book's draws differ from one run to the next

    // One command's job, with what it runs on, taken when the command came.
    struct TJob {
        enum TKind { Search, Refused, Perft, Bench, Book } Kind = Search;
        uint64_t Id = 0;          // commands are numbered from 1
        int Depth = 0;            // perft and bench
        bool StrongBench = false; // bench: the strong search's
        std::string Why;          // Refused: the error line's text
        EngineMove Answer;        // Book: the move of the named lines
        TEnginePosition Position; // Search, Perft
        std::vector<std::string> Game;
        std::vector<TEnginePosition> GamePositions; // Search: the strong search's
        int Halfmoves = 0;
        bool Strong = true;      // the style when the command came
        TStrengthLimit Strength; // the strong search's weakening, if any
        TGoLimits Limits;
        std::vector<EngineMove> RootMoves; // Search: the legal moves
        bool RootInCheck = false;
        int64_t Overhead = 0;
        Clock::time_point GoTime;
    };

    // What the running job reads.
    TJob FJob;
    TEnginePosition FSearchPosition;
    std::vector<std::string> FSearchGame;
    int FSearchDepth = 1;
    TGoLimits FLimits;
    std::vector<EngineMove> FRootMoves; // legal moves of the search position
    bool FRootInCheck = false;
    EngineMove FLastCompleted; // first move of the latest completed iteration
    int32_t FLastCompletedScore = 0;
    Clock::time_point FGoTime;
    std::thread FWorker;
    uint64_t FLastId = 0; // command thread: the latest job's number

    // Shared by the command thread, the worker and the clock thread.
    std::mutex FStateLock;
    std::condition_variable FStateCv;
    bool FBusy = false;      // a job was started and the queue has not run dry
    std::deque<TJob> FQueue; // jobs waiting for the running one
    uint64_t FStopUpTo = 0;  // jobs up to this number were stopped
    bool FPondering = false; // "go ponder" until "ponderhit"
    bool FSearchDone = false;
    Clock::time_point FClockStart; // the time plan counts from here
    TTimePlan FPlan;
    // The strong search's soft limit, longer while its best move changes.
    TIterationPacer FPacer;
    std::atomic<bool> FStopRequested{false}; // the running job's stop

    void Send(const std::string& line);
    void Error(const std::string& text);
    void Uci();
    void SetOption(const std::string& args);
    void SetPosition(const std::string& args);
    void Go(const std::string& args);
    void PonderHit();
    // Runs the job at once when the worker is free, else queues it.
    void Submit(TJob job);
    // The worker: runs FJob, writes its last line and takes the next job
    // from the queue in one step, until the queue is empty. A command read
    // after a job's last line finds that job gone.
    void WorkerLoop();
    // Readies the engine for FJob; called with FStateLock held.
    void BeginJob();
    // Each job returns its last line.
    std::string SearchJob();
    std::string PerftJob(int depth);
    std::string BenchJob(int depth, bool strong);
    void ClockWatch();
    void OnIteration(const SearchReport& report);
    // The move to play instead of best when best brings back a position of
    // the game while the search sees the side ahead: a repetition lets the
    // opponent draw by a third one.
    EngineMove AvoidRepetition(EngineMove best);
    // Holds an infinite or pondering search's answer until "stop" (or "ponderhit").
    void WaitForRelease();
    void StopSearch();
    // Raises the stop flag of both searches.
    void RequestEngineStop();
    // Hands the job's game, strength and node limits to the strong search.
    void PrepareStrongSearch();
};
