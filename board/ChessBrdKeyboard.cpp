// TChessBrd: playing from the keyboard. A cursor square shows while the board
// has the focus; the arrows walk it in the direction they point on screen,
// Enter or Space pick the piece under it and drop it where the cursor then
// stands, through the click-to-move path (the same marks, slide and promotion
// chooser). A letter or digit starts a typed move, which the host reads.

#include "ChessBrd.h"

#include "BoardInput.h"
#include "FlagGuard.h"

#include <QKeyEvent>

void TChessBrd::SetKeyCursor(Square sq) {
    if (sq == FKeyCursor && FKeyCursorVisible) return;
    FKeyCursor = sq;
    FKeyCursorVisible = sq != Square::None;
    RefreshMarks();
    if (KeyCursorShown()) Announce(SquareDescription(sq));
}

void TChessBrd::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The cursor starts on the side to move's king's pawn, or stays where it
    // was; it shows when the keyboard brought the focus.
    if (FKeyCursor == Square::None) FKeyCursor = WhiteToMove() ? Square::E2 : Square::E7;
    const Qt::FocusReason why = e->reason();
    FKeyCursorVisible = why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                        why == Qt::ShortcutFocusReason || why == Qt::OtherFocusReason;
    RefreshMarks();
    if (FKeyCursorVisible) Announce(SquareDescription(FKeyCursor));
}

void TChessBrd::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    RefreshMarks();
}

bool TChessBrd::EnterUserMove(Square from, Square to, char promotion) {
    if (MovePlaying() || FViewing) return false;
    // Not the drag's squares: the move slides.
    FDragTo = Square::None;
    bool played = false;
    {
        TFlagGuard userMove(FUserMove);
        FPresetPromotion = promotion;
        played = EnterMove(from, to);
        FPresetPromotion = 0;
    }
    return played;
}

void TChessBrd::KeyPick() {
    const Square sq = FKeyCursor;
    if (FViewing) {
        if (OnViewPress) OnViewPress(this);
        return;
    }
    // The picked piece: its own square lets it go, another piece of the
    // side picks that one, anything else is its move.
    if (FSelected != Square::None && sq == FSelected) {
        Select(Square::None);
        return;
    }
    if (FSelected != Square::None && PieceColor(sq) != PieceColor(FSelected)) {
        const Square from = FSelected;
        if (WhyRefused(from, sq).Kind == TRefusal::None && EnterUserMove(from, sq)) return;
        // Stays picked: the player tries another square.
        Refuse(from, sq);
        return;
    }
    Select(sq);
    if (FSelected == Square::None) {
        // Nothing that may move now: say why, but it was no move.
        FLastRefusal = WhyRefused(sq, sq);
        if (FLastRefusal.Kind == TRefusal::OwnPiece) FLastRefusal.Kind = TRefusal::ComputerThinking;
        if (OnMoveRefused) OnMoveRefused(this, FLastRefusal);
    }
}

bool TChessBrd::PlayKey(QKeyEvent* e) {
    if (FInput->Busy() || MovePlaying()) return false;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    if (FKeyCursor == Square::None) FKeyCursor = WhiteToMove() ? Square::E2 : Square::E7;
    const bool walks = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right ||
                       e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    // A hidden cursor shows first, where it stands.
    if (walks && !FKeyCursorVisible) {
        SetKeyCursor(FKeyCursor);
        return true;
    }
    // Screen steps: the board turned, they walk the other way.
    const int flip = FWhiteOnTop ? -1 : 1;
    int df = 0, dr = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        df = -flip;
        break;
    case Qt::Key_Right:
        df = flip;
        break;
    case Qt::Key_Up:
        dr = flip;
        break;
    case Qt::Key_Down:
        dr = -flip;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!FKeyCursorVisible) SetKeyCursor(FKeyCursor);
        KeyPick();
        return true;
    default: {
        const QString text = e->text();
        if (text.size() == 1 && text[0].isLetterOrNumber() && OnTypeMove) {
            OnTypeMove(this, text);
            return true;
        }
        return false;
    }
    }
    const Square next = SquareOf(FileOf(FKeyCursor) + df, RankOf(FKeyCursor) + dr);
    // At the edge the cursor stays.
    if (next != Square::None) SetKeyCursor(next);
    return true;
}
