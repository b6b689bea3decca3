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
#include "EloLevels.h"
#include "FlagGuard.h"

#include <algorithm>

bool TChessBrd::ComputersTurn() const {
    return FComputer.PlaysSide(WhiteToMove());
}

bool TChessBrd::Thinking() const {
    return FComputer.BookTicket != 0 || (FEngine && FEngine->Thinking());
}

void TChessBrd::SetSearchDepth(int value) {
    FComputer.SearchDepth = std::clamp(value, 1, 8);
}

void TChessBrd::SetMoveTime(int value) {
    FComputer.MoveTime = std::clamp(value, 100, 600000);
}

void TChessBrd::SetStrengthElo(int value) {
    FComputer.StrongElo =
        value <= 0 || value >= EloFullStrength ? 0 : std::max(value, EloLevelLowest);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    FComputer.ThinkingPriority = value;
    if (FEngine) FEngine->SetPriority(value);
}

void TChessBrd::SetCustomEngine(bool value) {
    FComputer.CustomEngine = value;
    // A built-in search can no longer deliver: it is dropped; so is a custom
    // engine's answer still awaited.
    if (value && FEngine) FEngine->Stop();
    if (!value) DropCalculation();
    FComputer.Ended();
    ComputerMayHaveChanged();
}

TComputerState TChessBrd::ComputerState() const {
    if (!ComputersTurn() || !FRules.SideCanMove()) return TComputerState::Resting;
    if (FComputer.CustomEngine)
        return FComputer.StopRequested ? TComputerState::Held : TComputerState::Thinking;
    // Thinking while it is on and has not rested after a refused move: due,
    // searching, or playing its move.
    const TComputerPhase phase = FComputer.Phase();
    return phase == TComputerPhase::Off || phase == TComputerPhase::Held ? TComputerState::Held
                                                                         : TComputerState::Thinking;
}

void TChessBrd::ComputerMayHaveChanged() {
    if (OnComputerChange && !FClosing && !FLoading) OnComputerChange(this);
}

void TChessBrd::SetComputerPlaysWhite(bool value) {
    StopThinking();
    FComputer.PlaysWhite = value;
    StartThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
    StopThinking();
    FComputer.PlaysBlack = value;
    StartThinking();
}

// --- The built-in engine -------------------------------------------------------------

void TChessBrd::ThinkIfDue() {
    // A move being played finishes first: its end calls here again, with the
    // position complete.
    if (FComputer.Phase() != TComputerPhase::Due || FComputer.CustomEngine || FLoading ||
        FClosing || MovePlaying() || FViewing)
        return;
    if (!ComputersTurn() || Thinking()) return;
    if (!FComputer.OpeningBook || !PlayFromBook()) FEngine->Start(SearchJob());
    FComputer.Began(false);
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
    FComputer.Arrived();
    // A refused move is dropped: the computer rests until something changes
    // (a move, StartThinking), instead of finding the same move again.
    if (!MakeMove(oldSq, newSq)) {
        FComputer.Refused();
        ComputerMayHaveChanged();
    }
}

// --- Operations ----------------------------------------------------------------------

void TChessBrd::StartThinking() {
    if (FLoading || FClosing) return;
    if (!FComputer.CustomEngine) {
        FComputer.TurnOn();
        ThinkIfDue();
        ComputerMayHaveChanged();
        return;
    }
    // One request at a time: a host handler that lets events through comes
    // back here through CustomEngineCheck.
    if (!ComputersTurn() || !OnCalculateMove || FComputer.StopRequested ||
        FComputer.RequestActive || CalculationPending() || MovePlaying())
        return;
    TFlagGuard request(FComputer.RequestActive);
    FComputer.Began(true);
    ComputerMayHaveChanged();
    Square oldSq = Square::None;
    Square newSq = Square::None;
    const unsigned ticketBefore = FComputer.LastTicket;
    OnCalculateMove(this, oldSq, newSq);
    // A handler that took a ticket answers later, through DeliverCalculatedMove.
    if (FComputer.LastTicket != ticketBefore) return;
    if (FComputer.StopRequested || FClosing) return;
    if (MakeMove(oldSq, newSq)) return;
    FComputer.Ended();
    if (OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
}

void TChessBrd::ResumeCustomEngine() {
    if (!FComputer.CustomEngine || MovePlaying()) return;
    FComputer.StopRequested = false;
    StartThinking();
}

unsigned TChessBrd::DeferCalculation() {
    if (!FComputer.RequestActive || FClosing) return 0;
    FComputer.LastTicket = FComputer.LastTicket + 1 == 0 ? 1 : FComputer.LastTicket + 1;
    FComputer.PendingTicket = FComputer.LastTicket;
    return FComputer.PendingTicket;
}

bool TChessBrd::DeliverCalculatedMove(unsigned ticket, Square oldSq, Square newSq) {
    if (ticket == 0 || ticket != FComputer.PendingTicket || FClosing) return false;
    // An answer that arrives while a move is being played (a message box of
    // one of its events runs the event loop) is stale once that move ends.
    if (MovePlaying() || FComputer.RequestActive) {
        DropCalculation();
        return false;
    }
    FComputer.PendingTicket = 0;
    // Played as one request: no other starts while its events run.
    TFlagGuard request(FComputer.RequestActive);
    if (MakeMove(oldSq, newSq)) return true;
    FComputer.Ended();
    if (OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
    return false;
}

void TChessBrd::DropCalculation() {
    if (FComputer.PendingTicket == 0) return;
    FComputer.PendingTicket = 0;
    FComputer.Ended();
    if (OnCalculationDropped && !FClosing) OnCalculationDropped(this);
}

void TChessBrd::StopThinking() {
    FComputer.TurnOff();
    FComputer.BookTicket = 0;
    if (FEngine) FEngine->Stop();
    FComputer.StopRequested = true;
    DropCalculation();
    ComputerMayHaveChanged();
}

void TChessBrd::PositionChanged() {
    // A search of the position before is stale, and so is an answer awaited for it.
    FComputer.BookTicket = 0;
    if (FEngine->Thinking()) FEngine->Stop();
    DropCalculation();
    FComputer.PositionChanged();
    ThinkIfDue();
    ComputerMayHaveChanged();
}

void TChessBrd::CustomEngineCheck() {
    if (!FComputer.StopRequested && FComputer.CustomEngine && ComputersTurn() && !FLoading)
        StartThinking();
}

void TChessBrd::TimerTick() {
    CustomEngineCheck();
}
