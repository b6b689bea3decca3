// TChessBrd: construction, destruction, the properties and the size rule.

#include "ChessBrd.h"

#include "BoardAccessible.h"
#include "BoardInput.h"
#include "ChessSearch.h"
#include "ChessThread.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

TChessBrd::TChessBrd(QWidget* parent) : QWidget(parent) {
    // The rules core has already set up the start position, White to move,
    // move 1 and the promotion piece; the fields below carry their defaults.
    // Its events reach the host with the control as Sender, and a move shows
    // on the board before each of them.
    FRules.SetSender(this);
    FRules.OnBoardChanged = [this](const TMoveRecord& record, int first) {
        PaintChanges(record, first);
    };
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab or a click gives it the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    InstallBoardAccessibility();
    FInput = std::make_unique<TBoardInput>(*this);
    FTimer = new QTimer(this);
    FLineStyle = QPen(QColor(0, 0, 0), 1, Qt::SolidLine);

    LoadDefaultPieceSet();
    BuildPieceImages();

    FCoordFont = TFont(QFont(QStringLiteral("Arial")), QColor(0xFF, 0xFF, 0xFF));
    FCoordFont.setPointSize(7);

    resize(8 * FSizeOfSquare + 2 * FSizeOfBorder, 8 * FSizeOfSquare + 2 * FSizeOfBorder);

    FEngine = std::make_unique<TChessThread>();
    FEngine->Attach(
        // Queued to this control: Qt drops the call if the control is gone first.
        [this](std::function<void()> call) {
            QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
        },
        [this](unsigned generation, int oldSq, int newSq) {
            DeliverEngineMove(generation, SqOf(oldSq), SqOf(newSq));
        });
    FEngine->SetPriority(FComputer.ThinkingPriority);
}

TChessBrd::~TChessBrd() {
    FClosing = true;
    FTimer->stop();
    // A search under way unwinds; the worker is joined here.
    FEngine.reset();
}

TDragImage& TChessBrd::DragImage() {
    return FInput->Image();
}

// --- Look ------------------------------------------------------------------

void TChessBrd::SetBoardLines(bool value) {
    FBoardLines = value;
    Paint();
}

void TChessBrd::SetBorderBitmap(const QImage* value) {
    FBorderBitmap = value ? *value : QImage();
    Paint();
}

void TChessBrd::SetBorderColor(QColor value) {
    FBorderColor = value;
    Paint();
}

void TChessBrd::SetCoordFont(const QFont& value) {
    FCoordFont = TFont(value, FCoordFont.Color);
    Paint();
}

void TChessBrd::SetCoordFont(const TFont& value) {
    FCoordFont = value;
    Paint();
}

void TChessBrd::SetCustomPieceSet(const QImage* value) {
    if (value && !IsPieceSet(value)) return;
    FCustomPieceSet = value ? *value : QImage();
    BuildPieceImages();
    Paint();
}

void TChessBrd::SetDisplayCoords(CoordSet value) {
    FDisplayCoords = value;
    Paint();
}

void TChessBrd::SetLineStyle(const QPen& value) {
    FLineStyle = value;
    Paint();
}

void TChessBrd::SetSquareColorDark(QColor value) {
    FSquareColorDark = value;
    Paint();
}

void TChessBrd::SetSquareColorLight(QColor value) {
    FSquareColorLight = value;
    Paint();
}

void TChessBrd::SetSquareDark(const QImage* value) {
    FSquareDark = value ? *value : QImage();
    Paint();
}

void TChessBrd::SetSquareLight(const QImage* value) {
    FSquareLight = value ? *value : QImage();
    Paint();
}

void TChessBrd::SetWhiteOnTop(bool value) {
    FWhiteOnTop = value;
    Paint();
}

// --- Size --------------------------------------------------------------------

void TChessBrd::SetSizeOfBorder(int value) {
    FSizeOfBorder = std::clamp(value, 0, MaxBorderSize);
    FBoardLeft = FBoardTop = FSizeOfBorder;
    resize(8 * FSizeOfSquare + 2 * FSizeOfBorder, height());
}

void TChessBrd::SetSizeOfSquare(int value) {
    FSizeOfSquare = std::clamp(value, MinSquareSize, MaxSquareSize);
    resize(8 * FSizeOfSquare + 2 * FSizeOfBorder, height());
}

void TChessBrd::SetResizeMinSize(int value) {
    FResizeMinSize = std::min(value, FResizeMaxSize);
}

void TChessBrd::SetResizeMaxSize(int value) {
    FResizeMaxSize = std::max(value, FResizeMinSize);
}

void TChessBrd::ApplySizeRule() {
    // The square size follows the control's size. Below the smallest square
    // (including a control too small for its border) the board keeps
    // MinSquareSize squares; above the largest it stops growing.
    const int average = (width() + height()) / 2;
    const int room = average - 2 * FSizeOfBorder;
    FSizeOfSquare = std::clamp(room < 0 ? 0 : room / 8, MinSquareSize, MaxSquareSize);
    const int side = 8 * FSizeOfSquare + 2 * FSizeOfBorder;
    if (width() != side || height() != side) resize(side, side);
    EnsureSurface();
}

void TChessBrd::EnsureSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (FSurface.size() == pixels && FSurface.devicePixelRatio() == ratio) return;
    FSurface = QPixmap(pixels);
    FSurface.setDevicePixelRatio(ratio);
    FSurface.fill(FBorderColor);
}

// --- Qt ------------------------------------------------------------------------

bool TChessBrd::event(QEvent* e) {
    // The keys the board plays with are its own while it has the focus, before
    // the window's shortcuts (the move list's arrows, a plain letter).
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods =
            k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const int key = k->key();
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                           key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter ||
                           key == Qt::Key_Space;
        const bool typed = k->text().size() == 1 && k->text()[0].isLetterOrNumber() && OnTypeMove;
        if (mods == Qt::NoModifier && (arrow || typed)) {
            e->accept();
            return true;
        }
    }
    const bool handled = QWidget::event(e);
    if (!FClosing) CustomEngineCheck();
    return handled;
}

void TChessBrd::paintEvent(QPaintEvent* e) {
    if (!FInPaint && FSurface.size() != size() * devicePixelRatioF()) Paint();
    QPainter painter(this);
    if (FSurface.isNull()) {
        painter.fillRect(e->rect(), FBorderColor);
        return;
    }
    const qreal ratio = FSurface.devicePixelRatio();
    const QRectF target(e->rect());
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                        target.height() * ratio);
    painter.drawPixmap(target, FSurface, source);
    PaintArrows(painter);
}

void TChessBrd::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Inside Paint the size step makes the surface fit and the paint goes on.
    // Before the first paint a resize only waits for the paint cycle: Qt
    // delivers a hidden control's pending resize while its window is being
    // shown, before the host has had its say on the look (the piece set is
    // cut once, at the first paint).
    if (!FInPaint && FPainted) Paint();
}
