#pragma once
// The words of a command line; what a "go" command asks for, and the time a
// search may take from it.

#include "TimePlan.h"

#include <cstdint>
#include <string>
#include <vector>

// Deepest iteration a search runs; "go infinite" and the clocks stop earlier.
inline constexpr int MaxGoDepth = 30;
// Deepest "go perft": a stop reaches it, but depth 9 would run for days.
inline constexpr int MaxPerftDepth = 8;
// Depth of a "go" that names no limit at all.
inline constexpr int DefaultGoDepth = 5;

// The words of a "go" command. Times are milliseconds; -1 means not given.
struct TGoLimits {
    int Depth = 0;      // 0: not given
    uint64_t Nodes = 0; // 0: not given
    int Mate = 0;       // moves; 0: not given
    int64_t MoveTime = -1;
    int64_t Time[2] = {-1, -1}; // wtime, btime
    int64_t Inc[2] = {0, 0};    // winc, binc
    int MovesToGo = 0;          // 0: sudden death
    bool Infinite = false;
    bool Ponder = false;
    bool SearchMoves = false;         // given, and ignored
    int Perft = 0;                    // 0: a search, not a perft
    std::vector<std::string> Ignored; // words that mean nothing here
    // Why a limit word was dropped (a number missing or out of range): the
    // search runs without it, as if it had not been given.
    std::vector<std::string> Malformed;

    // The iteration the search stops at by itself.
    int SearchDepth() const;
};

// The blank-separated words of a line of input.
std::vector<std::string> Words(const std::string& text);

// Reads a whole decimal number within low..high.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t& value);

// Reads the words after "go". A limit with a missing or out-of-range number
// is dropped and noted in Malformed: a client waits for the search's answer,
// which the remaining limits (or the default depth) still give. Only a bad
// "perft", which has no answer to wait for, fails: false, and says why.
bool ParseGo(const std::vector<std::string>& words, TGoLimits& out, std::string& error);

// The clock of the side to move, as a "go" command gives it.
TSideClock SideClock(const TGoLimits& limits, bool whiteToMove);

// The plans of engine/TimePlan.h for the side to move ("go infinite": none).
TTimePlan PlanTime(const TGoLimits& limits, bool whiteToMove, int64_t overhead);
TTimePlan PlanClock(const TGoLimits& limits, bool whiteToMove, int64_t overhead);
