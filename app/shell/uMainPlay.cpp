// Playing on the board: the playing aids the options switch (marks, targets,
// click-to-move), and the user's choice of a promotion piece.
#include "uMain.h"

void TfrmMain::ApplyBoardAids() {
    sysChess->SetClickToMove(true);
    sysChess->SetMarkLastMove(FOptions.MarkLastMove);
    sysChess->SetMarkCheck(FOptions.MarkCheck);
    sysChess->SetShowTargets(FOptions.ShowTargets);
}

void TfrmMain::sysChessPromotion(TObject*, Square oldSq, Square newSq, char& NewPiece) {
    // Only the user's own move asks: the computer's and a loaded game's moves
    // keep the piece they come with.
    // The choice is part of the move: made on the mover's clock.
    const char chosen =
        sysChess->UserMovePlaying()
            ? FGame->ChooseOnMoversClock([&] { return sysChess->ChoosePromotion(newSq); })
            : 0;
    FGame->Promotion(oldSq, newSq, NewPiece, chosen);
}
