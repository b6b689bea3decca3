// The game model and the board's events: each event keeps the record of the
// moves, then is narrated.
#include "GameModel.h"

#include "NarrationTexts.h"

#include <cctype>

TGameModel::TGameModel(TGameBoard& board) : FBoard(board) {
    ResetRecord();
}

void TGameModel::ResetRecord() {
    FRecord.Reset(FBoard.Rules());
    FHints.clear();
    FReview.reset();
    CutMoveNotes();
    FPgnResult.clear();
    FPgnPlies = -1;
    FTakenBack.clear();
    // The clocks start again with the record, and the game goes on.
    FTimeOut = 0;
    FPlayersEnd = TPlayersEnd::None;
    FClock.Reset(FTimeControl);
    FShown = -1;
    FHeldComputer = false;
}

bool TGameModel::ComputerPlays(bool white) const {
    return white ? FBoard.ComputerPlaysWhite() : FBoard.ComputerPlaysBlack();
}

bool TGameModel::OneComputerSide() const {
    return FBoard.ComputerPlaysWhite() != FBoard.ComputerPlaysBlack();
}

void TGameModel::NewGame() {
    // The board's reset stops the engine and nothing restarts it: with the
    // computer playing White the new game begins at "Move".
    FBoard.NewGame();
    ResetRecord();
    FPgnTags.clear();
    FChanged = false;
    FLog.Clear();
    LogChanged();
    MovesChanged();
}

void TGameModel::LegalMove(Square oldSq, Square newSq) {
    // The record's move comes first, so it knows how long the narration was
    // before it.
    FRecord.Append(FBoard.Rules(), oldSq, newSq, FLog.Size());
    // Any other move than a replayed one ends what can be replayed.
    if (!FReplaying) FTakenBack.clear();
    // A loaded game's own moves change nothing the file does not hold.
    if (!FQuiet) FChanged = true;
    ClockMoveMade(FRecord.Last().Before.WhiteToMove);
    Narrate(TNarrated::Move, oldSq, newSq);
    LogChanged();
    MovesChanged();
}

void TGameModel::Capture(Square oldSq, Square newSq, char capturedPiece) {
    Narrate(TNarrated::Capture, oldSq, newSq, capturedPiece);
    LogChanged();
    Beep();
}

void TGameModel::Promotion(Square oldSq, Square newSq, char& newPiece, char chosen) {
    // Always the piece named: a replayed move's, else the user's choice, else
    // a queen, so a choice never carries over to the computer's next promotion.
    const bool valid = chosen == 'q' || chosen == 'r' || chosen == 'b' || chosen == 'n';
    newPiece = FPromotionChoice ? FPromotionChoice : valid ? chosen : 'q';
    if (!FRecord.Empty())
        FRecord.Last().Move.Promotion = char(std::tolower(static_cast<unsigned char>(newPiece)));
    // The promotion piece is not named.
    Narrate(TNarrated::Promotion, oldSq, newSq);
    LogChanged();
    MovesChanged();
}

void TGameModel::Castle(Square oldSq, Square newSq) {
    Narrate(TNarrated::Castle, oldSq, newSq);
    LogChanged();
}

void TGameModel::Check(Square oldSq, Square newSq) {
    Narrate(TNarrated::Check, oldSq, newSq);
    LogChanged();
}

void TGameModel::Mate(Square oldSq, Square newSq) {
    if (!FRecord.Empty()) FRecord.Last().Ends |= geMate;
    // The message comes first, then the mate line reaches the log window,
    // as it does for a mate read from a file.
    Narrate(TNarrated::CheckMate, oldSq, newSq);
    FClock.Pause();
    MovesChanged();
    GameOver();
    LogChanged();
    FBoard.StopThinking();
}

void TGameModel::StaleMate(Square oldSq, Square newSq) {
    if (!FRecord.Empty()) FRecord.Last().Ends |= geStaleMate;
    Narrate(TNarrated::StaleMate, oldSq, newSq);
    FClock.Pause();
    MovesChanged();
    GameOver();
    LogChanged();
    FBoard.StopThinking();
}

void TGameModel::ThreefoldPosition() {
    NarrateDraw(geRepetition, TNarrated::DrawByRepetition);
}

void TGameModel::NoMatingMaterial() {
    // The board says so after every move without mating material, and play
    // may go on: only the move that took the last of it away is narrated.
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    if (moves.size() >= 2 && (moves[moves.size() - 2].Ends & geNoMaterial)) {
        FRecord.Last().Ends |= geNoMaterial;
        return;
    }
    NarrateDraw(geNoMaterial, TNarrated::DrawNoMaterial);
}

void TGameModel::IllegalMove() {
    Message(Narration::MsgIllegalMove);
    Beep();
}
