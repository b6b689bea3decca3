#include "ScreenFit.h"

#include <algorithm>

TScreenFit FitWindow(QSize window, int squareSize, int minSquare, const QRect& available,
                     QPoint wanted) {
    const int excess =
        std::max(window.width() - available.width(), window.height() - available.height());
    int square = squareSize;
    if (excess > 0)
        square = std::max(std::min(minSquare, squareSize), squareSize - (excess + 7) / 8);
    const QSize size = window - 8 * QSize(squareSize - square, squareSize - square);

    // Right and bottom edges first, so the top-left corner wins when the
    // window is larger than the area.
    auto place = [](int want, int length, int low, int room) {
        return std::max(low, std::min(want, low + room - length));
    };
    return {square, QPoint(place(wanted.x(), size.width(), available.left(), available.width()),
                           place(wanted.y(), size.height(), available.top(), available.height()))};
}
