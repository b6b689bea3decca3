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

// --- Qt events ------------------------------------------------------------------------

// Input that arrives while a drag step is under way (a legality test lets the
// event loop run) waits until that step is over, so the protocol sees its
// events one at a time and in order.
bool TChessBrd::DeferInput(QEvent* e) {
    if (!FInputBusy) return false;
    FDeferredInput.emplace_back(e->clone());
    return true;
}

void TChessBrd::ReplayDeferredInput() {
    while (!FInputBusy && !FDeferredInput.empty()) {
        std::unique_ptr<QEvent> e = std::move(FDeferredInput.front());
        FDeferredInput.erase(FDeferredInput.begin());
        event(e.get());
    }
    if (!FInputBusy && FAbandonPending) {
        FAbandonPending = false;
        AbandonDrag();
    }
}

void TChessBrd::mousePressEvent(QMouseEvent* e) {
    if (DeferInput(e)) return;
    const QPoint pt = e->position().toPoint();
    FMouseButtons = e->buttons();
    FInputBusy = true;
    if (FDragPhase != TDragPhase::Idle) {
        // A second button during a drag changes nothing.
    } else {
        MouseDown(e->button(), e->modifiers(), pt.x(), pt.y());
    }
    FInputBusy = false;
    ReplayDeferredInput();
}

void TChessBrd::mouseDoubleClickEvent(QMouseEvent* e) {
    if (DeferInput(e)) return;
    if (OnDblClick && FDragPhase == TDragPhase::Idle) OnDblClick(this);
    // The second press of a double click is still a press: it can pick a piece up.
    mousePressEvent(e);
}

void TChessBrd::mouseMoveEvent(QMouseEvent* e) {
    if (DeferInput(e)) return;
    const QPoint pt = e->position().toPoint();
    FMouseButtons = e->buttons();
    FInputBusy = true;
    if (FDragPhase == TDragPhase::Idle) {
        MouseMove(e->modifiers(), pt.x(), pt.y());
    } else {
        if (FDragPhase == TDragPhase::Pending &&
            (pt - FDragStart).manhattanLength() >= QApplication::startDragDistance())
            ActivateDrag();
        if (FDragPhase == TDragPhase::Active) DragTrack(pt);
    }
    FInputBusy = false;
    ReplayDeferredInput();
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* e) {
    if (DeferInput(e)) return;
    const QPoint pt = e->position().toPoint();
    FMouseButtons = e->buttons();
    FInputBusy = true;
    const bool dragging = FDragPhase != TDragPhase::Idle;
    const bool clicked = FPressed && e->button() == Qt::LeftButton;
    if (e->button() == Qt::LeftButton) FPressed = false;
    if (dragging && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
        FinishDrag(pt, false);
    MouseUp(e->button(), e->modifiers(), pt.x(), pt.y());
    if (!dragging && clicked && rect().contains(pt)) Click();
    FInputBusy = false;
    ReplayDeferredInput();
}

void TChessBrd::keyPressEvent(QKeyEvent* e) {
    if (FDragPhase == TDragPhase::Idle) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (DeferInput(e)) return;
    if (e->key() == Qt::Key_Escape) {
        FInputBusy = true;
        FinishDrag(mapFromGlobal(QCursor::pos()), true);
        FInputBusy = false;
        ReplayDeferredInput();
    }
}

void TChessBrd::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) AbandonDrag();
}

void TChessBrd::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    AbandonDrag();
}

void TChessBrd::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    // Moves without a button pressed drive the grip's cursor.
    setMouseTracking(true);
}

// --- The control's input methods ---------------------------------------------------

void TChessBrd::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    // Step 1. The host's handler.
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    if (button == Qt::LeftButton) FPressed = true;
    // A left press on the grip starts the resize at once: a quick pull may leave
    // the grip before the first move is seen.
    if (FResizable && button == Qt::LeftButton && InGrip(x, y)) {
        FResizing = true;
        return;
    }
    // Step 2. A press on a piece picks it up, whoever's it is and whatever the
    // engine does: the drop decides. No drag starts while a move is being played
    // (legality tests let input through then).
    const Square q = SquareAt(x, y);
    if (q == Square::None || FBoard[Ord(q)] == ' ') return;
    if (MovePlaying()) return;
    FDragFrom = q;
    BeginDrag(QPoint(x, y));
}

void TChessBrd::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    // Step 1. The host's handler.
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
    // Step 2. The cursor to come back to off the grip.
    const Qt::CursorShape current = cursor().shape();
    if (!IsSizeCursor(current)) FSavedCursor = current;
    // Step 3. The grip.
    if (FResizable && InGrip(x, y)) {
        setCursor(Qt::SizeFDiagCursor);
        if (FMouseButtons & Qt::LeftButton) FResizing = true;
    } else if (FResizable && !FResizing) {
        setCursor(FSavedCursor);
    }
    // Step 4. Resizing sets the width only; the paint makes the control square.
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
    // Step 1. The host's handler; assigning one accepts by default.
    accept = false;
    if (OnDragOver) {
        accept = true;
        OnDragOver(this, source, x, y, state, accept);
    }
    // Step 2.
    const Square t = SquareAt(x, y);
    const int h = FSizeOfSquare / 2;
    const QPoint corner = DragImagePoint(x - h, y - h);
    // Step 3. The first move over the board lifts the piece: its square shows
    // empty and its image follows the pointer.
    if (!FDragImage.Dragging()) {
        DrawSquare(FDragFrom);
        DrawGrid();
        FDragImage.SetDragImage(PieceImage(PieceImageIndex(FBoard[Ord(FDragFrom)])), QPoint());
        FDragImage.DragLock(window(), corner);
    }
    // Step 4. Half a square up and left of the pointer: a piece as large as a
    // square is centred on it.
    FDragImage.DragMove(corner);
    // Step 5. The piece's own square, or a legal move when the engine is idle
    // and no other move is being played.
    if (source == this && !Thinking() && !MovePlaying() && t != Square::None &&
        (t == FDragFrom || IsLegal(FDragFrom, t)))
        accept = true;
}

void TChessBrd::DragDrop(TObject* source, int x, int y) {
    // Step 1. The host's handler.
    if (OnDragDrop) OnDragDrop(this, source, x, y);
    // Step 2.
    EndDragImage();
    // Step 3.
    const Square t = SquareAt(x, y);
    FDragTo = t;
    // Step 4. Put back, or played: not animated, as it equals the drag.
    if (t == FDragFrom) {
        DrawPiece(FDragFrom, FBoard[Ord(FDragFrom)]);
        return;
    }
    if (!EnterMove(FDragFrom, t)) {
        // Refused after all (the position changed meanwhile): the lifted piece
        // must not stay invisible.
        DrawPiece(FDragFrom, FBoard[Ord(FDragFrom)]);
        DrawGrid();
        if (OnIllegalMove) OnIllegalMove(this, FDragFrom);
    }
}

void TChessBrd::DragCanceled() {
    // Step 1.
    EndDragImage();
    // Step 2. The piece comes back on its square.
    DrawPiece(FDragFrom, FBoard[Ord(FDragFrom)]);
    // Step 3.
    if (OnIllegalMove) OnIllegalMove(this, FDragFrom);
}

// --- Drag protocol -------------------------------------------------------------------

QPoint TChessBrd::DragImagePoint(int x, int y) const {
    return mapTo(window(), QPoint(x, y));
}

void TChessBrd::EndDragImage() {
    FDragImage.HideDragImage();
    FDragImage.EndDrag();
    FDragImage.DragUnlock();
}

void TChessBrd::BeginDrag(QPoint pressPoint) {
    FDragPhase = TDragPhase::Pending;
    FDragStart = pressPoint;
    FDragInside = false;
    grabMouse();
    grabKeyboard();
    if (OnStartDrag) OnStartDrag(this);
}

void TChessBrd::ActivateDrag() {
    FDragPhase = TDragPhase::Active;
    FDragCursorShape.Show(Qt::ForbiddenCursor);
}

void TChessBrd::DragTrack(QPoint pt) {
    const bool inside = rect().contains(pt);
    bool accept = false;
    if (inside)
        DragOver(this, pt.x(), pt.y(), FDragInside ? dsDragMove : dsDragEnter, accept);
    else if (FDragInside)
        DragOver(this, pt.x(), pt.y(), dsDragLeave, accept);
    FDragInside = inside;
    // A drop step may have ended the drag meanwhile.
    if (FDragPhase == TDragPhase::Active)
        FDragCursorShape.Show(inside && accept ? FDragCursor : Qt::ForbiddenCursor);
}

void TChessBrd::ReleaseDragInput() {
    FDragPhase = TDragPhase::Idle;
    if (QWidget::mouseGrabber() == this) releaseMouse();
    if (QWidget::keyboardGrabber() == this) releaseKeyboard();
    FDragCursorShape.Restore();
}

void TChessBrd::FinishDrag(QPoint pt, bool cancelled) {
    const bool active = FDragPhase == TDragPhase::Active;
    // The mouse and the keyboard go back before the move is played, so the
    // host's message boxes get their input.
    ReleaseDragInput();
    bool dropped = false;
    if (!cancelled && active && rect().contains(pt)) {
        bool accept = false;
        DragOver(this, pt.x(), pt.y(), dsDragLeave, accept);
        if (accept) {
            DragDrop(this, pt.x(), pt.y());
            dropped = true;
        }
    }
    if (!dropped) DragCanceled();
    if (OnEndDrag) OnEndDrag(this, dropped ? this : nullptr, pt.x(), pt.y());
}

void TChessBrd::AbandonDrag() {
    if (FDragPhase == TDragPhase::Idle) return;
    if (FInputBusy) {
        FAbandonPending = true;
        return;
    }
    FInputBusy = true;
    FinishDrag(mapFromGlobal(QCursor::pos()), true);
    FInputBusy = false;
    ReplayDeferredInput();
}
