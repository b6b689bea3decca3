// Fitting the main window to its screen: smaller squares when the window is
// taller or wider than the screen's free area, and a place wholly on it.
#include "uMain.h"

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace {
// Room around the board inside pnlContent: the toolbar row above it and a
// pixel's margin at the right and bottom (design 506 × 529 for a 504 board).
constexpr QSize PanelAroundBoard(2, 25);
constexpr int BoardTop = 24;
} // namespace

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
        const int side = 8 * fit.SizeOfSquare + 2 * border;
        sysChess->setGeometry(0, BoardTop, side, side);
        sysChess->SetSizeOfSquare(fit.SizeOfSquare);
        pnlContent->setFixedSize(QSize(side, side) + PanelAroundBoard);
        tbMain->resize(pnlContent->width(), tbMain->height());
        layout()->activate();
        adjustSize();
    }
    // The frame's offset from the window's own position, for window systems
    // that add a frame of their own.
    move(fit.TopLeft + (pos() - frame.topLeft()));
}
