// The clocks in the game: each move charged to its mover, take back giving
// the time back, and the end of the game when a clock runs out.
#include "GameModel.h"

#include "NarrationTexts.h"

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

void TGameModel::ClockTick() {
    if (!FClock.Flagged() || FTimeOut != 0) return;
    FlagFall(FClock.RunningSide() == 1);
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
