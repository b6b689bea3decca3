// TBoardInput: the drag protocol on the control's own mouse events, and the
// input that waits while a drag step is under way.
//
// Input that arrives while a drag step is under way (a legality test lets the
// event loop run) waits until that step is over, so the protocol sees its
// events one at a time and in order.

#include "BoardInput.h"

#include "ChessBrd.h"
#include "FlagGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

TBoardInput::TBoardInput(TChessBrd& board) : FBoard(board) {}

TBoardInput::~TBoardInput() = default;

bool TBoardInput::DeferInput(QEvent* e) {
    if (!FInputBusy) return false;
    FDeferredInput.emplace_back(e->clone());
    return true;
}

void TBoardInput::ReplayDeferredInput() {
    while (!FInputBusy && !FDeferredInput.empty()) {
        std::unique_ptr<QEvent> e = std::move(FDeferredInput.front());
        FDeferredInput.erase(FDeferredInput.begin());
        FBoard.event(e.get());
    }
    if (!FInputBusy && FAbandonPending) {
        FAbandonPending = false;
        Abandon();
    }
}

void TBoardInput::Press(QMouseEvent* e) {
    if (DeferInput(e)) return;
    const QPoint pt = e->position().toPoint();
    FMouseButtons = e->buttons();
    {
        TFlagGuard busy(FInputBusy);
        // A second button during a drag changes nothing.
        if (FDragPhase == TDragPhase::Idle) {
            if (e->button() == Qt::LeftButton) FPressed = true;
            FBoard.MouseDown(e->button(), e->modifiers(), pt.x(), pt.y());
        }
    }
    ReplayDeferredInput();
}

void TBoardInput::DoubleClick(QMouseEvent* e) {
    if (DeferInput(e)) return;
    if (FBoard.OnDblClick && FDragPhase == TDragPhase::Idle) FBoard.OnDblClick(&FBoard);
    // The second press of a double click is still a press: it can pick a piece up.
    Press(e);
}

void TBoardInput::Move(QMouseEvent* e) {
    if (DeferInput(e)) return;
    const QPoint pt = e->position().toPoint();
    FMouseButtons = e->buttons();
    {
        TFlagGuard busy(FInputBusy);
        if (FDragPhase == TDragPhase::Idle) {
            FBoard.MouseMove(e->modifiers(), pt.x(), pt.y());
        } else {
            if (FDragPhase == TDragPhase::Pending &&
                (pt - FDragStart).manhattanLength() >= QApplication::startDragDistance())
                ActivateDrag();
            if (FDragPhase == TDragPhase::Active) DragTrack(pt);
        }
    }
    ReplayDeferredInput();
}

void TBoardInput::Release(QMouseEvent* e) {
    if (DeferInput(e)) return;
    const QPoint pt = e->position().toPoint();
    FMouseButtons = e->buttons();
    {
        TFlagGuard busy(FInputBusy);
        const bool dragging = FDragPhase != TDragPhase::Idle;
        const bool clicked = FPressed && e->button() == Qt::LeftButton;
        if (e->button() == Qt::LeftButton) FPressed = false;
        if (dragging && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
            FinishDrag(pt, false, e->button() == Qt::LeftButton);
        FBoard.MouseUp(e->button(), e->modifiers(), pt.x(), pt.y());
        if (!dragging && clicked && FBoard.rect().contains(pt)) FBoard.Click();
    }
    ReplayDeferredInput();
}

bool TBoardInput::Key(QKeyEvent* e) {
    if (FDragPhase == TDragPhase::Idle) return !FInputBusy && FBoard.SelectKey(e->key());
    if (DeferInput(e)) return true;
    if (e->key() == Qt::Key_Escape) {
        {
            TFlagGuard busy(FInputBusy);
            FinishDrag(FBoard.mapFromGlobal(QCursor::pos()), true, false);
        }
        ReplayDeferredInput();
    }
    return true;
}

void TBoardInput::Abandon() {
    if (FDragPhase == TDragPhase::Idle) return;
    if (FInputBusy) {
        FAbandonPending = true;
        return;
    }
    {
        TFlagGuard busy(FInputBusy);
        FinishDrag(FBoard.mapFromGlobal(QCursor::pos()), true, false);
    }
    ReplayDeferredInput();
}

// --- The protocol's steps ---------------------------------------------------------------

void TBoardInput::BeginDrag(QPoint pressPoint) {
    FDragPhase = TDragPhase::Pending;
    FDragStart = pressPoint;
    FDragInside = false;
    FBoard.grabMouse();
    FBoard.grabKeyboard();
    if (FBoard.OnStartDrag) FBoard.OnStartDrag(&FBoard);
}

void TBoardInput::ActivateDrag() {
    FDragPhase = TDragPhase::Active;
    FDragCursorShape.Show(Qt::ForbiddenCursor);
}

void TBoardInput::DragTrack(QPoint pt) {
    const bool inside = FBoard.rect().contains(pt);
    bool accept = false;
    if (inside)
        FBoard.DragOver(&FBoard, pt.x(), pt.y(), FDragInside ? dsDragMove : dsDragEnter, accept);
    else if (FDragInside)
        FBoard.DragOver(&FBoard, pt.x(), pt.y(), dsDragLeave, accept);
    FDragInside = inside;
    // A drop step may have ended the drag meanwhile.
    if (FDragPhase == TDragPhase::Active)
        FDragCursorShape.Show(inside && accept ? FBoard.DragCursor() : Qt::ForbiddenCursor);
}

void TBoardInput::ReleaseDragInput() {
    FDragPhase = TDragPhase::Idle;
    if (QWidget::mouseGrabber() == &FBoard) FBoard.releaseMouse();
    if (QWidget::keyboardGrabber() == &FBoard) FBoard.releaseKeyboard();
    FDragCursorShape.Restore();
}

void TBoardInput::FinishDrag(QPoint pt, bool cancelled, bool leftRelease) {
    const bool active = FDragPhase == TDragPhase::Active;
    // The mouse and the keyboard go back before the move is played, so the
    // host's message boxes get their input.
    ReleaseDragInput();
    bool dropped = false;
    if (!cancelled && active && FBoard.rect().contains(pt)) {
        bool accept = false;
        FBoard.DragOver(&FBoard, pt.x(), pt.y(), dsDragLeave, accept);
        if (accept) {
            FBoard.DragDrop(&FBoard, pt.x(), pt.y());
            dropped = true;
        }
    }
    if (!dropped) {
        // A left click never became a drag; Escape, a lost focus and a right
        // button let go before the drag began only put the piece back.
        using End = TChessBrd::TDragEnd;
        const End how = !active && leftRelease && !cancelled ? End::Clicked
                        : cancelled || !active               ? End::Escaped
                                                             : End::Refused;
        FBoard.DragCanceled(how, FBoard.SquareAt(pt.x(), pt.y()));
    }
    if (FBoard.OnEndDrag) FBoard.OnEndDrag(&FBoard, dropped ? &FBoard : nullptr, pt.x(), pt.y());
}
