// The frame: the top, left and right bands drag the window, the bottom band
// minimises it.
#include "uMain.h"

#include "FrameBand.h"

#include <QWindow>

void TfrmMain::imgTopMouseDown(TFrameBand* Sender, Qt::MouseButton Button, QPoint GlobalPos) {
    if (Button != Qt::LeftButton) return;
    // The window system moves the window as it would by a caption bar; where
    // it cannot, the band follows the mouse itself.
    if (!StartSystemMove(windowHandle())) Sender->FollowMouse(GlobalPos);
}

void TfrmMain::imgBottomClick(TFrameBand*) {
    showMinimized();
}
