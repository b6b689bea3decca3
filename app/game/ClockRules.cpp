// The clocks' rules in the game: each move charged to its mover (a promotion
// piece chosen on its clock), the user's stop pausing them and "Move"
// running them again, a dialog holding them while it is open, and no move
// once a clock has run out (the flag fall itself is FlagFall.cpp).
#include "GameModel.h"

void TGameModel::SetTimeControl(const TTimeControl& control) {
    FTimeControl = control;
    FTimeOut = 0;
    // Both clocks start from the control; the moves made keep their place,
    // and their times when a clock ran for them.
    if (FClock.On() && FClock.Moves() == Plies()) {
        FClock.ChangeControl(control);
    } else {
        FClock.Reset(control);
        FClock.SetTimes(control.Base, control.Base, Plies());
    }
    ResumeClock();
    if (OnMovesChanged) OnMovesChanged();
}

void TGameModel::PauseClock() {
    FClock.Pause();
}

void TGameModel::ResumeClock() {
    // The clocks start with the first move; none runs once the game is over,
    // nor the computer's while the user looks back.
    if (!FClock.On() || FTimeOut != 0 || FRecord.Empty() || FBoard.Rules().GameOver()) return;
    if (LookingBack() && ComputerPlays(FBoard.Rules().WhiteToMove())) return;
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
        // Also while looking back: the user's clock runs on (the computer's
        // waits for the game to be shown again).
        ResumeClock();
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

bool TGameModel::MayMove() {
    // A flag that has fallen since the last tick falls now, before the move.
    if (FQuiet || FReplaying) return true;
    ClockTick();
    return FTimeOut == 0;
}

char TGameModel::ChooseOnMoversClock(const std::function<char()>& choose) {
    const bool timed = FClock.Running() && !FRecord.Empty();
    const bool mover = timed && FRecord.Last().Before.WhiteToMove;
    if (timed) FClock.MoverGoesOn(mover);
    FChoosing = true;
    const char piece = choose();
    FChoosing = false;
    if (timed) {
        FClock.MoverDone(mover);
        if (FClock.Remaining(mover) <= 0) FlagFall(mover);
    }
    return piece;
}
