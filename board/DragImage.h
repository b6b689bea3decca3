#pragma once
// The moving piece of a drag or a slide: a small widget laid over the board's
// top-level window that shows one piece through its mask. Moving it repaints the
// window at once under the old and the new place, so a slide that runs no event
// loop is still seen step by step.

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class TDragImage {
public:
    TDragImage() = default;
    ~TDragImage();
    TDragImage(const TDragImage&) = delete;
    TDragImage& operator=(const TDragImage&) = delete;

    // Chooses the image (transparent where its mask is) and the point of the image
    // that follows the positions given below; from now on Dragging() is true.
    void SetDragImage(const QPixmap& image, QPoint hotSpot);
    // Whether a drag image is in use (between SetDragImage and EndDrag).
    bool Dragging() const { return FDragging; }
    // Shows the image over `window` with its hot spot at `pt` (window coordinates).
    void DragLock(QWidget* window, QPoint pt);
    // Moves the image to `pt`, restoring what lay under it.
    void DragMove(QPoint pt);
    void ShowDragImage();
    void HideDragImage();
    // Ends the drag image: hidden, Dragging() false.
    void EndDrag();
    // Releases the window taken by DragLock.
    void DragUnlock();

    // Where the image's hot spot is, in the window's coordinates.
    QPoint Position() const { return FPos; }
    // Whether the image is on screen.
    bool Visible() const;
    // Fired after every DragMove with the new position (tests follow slides with it).
    std::function<void(QPoint)> OnMoved;

private:
    class Overlay;
    void Flush(const QRect& area);

    QPointer<QWidget> FWindow;
    QPointer<Overlay> FOverlay;
    QPixmap FImage;
    QPoint FHotSpot;
    QPoint FPos;
    bool FDragging = false;
};

// The pointer's shape over the whole application while a drag is active; a
// control destroyed mid-drag gives the shape back.
class TDragCursor {
public:
    TDragCursor() = default;
    ~TDragCursor() { Restore(); }
    TDragCursor(const TDragCursor&) = delete;
    TDragCursor& operator=(const TDragCursor&) = delete;

    // Sets the shape, or changes it when one is set already.
    void Show(Qt::CursorShape shape);
    // Gives back the application's own cursor.
    void Restore();
    bool Shown() const { return FShown; }

private:
    bool FShown = false;
};
