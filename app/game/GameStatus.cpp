// The game's status, read from the rules, the record's last move, the clocks
// and the board's computer.
#include "GameModel.h"

namespace {

// Finds the mover's king by its letter, upper case for White, and asks the rules whether its
// square is attacked; a board without that king counts as not in check.
bool SideToMoveInCheck(const TChessRules& rules) {
    const bool white = rules.WhiteToMove();
    const char king = white ? 'K' : 'k';
    for (int q = 1; q <= 64; ++q) {
        const Square sq = SqOf(q);
        if (rules.PieceAt(sq) != king) continue;
        return white ? rules.WhiteKingAttacked(sq, sq) : rules.BlackKingAttacked(sq, sq);
    }
    return false;
}

} // namespace

TGameStatus TGameModel::Status() const {
    TGameStatus status;
    const TChessRules& rules = FBoard.Rules();
    status.WhiteToMove = rules.WhiteToMove();
    status.InCheck = SideToMoveInCheck(rules);
    const std::string result = Result();
    // A draw and an unfinished game ("*") both give None here; Ending tells them apart.
    status.Winner = result == "1-0"   ? TWinner::White
                    : result == "0-1" ? TWinner::Black
                                      : TWinner::None;
    // The causes are tried in the order Result() uses, players' end, then clock, then record, so
    // Ending and Winner describe the same end.
    if (FPlayersEnd != TPlayersEnd::None) {
        // Either side's resignation ends up as Resignation; Winner tells which, as WhiteResigned
        // gives "0-1" and so Black.
        status.Ending = FPlayersEnd == TPlayersEnd::DrawAgreed   ? TGameEnding::DrawAgreed
                        : FPlayersEnd == TPlayersEnd::FiftyMoves ? TGameEnding::FiftyMoves
                                                                 : TGameEnding::Resignation;
    } else if (FTimeOut != 0) {
        status.TimeOutWhite = FTimeOut > 0;
        // With White's time out and Black left with king and one knight, CanMate counts one minor
        // piece, Result() is "1/2-1/2" and the ending is TimeCannotMate.
        status.Ending =
            status.Winner == TWinner::None ? TGameEnding::TimeCannotMate : TGameEnding::Time;
    } else if (result != "*" && !FRecord.Empty()) {
        // back() needs a recorded move, hence the Empty() test above.
        const int ends = FRecord.Moves().back().Ends;
        status.Ending = (ends & geMate)         ? TGameEnding::Mate
                        : (ends & geStaleMate)  ? TGameEnding::StaleMate
                        : (ends & geRepetition) ? TGameEnding::Repetition
                        : (ends & geNoMaterial) ? TGameEnding::NoMatingMaterial
                                                : TGameEnding::None;
    }
    // Runs after Ending is set, since Over() reads it; a finished game keeps Resting.
    if (!status.Over()) {
        status.Computer = FBoard.ComputerPaused() ? TComputerActivity::Paused
                          : FBoard.Thinking()     ? TComputerActivity::Thinking
                                                  : TComputerActivity::Resting;
    }
    return status;
}
