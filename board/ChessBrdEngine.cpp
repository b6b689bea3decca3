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

bool TChessBrd::ComputersTurn() const {
    return (WhiteToMove() && FComputerPlaysWhite) || (!WhiteToMove() && FComputerPlaysBlack);
}

bool TChessBrd::Thinking() const {
    return FBookTicket != 0 || (FEngine && FEngine->Thinking());
}

void TChessBrd::SetSearchDepth(int value) {
    FSearchDepth = std::clamp(value, 1, 8);
}

void TChessBrd::SetMoveTime(int value) {
    FMoveTime = std::clamp(value, 100, 600000);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    FThinkingPriority = value;
    if (FEngine) FEngine->SetPriority(value);
}

void TChessBrd::SetCustomEngine(bool value) {
    FCustomEngine = value;
    // A built-in search can no longer deliver: it is dropped; so is a custom
    // engine's answer still awaited.
    if (value && FEngine) FEngine->Stop();
    if (!value) DropCalculation();
    ComputerMayHaveChanged();
}

TComputerState TChessBrd::ComputerState() const {
    if (!ComputersTurn() || !FRules.SideCanMove()) return TComputerState::Resting;
    if (FCustomEngine) return FStopRequested ? TComputerState::Held : TComputerState::Thinking;
    return FComputerOn || Thinking() ? TComputerState::Thinking : TComputerState::Held;
}

void TChessBrd::ComputerMayHaveChanged() {
    if (OnComputerChange && !FClosing && !FLoading) OnComputerChange(this);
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
    if (!FOpeningBook || !PlayFromBook()) FEngine->Start(SearchJob());
    // No move is taken while the computer thinks: the picked piece goes.
    if (FSelected != Square::None || FLifted != Square::None) {
        FSelected = Square::None;
        RefreshMarks();
    }
    ComputerMayHaveChanged();
}

void TChessBrd::DeliverEngineMove(unsigned generation, Square oldSq, Square newSq) {
    // A search stopped or superseded since it began has nothing to say.
    if (FClosing || !FEngine->TakeResult(generation)) return;
    // A refused move is dropped: the computer rests until something changes
    // (a move, StartThinking), instead of finding the same move again.
    if (!MakeMove(oldSq, newSq)) ComputerMayHaveChanged();
}

// --- Operations ----------------------------------------------------------------------

void TChessBrd::StartThinking() {
    if (FLoading || FClosing) return;
    if (!FCustomEngine) {
        FComputerOn = true;
        ThinkIfDue();
        ComputerMayHaveChanged();
        return;
    }
    // One request at a time: a host handler that lets events through comes
    // back here through CustomEngineCheck.
    if (!ComputersTurn() || !OnCalculateMove || FStopRequested || FRequestActive ||
        CalculationPending() || MovePlaying())
        return;
    TFlagGuard request(FRequestActive);
    ComputerMayHaveChanged();
    Square oldSq = Square::None;
    Square newSq = Square::None;
    const unsigned ticketBefore = FLastTicket;
    OnCalculateMove(this, oldSq, newSq);
    // A handler that took a ticket answers later, through DeliverCalculatedMove.
    if (FLastTicket != ticketBefore) return;
    if (FStopRequested || FClosing) return;
    if (!MakeMove(oldSq, newSq) && OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
}

void TChessBrd::ResumeCustomEngine() {
    if (!FCustomEngine || MovePlaying()) return;
    FStopRequested = false;
    StartThinking();
}

unsigned TChessBrd::DeferCalculation() {
    if (!FRequestActive || FClosing) return 0;
    FLastTicket = FLastTicket + 1 == 0 ? 1 : FLastTicket + 1;
    FPendingTicket = FLastTicket;
    return FPendingTicket;
}

bool TChessBrd::DeliverCalculatedMove(unsigned ticket, Square oldSq, Square newSq) {
    if (ticket == 0 || ticket != FPendingTicket || FClosing) return false;
    // An answer that arrives while a move is being played (a message box of
    // one of its events runs the event loop) is stale once that move ends.
    if (MovePlaying() || FRequestActive) {
        DropCalculation();
        return false;
    }
    FPendingTicket = 0;
    // Played as one request: no other starts while its events run.
    TFlagGuard request(FRequestActive);
    if (MakeMove(oldSq, newSq)) return true;
    if (OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
    return false;
}

void TChessBrd::DropCalculation() {
    if (FPendingTicket == 0) return;
    FPendingTicket = 0;
    if (OnCalculationDropped && !FClosing) OnCalculationDropped(this);
}

void TChessBrd::StopThinking() {
    FComputerOn = false;
    FBookTicket = 0;
    if (FEngine) FEngine->Stop();
    FStopRequested = true;
    DropCalculation();
    ComputerMayHaveChanged();
}

void TChessBrd::PositionChanged() {
    // A search of the position before is stale, and so is an answer awaited for it.
    FBookTicket = 0;
    if (FEngine->Thinking()) FEngine->Stop();
    DropCalculation();
    ThinkIfDue();
    ComputerMayHaveChanged();
}

void TChessBrd::CustomEngineCheck() {
    if (!FStopRequested && FCustomEngine && ComputersTurn() && !FLoading) StartThinking();
}

void TChessBrd::TimerTick() {
    CustomEngineCheck();
}
