// TChessBrd: the piece images, cut from a piece-set bitmap of 6 columns
// (pawn, knight, bishop, rook, queen, king) and 4 rows (white pieces, their
// masks, black pieces, their masks). Pure white in a mask is transparent.

#include "ChessBrd.h"

#include "PieceArt.h"

#include <QPixmap>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <iterator>

// Resources of a static library must be registered by name before use (at
// global scope: the registration function is declared where it is named).
static void RegisterPieceResources() {
    Q_INIT_RESOURCE(pieces);
}

namespace {

constexpr const char* PieceLetters = "PNBRQKpnbrqk";

// One piece cut from its image cell, transparent where its mask cell is pure white.
QPixmap CutPiece(const QImage& source, int kind, int colour, int size) {
    QImage image = source.copy(kind * size, 2 * colour * size, size, size)
                       .convertToFormat(QImage::Format_ARGB32);
    const QImage mask = source.copy(kind * size, (2 * colour + 1) * size, size, size)
                            .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < size; ++x)
            if ((in[x] & 0x00FFFFFF) == 0x00FFFFFF) out[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

// The built-in set also ships drawn at these cell sizes, for screens with
// 1.25, 1.5, 2 and 3 device pixels to the logical one.
constexpr int DenseSetSizes[] = {50, 60, 80, 120};
constexpr int LargestShippedCell = DenseSetSizes[std::size(DenseSetSizes) - 1];

// How long a size must hold before the set is drawn for it, and how many
// drawn sets are kept.
constexpr int DrawAfterMs = 150;
constexpr std::size_t DrawnSetsKept = 2;

// The smallest shipped copy of the built-in set with cells of at least
// `cell` pixels, else the largest; null when the resources lack them.
QImage ShippedBuiltInSet(int cell) {
    int size = LargestShippedCell;
    for (const int s : DenseSetSizes)
        if (s >= cell) {
            size = s;
            break;
        }
    return QImage(QStringLiteral(":/pieces/SETTALVEN%1.bmp").arg(size));
}

} // namespace

void TChessBrd::LoadDefaultPieceSet() {
    RegisterPieceResources();
    // A missing resource leaves the set empty: the control then draws no pieces.
    FDefaultPieceSet = QImage(QStringLiteral(":/pieces/SETTALVEN40.bmp"));
}

bool TChessBrd::HasImage(const QImage* bitmap) {
    return bitmap != nullptr && bitmap->width() > 0 && bitmap->height() > 0;
}

bool TChessBrd::IsPieceSet(const QImage* bitmap) {
    return HasImage(bitmap) && 2 * bitmap->width() == 3 * bitmap->height();
}

void TChessBrd::BuildPieceImages() {
    FBuiltInPieces = !IsPieceSet(&FCustomPieceSet);
    CutPieces(FBuiltInPieces ? FDefaultPieceSet : FCustomPieceSet);
}

void TChessBrd::SetPieceDesignSquare(int designSquare) {
    FPieceDesignSquare = std::max(0, designSquare);
    if (FPainted) Paint();
}

void TChessBrd::CutPieces(const QImage& source) {
    FPieceSize = source.height() / 4;
    FPiecesSquare = FSizeOfSquare;
    if (FPieceDesignSquare > 0 && FSizeOfSquare > 0 && FPieceSize > 0)
        FPieceSize = std::max(1, qRound(double(FPieceSize) * FSizeOfSquare / FPieceDesignSquare));
    if (FFitPiecesToSquares && FSizeOfSquare > 0) FPieceSize = std::min(FPieceSize, FSizeOfSquare);
    FPiecesRatio = devicePixelRatioF();
    // Pieces keep their size in logical pixels. Larger than its 40-pixel
    // cells (large squares, a denser screen) the built-in set is cut from
    // its copy drawn for that many device pixels; a skin's set is scaled
    // smoothly when painted.
    const QImage* from = &source;
    QImage dense;
    int cell = FPieceSize;
    const int sourceCell = source.height() / 4;
    if (FBuiltInPieces && FPieceSize > 0 && qCeil(FPieceSize * FPiecesRatio) > sourceCell) {
        cell = qCeil(FPieceSize * FPiecesRatio);
        dense = BuiltInSetFor(cell);
        if (dense.isNull())
            cell = FPieceSize;
        else
            from = &dense;
    }
    const int fromCell = from->height() / 4;
    FPieceImages.clear();
    for (int colour = 0; colour < 2; ++colour)
        for (int kind = 0; kind < 6; ++kind) {
            FImageIndex[colour][kind] = static_cast<int>(FPieceImages.size());
            if (FPieceSize <= 0) {
                FPieceImages.push_back(QPixmap());
                continue;
            }
            QPixmap piece = CutPiece(*from, kind, colour, fromCell);
            if (fromCell != cell)
                piece = piece.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            piece.setDevicePixelRatio(qreal(cell) / FPieceSize);
            FPieceImages.push_back(piece);
        }
}

QImage TChessBrd::BuiltInSetFor(int cell) {
    if (cell <= LargestShippedCell) {
        if (FPieceDrawTimer) FPieceDrawTimer->stop(); // a larger size asked for before is past
        return ShippedBuiltInSet(cell);
    }
    for (const auto& [drawnCell, set] : FDrawnSets)
        if (drawnCell == cell) return set;
    FWantedDrawnCell = cell;
    if (!FPieceDrawTimer) {
        FPieceDrawTimer = new QTimer(this);
        FPieceDrawTimer->setSingleShot(true);
        FPieceDrawTimer->setInterval(DrawAfterMs);
        connect(FPieceDrawTimer, &QTimer::timeout, this, [this] { DrawWantedPieces(); });
    }
    FPieceDrawTimer->start();
    return ShippedBuiltInSet(cell);
}

void TChessBrd::DrawWantedPieces() {
    if (FClosing || FWantedDrawnCell <= LargestShippedCell) return;
    FDrawnSets.insert(FDrawnSets.begin(), {FWantedDrawnCell, RenderPieceSet(FWantedDrawnCell)});
    if (FDrawnSets.size() > DrawnSetsKept) FDrawnSets.resize(DrawnSetsKept);
    // A skin's set may have come in meanwhile; the built-in one is cut again.
    if (!FBuiltInPieces) return;
    BuildPieceImages();
    if (FPainted) Paint();
}

int TChessBrd::PieceImageIndex(char piece) const {
    if (piece == '\0') return -1;
    const char* found = std::strchr(PieceLetters, piece);
    if (found == nullptr) return -1;
    const int i = static_cast<int>(found - PieceLetters);
    return FImageIndex[i / 6][i % 6];
}

const QPixmap& TChessBrd::PieceImage(int index) const {
    static const QPixmap none;
    if (index < 0 || index >= static_cast<int>(FPieceImages.size())) return none;
    return FPieceImages[index];
}
