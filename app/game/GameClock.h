#pragma once
// The clocks of a timed game: a time control (minutes per game and an
// increment per move), the time each side has left, which clock runs, and
// the clocks' values before every move, so a move taken back gives its time
// back. Times are milliseconds; the time source is a function, so the tests
// drive the clock by hand. No Qt.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TTimeControl {
    int64_t Base = 0;      // each side's time for the game; 0: no clock
    int64_t Increment = 0; // added to the mover's clock after each move

    bool On() const { return Base > 0; }
    // "300+5" as PGN's TimeControl tag writes it (seconds); "-" without a clock.
    std::string PgnTag() const;
    // Reads "300", "300+5" or "-"; false for anything else.
    static bool FromPgnTag(const std::string& text, TTimeControl& out);
    friend bool operator==(const TTimeControl&, const TTimeControl&) = default;
};

class TGameClock {
public:
    // Milliseconds of a steady clock.
    using TNow = std::function<int64_t()>;
    TGameClock();

    // The time source; the default is the system's steady clock.
    void SetNow(TNow now) { FNow = std::move(now); }

    // A new game: both sides at the control's time, nothing running, no moves.
    void Reset(const TTimeControl& control);
    const TTimeControl& Control() const { return FControl; }
    bool On() const { return FControl.On(); }

    // The time a side has left now (the running clock read as it stands);
    // never below 0.
    int64_t Remaining(bool white) const;
    // Whose clock runs: 1 White, 0 Black, -1 none.
    int RunningSide() const { return FRunning; }
    bool Running() const { return FRunning >= 0; }

    // Starts the clock of a side (stopping the other); nothing without a clock.
    void Run(bool white);
    // Stops the running clock, keeping its time.
    void Pause();

    // A side has moved: its clock stops, the increment is added, the values
    // are kept for the move (see Before), and the other side's clock runs.
    void MoveMade(bool white);
    // The mover still finishes its move (it chooses the piece a pawn
    // becomes): its clock runs again, the other's waits uncharged.
    void MoverGoesOn(bool white);
    // ... and the move is done: the mover's time after it is kept for the
    // move, and the other side's clock runs.
    void MoverDone(bool white);
    // A new control in the middle of a game: both sides start again from
    // it, and the times kept for the moves made stay as they were (a take
    // back to before the change gives the times of then).
    void ChangeControl(const TTimeControl& control);
    // The number of moves the clock has kept.
    int Moves() const { return int(FBefore.size()) - 1; }
    // Both clocks before move `ply` (0-based); Before(Moves()) is now, stopped.
    std::array<int64_t, 2> Before(int ply) const;
    // A side's time left just after move `ply` (the mover's, for PGN's %clk).
    int64_t AfterMove(int ply, bool white) const;
    // Back to the clocks before move `ply`: the later moves are forgotten and
    // nothing runs.
    void TakeBackTo(int ply);

    // Sets both clocks (a loaded game's), forgetting the moves' values; nothing runs.
    void SetTimes(int64_t white, int64_t black, int moves);
    // Keeps the mover's time after a loaded move (its %clk): the other side's
    // stays as before. Used while a game is read in, move by move.
    void LoadedMove(bool white, int64_t afterMove);

    // The running side has no time left.
    bool Flagged() const;

private:
    // Charges the running clock with the time since it started.
    void Settle();
    int Index(bool white) const { return white ? 1 : 0; }

    TNow FNow;
    TTimeControl FControl;
    std::array<int64_t, 2> FLeft{0, 0}; // [0] Black, [1] White
    int FRunning = -1;
    int64_t FStarted = 0;
    // The clocks before every move; the last entry is the state after the
    // latest move (kept in step as moves are made and taken back).
    std::vector<std::array<int64_t, 2>> FBefore;
};

// "1:05:09", "4:59" and, under 10 seconds, "9.4" (tenths): the clock's face.
std::string ClockFace(int64_t ms);
// "0:04:59" as PGN's %clk writes a time (whole seconds, rounded down).
std::string PgnClockTime(int64_t ms);
// Reads "h:mm:ss" or "h:mm:ss.s" (and "mm:ss"); false for anything else.
bool ReadPgnClockTime(const std::string& text, int64_t& ms);
