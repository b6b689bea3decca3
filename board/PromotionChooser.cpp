// The promotion chooser. It is a popup: the window system closes it on a
// press outside, which counts as Escape (the queen), because the move is
// already being played when it opens and cannot go back.

#include "PromotionChooser.h"

#include "ChessBrd.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cctype>

TPromotionChooser::TPromotionChooser(TChessBrd& board, Square sq, const QRect& square)
    : QWidget(&board, Qt::Popup | Qt::FramelessWindowHint), FBoard(board),
      FWhite(TChessBrd::RankOf(sq) == 8), FSide(std::max(board.SizeOfSquare(), 16)) {
    setObjectName("PromotionChooser");
    // ChoosePromotion keeps the chooser on the stack, so closing must only hide it; Exec also
    // reads FChoice after the close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(FSide, 4 * FSide);
    // Over the pawn's square, running towards the middle of the board.
    const bool downwards = square.center().y() < board.height() / 2;
    // Upwards, the last cell covers the pawn's square: with 40-pixel squares and a square from y
    // 280 to 319, the column starts at 319 + 1 - 160 = 160.
    const QPoint top =
        downwards ? square.topLeft() : QPoint(square.left(), square.bottom() + 1 - 4 * FSide);
    move(board.mapToGlobal(top));
    // Reversed to n, b, r, q, the queen is at index 3, on the pawn's square, and the highlight
    // starts there.
    if (!downwards) std::reverse(FPieces, FPieces + 4);
    FCurrent = downwards ? 0 : 3;
}

QRect TPromotionChooser::Cell(int index) const {
    return QRect(0, index * FSide, FSide, FSide);
}

// Gives 0 to 3 from the top, or -1 outside the widget.
int TPromotionChooser::CellAt(QPoint pt) const {
    if (!rect().contains(pt)) return -1;
    return std::min(pt.y() / FSide, 3);
}

char TPromotionChooser::Exec() {
    show();
    raise();
    activateWindow();
    setFocus();
    QEventLoop loop;
    FLoop = &loop;
    // If the popup is already hidden, no further hideEvent would come to end the loop, so it is
    // not entered.
    if (isVisible()) loop.exec();
    // The loop is local to this call; a later hideEvent must not reach it.
    FLoop = nullptr;
    return FChoice;
}

void TPromotionChooser::Choose(int index) {
    // Stored before close(), whose hideEvent ends the loop in Exec. Closing without a choice
    // leaves the initial 'q'.
    if (index >= 0 && index < 4) FChoice = FPieces[index];
    close();
}

void TPromotionChooser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), FBoard.SquareColorLight());
    for (int i = 0; i < 4; ++i) {
        const QRect cell = Cell(i);
        if (i == FCurrent) TChessBrd::PaintSquareMark(p, cell, smSelected);
        // The letter's case picks the colour of the image: 'n' becomes 'N' for White.
        const char letter =
            FWhite ? char(std::toupper(static_cast<unsigned char>(FPieces[i]))) : FPieces[i];
        const QPixmap& image = FBoard.PieceImage(FBoard.PieceImageIndex(letter));
        if (image.isNull()) continue;
        const QSizeF size = image.deviceIndependentSize();
        // Centred by logical size, as the pixmap may hold more device pixels; a 40-pixel piece in
        // a 60-pixel cell gets 10 on each side. The source rectangle below is in the pixmap's own
        // pixels.
        const QRectF target(cell.x() + (cell.width() - size.width()) / 2,
                            cell.y() + (cell.height() - size.height()) / 2, size.width(),
                            size.height());
        p.drawPixmap(target, image, QRectF(image.rect()));
    }
    p.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
    // shrink.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPromotionChooser::mousePressEvent(QMouseEvent* e) {
    FPressedInside = CellAt(e->position().toPoint()) >= 0;
    // A press outside: the popup closes, which takes the queen.
    if (!FPressedInside) QWidget::mousePressEvent(e);
}

void TPromotionChooser::mouseReleaseEvent(QMouseEvent* e) {
    const int cell = CellAt(e->position().toPoint());
    // Press and release must both be inside, but the release decides the cell, so the pointer may
    // slide to another piece before letting go.
    if (FPressedInside && cell >= 0) Choose(cell);
    FPressedInside = false;
}

void TPromotionChooser::mouseMoveEvent(QMouseEvent* e) {
    const int cell = CellAt(e->position().toPoint());
    // Leaving the widget keeps the last highlight, so Enter still has a piece to take.
    if (cell >= 0 && cell != FCurrent) {
        FCurrent = cell;
        update();
    }
}

void TPromotionChooser::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
        // Adding 3 steps back one cell without going negative: 0 wraps to 3.
        FCurrent = (FCurrent + 3) % 4;
        update();
        return;
    case Qt::Key_Down:
        FCurrent = (FCurrent + 1) % 4;
        update();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Choose(FCurrent);
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        break;
    }
    const QString text = e->text().toLower();
    // Keys such as Shift give empty text, so the length is tested before text[0] is read. Letters
    // are matched in screen order, which makes i the cell index Choose expects.
    for (int i = 0; i < 4 && text.size() == 1; ++i)
        if (text[0] == QChar::fromLatin1(FPieces[i])) {
            Choose(i);
            return;
        }
    QWidget::keyPressEvent(e);
}

void TPromotionChooser::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Every way of closing passes here, so this alone ends the wait; outside Exec's loop the
    // pointer is null.
    if (FLoop) FLoop->quit();
}
