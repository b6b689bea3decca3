// Fitting the main window to its screen: smaller squares when the window is
// taller or wider than the screen's free area, and a place wholly on it.
#include "uMain.h"

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

QRect TfrmMain::ScreenAreaAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TfrmMain::FitToScreen() {
    const QRect frame = frameGeometry();
    const QRect area = ScreenArea ? ScreenArea(frame.center()) : QRect();
    if (area.isEmpty()) return;
    const int border = sysChess->SizeOfBorder();
    // The smallest board the board's own resize limit allows.
    const int minSquare =
        std::max(TChessBrd::MinSquareSize, (sysChess->ResizeMinSize() - 2 * border + 7) / 8);
    const TScreenFit fit =
        FitWindow(frame.size(), sysChess->SizeOfSquare(), minSquare, area, frame.topLeft());
    if (fit.SizeOfSquare != sysChess->SizeOfSquare()) {
        // The window shrinks by what the board does; the board follows its room.
        const int d = 8 * (fit.SizeOfSquare - sysChess->SizeOfSquare());
        resize(size() + QSize(d, d));
        layout()->activate();
        LayOutContent();
    }
    // The frame's offset from the window's own position, for window systems
    // that add a frame of their own.
    move(fit.TopLeft + (pos() - frame.topLeft()));
}
