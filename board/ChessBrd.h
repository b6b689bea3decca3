#pragma once
// TChessBrd: the chess board control. It holds the game (through the rules
// core), paints itself, takes the mouse input, animates moves and owns the
// engine's worker thread.
//
// Drawing: the control keeps a persistent surface of its own size (FSurface).
// The whole-control Paint and every partial operation (DrawSquare, DrawPiece,
// DrawGrid...) draw into it at once and then schedule an update of the area
// they touched; paintEvent only copies the damaged part of the surface to the
// screen. A size change re-creates the surface and paints it whole.
//
// Threads: everything here runs on the main thread, except the worker (see
// engine/ChessThread.h), which reads the game fields only while the control
// lets it run and hands its move back through a main-thread call.

#include "ChessRules.h"
#include "DragImage.h"
#include "ThreadPriority.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class TChessThread;

// The edges of the border that carry coordinates.
enum class CoordEdge : uint8_t { West, North, East, South };

// A set of CoordEdge in one byte (bit n for the edge of ordinal n).
struct CoordSet {
    uint8_t Bits = 0;

    constexpr CoordSet() = default;
    constexpr CoordSet(std::initializer_list<CoordEdge> edges) {
        for (CoordEdge e : edges)
            Include(e);
    }
    static constexpr uint8_t Bit(CoordEdge e) { return uint8_t(1u << static_cast<int>(e)); }
    constexpr bool Contains(CoordEdge e) const { return (Bits & Bit(e)) != 0; }
    constexpr void Include(CoordEdge e) { Bits |= Bit(e); }
    constexpr void Exclude(CoordEdge e) { Bits &= uint8_t(~Bit(e)); }
    constexpr bool Empty() const { return Bits == 0; }
    friend constexpr bool operator==(CoordSet, CoordSet) = default;
};

// A font that carries its colour, as the coordinates are drawn in it.
struct TFont : public QFont {
    QColor Color = Qt::white;

    TFont() = default;
    TFont(const QFont& font, QColor color) : QFont(font), Color(color) {}
};

// How the control's drags start: by the control itself, or by the platform on
// any press.
enum TDragMode : uint8_t { dmManual, dmAutomatic };

// States of a drag over a control.
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// Input events of the control (fired before the control's own handling).
using TMouseEvent = std::function<void(TObject* Sender, Qt::MouseButton Button,
                                       Qt::KeyboardModifiers Shift, int X, int Y)>;
using TMouseMoveEvent =
    std::function<void(TObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;

class TChessBrd : public QWidget, public TChessRules {
    Q_OBJECT

public:
    // Built-in pieces, start position, White to move; the worker is created held.
    explicit TChessBrd(QWidget* parent = nullptr);
    // Ends and joins the worker (also mid-search or mid-delivery), then frees the rest.
    ~TChessBrd() override;

    // Smallest and largest square side the size rule gives, in pixels.
    static constexpr int MinSquareSize = 4;
    static constexpr int MaxSquareSize = 300;
    // Largest border width taken by SizeOfBorder.
    static constexpr int MaxBorderSize = 500;

    // --- Look --------------------------------------------------------------
    // Draws the lines between the squares.
    bool BoardLines() const { return FBoardLines; }
    void SetBoardLines(bool value);
    // Texture of the border; empty: BorderColor is used.
    QImage& BorderBitmap() { return FBorderBitmap; }
    // Copies the bitmap (nullptr empties it) and repaints.
    void SetBorderBitmap(const QImage* value);
    void SetBorderBitmap(const QImage& value) { SetBorderBitmap(&value); }
    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(QColor value);
    // Font and colour of the coordinates.
    TFont& CoordFont() { return FCoordFont; }
    // Copies the font (keeping the current colour) and repaints.
    void SetCoordFont(const QFont& value);
    // Copies font and colour and repaints.
    void SetCoordFont(const TFont& value);
    // The piece set used instead of the built-in one; empty: built-in pieces.
    QImage& CustomPieceSet() { return FCustomPieceSet; }
    // A bitmap that is not an accepted piece set is refused (an empty one too);
    // otherwise it is copied (nullptr empties it, bringing back the built-in
    // set), the piece images are rebuilt and the control repainted.
    void SetCustomPieceSet(const QImage* value);
    void SetCustomPieceSet(const QImage& value) { SetCustomPieceSet(&value); }
    // Edges that carry coordinates.
    CoordSet DisplayCoords() const { return FDisplayCoords; }
    void SetDisplayCoords(CoordSet value);
    // Pen of the board lines and of the frame.
    QPen& LineStyle() { return FLineStyle; }
    void SetLineStyle(const QPen& value);
    QColor SquareColorDark() const { return FSquareColorDark; }
    void SetSquareColorDark(QColor value);
    QColor SquareColorLight() const { return FSquareColorLight; }
    void SetSquareColorLight(QColor value);
    // Textures of the squares; empty: the square colours are used.
    QImage& SquareDark() { return FSquareDark; }
    void SetSquareDark(const QImage* value);
    void SetSquareDark(const QImage& value) { SetSquareDark(&value); }
    QImage& SquareLight() { return FSquareLight; }
    void SetSquareLight(const QImage* value);
    void SetSquareLight(const QImage& value) { SetSquareLight(&value); }
    // Turns the board so that White's first rank is at the top.
    bool WhiteOnTop() const { return FWhiteOnTop; }
    void SetWhiteOnTop(bool value);
    // Always empty; writes are ignored.
    QString Version() const { return {}; }
    void SetVersion(const QString&) {}

    // --- Size --------------------------------------------------------------
    // Border width; sets the board's corner and the width (the height follows
    // at the next paint). Taken within 0 .. MaxBorderSize.
    int SizeOfBorder() const { return FSizeOfBorder; }
    void SetSizeOfBorder(int value);
    // Square side; sets the width only. Taken within MinSquareSize .. MaxSquareSize.
    // Every paint derives it again from the control's size.
    int SizeOfSquare() const { return FSizeOfSquare; }
    void SetSizeOfSquare(int value);
    // The mouse's resize grip and its limits.
    bool Resizable() const { return FResizable; }
    void SetResizable(bool value) { FResizable = value; }
    int ResizeMinSize() const { return FResizeMinSize; }
    // Stored as the smaller of value and ResizeMaxSize.
    void SetResizeMinSize(int value);
    int ResizeMaxSize() const { return FResizeMaxSize; }
    // Stored as the larger of value and ResizeMinSize.
    void SetResizeMaxSize(int value);

    // --- Engine ------------------------------------------------------------
    // Iterations of the search, kept within 1 .. 8.
    int SearchDepth() const { return FSearchDepth; }
    void SetSearchDepth(int value);
    // Priority of the worker, applied at once and at the start of every search.
    TThreadPriority ThinkingPriority() const { return FThinkingPriority; }
    void SetThinkingPriority(TThreadPriority value);
    // A search is under way. Writes are ignored.
    bool Thinking() const;
    void SetThinking(bool) {}
    // Moves of the computer's sides come from OnCalculateMove instead of the worker.
    bool CustomEngine() const { return FCustomEngine; }
    void SetCustomEngine(bool value) { FCustomEngine = value; }

    // Lets the computer move when it is its turn: releases the worker, or (custom
    // engine) asks OnCalculateMove for a move and plays it.
    void StartThinking() override;
    // Stops the worker and returns once it can no longer read the board (at once
    // when called from inside the delivery of the worker's own move); blocks
    // custom-engine requests until the user's next move.
    void StopThinking() override;

    // --- Moves ------------------------------------------------------------------
    // Plays a move (see TChessRules::MakeMove). A worker that is searching is
    // held while the board changes; an idle worker is woken by the move, so the
    // computer answers when the move gives it the turn.
    bool MakeMove(Square oldSq, Square newSq) override;
    // Castling rights, written with the worker held.
    void SetCastlingAllowed(CastleSet value) override;

    // --- Loading ------------------------------------------------------------
    // While set, nothing is painted and the computer is not started.
    bool Loading() const { return FLoading; }
    void SetLoading(bool value) { FLoading = value; }

    // --- Drag properties (the control starts its drags itself) --------------------
    Qt::CursorShape DragCursor() const { return FDragCursor; }
    void SetDragCursor(Qt::CursorShape value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    // --- Painting -------------------------------------------------------------
    // Redraws the whole control from its properties now (in-place changes of the
    // bitmaps and the font show through this).
    void Repaint() { Paint(); }
    // Repaints the squares whose letter differs from oldPosition (64 characters),
    // then the grid.
    void RedrawChanges(const std::string& oldPosition);
    // What the control shows.
    const QPixmap& Surface() const { return FSurface; }

    // --- Piece images ---------------------------------------------------------
    // Bitmap given, with width and height above 0.
    static bool HasImage(const QImage* bitmap);
    // HasImage, and 2 x width = 3 x height.
    static bool IsPieceSet(const QImage* bitmap);
    // Image index of a piece letter ("PNBRQKpnbrqk"), -1 for any other character.
    int PieceImageIndex(char piece) const;
    // Piece image of an index (a null pixmap for an index out of range).
    const QPixmap& PieceImage(int index) const;
    // Side of the piece images in pixels.
    int PieceSize() const { return FPieceSize; }

    // --- Events -----------------------------------------------------------------
    // A drag ended without an accepted drop; the square where it started.
    TOneSquareEvent OnIllegalMove;
    // Custom engine: the host names the computer's move.
    TThinkEvent OnCalculateMove;
    // Custom engine: the host's move was refused.
    TMoveEvent OnCalculationFailed;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TStartDragEvent OnStartDrag;

protected:
    // --- Qt ------------------------------------------------------------------
    // Base handling, then the custom-engine check.
    bool event(QEvent* e) override;
    // Copies the damaged part of the surface to the screen.
    void paintEvent(QPaintEvent* e) override;
    // A new size: a new surface, painted whole.
    void resizeEvent(QResizeEvent* e) override;

    // --- Rules-core hooks ---------------------------------------------------------
    // Lets the event loop handle pending events.
    void ProcessMessages() override;

    // --- Piece images --------------------------------------------------------------
    // Loads the built-in piece set from the resources.
    void LoadDefaultPieceSet();
    // Cuts the piece set in force (custom when accepted, else built-in) into
    // FPieceImages and fills FImageIndex and FPieceSize.
    void BuildPieceImages();
    // Cuts `source` into the piece images; the built-in set is cut from its
    // copy drawn for the screen's device pixel ratio.
    void CutPieces(const QImage& source);

    // --- Engine hand-off (main thread) ---------------------------------------------
    // End of a worker pass: holds the worker; lets it go on when no stop was
    // asked and it is the computer's turn, else leaves it idle until a move.
    void EnginePassDone();
    // Plays the worker's move, marked as a delivery so StopThinking does not wait.
    void DeliverEngineMove(Square oldSq, Square newSq);
    // Asks the custom engine for a move when it is its turn and nothing blocks it.
    void CustomEngineCheck();
    // The 500 ms tick armed at the first paint.
    void TimerTick();
    // The computer is to move.
    bool ComputersTurn() const;
    // Raises the worker's stop flag and waits until it is held (unless delivering).
    void HoldEngine();
    // Clears the stop flag and lets the worker run a pass.
    void ReleaseEngine();

    // --- Size ---------------------------------------------------------------------
    // Derives SizeOfSquare from the size and makes the control square (step 4 of Paint).
    void ApplySizeRule();
    // Re-creates the surface when it does not match the control's size.
    void EnsureSurface();

    // ==== View: painting, input and animation =====================================
    // (board/ChessBrdPaint.cpp, board/ChessBrdMouse.cpp, board/ChessBrdAnimate.cpp)
    // The view may add members in this section.

    // The whole control: OnPaint, first-paint piece images, size rule, border,
    // squares and pieces, then (first paint) StartThinking and the timer.
    void Paint() override;
    // Border ring, coordinates and both frames.
    void DrawBorder();
    // All 64 square backgrounds, then DrawGrid.
    void DrawSquares();
    // The board lines, when BoardLines.
    void DrawGrid() override;
    // One square's background, without piece and lines.
    void DrawSquare(Square sq) override;
    // One piece image on a square, without background.
    void DrawPiece(Square sq, char piece) override;
    // DrawPiece for every occupied square.
    void DrawAllPieces();
    // Top-left pixel of a square on screen.
    void SquareOrigin(Square sq, int& x, int& y) const;
    // A8 and H1 are light.
    static bool IsLightSquare(Square sq);
    // The square under a pixel of the control, None outside the board.
    Square SquareAt(int x, int y) const;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    void DragDrop(TObject* source, int x, int y);
    void DragCanceled();
    void Click();

    // Slides the piece on fromSq to toSq.
    void AnimateMove(Square fromSq, Square toSq, int delay) override;
    void SlideX(int x1, int x2, int y, int delay);
    void SlideY(int y1, int y2, int x, int delay);
    void SlideLine(int x1, int y1, int x2, int y2, int delay);

    // --- Qt input: the drag protocol on the control's own events ---------------------
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Escape cancels a drag.
    void keyPressEvent(QKeyEvent* e) override;
    // A window that loses the focus cancels a drag.
    void changeEvent(QEvent* e) override;
    // Hiding the control cancels a drag.
    void hideEvent(QHideEvent* e) override;
    // Turns on hover moves, which drive the resize grip's cursor.
    void enterEvent(QEnterEvent* e) override;

    // --- Painting helpers -------------------------------------------------------------
    // The 64 squares' area in the control.
    QRect BoardArea() const;
    // The rectangle of screen column c and row r (0..7 from the top-left).
    QRect ScreenSquare(int c, int r) const;
    // Screen column and row of a square in the current orientation.
    void ScreenCell(Square sq, int& c, int& r) const;
    // The rectangle of a square on screen.
    QRect SquareRect(Square sq) const;
    // Opens a painter on the surface (made to fit the control first).
    bool OpenSurface(QPainter& p);
    // Fills the painter's clip with the light or dark squares' texture or colour.
    void PaintSquareColour(QPainter& p, bool light);
    void PaintGrid(QPainter& p);
    void PaintPiece(QPainter& p, Square sq, char piece);

    // --- Input and drag helpers ---------------------------------------------------------
    // Whether a point of the control is on the resize grip.
    bool InGrip(int x, int y) const;
    // Keeps an input event for later while a drag step is under way.
    bool DeferInput(QEvent* e);
    void ReplayDeferredInput();
    // Makes the drag pending: the control holds the mouse and the keyboard.
    void BeginDrag(QPoint pressPoint);
    // Past the drag distance: the drag is active.
    void ActivateDrag();
    // One pointer move of an active drag: DragOver calls and the cursor.
    void DragTrack(QPoint pt);
    // Ends a drag at pt: drop when not cancelled and accepted there, else DragCanceled.
    void FinishDrag(QPoint pt, bool cancelled);
    // Cancels a drag in progress (focus lost, control hidden).
    void AbandonDrag();
    void ReleaseDragInput();
    // Hides and ends the overlay image.
    void EndDragImage();
    // A point of the control in the overlay's window.
    QPoint DragImagePoint(int x, int y) const;
    // One step of a slide: the overlay to (x, y), then the pause.
    void SlideStep(int x, int y, int delay);

    enum class TDragPhase : uint8_t { Idle, Pending, Active };
    // The moving piece of drags and slides.
    TDragImage FDragImage;
    TDragPhase FDragPhase = TDragPhase::Idle;
    // Where the pending drag was pressed.
    QPoint FDragStart;
    // The pointer was over the control at the last drag move.
    bool FDragInside = false;
    // The pointer's shape while a drag is active.
    TDragCursor FDragCursorShape;
    // A drag cancel waits for the drag step under way.
    bool FAbandonPending = false;
    // The left button went down on the control (a release there is a click).
    bool FPressed = false;
    // Buttons held at the last mouse event.
    Qt::MouseButtons FMouseButtons;
    // A drag step is under way; input waits in FDeferredInput.
    bool FInputBusy = false;
    std::vector<std::unique_ptr<QEvent>> FDeferredInput;

    // ==== End of the view section ===================================================

    // --- Fields: look ---------------------------------------------------------
    bool FBoardLines = false;
    QImage FBorderBitmap;
    QColor FBorderColor = QColor(0x00, 0x00, 0x00);
    TFont FCoordFont;
    QImage FCustomPieceSet;
    CoordSet FDisplayCoords;
    QPen FLineStyle;
    QColor FSquareColorDark = QColor(0x80, 0x80, 0x80);
    QColor FSquareColorLight = QColor(0xC0, 0xC0, 0xC0);
    QImage FSquareDark;
    QImage FSquareLight;
    bool FWhiteOnTop = false;

    // --- Fields: size ---------------------------------------------------------
    int FSizeOfBorder = 24;
    int FSizeOfSquare = 40;
    int FBoardLeft = 24;
    int FBoardTop = 24;
    bool FResizable = false;
    int FResizeMinSize = 100;
    int FResizeMaxSize = 1000;

    // --- Fields: pieces -------------------------------------------------------
    // Twelve images, transparent where their masks are white.
    std::vector<QPixmap> FPieceImages;
    // Index in FPieceImages by colour (0 White, 1 Black) and kind (PNBRQK).
    std::array<std::array<int, 6>, 2> FImageIndex{};
    QImage FDefaultPieceSet;
    int FPieceSize = 0;
    // Whether the images come from the built-in set, and the device pixel
    // ratio they were cut for: a screen of another ratio has them cut again.
    bool FBuiltInPieces = true;
    qreal FPiecesRatio = 1;

    // --- Fields: painting and input -----------------------------------------------
    QPixmap FSurface;
    QTimer* FTimer = nullptr;
    bool FPainted = false;
    bool FInPaint = false;
    bool FLoading = false;
    Qt::CursorShape FSavedCursor = Qt::ArrowCursor;
    bool FResizing = false;
    Qt::CursorShape FDragCursor = Qt::DragMoveCursor;
    TDragMode FDragMode = dmManual;

    // --- Fields: engine -----------------------------------------------------------
    std::unique_ptr<TChessThread> FEngine;
    int FSearchDepth = 1;
    TThreadPriority FThinkingPriority = tpNormal;
    bool FCustomEngine = false;
    // Held while the worker's move is being played: StopThinking must not wait then.
    bool FDelivering = false;
    // The board refused the worker's last move (the game is over, or repeated
    // three times): the worker is not sent to search the same position again.
    bool FDeliveryRefused = false;
    // The worker is held because it was not the computer's turn; a move wakes it.
    bool FEngineIdle = false;
    // Counts StopThinking calls, so a move that held a searching worker can tell
    // whether an event handler stopped the engine meanwhile.
    unsigned FStopCount = 0;
    // A custom-engine request is being answered or played.
    bool FRequestActive = false;
    bool FDestroying = false;
};
