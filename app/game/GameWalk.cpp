// The move list and the walk through the game: an earlier position shown
// read-only, the computer held meanwhile, and play from there only once the
// later moves may be dropped.
#include "GameModel.h"

#include "Pgn.h"
#include "PgnTokens.h"

#include <algorithm>

TMoveList TGameModel::MoveList() const {
    // Each move's notation is worked out once, when the list first shows it:
    // a long game's moves are not written again at every move.
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    while (FSan.size() < moves.size())
        FSan.push_back(TMoveList::SanOf(moves[FSan.size()]));
    return TMoveList(FSan, FRecord, RecordedResult());
}

std::string TGameModel::RecordedResult() const {
    const std::string result = Result();
    if (result == "*" && Plies() == FPgnPlies && IsPgnResult(FPgnResult)) return FPgnResult;
    return result;
}

std::string TGameModel::Result() const {
    switch (FPlayersEnd) {
    case TPlayersEnd::WhiteResigned:
        return "0-1";
    case TPlayersEnd::BlackResigned:
        return "1-0";
    case TPlayersEnd::DrawAgreed:
    case TPlayersEnd::FiftyMoves:
        return "1/2-1/2";
    case TPlayersEnd::None:
        break;
    }
    if (FTimeOut != 0) {
        const bool white = FTimeOut > 0;
        if (!CanMate(FBoard.Rules().Position(), !white)) return "1/2-1/2";
        return white ? "0-1" : "1-0";
    }
    return PgnResultOfRecord(FRecord);
}

void TGameModel::MovesChanged() {
    // Any change of the moves shows the game's own position again.
    FShown = -1;
    FHeldComputer = false;
    if (!FQuiet && OnMovesChanged) OnMovesChanged();
}

void TGameModel::ShowPly(int ply) {
    if (FBoard.MovePlaying() || FQuiet) return;
    ply = std::clamp(ply, 0, Plies());
    const bool back = ply < Plies();
    if (back == LookingBack() && ply == ShownPly()) return;
    if (back && !LookingBack()) {
        // The computer does not move while the user looks back, and its
        // clock does not run; the user's own clock goes on.
        FHeldComputer = FBoard.Thinking();
        FBoard.StopThinking();
        const bool computerToMove = FBoard.Rules().WhiteToMove() ? FBoard.ComputerPlaysWhite()
                                                                 : FBoard.ComputerPlaysBlack();
        if (computerToMove) FClock.Pause();
    }
    const bool returning = !back && LookingBack();
    FShown = back ? ply : -1;
    // The view first: the board plays again only once it shows the game.
    if (OnMovesChanged) OnMovesChanged();
    if (returning) {
        ResumeClock();
        if (FHeldComputer) FBoard.StartThinking();
        FHeldComputer = false;
    }
}

std::string TGameModel::ShownPosition() const {
    if (!LookingBack()) return FBoard.Rules().Position();
    return FRecord.Moves()[size_t(FShown)].Before.Board;
}

TMove TGameModel::ShownMove() const {
    const int ply = ShownPly();
    if (ply == 0) return {};
    return FRecord.Moves()[size_t(ply - 1)].Move;
}

bool TGameModel::PlayFromShown() {
    if (!LookingBack()) return true;
    const int later = Plies() - FShown;
    if (!OnConfirmDrop || !OnConfirmDrop(later)) return false;
    TakeBackTo(FShown);
    return true;
}
