// TChessBrd: click-to-move. A piece of the side to move is picked by a press
// (so its targets show while it is dragged as well); a click on one of its
// targets plays the move, slid like the computer's; a click elsewhere, a
// second click on the picked piece or Escape lets it go.

#include "ChessBrd.h"

#include "FlagGuard.h"
#include "PromotionChooser.h"

void TChessBrd::SetClickToMove(bool value) {
    FClickToMove = value;
    if (!value) Select(Square::None);
}

void TChessBrd::Select(Square sq) {
    // Only a piece that may move now can be picked.
    const int mover = WhiteToMove() ? 1 : 0;
    if (sq != Square::None && (PieceColor(sq) != mover || Thinking() || MovePlaying()))
        sq = Square::None;
    if (sq == FSelected) return;
    FSelected = sq;
    RefreshMarks();
}

bool TChessBrd::SelectPress(Qt::MouseButton button, Square sq) {
    FPressOnSelected = false;
    if (button != Qt::LeftButton) return false;
    if (FSelected != Square::None && sq != Square::None && sq != FSelected && !Thinking() &&
        IsLegal(FSelected, sq)) {
        const Square from = FSelected;
        // Not the drag's squares: the move slides.
        FDragTo = Square::None;
        bool played = false;
        {
            TFlagGuard userMove(FUserMove);
            played = EnterMove(from, sq);
        }
        if (!played) Select(Square::None);
        return true;
    }
    if (sq != Square::None && sq == FSelected) {
        FPressOnSelected = true;
        return false;
    }
    // Any other press picks the piece it lands on when it may move, and lets
    // the picked one go otherwise; a drag may still follow.
    Select(sq);
    return false;
}

void TChessBrd::SelectAfterDrag(TDragEnd how) {
    if (how == TDragEnd::Clicked && !FPressOnSelected)
        Select(FDragFrom);
    else
        Select(Square::None);
    RefreshMarks();
}

bool TChessBrd::SelectKey(int key) {
    if (key != Qt::Key_Escape || FSelected == Square::None) return false;
    Select(Square::None);
    return true;
}

char TChessBrd::ChoosePromotion(Square sq) {
    // A typed move named its piece.
    if (FPresetPromotion) return FPresetPromotion;
    TPromotionChooser chooser(*this, sq, SquareRect(sq));
    if (OnPromotionChooserShowing) OnPromotionChooserShowing(chooser);
    return chooser.Exec();
}
