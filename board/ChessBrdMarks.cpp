// TChessBrd: the marks laid over squares (the last move, a king in check, the
// picked piece and where it may go).
//
// A mark belongs to the square's background: DrawSquare paints the square's
// marks over its colour or texture, so everything that repaints a square (a
// move, a drag, a full paint) keeps them. FMarksShown remembers what each
// square shows; RefreshMarks repaints only the squares whose marks changed.

#include "ChessBrd.h"

#include "DragImage.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {

// Translucent colours: the skin's colours and textures show through.
const QColor LastMoveColour(236, 204, 64, 110);
const QColor SelectedColour(64, 168, 72, 120);
const QColor TargetColour(24, 80, 32, 130);
const QColor CheckCentre(230, 24, 24, 220);
const QColor CheckEdge(230, 24, 24, 0);
const QColor CursorOuter(16, 16, 16);
const QColor CursorInner(255, 214, 0);

} // namespace

void TChessBrd::PaintSquareMark(QPainter& p, const QRect& square, TSquareMark mark) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QRectF r(square);
    const qreal side = std::min(r.width(), r.height());
    switch (mark) {
    case smLastMove:
        p.fillRect(square, LastMoveColour);
        break;
    case smSelected:
        p.fillRect(square, SelectedColour);
        break;
    case smCheck: {
        // A red glow under the king, fading towards the square's edges.
        QRadialGradient glow(r.center(), side * 0.62);
        glow.setColorAt(0.0, CheckCentre);
        glow.setColorAt(0.55,
                        QColor(CheckCentre.red(), CheckCentre.green(), CheckCentre.blue(), 150));
        glow.setColorAt(1.0, CheckEdge);
        p.fillRect(square, glow);
        break;
    }
    case smTarget: {
        // A dot in the middle of an empty square.
        const qreal d = std::max<qreal>(2.0, side * 0.3);
        p.setBrush(TargetColour);
        p.drawEllipse(r.center(), d / 2, d / 2);
        break;
    }
    case smCursor: {
        // Two frames, dark outside and light inside, plain on any skin.
        const qreal w = std::max<qreal>(2.0, side * 0.07);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(CursorOuter, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        p.setPen(QPen(CursorInner, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(w * 1.5, w * 1.5, -w * 1.5, -w * 1.5));
        break;
    }
    case smCaptureTarget: {
        // A ring around the piece that can be taken.
        const qreal w = std::max<qreal>(1.0, side * 0.09);
        QPen pen(TargetColour, w);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(w / 2 + 1, w / 2 + 1, -w / 2 - 1, -w / 2 - 1));
        break;
    }
    }
    p.restore();
}

void TChessBrd::PaintMarks(QPainter& p, Square sq) {
    const uint8_t marks = FMarksShown[static_cast<size_t>(Ord(sq))];
    if (!marks) return;
    const QRect rect = SquareRect(sq);
    // Under the others: the last move; on top: where the picked piece may go.
    for (TSquareMark m : {smLastMove, smSelected, smCheck, smTarget, smCaptureTarget, smCursor})
        if (marks & m) PaintSquareMark(p, rect, m);
}

Square TChessBrd::CheckedKing() const {
    const char king = WhiteToMove() ? 'K' : 'k';
    for (int q = 1; q <= 64; ++q) {
        if (PieceAt(SqOf(q)) != king) continue;
        const bool attacked = WhiteToMove() ? WhiteKingAttacked(SqOf(q), SqOf(q))
                                            : BlackKingAttacked(SqOf(q), SqOf(q));
        return attacked ? SqOf(q) : Square::None;
    }
    return Square::None;
}

std::array<uint8_t, 65> TChessBrd::WantedMarks() const {
    std::array<uint8_t, 65> marks{};
    auto add = [&marks](Square sq, TSquareMark m) {
        if (sq != Square::None) marks[static_cast<size_t>(Ord(sq))] |= m;
    };
    // An earlier position looked at: only the move that led to it.
    if (KeyCursorShown()) add(FKeyCursor, smCursor);
    if (FViewing) {
        add(FViewFrom, smLastMove);
        add(FViewTo, smLastMove);
        return marks;
    }
    if (FMarkLastMove && FLastFrom != Square::None && FLastTo != Square::None) {
        add(FLastFrom, smLastMove);
        add(FLastTo, smLastMove);
    }
    if (FMarkCheck) add(CheckedKing(), smCheck);
    add(FSelected, smSelected);
    // Targets of the picked piece, or of the piece carried by a drag; none
    // while the computer thinks, as no move is taken then.
    const Square from = FSelected != Square::None ? FSelected : FLifted;
    if (FShowTargets && from != Square::None && !Thinking() && !MovePlaying())
        for (int q = 1; q <= 64; ++q)
            if (IsLegal(from, SqOf(q)))
                add(SqOf(q), PieceAt(SqOf(q)) == ' ' ? smTarget : smCaptureTarget);
    return marks;
}

void TChessBrd::RefreshMarks() {
    // Before the first paint there is nothing on screen: that paint takes them.
    if (!FPainted || FLoading || FClosing) return;
    const std::array<uint8_t, 65> wanted = WantedMarks();
    if (wanted == FMarksShown) return;
    // The square lifted by a drag stays empty while its piece is carried.
    const Square carried = DragImage().Dragging() ? FLifted : Square::None;
    for (int q = 1; q <= 64; ++q) {
        const auto i = static_cast<size_t>(q);
        if (wanted[i] == FMarksShown[i]) continue;
        FMarksShown[i] = wanted[i];
        DrawSquare(SqOf(q));
        const char piece = ShownPieceAt(SqOf(q));
        if (SqOf(q) != carried && piece != ' ') DrawPiece(SqOf(q), piece);
    }
    DrawGrid();
}

void TChessBrd::ForgetMoveMarks() {
    FLastFrom = FLastTo = Square::None;
    FSelected = Square::None;
}

void TChessBrd::SetMarkLastMove(bool value) {
    FMarkLastMove = value;
    RefreshMarks();
}

void TChessBrd::SetMarkCheck(bool value) {
    FMarkCheck = value;
    RefreshMarks();
}

void TChessBrd::SetShowTargets(bool value) {
    FShowTargets = value;
    RefreshMarks();
}
