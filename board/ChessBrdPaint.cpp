// TChessBrd: painting of the border, the squares, the lines and the pieces.
//
// Everything is drawn into the control's surface at once and the touched area
// is then scheduled for the screen, so a partial operation leaves the rest of
// the picture alone and the drawing is there before the next paint event.

#include "ChessBrd.h"

#include "FlagGuard.h"

#include <QPainter>
#include <QTimer>

namespace {

// Draws a bitmap whole and unscaled at every multiple of its size from the
// control's top-left corner; the painter's clip keeps what shows. Anchoring at
// the corner lets one texture run on unbroken across all squares of a colour.
void Tile(QPainter& p, const QImage& bitmap, int w, int h) {
    p.drawTiledPixmap(QRect(0, 0, w, h), QPixmap::fromImage(bitmap), QPoint(0, 0));
}

// Numbers and letters of the coordinates, by screen row or column.
QString RankLabel(int i, bool whiteOnTop) {
    return QString::number(whiteOnTop ? i + 1 : 8 - i);
}
QChar FileLabel(int i, bool whiteOnTop) {
    return QChar::fromLatin1(whiteOnTop ? char('H' - i) : char('A' + i));
}

// The font's size in points; a font set by pixel height counts in points at
// the resolution it is drawn at (9 pixels are 7 points at 96 dots per inch).
int PointSize(const QFont& font, int dpi) {
    if (font.pointSize() > 0) return font.pointSize();
    return dpi > 0 ? qRound(font.pixelSize() * 72.0 / dpi) : font.pixelSize();
}

} // namespace

void TChessBrd::Paint() {
    // Nothing is drawn while the control is being loaded.
    if (FLoading || FClosing) return;
    // The host hears of the paint before anything is drawn.
    if (OnPaint) OnPaint(this);
    // The first paint cuts the piece set then in force.
    if (!FPainted)
        BuildPieceImages();
    else if (FBuiltInPieces && FPiecesRatio != devicePixelRatioF())
        CutPieces(FDefaultPieceSet); // moved to a screen of another density
    // The square size follows the control's size; the control stays square.
    {
        TFlagGuard inPaint(FInPaint);
        ApplySizeRule();
    }
    // Pieces that follow the squares are cut again for a new square size.
    if (FPieceDesignSquare > 0 && FPiecesSquare != FSizeOfSquare) BuildPieceImages();
    // The picture, with the marks of the position now.
    FMarksShown = WantedMarks();
    DrawBorder();
    DrawSquares();
    DrawAllPieces();
    update();
    // The first paint starts the computer and the custom-engine tick.
    if (!FPainted) {
        FPainted = true;
        StartThinking();
        FTimer->setInterval(500);
        connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
        FTimer->start();
    }
}

QRect TChessBrd::BoardArea() const {
    return QRect(FBoardLeft, FBoardTop, 8 * FSizeOfSquare, 8 * FSizeOfSquare);
}

QRect TChessBrd::ScreenSquare(int c, int r) const {
    return QRect(FBoardLeft + c * FSizeOfSquare, FBoardTop + r * FSizeOfSquare, FSizeOfSquare,
                 FSizeOfSquare);
}

void TChessBrd::ScreenCell(Square sq, int& c, int& r) const {
    const int q = Ord(sq) - 1;
    c = q % 8;
    r = q / 8;
    if (FWhiteOnTop) {
        c = 7 - c;
        r = 7 - r;
    }
}

QRect TChessBrd::SquareRect(Square sq) const {
    int c, r;
    ScreenCell(sq, c, r);
    return ScreenSquare(c, r);
}

void TChessBrd::SquareOrigin(Square sq, int& x, int& y) const {
    const QRect rect = SquareRect(sq);
    x = rect.x();
    y = rect.y();
}

bool TChessBrd::IsLightSquare(Square sq) {
    const int q = Ord(sq) - 1;
    return q % 2 == (q / 8) % 2;
}

bool TChessBrd::OpenSurface(QPainter& p) {
    EnsureSurface();
    if (!p.begin(&FSurface)) return false;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, false);
    // On a denser screen bitmaps (skin textures and pieces) are enlarged
    // smoothly, not pixel-doubled; at a ratio of 1 nothing is scaled.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    return true;
}

void TChessBrd::DrawBorder() {
    QPainter p;
    if (!OpenSurface(p)) return;
    const int w = width(), h = height();
    const int b = FSizeOfBorder, s = FSizeOfSquare;

    // The ring around the board: texture or colour.
    p.setClipRegion(QRegion(0, 0, w, h).subtracted(QRegion(BoardArea())));
    if (HasImage(&FBorderBitmap))
        Tile(p, FBorderBitmap, w, h);
    else
        p.fillRect(QRect(0, 0, w, h), FBorderColor);
    p.setClipping(false);

    // The coordinates, with the font's point size as the label's extent.
    // A font larger than the border or the squares has no room: its labels would
    // land far outside the control, so they are not drawn at all.
    if (!FDisplayCoords.Empty()) {
        p.setFont(FCoordFont);
        p.setPen(FCoordFont.Color);
        const QFontMetrics metrics = p.fontMetrics();
        const int f = PointSize(FCoordFont, logicalDpiY());
        const int u = metrics.height() / 4;
        if (f <= s && f <= b) {
            const int a = (s - f) / 2;
            const int bo = (b - f) / 2 + 1;
            const int ascent = metrics.ascent();
            // Text placed by its top-left corner.
            auto label = [&](int x, int y, const QString& text) {
                p.drawText(x, y + ascent, text);
            };
            for (int i = 0; i < 8; ++i) {
                const QString n = RankLabel(i, FWhiteOnTop);
                const QString l = FileLabel(i, FWhiteOnTop);
                if (FDisplayCoords.Contains(CoordEdge::West)) label(bo, b + i * s + a, n);
                if (FDisplayCoords.Contains(CoordEdge::East)) label(w - b + bo, b + i * s + a, n);
                if (FDisplayCoords.Contains(CoordEdge::North)) label(b + i * s + a, bo - u, l);
                if (FDisplayCoords.Contains(CoordEdge::South))
                    label(b + i * s + a, h - b + bo - u, l);
            }
        }
    }

    // The outer frame on the control's edge, the inner one on the first
    // pixel outside the board.
    p.setPen(FLineStyle);
    p.setBrush(Qt::NoBrush);
    const QPoint outer[] = {{0, 0}, {w - 1, 0}, {w - 1, w - 1}, {0, w - 1}, {0, 0}};
    p.drawPolyline(outer, 5);
    const QPoint inner[] = {
        {b - 1, b - 1}, {w - b, b - 1}, {w - b, w - b}, {b - 1, w - b}, {b - 1, b - 1}};
    p.drawPolyline(inner, 5);
    p.end();
    update(QRegion(0, 0, w, h).subtracted(QRegion(BoardArea())));
}

void TChessBrd::DrawSquares() {
    QPainter p;
    if (!OpenSurface(p)) return;
    // Two clipped passes, dark then light: one fill or one texture per colour.
    for (int pass = 0; pass < 2; ++pass) {
        QRegion own;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if ((c + r) % 2 == (pass == 1 ? 0 : 1)) own += ScreenSquare(c, r);
        p.setClipRegion(own);
        PaintSquareColour(p, pass == 1);
    }
    p.setClipping(false);
    for (int q = 1; q <= 64; ++q) {
        p.setClipRect(SquareRect(SqOf(q)));
        PaintMarks(p, SqOf(q));
    }
    p.setClipping(false);
    PaintGrid(p);
    p.end();
    update(BoardArea());
}

void TChessBrd::PaintSquareColour(QPainter& p, bool light) {
    const QImage& bitmap = light ? FSquareLight : FSquareDark;
    if (HasImage(&bitmap))
        Tile(p, bitmap, width(), height());
    else
        p.fillRect(BoardArea(), light ? FSquareColorLight : FSquareColorDark);
}

void TChessBrd::PaintGrid(QPainter& p) {
    if (!FBoardLines) return;
    QPen pen = FLineStyle;
    // A flat cap leaves out the line's last pixel, as the lines stop at the frame.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const int b = FSizeOfBorder, s = FSizeOfSquare;
    const int far = b + 8 * s;
    for (int i = 1; i <= 7; ++i) {
        const int at = b + i * s;
        p.drawLine(QPoint(at, b), QPoint(at, far));
        p.drawLine(QPoint(b, at), QPoint(far, at));
    }
}

void TChessBrd::DrawGrid() {
    if (!FBoardLines) return;
    QPainter p;
    if (!OpenSurface(p)) return;
    PaintGrid(p);
    p.end();
    update(BoardArea());
}

void TChessBrd::DrawSquare(Square sq) {
    if (sq == Square::None) return;
    QPainter p;
    if (!OpenSurface(p)) return;
    const QRect rect = SquareRect(sq);
    p.setClipRect(rect);
    PaintSquareColour(p, IsLightSquare(sq));
    PaintMarks(p, sq);
    p.end();
    update(rect);
}

void TChessBrd::PaintPiece(QPainter& p, Square sq, char piece) {
    const QPixmap& image = PieceImage(PieceImageIndex(piece));
    if (image.isNull()) return;
    // Centred; negative when the image is larger than the square, which it then
    // overlaps, as nothing is clipped.
    const int d = (FSizeOfSquare - FPieceSize) / 2;
    const QRect rect = SquareRect(sq);
    p.drawPixmap(rect.x() + d, rect.y() + d, image);
}

void TChessBrd::DrawPiece(Square sq, char piece) {
    if (sq == Square::None || PieceImageIndex(piece) < 0) return;
    QPainter p;
    if (!OpenSurface(p)) return;
    PaintPiece(p, sq, piece);
    p.end();
    const int d = (FSizeOfSquare - FPieceSize) / 2;
    update(QRect(SquareRect(sq).topLeft() + QPoint(d, d), QSize(FPieceSize, FPieceSize)));
}

void TChessBrd::DrawAllPieces() {
    QPainter p;
    if (!OpenSurface(p)) return;
    for (int q = 1; q <= 64; ++q)
        if (ShownPieceAt(SqOf(q)) != ' ') PaintPiece(p, SqOf(q), ShownPieceAt(SqOf(q)));
    p.end();
    update();
}

void TChessBrd::RedrawChanges(const std::string& oldPosition) {
    // A short string leaves the squares it does not describe unknown: they are
    // repainted too.
    for (int q = 1; q <= 64; ++q) {
        const bool known = q <= static_cast<int>(oldPosition.size());
        const char piece = PieceAt(SqOf(q));
        if (known && oldPosition[q - 1] == piece) continue;
        DrawSquare(SqOf(q));
        if (piece != ' ') DrawPiece(SqOf(q), piece);
    }
    DrawGrid();
}
