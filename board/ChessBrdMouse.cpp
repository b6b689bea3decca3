// TChessBrd: mouse input, drag and drop, and the resize grip.

#include "ChessBrd.h"

Square TChessBrd::SquareAt(int, int) const {
    return Square::None;
}

void TChessBrd::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TChessBrd::MouseMove(Qt::KeyboardModifiers, int, int) {}

void TChessBrd::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    FResizing = false;
}

void TChessBrd::DragOver(TObject*, int, int, TDragState, bool&) {}

void TChessBrd::DragDrop(TObject*, int, int) {}

void TChessBrd::DragCanceled() {}

void TChessBrd::Click() {}
