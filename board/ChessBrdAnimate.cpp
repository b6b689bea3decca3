// TChessBrd: the slide of a move's piece across the board.
//
// The slide runs inside the move, with no event loop: each step moves the
// overlay image one pixel and puts it on screen at once, then sleeps out the
// delay on a monotonic clock.

#include "ChessBrd.h"

#include "DragImage.h"

#include <chrono>
#include <cstdlib>
#include <thread>

void TChessBrd::AnimateMove(Square fromSq, Square toSq, int delay) {
    // A user drag in progress: its image is ended instead; the next
    // DragOver lifts the piece again.
    if (!DragImage().Dragging() && fromSq != Square::None && toSq != Square::None) {
        const char piece = PieceAt(fromSq);
        DragImage().SetDragImage(PieceImage(PieceImageIndex(piece)), QPoint());
        // The squares' corners in the window; the from-square, already
        // drawn empty, goes on screen before the slide starts.
        int x1, y1, x2, y2;
        SquareOrigin(fromSq, x1, y1);
        SquareOrigin(toSq, x2, y2);
        if (isVisible()) repaint(SquareRect(fromSq));
        const QPoint from = DragImagePoint(x1, y1);
        const QPoint to = DragImagePoint(x2, y2);
        DragImage().DragLock(window(), from);
        DragImage().ShowDragImage();
        // A knight goes along its row, then along the destination's column.
        if (piece == 'n' || piece == 'N') {
            SlideX(from.x(), to.x(), from.y(), delay);
            SlideY(from.y(), to.y(), to.x(), delay);
        } else {
            SlideLine(from.x(), from.y(), to.x(), to.y(), delay);
        }
    }
    EndDragImage();
}

void TChessBrd::SlideStep(int x, int y, int delay) {
    using Clock = std::chrono::steady_clock;
    const auto pause = std::chrono::milliseconds(delay);
    // A step begins where the previous step's pause ended. The sleep wakes a
    // little after that, and counting from the wake-up would add that latency
    // to every one of a slide's hundreds of steps. A step that comes more than
    // a pause after the last pause ended starts a slide (or follows a hold-up)
    // and begins now.
    const Clock::time_point now = Clock::now();
    const Clock::time_point start = now - FSlidePauseEnd <= pause ? FSlidePauseEnd : now;
    DragImage().DragMove(QPoint(x, y));
    DragImage().ShowDragImage();
    if (delay <= 0) return;
    // The pause ends once more than the delay has passed since the step began.
    const Clock::time_point due = start + pause + Clock::duration(1);
    const Clock::time_point drawn = Clock::now();
    if (drawn >= due) {
        FSlidePauseEnd = drawn;
        return;
    }
    while (Clock::now() < due)
        std::this_thread::sleep_until(due);
    FSlidePauseEnd = due;
}

void TChessBrd::SlideX(int x1, int x2, int y, int delay) {
    const int step = x2 >= x1 ? 1 : -1;
    for (int x = x1;; x += step) {
        SlideStep(x, y, delay);
        if (x == x2) break;
    }
}

void TChessBrd::SlideY(int y1, int y2, int x, int delay) {
    const int step = y2 >= y1 ? 1 : -1;
    for (int y = y1;; y += step) {
        SlideStep(x, y, delay);
        if (y == y2) break;
    }
}

void TChessBrd::SlideLine(int x1, int y1, int x2, int y2, int delay) {
    if (x1 == x2 && y1 == y2) return;
    const int dx = x2 - x1, dy = y2 - y1;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    // One step per pixel of the leading axis; the other follows in double
    // precision, truncated towards zero.
    if (std::abs(dy) > std::abs(dx)) {
        double g = x1;
        for (int k = 0; k <= std::abs(dy); ++k) {
            SlideStep(static_cast<int>(g), y1 + k * sy, delay);
            g += static_cast<double>(dx) / std::abs(dy);
        }
    } else {
        double g = y1;
        for (int k = 0; k <= std::abs(dx); ++k) {
            SlideStep(x1 + k * sx, static_cast<int>(g), delay);
            g += static_cast<double>(dy) / std::abs(dx);
        }
    }
}
