// TChessBrd: mouse input, drag and drop, and the resize grip.
//
// The drag runs on the control's own mouse events rather than a platform drag,
// whose nested loop would take the game's events away: a press on a piece makes
// the drag pending; moving the platform's drag distance away makes it active,
// and from then on every move is a DragOver of the control (when the pointer
// is over it). The release ends it: an accepting DragOver at the release point
// gives DragDrop, anything else DragCanceled. Escape, a hidden control or a
// window that loses the focus cancel too. While a drag is pending or active
// the control holds the mouse and the keyboard.

#include "ChessBrd.h"

#include "BoardInput.h"

#include "DragImage.h"
#include "FlagGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool IsSizeCursor(Qt::CursorShape shape) {
    return shape == Qt::SizeVerCursor || shape == Qt::SizeFDiagCursor || shape == Qt::SizeHorCursor;
}

// The side of the resize grip in the bottom-right corner, in pixels.
constexpr int GripSize = 10;

} // namespace

// --- Hit-test ----------------------------------------------------------------------

Square TChessBrd::SquareAt(int x, int y) const {
    const int s = FSizeOfSquare;
    x -= FBoardLeft;
    y -= FBoardTop;
    if (s <= 0 || x < 0 || x >= 8 * s || y < 0 || y >= 8 * s) return Square::None;
    int c = std::min(x / s, 7);
    int r = std::min(y / s, 7);
    if (FWhiteOnTop) {
        c = 7 - c;
        r = 7 - r;
    }
    return SqOf(r * 8 + c + 1);
}

bool TChessBrd::InGrip(int x, int y) const {
    return x >= width() - GripSize && x <= width() && y >= height() - GripSize && y <= height();
}

// --- Qt events: handed to the input helper --------------------------------------------

void TChessBrd::mousePressEvent(QMouseEvent* e) {
    FInput->Press(e);
}

void TChessBrd::mouseDoubleClickEvent(QMouseEvent* e) {
    FInput->DoubleClick(e);
}

void TChessBrd::mouseMoveEvent(QMouseEvent* e) {
    FInput->Move(e);
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* e) {
    FInput->Release(e);
}

void TChessBrd::keyPressEvent(QKeyEvent* e) {
    // Escape cancels a drag or lets a picked piece go; the keyboard's play
    // next; other keys are the parent's.
    if (!FInput->Key(e) && !PlayKey(e)) QWidget::keyPressEvent(e);
}

void TChessBrd::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) FInput->Abandon();
}

void TChessBrd::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    FInput->Abandon();
}

void TChessBrd::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    // Moves without a button pressed drive the grip's cursor.
    setMouseTracking(true);
}

// --- The control's input methods ---------------------------------------------------

void TChessBrd::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    // The host's handler.
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    // A left press on the grip starts the resize at once: a quick pull may leave
    // the grip before the first move is seen.
    if (FResizable && button == Qt::LeftButton && InGrip(x, y)) {
        FResizing = true;
        return;
    }
    // A viewed position is read-only: the host hears of the press instead.
    if (FViewing) {
        if (OnViewPress) OnViewPress(this);
        return;
    }
    // A press on a piece picks it up, whoever's it is and whatever the
    // engine does: the drop decides. No drag starts while a move is being played
    // (legality tests let input through then).
    const Square q = SquareAt(x, y);
    // The keyboard's cursor waits, hidden, on the square pressed.
    if (q != Square::None && button == Qt::LeftButton) {
        FKeyCursor = q;
        if (FKeyCursorVisible) {
            FKeyCursorVisible = false;
            RefreshMarks();
        }
    }
    if (MovePlaying()) return;
    // Click-to-move: a press on a picked piece's target plays the move.
    if (FClickToMove && SelectPress(button, q)) return;
    if (q == Square::None || PieceAt(q) == ' ') return;
    FDragFrom = q;
    FInput->BeginDrag(QPoint(x, y));
}

void TChessBrd::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    // The host's handler.
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
    // The cursor to come back to off the grip.
    const Qt::CursorShape current = cursor().shape();
    if (!IsSizeCursor(current)) FSavedCursor = current;
    // The grip.
    if (FResizable && InGrip(x, y)) {
        setCursor(Qt::SizeFDiagCursor);
        if (FInput->Buttons() & Qt::LeftButton) FResizing = true;
    } else if (FResizable && !FResizing) {
        setCursor(FSavedCursor);
    }
    // Resizing sets the width only; the paint makes the control square.
    if (FResizable && FResizing) {
        const int v = std::clamp(std::max(x, y), FResizeMinSize, FResizeMaxSize);
        if (v != width()) resize(v, height());
    }
}

void TChessBrd::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    FResizing = false;
}

void TChessBrd::Click() {
    if (OnClick) OnClick(this);
}

void TChessBrd::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    // The host's handler; assigning one accepts by default.
    accept = false;
    if (OnDragOver) {
        accept = true;
        OnDragOver(this, source, x, y, state, accept);
    }
    const Square t = SquareAt(x, y);
    const int h = FSizeOfSquare / 2;
    const QPoint corner = DragImagePoint(x - h, y - h);
    // The first move over the board lifts the piece: its square shows
    // empty and its image follows the pointer.
    if (!DragImage().Dragging()) {
        DrawSquare(FDragFrom);
        DrawGrid();
        DragImage().SetDragImage(PieceImage(PieceImageIndex(PieceAt(FDragFrom))), QPoint());
        DragImage().DragLock(window(), corner);
        // Where it may go shows while it is carried.
        FLifted = FDragFrom;
        RefreshMarks();
    }
    // Half a square up and left of the pointer: a piece as large as a
    // square is centred on it.
    DragImage().DragMove(corner);
    // The piece's own square, or a legal move when the engine is idle
    // and no other move is being played.
    if (source == this && !Thinking() && !MovePlaying() && t != Square::None &&
        (t == FDragFrom || IsLegal(FDragFrom, t)))
        accept = true;
}

void TChessBrd::DragDrop(TObject* source, int x, int y) {
    // The host's handler.
    if (OnDragDrop) OnDragDrop(this, source, x, y);
    EndDragImage();
    const Square t = SquareAt(x, y);
    FDragTo = t;
    // Put back, or played: not animated, as it equals the drag. A piece put
    // back stays picked for a click on its target.
    if (t == FDragFrom) {
        RefreshMarks();
        DrawPiece(FDragFrom, PieceAt(FDragFrom));
        return;
    }
    bool played = false;
    {
        TFlagGuard userMove(FUserMove);
        played = EnterMove(FDragFrom, t);
    }
    if (!played) {
        Select(Square::None);
        // Refused after all (the position changed meanwhile): the lifted piece
        // must not stay invisible.
        DrawPiece(FDragFrom, PieceAt(FDragFrom));
        DrawGrid();
        Refuse(FDragFrom, t);
    }
}

void TChessBrd::DragCanceled(TDragEnd how, Square at) {
    EndDragImage();
    // The piece comes back on its square.
    DrawPiece(FDragFrom, PieceAt(FDragFrom));
    // With click-to-move only a refused drop is an illegal move: a click
    // picks or lets go, Escape lets go.
    if (FClickToMove && how != TDragEnd::Refused) {
        SelectAfterDrag(how);
        return;
    }
    if (FClickToMove) Select(Square::None);
    RefreshMarks();
    if (how == TDragEnd::Refused) {
        Refuse(FDragFrom, at);
        return;
    }
    FLastRefusal = TRefusalReason{};
    if (OnIllegalMove) OnIllegalMove(this, FDragFrom);
}

// --- The drag image ---------------------------------------------------------------------

QPoint TChessBrd::DragImagePoint(int x, int y) const {
    return mapTo(window(), QPoint(x, y));
}

void TChessBrd::EndDragImage() {
    DragImage().HideDragImage();
    DragImage().EndDrag();
    DragImage().DragUnlock();
    // The carried piece's targets go with it (RefreshMarks repaints them).
    FLifted = Square::None;
}
