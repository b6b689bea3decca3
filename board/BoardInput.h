#pragma once
// TBoardInput: the board control's drag protocol and the input that waits
// while a drag step is under way (board/ChessBrdMouse.cpp tells the protocol).
// The control hands its Qt input events here; this calls the control's own
// input methods (MouseDown, MouseMove, MouseUp, Click, DragOver, DragDrop,
// DragCanceled) in the protocol's order.

#include "DragImage.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class TChessBrd;

class TBoardInput {
public:
    explicit TBoardInput(TChessBrd& board);
    ~TBoardInput();
    TBoardInput(const TBoardInput&) = delete;
    TBoardInput& operator=(const TBoardInput&) = delete;

    // --- The control's input events ---
    void Press(QMouseEvent* e);
    void DoubleClick(QMouseEvent* e);
    void Move(QMouseEvent* e);
    void Release(QMouseEvent* e);
    // Escape cancels a drag, or lets a picked piece go. False when neither
    // is under way: the key is the control's as usual.
    bool Key(QKeyEvent* e);
    // Cancels a drag in progress (focus lost, control hidden), once the drag
    // step under way, if any, is over.
    void Abandon();

    // --- For the control's input methods ---
    // Makes the drag pending: the control holds the mouse and the keyboard.
    void BeginDrag(QPoint pressPoint);
    // A drag step is under way (its input waits).
    bool Busy() const { return FInputBusy || FDragPhase != TDragPhase::Idle; }
    // Buttons held at the last mouse event.
    Qt::MouseButtons Buttons() const { return FMouseButtons; }
    // The moving piece of drags and slides.
    TDragImage& Image() { return FDragImage; }

private:
    enum class TDragPhase : uint8_t { Idle, Pending, Active };

    // Keeps an input event for later while a drag step is under way.
    bool DeferInput(QEvent* e);
    // Runs the kept events once no step is under way, then a pending cancel.
    void ReplayDeferredInput();
    // Past the drag distance: the drag is active.
    void ActivateDrag();
    // One pointer move of an active drag: DragOver calls and the cursor.
    void DragTrack(QPoint pt);
    // Ends a drag at pt: drop when not cancelled and accepted there, else
    // DragCanceled, telling a left click, an escape and a refused drop apart.
    void FinishDrag(QPoint pt, bool cancelled, bool leftRelease);
    void ReleaseDragInput();

    TChessBrd& FBoard;
    TDragImage FDragImage;
    TDragPhase FDragPhase = TDragPhase::Idle;
    // Where the pending drag was pressed.
    QPoint FDragStart;
    // The pointer was over the control at the last drag move.
    bool FDragInside = false;
    // The pointer's shape while a drag is active.
    TDragCursor FDragCursorShape;
    // A drag cancel waits for the drag step under way.
    bool FAbandonPending = false;
    // The left button went down on the control (a release there is a click).
    bool FPressed = false;
    Qt::MouseButtons FMouseButtons;
    // A drag step is under way; input waits in FDeferredInput.
    bool FInputBusy = false;
    std::vector<std::unique_ptr<QEvent>> FDeferredInput;
};
