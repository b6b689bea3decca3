// Taking moves back and playing them again, from the record of the moves.
#include "GameModel.h"

void TGameModel::TakeBack() {
    // Not in the middle of a move (its events let input through) or a load.
    if (FBoard.MovePlaying() || FQuiet) return;
    // The engine first: once held it cannot add a move to the record.
    FBoard.StopThinking();
    if (FRecord.Empty()) return;
    // Against the computer, back to the user's turn: the computer's reply too.
    int count = 1;
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    if (OneComputerSide() && moves.size() >= 2 && ComputerPlays(moves.back().Before.WhiteToMove))
        count = 2;
    TRecordedMove first;
    for (int i = 0; i < count; ++i) {
        first = FRecord.Pop();
        CutMoveNotes();
        FTakenBack.push_back(first);
    }
    FBoard.RestoreGameState(first.Before);
    FChanged = true;
    FLog.CutTo(first.LogLines);
    // The clocks as they were before that move; they run again with the next
    // one. A game ended by a clock or the players goes on.
    FTimeOut = 0;
    FPlayersEnd = TPlayersEnd::None;
    FClock.TakeBackTo(Plies());
    ResumeClock();
    LogChanged();
    MovesChanged();
}

void TGameModel::TakeBackTo(int ply) {
    if (FBoard.MovePlaying() || FQuiet) return;
    FBoard.StopThinking();
    if (ply < 0 || ply >= Plies()) return;
    TRecordedMove first;
    while (Plies() > ply) {
        first = FRecord.Pop();
        CutMoveNotes();
        FTakenBack.push_back(first);
    }
    FBoard.RestoreGameState(first.Before);
    FLog.CutTo(first.LogLines);
    FTimeOut = 0;
    FPlayersEnd = TPlayersEnd::None;
    FClock.TakeBackTo(ply);
    ResumeClock();
    LogChanged();
    MovesChanged();
}

void TGameModel::ReplayMove() {
    if (FBoard.MovePlaying() || FQuiet || FTakenBack.empty()) return;
    FBoard.StopThinking();
    struct Replaying {
        TGameModel& m;
        explicit Replaying(TGameModel& model) : m(model) { m.FReplaying = true; }
        ~Replaying() {
            m.FReplaying = false;
            m.FPromotionChoice = 0;
        }
    } replaying(*this);
    // As many as were taken back together: up to the user's turn again.
    do {
        const TMove m = FTakenBack.back().Move;
        FTakenBack.pop_back();
        FPromotionChoice = m.Promotion;
        if (!FBoard.MakeMove(m.From, m.To)) {
            FTakenBack.clear();
            return;
        }
    } while (!FTakenBack.empty() && OneComputerSide() &&
             ComputerPlays(FBoard.Rules().WhiteToMove()));
}
