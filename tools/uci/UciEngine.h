#pragma once
// The UCI front end: reads commands, keeps the position, runs searches on a
// thread of their own so that "stop" and "isready" are answered while one
// runs, and writes every reply line to the output stream.

#include "ChessSearch.h"
#include "UciPosition.h"

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Result of one bench run.
struct TBenchResult {
    uint64_t Nodes = 0;
    double Seconds = 0;
    uint64_t Signature = 0;
};

// Searches every bench position to depth with a cleared line table and
// returns the total nodes, the time taken and a signature of the node counts,
// best moves and scores.
TBenchResult RunBench(TChessSearch& engine, int depth);

class TUciEngine {
public:
    explicit TUciEngine(std::ostream& out);
    ~TUciEngine();
    TUciEngine(const TUciEngine&) = delete;
    TUciEngine& operator=(const TUciEngine&) = delete;

    // Handles one command line. Returns false once "quit" was read.
    bool Command(const std::string& line);
    // Reads commands until "quit" or the end of the input, then stops any search.
    void Run(std::istream& in);
    // Waits until the running search, if any, has printed its best move.
    void WaitForSearch();

private:
    std::ostream& FOut;
    std::mutex FOutLock;
    std::unique_ptr<TChessSearch> FEngine;
    TUciPosition FPosition;       // what "position" set
    TUciPosition FSearchPosition; // the copy a running search reads
    int FSearchDepth = 1;
    std::thread FSearchThread;
    std::atomic<bool> FSearching{false}; // set from go until bestmove is sent
    EngineMove FLastCompleted;           // best move of the latest completed iteration

    void Send(const std::string& line);
    void Error(const std::string& text);
    void SetPosition(const std::string& args);
    void Go(const std::string& args);
    void StartSearch(int depth);
    void Perft(int depth);
    void Bench(int depth);
    void StopSearch();
};
