// TChessBrd: painting of the border, the squares, the lines and the pieces.

#include "ChessBrd.h"

#include <QTimer>

void TChessBrd::Paint() {
    // Step 1. Nothing is drawn while the control is being loaded.
    if (FLoading || FDestroying) return;
    // Step 2. The host hears of the paint before anything is drawn.
    if (OnPaint) OnPaint(this);
    // Step 3. The first paint cuts the piece set then in force.
    if (!FPainted) BuildPieceImages();
    // Step 4. The square size follows the control's size; the control stays square.
    FInPaint = true;
    ApplySizeRule();
    FInPaint = false;
    // Step 5. The picture.
    DrawBorder();
    DrawSquares();
    DrawAllPieces();
    update();
    // Step 6. The first paint starts the computer and the custom-engine tick.
    if (!FPainted) {
        FPainted = true;
        StartThinking();
        FTimer->setInterval(500);
        connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
        FTimer->start();
    }
}

void TChessBrd::DrawBorder() {}

void TChessBrd::DrawSquares() {
    DrawGrid();
}

void TChessBrd::DrawGrid() {}

void TChessBrd::DrawSquare(Square) {}

void TChessBrd::DrawPiece(Square, char) {}

void TChessBrd::DrawAllPieces() {}

void TChessBrd::SquareOrigin(Square, int& x, int& y) const {
    x = FBoardLeft;
    y = FBoardTop;
}

bool TChessBrd::IsLightSquare(Square sq) {
    const int q = Ord(sq) - 1;
    return q % 2 == (q / 8) % 2;
}

void TChessBrd::RedrawChanges(const std::string&) {
    DrawGrid();
}
