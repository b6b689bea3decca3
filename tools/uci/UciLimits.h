#pragma once
// The words of a command line; what a "go" command asks for, and the time a
// search may take from it.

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

// How long a search may run, in milliseconds from its start.
struct TTimePlan {
    bool Limited = false;
    // No new iteration starts once this much has passed: the next one would
    // most likely be cut off by the hard limit and wasted.
    int64_t Soft = 0;
    // The running iteration is stopped here.
    int64_t Hard = 0;
};

// The plan for the side to move. Overhead is what the program and the client
// lose between the clock's reading and the answer's arrival.
TTimePlan PlanTime(const TGoLimits& limits, bool whiteToMove, int64_t overhead);

// The strong search's plan for the side to move: the clock's time spread
// evenly over the moves to the control (30 when none is given), with the
// increments still to come, a reserve of a second at the control (none when
// the increment is a second or more) and the overhead of every move held
// back. Soft is half the even share; Hard is three shares, never eating into
// the reserve (a clock already inside it spends a tenth of what is left).
// "movetime" is planned as by PlanTime.
TTimePlan PlanClock(const TGoLimits& limits, bool whiteToMove, int64_t overhead);

// The soft limit after an iteration of the strong search: longer while the
// best move keeps changing (changes: how often it did in the last
// iterations), shorter once it has stayed the same (stable: for how many
// iterations); never beyond the hard limit.
int64_t StretchedSoft(const TTimePlan& plan, int changes, int stable);
