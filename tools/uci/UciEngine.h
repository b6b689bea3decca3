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
// search as the game's levels are (StrengthForElo in EloLevels.h); each
// limited search names its limits in an info string first. "Human Pace"
// (on by default) lets a limited search take a player's time over its move.
//
// "MultiPV" (1 to 5) asks the strong search for that many best lines; each
// iteration then writes one info line per line, numbered by "multipv N",
// the best first. The exact style searches one line whatever it is set to.
//
// With "OwnBook" (off by default) a position on the named openings' lines is
// answered from the book (openings/BookChoice.h) without a search, in either
// style; "go infinite" and "go ponder" still search.
//
// Every search runs on the engine's one search runner (SearchRunner.h),
// which owns the time plan's limits, the strong search's game, the exact
// search's answer against a repetition and the fallback move; this front end
// parses, queues and writes the lines.
//
// The files by concern: UciEngine.cpp the protocol (dispatch, options,
// position, go, info lines); UciJobs.cpp the queue, the worker and its jobs;
// UciBench.cpp and UciPerft.cpp the bench and perft.

#include "EngineFen.h"
#include "SearchRunner.h"
#include "UciBench.h"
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

// A score as the info line gives it: "cp N" or "mate N" (negative: mated).
std::string ScoreText(int32_t score);
// The limits of a limited strength, as its info string names them.
std::string StrengthText(const TStrengthLimit& limit);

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
    void SetNodeCeiling(uint64_t nodes) { FRunner->SetNodeCeiling(nodes); }

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& FOut;
    std::mutex FOutLock;
    std::unique_ptr<TSearchRunner> FRunner;   // used by the worker only while it runs
    std::unique_ptr<TEngineBoard> FChecker;   // command thread: moves and legal lists
    std::unique_ptr<TChessSearch> FBookCheck; // command thread: the book's short searches
    bool FStrongStyle = true;                 // "Style": Strong or Exact
    bool FLimitStrength = false;              // "UCI_LimitStrength"
    int64_t FElo = EloFullStrength;           // "UCI_Elo"
    bool FHumanPace = true;                   // "Human Pace"
    // What "position" set: the position, the game's positions before it
    // since the last capture or pawn move, and the half-move clock (the
    // FEN's count included).
    TGamePositions FGame;
    bool FHasPosition = true; // false after a refused "position"
    int64_t FOverhead = 200;  // "Move Overhead", milliseconds
    bool FOwnBook = false;    // "OwnBook": first moves from the named openings
    int64_t FMultiPV = 1;     // "MultiPV": the lines each iteration reports
    uint64_t FBookSeed = 0;   // the book's draws differ from one run to the next

    // One command's job, with what it runs on, taken when the command came.
    struct TJob {
        enum TKind { Search, Refused, Perft, Bench, Book } Kind = Search;
        uint64_t Id = 0;          // commands are numbered from 1
        int Depth = 0;            // perft and bench
        bool StrongBench = false; // bench: the strong search's
        std::string Why;          // Refused: the error line's text
        EngineMove Answer;        // Book: the move of the named lines
        TGamePositions Game;      // Search, Perft: its position, and the game
        bool Strong = true;       // the style when the command came
        TStrengthLimit Strength;  // the strong search's weakening, if any
        TGoLimits Limits;
        int MultiPV = 1;
        int64_t Overhead = 0;
        Clock::time_point GoTime;
    };

    // What the running job reads.
    TJob FJob;
    std::thread FWorker;
    uint64_t FLastId = 0; // command thread: the latest job's number

    // Shared by the command thread and the worker.
    std::mutex FStateLock;
    std::condition_variable FStateCv;
    bool FBusy = false;                      // a job was started and the queue has not run dry
    std::deque<TJob> FQueue;                 // jobs waiting for the running one
    uint64_t FStopUpTo = 0;                  // jobs up to this number were stopped
    bool FPondering = false;                 // "go ponder" until "ponderhit"
    bool FTerminated = false;                // closing: the worker ends once the queue is empty
    std::atomic<bool> FStopRequested{false}; // the running job's stop

    // --- The protocol (UciEngine.cpp) ---
    void Send(const std::string& line);
    void Error(const std::string& text);
    void Uci();
    void SetOption(const std::string& args);
    void SetPosition(const std::string& args);
    void Go(const std::string& args);
    void PonderHit();
    // The info lines of an iteration of the search begun at goTime: one per
    // line, numbered when more than one was asked for.
    std::vector<std::string> InfoLines(const TIterationReport& report, Clock::time_point goTime,
                                       int multiPV) const;

    // --- The queue and the worker (UciJobs.cpp) ---
    // Queues the job; the worker runs it once those before it are done.
    void Submit(TJob job);
    // The worker, parked while the queue is empty: takes a job, runs it and
    // writes its last line. A command read after a job's last line finds
    // that job gone.
    void WorkerLoop();
    // Readies the runner for FJob; called with FStateLock held.
    void BeginJob();
    // Each job returns its last line.
    std::string SearchJob();
    // Holds an infinite or pondering search's answer until "stop" (or "ponderhit").
    void WaitForRelease();
    void StopSearch();

    // --- Perft and bench (UciPerft.cpp, UciBench.cpp) ---
    std::string PerftJob(int depth);
    std::string BenchJob(int depth, bool strong);
};
