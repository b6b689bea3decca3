// A clock that ran out: the side loses, or draws when the other cannot mate;
// the game is over and the board read-only until a take back.
#include "GameModel.h"

void TGameModel::ClockTick() {
    // A mover still choosing its promotion piece is judged once it has chosen.
    if (FChoosing || !FClock.Flagged() || FTimeOut != 0) return;
    FlagFall(FClock.RunningSide() == 1);
}

void TGameModel::FlagFall(bool white) {
    FClock.Pause();
    FTimeOut = white ? 1 : -1;
    FBoard.StopThinking();
    FHeldComputer = false;
    const bool draw = !CanMate(FBoard.Rules().Position(), !white);
    const TNarrated line =
        draw ? (white ? TNarrated::DrawWhiteOutOfTime : TNarrated::DrawBlackOutOfTime)
             : (white ? TNarrated::WhiteLostOnTime : TNarrated::BlackLostOnTime);
    FLog.Add(TNarrationLine::Of(line));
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
