#pragma once
// TComputerPlayer: the board's computer player, without a window: its
// settings (the board's computer properties, forwarded here) and what it is
// doing, in one explicit phase. The board drives the phase at each event of
// the game and reads from it what to show; the worker, the book and the host
// do the searching.
//
// Phases of the built-in engine:
//   Off        not started, or StopThinking: nothing starts by itself
//   Due        on: a search starts at the computer's turn
//   Searching  the worker (or the book) works on the position
//   Posted     its move arrived and is being played
//   Held       on, but its move was refused while its side could still
//              move: it rests until the position changes or StartThinking
// and of the custom engine, beside them:
//   WaitingForHost  the host was asked and its answer is awaited
// A refused move ends in Held whatever the worker did before, so the board
// never shows a computer thinking when nothing runs.

#include "ThreadPriority.h"

#include <cstdint>

enum class TComputerPhase : uint8_t { Off, Due, Searching, Posted, Held, WaitingForHost };

class TComputerPlayer {
public:
    TComputerPhase Phase() const { return FPhase; }
    // Started and not stopped: a move or StartThinking can make it search.
    bool On() const { return FPhase != TComputerPhase::Off; }
    // Searching or playing its move: the computer is at work on the position.
    bool Busy() const {
        return FPhase == TComputerPhase::Searching || FPhase == TComputerPhase::Posted ||
               FPhase == TComputerPhase::WaitingForHost;
    }
    // Does the computer play the side to move?
    bool PlaysSide(bool whiteToMove) const { return whiteToMove ? PlaysWhite : PlaysBlack; }

    // --- Events ---
    // StartThinking: on (a search already under way goes on).
    void TurnOn() {
        if (FPhase == TComputerPhase::Off || FPhase == TComputerPhase::Held)
            FPhase = TComputerPhase::Due;
    }
    // StopThinking.
    void TurnOff() { FPhase = TComputerPhase::Off; }
    // A search (or the book, or the host) took the position.
    void Began(bool host) {
        FPhase = host ? TComputerPhase::WaitingForHost : TComputerPhase::Searching;
    }
    // Its move arrived and is played now.
    void Arrived() { FPhase = TComputerPhase::Posted; }
    // The board refused its move.
    void Refused() {
        if (On()) FPhase = TComputerPhase::Held;
    }
    // The position changed (a move, a new position): what worked on the old
    // one is dropped, and a computer at rest may answer the new one.
    void PositionChanged() {
        if (On()) FPhase = TComputerPhase::Due;
    }
    // The search, the book or the host ended without a move to play.
    void Ended() {
        if (Busy()) FPhase = TComputerPhase::Due;
    }

    // --- Settings (the board's properties) ---
    bool PlaysWhite = false;
    bool PlaysBlack = false;
    // Iterations of the exact levels, 1..8.
    int SearchDepth = 1;
    TThreadPriority ThinkingPriority = tpNormal;
    bool StrongLevel = false;
    // The strong level's rating; 0: its full strength.
    int StrongElo = 0;
    // The strong level's milliseconds a move, 100..600000.
    int MoveTime = 2000;
    bool OpeningBook = false;
    // The host answers instead of the worker (OnCalculateMove).
    bool CustomEngine = false;

    // --- The custom engine's requests and the book's moves ---
    // Set by every StopThinking, cleared after the user's move: no custom-engine
    // request meanwhile.
    bool StopRequested = false;
    // A custom-engine request is being answered or played.
    bool RequestActive = false;
    // The deferred custom-engine request awaited (0: none), and the last
    // ticket handed out.
    unsigned PendingTicket = 0;
    unsigned LastTicket = 0;
    // The book move queued (0: none), and the last ticket handed out.
    unsigned BookTicket = 0;
    unsigned LastBookTicket = 0;

private:
    TComputerPhase FPhase = TComputerPhase::Off;
};
