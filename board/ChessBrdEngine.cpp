// TChessBrd: starting and stopping the computer, the hand-off of the worker's
// move, and the custom-engine requests.
//
// The worker never reads the board: a search starts on a copy of the position
// and its move comes back as a queued call carrying the search's generation.
// StopThinking and every new search advance the generation, so a move found
// for a position the board has left is dropped when it arrives. Nothing here
// waits for the worker or runs the event loop.

#include "ChessBrd.h"

#include "ChessThread.h"
#include "FlagGuard.h"

#include <algorithm>
#include <cstring>

bool TChessBrd::ComputersTurn() const {
    return (WhiteToMove() && FComputerPlaysWhite) || (!WhiteToMove() && FComputerPlaysBlack);
}

bool TChessBrd::Thinking() const {
    return FEngine && FEngine->Thinking();
}

void TChessBrd::SetSearchDepth(int value) {
    FSearchDepth = std::clamp(value, 1, 8);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    FThinkingPriority = value;
    if (FEngine) FEngine->SetPriority(value);
}

void TChessBrd::SetCustomEngine(bool value) {
    FCustomEngine = value;
    // A built-in search can no longer deliver: it is dropped.
    if (value && FEngine) FEngine->Stop();
}

void TChessBrd::SetComputerPlaysWhite(bool value) {
    StopThinking();
    FComputerPlaysWhite = value;
    StartThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
    StopThinking();
    FComputerPlaysBlack = value;
    StartThinking();
}

// --- The built-in engine -------------------------------------------------------------

void TChessBrd::ThinkIfDue() {
    // A move being played finishes first: its end calls here again, with the
    // position complete.
    if (!FComputerOn || FCustomEngine || FLoading || FClosing || MovePlaying() || FViewing) return;
    if (!ComputersTurn() || Thinking()) return;
    TSearchJob job;
    const std::string position = Position();
    job.Board[0] = '_';
    std::memcpy(job.Board + 1, position.data(), 64);
    job.Board[65] = '\0';
    job.WhiteToMove = WhiteToMove();
    job.Castling = CastlingAllowed().Bits;
    job.EnPassant = static_cast<uint8_t>(Ord(EnPassant()));
    job.Depth = FSearchDepth;
    job.Priority = FThinkingPriority;
    // On a clock the one planner shared with the UCI program sets the time;
    // the slide and the hand-off are the overhead.
    if (OnReadClock) {
        constexpr int64_t Overhead = 150;
        TSideClock clock;
        OnReadClock(this, WhiteToMove(), clock);
        if (clock.Time >= 0 || clock.MoveTime >= 0)
            job.Plan = job.Strong ? PlanClock(clock, Overhead) : PlanTime(clock, Overhead);
    }
    FEngine->Start(job);
}

void TChessBrd::DeliverEngineMove(unsigned generation, Square oldSq, Square newSq) {
    // A search stopped or superseded since it began has nothing to say.
    if (FClosing || !FEngine->TakeResult(generation)) return;
    // A refused move is dropped: the computer rests until something changes
    // (a move, StartThinking), instead of finding the same move again.
    MakeMove(oldSq, newSq);
}

// --- Operations ----------------------------------------------------------------------

void TChessBrd::StartThinking() {
    if (FLoading || FClosing) return;
    if (!FCustomEngine) {
        FComputerOn = true;
        ThinkIfDue();
        return;
    }
    // One request at a time: a host handler that lets events through comes
    // back here through CustomEngineCheck.
    if (!ComputersTurn() || !OnCalculateMove || FStopRequested || FRequestActive || MovePlaying())
        return;
    TFlagGuard request(FRequestActive);
    Square oldSq = Square::None;
    Square newSq = Square::None;
    OnCalculateMove(this, oldSq, newSq);
    if (FStopRequested || FClosing) return;
    if (!MakeMove(oldSq, newSq) && OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
}

void TChessBrd::StopThinking() {
    FComputerOn = false;
    if (FEngine) FEngine->Stop();
    FStopRequested = true;
}

void TChessBrd::PositionChanged() {
    // A search of the position before is stale.
    if (Thinking()) FEngine->Stop();
    ThinkIfDue();
}

void TChessBrd::CustomEngineCheck() {
    if (!FStopRequested && FCustomEngine && ComputersTurn() && !FLoading) StartThinking();
}

void TChessBrd::TimerTick() {
    CustomEngineCheck();
}
