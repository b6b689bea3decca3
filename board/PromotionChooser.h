#pragma once
// TPromotionChooser: the small chooser a pawn that reaches the last rank opens
// over its square: queen, rook, bishop and knight of the mover's colour in the
// board's piece set, one square each, in a column that runs from the pawn's
// square towards the board's middle. A click, a letter (Q, R, B, N) or the
// arrows and Enter choose; Escape or a click outside takes the queen.

#include "ChessTypes.h"

#include <QWidget>

class QEventLoop;
class TChessBrd;

class TPromotionChooser : public QWidget {
    Q_OBJECT
public:
    // For a pawn arriving on `sq`, whose rectangle in the board is `square`.
    TPromotionChooser(TChessBrd& board, Square sq, const QRect& square);

    // Shows the chooser and waits for the choice: 'q', 'r', 'b' or 'n'.
    char Exec();
    // The pieces offered, top to bottom on screen, as lower-case letters.
    const char* Pieces() const { return FPieces; }
    // The cell of a piece letter in widget coordinates.
    QRect Cell(int index) const;
    // The cell highlighted for the keyboard.
    int Current() const { return FCurrent; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int CellAt(QPoint pt) const;
    void Choose(int index);

    TChessBrd& FBoard;
    bool FWhite;
    int FSide;
    // The four letters in screen order (queen nearest the pawn's square).
    char FPieces[5] = "qrbn";
    int FCurrent = 0;
    char FChoice = 'q';
    // A press went down inside: the release that ended the move's own click
    // is not a choice.
    bool FPressedInside = false;
    QEventLoop* FLoop = nullptr;
};
