/*
 * Shows the dragged or sliding piece as a child widget laid over the window. SetDragImage stores
 * the picture and hot spot and must come before DragLock, which sizes and places the overlay from
 * them; DragMove then shifts it. Showing, moving and hiding a visible overlay all end in Flush,
 * which repaints the window synchronously. TDragCursor works apart from this and keeps at most one
 * override cursor per object.
 */
#include "DragImage.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

// A child of the top-level window without a background of its own: the window's
// content shows wherever the piece image is transparent.
class TDragImage::Overlay : public QWidget {
public:
    explicit Overlay(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void SetImage(const QPixmap& image) {
        FImage = image;
        resize(image.deviceIndependentSize().toSize());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, FImage);
    }

private:
    QPixmap FImage;
};

TDragImage::~TDragImage() {
    // The window owns the overlay as its child and may have deleted it already; the QPointer is
    // then null and the delete does nothing.
    delete FOverlay.data();
}

void TDragImage::SetDragImage(const QPixmap& image, QPoint hotSpot) {
    FImage = image;
    FHotSpot = hotSpot;
    FDragging = true;
    if (FOverlay) FOverlay->SetImage(FImage);
}

void TDragImage::DragLock(QWidget* window, QPoint pt) {
    if (!window) return;
    // The overlay outlives a drag and is reused, unless the window differs or took the overlay
    // down with it.
    if (FWindow != window || !FOverlay) {
        delete FOverlay.data();
        FWindow = window;
        FOverlay = new Overlay(window);
    }
    FOverlay->SetImage(FImage);
    FPos = pt;
    FOverlay->move(pt - FHotSpot);
    FOverlay->raise();
    FOverlay->show();
    Flush(FOverlay->geometry());
}

void TDragImage::DragMove(QPoint pt) {
    FPos = pt;
    if (FOverlay) {
        const QRect old = FOverlay->geometry();
        FOverlay->move(pt - FHotSpot);
        // Old and new place go in one repaint: a 40-pixel piece with hot spot (20, 20) moved from
        // (100, 100) to (110, 100) repaints 50 by 40 pixels from (80, 80).
        if (!FOverlay->isHidden()) Flush(old.united(FOverlay->geometry()));
    }
    if (OnMoved) OnMoved(pt);
}

void TDragImage::ShowDragImage() {
    if (!FOverlay || !FOverlay->isHidden()) return;
    FOverlay->raise();
    FOverlay->show();
    Flush(FOverlay->geometry());
}

void TDragImage::HideDragImage() {
    if (!FOverlay || FOverlay->isHidden()) return;
    FOverlay->hide();
    // A hidden widget keeps its geometry, so this still names the area just uncovered.
    Flush(FOverlay->geometry());
}

void TDragImage::EndDrag() {
    HideDragImage();
    FDragging = false;
}

void TDragImage::DragUnlock() {
    HideDragImage();
}

bool TDragImage::Visible() const {
    return FOverlay && !FOverlay->isHidden();
}

// Brings the window's area on screen now: the slide runs no event loop, so a
// scheduled update would only show when the whole slide is over.
void TDragImage::Flush(const QRect& area) {
    if (FWindow && FWindow->isVisible()) FWindow->repaint(area);
}

void TDragCursor::Show(Qt::CursorShape shape) {
    if (FShown) {
        // Qt stacks override cursors; replacing the top one lets a single Restore undo any number
        // of Show calls.
        QGuiApplication::changeOverrideCursor(shape);
        return;
    }
    QGuiApplication::setOverrideCursor(shape);
    FShown = true;
}

void TDragCursor::Restore() {
    if (!FShown) return;
    FShown = false;
    QGuiApplication::restoreOverrideCursor();
}
