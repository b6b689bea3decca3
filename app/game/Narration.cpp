// The narration of the game: the lines of the moves, the draws said out loud,
// and the window's callbacks, which a PGN game being played in keeps silent.
#include "GameModel.h"

#include "NarrationTexts.h"

void TGameModel::Narrate(TNarrated what, Square oldSq, Square newSq, char taken) {
    // Every event of a move comes after the piece has arrived, so the piece
    // on the destination names the side that moved.
    const bool white = FBoard.Rules().PieceColor(newSq) == 1;
    FLog.Add(TNarrationLine::OfMove(what, white, oldSq, newSq, taken));
}

void TGameModel::NarrateDraw(TGameEnd end, TNarrated line) {
    // The line follows the move's other lines; one message per move, so none
    // after a stalemate's or another draw's.
    if (FRecord.Empty()) return;
    TRecordedMove& last = FRecord.Last();
    const bool announced = last.Ends != 0;
    last.Ends |= end;
    Narrate(line, last.Move.From, last.Move.To);
    LogChanged();
    // A repetition ends the game; a lack of material may not (the board says).
    if (end == geRepetition) FClock.Pause();
    MovesChanged();
    if (announced) return;
    GameOver();
    FBoard.StopThinking();
}

void TGameModel::LogChanged() {
    // A loaded game's moves are shown once, when all are played.
    if (!FQuiet && OnLogChanged) OnLogChanged();
}

void TGameModel::Message(const QString& text) {
    // A loaded game's moves announce nothing. The fixed messages are shown in
    // the user's language; a text already put in it passes unchanged.
    if (!FQuiet && OnMessage) OnMessage(Narration::Translated(text));
}

void TGameModel::GameOver() {
    if (!FQuiet && OnGameOver) OnGameOver();
}

void TGameModel::Beep() {
    if (!FQuiet && OnBeep) OnBeep();
}
