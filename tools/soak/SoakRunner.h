#pragma once
// TSoakRunner: plays complete games computer against computer through a
// TChessBrd (its worker thread, the hand-off and MakeMove), from varied
// openings at depths 1 to 4. Every move is checked against the reference
// generator, the board after it against the reference's, and every event a
// move fires (check, mate, stalemate, repetition, material, draw) against
// what the reference position calls for. A watchdog ends the process when no
// move arrives in time.

#include "ChessBrd.h"
#include "RefMoveGen.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

struct TSoakOptions {
    int Games = 20;
    uint32_t Seed = 1;
    // A game still running after this many plies is adjudicated (no 50-move rule).
    int MaxPlies = 200;
    // Random plies played from the start position before the computers take over.
    int MaxOpeningPlies = 8;
    // No move for this long ends the run as a hang.
    int StallSeconds = 60;
};

struct TSoakReport {
    int Games = 0;
    long Plies = 0;
    double Seconds = 0;
    int Mates = 0, StaleMates = 0, Repetitions = 0, NoMaterial = 0, Adjudicated = 0;
    // Empty when every check held; else what went wrong first.
    std::string Failure;
};

class TSoakRunner : public QObject {
public:
    explicit TSoakRunner(const TSoakOptions& options);
    ~TSoakRunner() override;

    // Plays the games (runs the event loop until they are over).
    TSoakReport Run();

private:
    struct TMoveEvents {
        bool Pending = false;
        bool Check = false, Mate = false, StaleMate = false, Threefold = false, NoMaterial = false,
             Draw = false;
    };

    // Runs a step from the event loop, once the current handler has returned.
    void Later(std::function<void()> step);
    void StartGame();
    void EndGame();
    void OnMove(Square from, Square to);
    void OnMoveDone();
    void Fail(const std::string& what);
    void Watch();

    TSoakOptions FOptions;
    TSoakReport FReport;
    TChessBrd FBoard;
    std::mt19937 FRandom;
    RefPosition FRef;
    // Placements met in this game (either side to move), for the repetition.
    std::map<std::string, int> FSeen;
    TMoveEvents FEvents;
    int FGamePlies = 0;
    int FDepth = 1;
    bool FOpening = false;
    bool FGameOver = false;
    // The game ended where no move is legal any more.
    bool FFinal = false;
    // A move played after the game ended is passing by unchecked.
    bool FIgnoring = false;
    std::string FLastMove;

    std::atomic<long long> FLastProgress{0};
    std::atomic<bool> FDone{false};
    std::thread FWatchdog;
};
