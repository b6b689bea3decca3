// The clocks in the game: each move charged to its mover, take back giving
// the time back, and the end of the game when a clock runs out.
#include "GameModel.h"

#include "NarrationTexts.h"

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

void TGameModel::ClockTick() {
    // A mover still choosing its promotion piece is judged once it has chosen.
    if (FChoosing || !FClock.Flagged() || FTimeOut != 0) return;
    FlagFall(FClock.RunningSide() == 1);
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

void TGameModel::FlagFall(bool white) {
    FClock.Pause();
    FTimeOut = white ? 1 : -1;
    FBoard.StopThinking();
    FHeldComputer = false;
    const bool draw = !CanMate(FBoard.Rules().Position(), !white);
    const char* text = draw
                           ? (white ? Narration::DrawWhiteOutOfTime : Narration::DrawBlackOutOfTime)
                           : (white ? Narration::WhiteLostOnTime : Narration::BlackLostOnTime);
    FLog << text;
    LogChanged();
    MovesChanged();
    GameOver();
}

bool TGameModel::CanMate(const std::string& position, bool white) {
    int minors = 0;
    for (char c : position) {
        const bool own = white ? (c >= 'A' && c <= 'Z') : (c >= 'a' && c <= 'z');
        if (!own) continue;
        switch (c | 0x20) {
        case 'k':
            break;
        case 'n':
        case 'b':
            ++minors;
            break;
        default:
            return true; // a pawn, a rook or a queen
        }
    }
    return minors >= 2;
}
