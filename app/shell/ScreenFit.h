#pragma once
// Fitting the main window to a screen: the square size that makes the window
// fit the screen's available area, and a place that keeps it wholly on it.

#include <QPoint>
#include <QRect>
#include <QSize>

struct TScreenFit {
    int SizeOfSquare; // the square size to use (unchanged when the window fits)
    QPoint TopLeft;   // where the window's frame goes
};

// `window` is the frame's size with squares of `squareSize`; every square
// pixel less takes 8 pixels off both its width and its height. The square
// size drops, but never below `minSquare`, until the window fits `available`;
// the window then moves as little as it can from `wanted` to lie inside
// `available`. A window still too large keeps its top-left corner on the area,
// so its toolbar stays in reach.
TScreenFit FitWindow(QSize window, int squareSize, int minSquare, const QRect& available,
                     QPoint wanted);
