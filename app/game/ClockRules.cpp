// The clocks' rules in the game: each move charged to its mover, the user's
// stop pausing them and "Move" running them again, a dialog holding them
// while it is open, and the board read-only once a clock has run out (the
// flag fall itself is FlagFall.cpp).
#include "GameModel.h"

void TGameModel::SetTimeControl(const TTimeControl& control) {
    FTimeControl = control;
    FTimeOut = 0;
    FClock.Reset(control);
    // The moves made keep their place; both clocks start from the control.
    FClock.SetTimes(control.Base, control.Base, Plies());
    ResumeClock();
    if (OnMovesChanged) OnMovesChanged();
}

void TGameModel::PauseClock() {
    FClock.Pause();
}

void TGameModel::ResumeClock() {
    // The clocks start with the first move; none runs once the game is over.
    if (!FClock.On() || FTimeOut != 0 || FRecord.Empty() || FBoard.Rules().GameOver()) return;
    if (FRecord.Last().Ends & (geMate | geStaleMate | geRepetition)) return;
    FClock.Run(FBoard.Rules().WhiteToMove());
}

void TGameModel::ClockMoveMade(bool white) {
    if (FClock.Moves() != Plies() - 1) {
        // The clock lost step with the moves (a set-up position): it follows.
        FClock.SetTimes(FClock.Remaining(true), FClock.Remaining(false), Plies() - 1);
    }
    FClock.MoveMade(white);
    // A loaded game's clocks are set when all its moves are in; a look back
    // or a game already over keeps them still.
    if (FQuiet || FTimeOut != 0) FClock.Pause();
}

void TGameModel::SetDialogOpen(bool open) {
    if (open && FClock.Running()) {
        PauseClock();
        FClockHeldByDialog = true;
    } else if (!open && FClockHeldByDialog) {
        FClockHeldByDialog = false;
        // A look back keeps the computer's clock still; the return runs it.
        if (!LookingBack()) ResumeClock();
    }
}

void TGameModel::StopComputer() {
    FBoard.StopThinking();
    // A stop pauses the clocks until the next move or "Move".
    PauseClock();
}

void TGameModel::MoveNow() {
    // Not while an earlier position is shown: the game's own comes back first.
    ShowLast();
    ResumeClock();
}
