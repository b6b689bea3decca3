#pragma once
// TChessBrd: the chess board control. It holds the game in its rules core (a
// member, whose properties it forwards), paints itself, takes the mouse input,
// animates moves and owns the engine's worker thread.
//
// A move: the control slides the piece, the rules core plays it and fires the
// game events, and before each event the control paints the squares the
// move's record says have changed (board/ChessBrdGame.cpp).
//
// Drawing: the control keeps a persistent surface of its own size (FSurface).
// The whole-control Paint and every partial operation (DrawSquare, DrawPiece,
// DrawGrid...) draw into it at once and then schedule an update of the area
// they touched; paintEvent only copies the damaged part of the surface to the
// screen. A size change re-creates the surface and paints it whole.
//
// Threads: everything here runs on the main thread, except the worker (see
// engine/ChessThread.h), which searches a copy of the position and posts its
// move back as a queued call (docs/DESIGN.md).

#include "BoardTypes.h"
#include "ChessRules.h"
#include "ComputerPlayer.h"
#include "ThreadPriority.h"
#include "TimePlan.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QTimer;
class TBoardInput;
class TChessThread;
class TChessSearch;
struct TSearchJob;
struct TEnginePosition;
class TDragImage;

class TChessBrd : public QWidget, public TObject {
    Q_OBJECT

protected:
    // The game: first, as the event members below refer into it.
    TChessRules FRules;
    bool FFitPiecesToSquares = false;

public:
    // Built-in pieces, start position, White to move; the worker is created idle.
    explicit TChessBrd(QWidget* parent = nullptr);
    // Stops and joins the worker (also mid-search), then frees the rest; a move
    // it has posted and not yet delivered goes with the control.
    ~TChessBrd() override;

    // Square side the size rule gives, and the largest border, in pixels.
    static constexpr int MinSquareSize = 4;
    static constexpr int MaxSquareSize = 300;
    static constexpr int MaxBorderSize = 500;

    // --- Look: every setter stores (bitmaps, fonts and pens by copy) and repaints.
    bool BoardLines() const { return FBoardLines; }
    void SetBoardLines(bool value);
    // Textures of the border and the squares; an empty one: the colour is used.
    QImage& BorderBitmap() { return FBorderBitmap; }
    void SetBorderBitmap(const QImage* value); // nullptr empties it
    void SetBorderBitmap(const QImage& value) { SetBorderBitmap(&value); }
    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(QColor value);
    // Font and colour of the coordinates; the QFont setter keeps the colour.
    TFont& CoordFont() { return FCoordFont; }
    void SetCoordFont(const QFont& value);
    void SetCoordFont(const TFont& value);
    // Empty: the built-in pieces. A bitmap that is not a piece set is refused.
    // Pieces larger than the squares are drawn scaled down to them (off at
    // creation: a set's pieces keep their size and overlap small squares).
    // Takes effect when the piece images are next cut (the first paint).
    bool FitPiecesToSquares() const { return FFitPiecesToSquares; }
    // Pieces grow and shrink with the squares: at a square of `designSquare`
    // pixels they have the set's own size (0, at creation: they keep it).
    // The built-in set is cut from its copy drawn nearest the size in force,
    // a skin's set scaled smoothly.
    int PieceDesignSquare() const { return FPieceDesignSquare; }
    void SetPieceDesignSquare(int designSquare);
    void SetFitPiecesToSquares(bool value) { FFitPiecesToSquares = value; }
    QImage& CustomPieceSet() { return FCustomPieceSet; }
    void SetCustomPieceSet(const QImage* value);
    void SetCustomPieceSet(const QImage& value) { SetCustomPieceSet(&value); }
    CoordSet DisplayCoords() const { return FDisplayCoords; }
    void SetDisplayCoords(CoordSet value);
    // Pen of the board lines and of the frame.
    QPen& LineStyle() { return FLineStyle; }
    void SetLineStyle(const QPen& value);
    QColor SquareColorDark() const { return FSquareColorDark; }
    void SetSquareColorDark(QColor value);
    QColor SquareColorLight() const { return FSquareColorLight; }
    void SetSquareColorLight(QColor value);
    QImage& SquareDark() { return FSquareDark; }
    void SetSquareDark(const QImage* value);
    void SetSquareDark(const QImage& value) { SetSquareDark(&value); }
    QImage& SquareLight() { return FSquareLight; }
    void SetSquareLight(const QImage* value);
    void SetSquareLight(const QImage& value) { SetSquareLight(&value); }
    // White's first rank at the top.
    bool WhiteOnTop() const { return FWhiteOnTop; }
    void SetWhiteOnTop(bool value);
    // Always empty; writes are ignored.
    QString Version() const { return {}; }
    void SetVersion(const QString&) {}

    // --- Size: the square side follows the control's size at every paint.
    // Border width within 0 .. MaxBorderSize; sets the width (height at the next paint).
    int SizeOfBorder() const { return FSizeOfBorder; }
    void SetSizeOfBorder(int value);
    // Square side within MinSquareSize .. MaxSquareSize; sets the width only.
    int SizeOfSquare() const { return FSizeOfSquare; }
    void SetSizeOfSquare(int value);
    // The mouse's resize grip and its limits (min stays <= max).
    bool Resizable() const { return FResizable; }
    void SetResizable(bool value) { FResizable = value; }
    int ResizeMinSize() const { return FResizeMinSize; }
    void SetResizeMinSize(int value);
    int ResizeMaxSize() const { return FResizeMaxSize; }
    void SetResizeMaxSize(int value);

    // --- The game (held by the rules core; see board/rules/ChessRules.h) --------------
    // The rules core, for code that reads a game (FEN, notation, the record).
    operator const TChessRules&() const { return FRules; }
    static int FileOf(Square sq) { return TChessRules::FileOf(sq); }
    static int RankOf(Square sq) { return TChessRules::RankOf(sq); }
    static Square SquareOf(int file, int rank) { return TChessRules::SquareOf(file, rank); }
    int PieceColor(Square sq) const { return FRules.PieceColor(sq); }
    char PieceAt(Square sq) const { return FRules.PieceAt(sq); }
    // Setting the position, the side, the en-passant square, a new game or a
    // restored state stops the computer first and repaints after.
    std::string Position() const { return FRules.Position(); }
    void SetPosition(const std::string& value);
    bool WhiteToMove() const { return FRules.WhiteToMove(); }
    void SetWhiteToMove(bool value);
    CastleSet CastlingAllowed() const { return FRules.CastlingAllowed(); }
    // A search under way starts again on the new rights.
    void SetCastlingAllowed(CastleSet value);
    Square EnPassant() const { return FRules.EnPassant(); }
    void SetEnPassant(Square value);
    int CurrentMove() const { return FRules.CurrentMove(); }
    void SetCurrentMove(int) {}
    char PromotionPiece() const { return FRules.PromotionPiece(); }
    bool GameOver() const { return FRules.GameOver(); }
    void InitGame();
    void NewGame();
    bool RestoreGameState(const TGameState& state);
    bool IsLegal(Square oldSq, Square newSq) const { return FRules.IsLegal(oldSq, newSq); }
    bool WhiteKingAttacked(Square oldSq, Square newSq) const {
        return FRules.WhiteKingAttacked(oldSq, newSq);
    }
    bool BlackKingAttacked(Square oldSq, Square newSq) const {
        return FRules.BlackKingAttacked(oldSq, newSq);
    }
    bool PawnMoveOK(Square a, Square b) const { return FRules.PawnMoveOK(a, b); }
    bool KnightMoveOK(Square a, Square b) const { return FRules.KnightMoveOK(a, b); }
    bool BishopMoveOK(Square a, Square b) const { return FRules.BishopMoveOK(a, b); }
    bool RookMoveOK(Square a, Square b) const { return FRules.RookMoveOK(a, b); }
    bool QueenMoveOK(Square a, Square b) const { return FRules.QueenMoveOK(a, b); }
    bool KingMoveOK(Square a, Square b) const { return FRules.KingMoveOK(a, b); }
    bool SideCanMove() const { return FRules.SideCanMove(); }
    bool IsThreefold() const { return FRules.IsThreefold(); }
    bool RepetitionEndsGame() const { return FRules.RepetitionEndsGame(); }
    void SetRepetitionEndsGame(bool value) { FRules.SetRepetitionEndsGame(value); }
    const MoveInfo& HistoryEntry(int move, int side) const {
        return FRules.HistoryEntry(move, side);
    }
    int HistoryRows() const { return FRules.HistoryRows(); }
    // Plays a move: lifts the piece and slides it (unless the user has just
    // dragged it), has the rules core play it, and paints what it changed
    // before each of its events. A search of the position it leaves is
    // dropped, and the computer answers when it is its turn.
    bool MakeMove(Square oldSq, Square newSq);
    // The user's move: StopThinking, MakeMove, clear the stop request, StartThinking.
    // Refused at once (no stop, no start) while another move is being played.
    bool EnterMove(Square oldSq, Square newSq);
    // True while a move is being played (its events included).
    bool MovePlaying() const { return FRules.MovePlaying(); }
    // What the latest move played did (see TMoveRecord).
    const TMoveRecord& LastMove() const { return FRules.LastMove(); }
    bool AnimateMoves() const { return FAnimateMoves; }
    void SetAnimateMoves(bool value) { FAnimateMoves = value; }
    int AnimationDelay() const { return FAnimationDelay; }
    void SetAnimationDelay(int value) { FAnimationDelay = value; }

    // --- Engine
    // Iterations of the search, kept within 1 .. 8.
    int SearchDepth() const { return FComputer.SearchDepth; }
    void SetSearchDepth(int value);
    // Priority of the worker, applied at once and at the start of every search.
    TThreadPriority ThinkingPriority() const { return FComputer.ThinkingPriority; }
    void SetThinkingPriority(TThreadPriority value);
    // The strong level instead of the exact depths: the engine's full
    // strength, thinking MoveTime milliseconds a move (100 ms .. 10 minutes).
    bool StrongLevel() const { return FComputer.StrongLevel; }
    void SetStrongLevel(bool value) { FComputer.StrongLevel = value; }
    int MoveTime() const { return FComputer.MoveTime; }
    void SetMoveTime(int value);
    // The strong level's rating (engine/EloLevels.h), played as a player of
    // that strength would, taking a player's time within the clock or
    // MoveTime; 0 is the full strength (so is a rating of EloFullStrength or
    // more; a lower one is raised to the lowest level).
    int StrengthElo() const { return FComputer.StrongElo; }
    void SetStrengthElo(int value);
    // While the position is on the named openings' lines the computer plays
    // one of their moves instead of searching (openings/BookChoice.h): two
    // games that start alike soon differ. Off at creation.
    bool OpeningBook() const { return FComputer.OpeningBook; }
    void SetOpeningBook(bool value) { FComputer.OpeningBook = value; }
    // The book's draws from this seed on: the same seed, the same moves
    // (otherwise they follow a seed the system drew).
    void SetBookSeed(uint64_t seed) { FBookState = seed; }
    // A search is under way. Writes are ignored.
    bool Thinking() const;
    void SetThinking(bool) {}
    // The computer's moves come from OnCalculateMove instead of the worker.
    bool CustomEngine() const { return FComputer.CustomEngine; }
    // Stores; turning it on drops a built-in search under way.
    void SetCustomEngine(bool value);
    // Lets the computer move when it is its turn: starts a search on a copy of
    // the position (and after every move played, until StopThinking), or
    // (custom engine) asks OnCalculateMove for a move and plays it.
    void StartThinking();
    // Stops a search and drops whatever it finds; returns at once. Blocks
    // custom-engine requests until the user's next move.
    void StopThinking();
    // A custom engine that answers later (a program of its own): the host's
    // OnCalculateMove handler leaves the squares at None and takes a ticket
    // here (0 outside a request). While the ticket is pending no request is
    // made; the host hands the move to DeliverCalculatedMove on the main
    // thread, which plays it like a move named at once (OnCalculationFailed
    // when refused). StopThinking, any move played and switching the custom
    // engine off make the ticket stale (OnCalculationDropped tells the host);
    // a stale ticket's move is ignored and false returned.
    unsigned DeferCalculation();
    // The host's "move now" for a custom engine: lifts the stop request that
    // holds requests until the user's next move, then StartThinking.
    void ResumeCustomEngine();
    bool CalculationPending() const { return FComputer.PendingTicket != 0; }
    bool DeliverCalculatedMove(unsigned ticket, Square oldSq, Square newSq);
    // A timed game's clock of a side (Time -1: none), read as each search
    // starts: the computer then plays by the time (engine/TimePlan), the
    // exact levels no deeper than SearchDepth. Without a clock the exact
    // levels search their depth and the strong level its MoveTime.
    std::function<void(TObject* Sender, bool white, TSideClock& clock)> OnReadClock;
    // The sides the computer plays: StopThinking, store, StartThinking.
    bool ComputerPlaysWhite() const { return FComputer.PlaysWhite; }
    void SetComputerPlaysWhite(bool value);
    bool ComputerPlaysBlack() const { return FComputer.PlaysBlack; }
    void SetComputerPlaysBlack(bool value);

    // Where the computer stands: resting, thinking (or about to), or held at
    // its turn until "Move".
    TComputerState ComputerState() const;
    // Fired when the side to move or the computer's state may have changed
    // (moves, positions set, StartThinking, StopThinking, searches begun).
    TNotifyEvent OnComputerChange;

    // --- Playing aids (board/ChessBrdSelect.cpp, board/ChessBrdMarks.cpp)
    // Click-to-move: a click on a piece of the side to move picks it up, a
    // click on one of its targets plays the move (slid), a click elsewhere or
    // Escape lets go. A click on a piece and Escape during a drag put the
    // piece back without OnIllegalMove; only a refused drop fires it.
    // Off: every drag that ends without a drop fires OnIllegalMove.
    bool ClickToMove() const { return FClickToMove; }
    void SetClickToMove(bool value);
    // The picked piece's square, None when none is picked.
    Square Selected() const { return FSelected; }
    // Picks the piece on a square (a piece of the side to move, while the
    // computer is not thinking), None lets go. Anything else lets go.
    void Select(Square sq);
    // Marks: the squares the picked or dragged piece may go to, the last
    // move's two squares, the king in check. Each setter repaints the marks.
    bool ShowTargets() const { return FShowTargets; }
    void SetShowTargets(bool value);
    bool MarkLastMove() const { return FMarkLastMove; }
    void SetMarkLastMove(bool value);
    bool MarkCheck() const { return FMarkCheck; }
    void SetMarkCheck(bool value);
    // The square of the king of the side to move when it is in check, else None.
    Square CheckedKing() const;
    // The marks a square shows now (TSquareMark bits).
    uint8_t MarksOn(Square sq) const { return FMarksShown[static_cast<size_t>(Ord(sq))]; }
    // Paints one mark over a square's rectangle, translucent so that the
    // background shows through; any view of a position can use it.
    static void PaintSquareMark(QPainter& p, const QRect& square, TSquareMark mark);
    // True while a move the user entered on this board (drop or click) is
    // being played, its events included: a promotion handler asks the user
    // then, and keeps the computer's and a loaded game's pieces otherwise.
    bool UserMovePlaying() const { return FUserMove && MovePlaying(); }
    // Lets the user choose the piece a pawn on `sq` becomes: queen, rook,
    // bishop or knight in the piece set in force, over the square. Escape or
    // a click outside takes the queen. Returns the lower-case letter.
    char ChoosePromotion(Square sq);
    // Called with the chooser just before it runs (tests answer it there).
    std::function<void(QWidget& chooser)> OnPromotionChooserShowing;
    // Asked before any move is played on the board, the user's, the
    // computer's or the host's: false refuses it (the host's game is over, a
    // clock has run out).
    std::function<bool(TObject* Sender)> OnMayMove;

    // --- Arrows over the board (board/ChessBrdArrows.cpp)
    // Arrows from square to square drawn over the pieces (a hint, an
    // engine's lines, a better move), the first on top; the host sets them
    // all at once, and they stay until it sets others. They are no part of
    // the surface: a square repainted keeps them.
    struct TArrow {
        Square From = Square::None;
        Square To = Square::None;
        QColor Color;
        friend bool operator==(const TArrow&, const TArrow&) = default;
    };
    void SetArrows(const std::vector<TArrow>& arrows);
    const std::vector<TArrow>& Arrows() const { return FArrows; }

    // --- Refused moves (board/ChessBrdRefusal.cpp)
    // Why the user's move from -> to is refused now: the rules' reason, or
    // the computer choosing its move (Kind None: it would be played).
    TRefusalReason WhyRefused(Square from, Square to) const;
    // The reason of the latest refused move of the user's input.
    const TRefusalReason& LastRefusal() const { return FLastRefusal; }
    // The user's move was refused (a drop, a key): fired with the reason just
    // before OnIllegalMove (a piece picked that may not move: this one only).
    std::function<void(TObject* Sender, const TRefusalReason& why)> OnMoveRefused;

    // --- The keyboard (board/ChessBrdKeyboard.cpp)
    // A cursor square shown while the board has the focus by the keyboard
    // (Tab, or a key of its own; a click hides it): the arrows walk it, Enter or Space pick the
    // piece under it and drop it (the same marks, slide and promotion chooser as the mouse's
    // clicks), Escape lets go.
    Square KeyCursor() const { return FKeyCursor; }
    void SetKeyCursor(Square sq);
    bool KeyCursorShown() const {
        return FKeyCursorVisible && FKeyCursor != Square::None && hasFocus();
    }
    // The user's move as a click would enter it; `promotion` names the piece
    // a pawn becomes ('q', 'r', 'b', 'n'), 0 lets the player choose.
    bool EnterUserMove(Square from, Square to, char promotion = 0);
    // A letter or digit typed while the board has the focus: the start of a
    // move the host lets the player type.
    std::function<void(TObject* Sender, const QString& text)> OnTypeMove;

    // --- What assistive technology hears (board/BoardAccessible.cpp)
    // "e4, white pawn", "d5, empty".
    QString SquareDescription(Square sq) const;
    // "Black played knight f6", with a capture, castling, a promotion and a check.
    QString MoveDescription(const TMoveRecord& move) const;
    // The latest move told, or the square under the cursor when it moved since.
    QString Announcement() const { return FAnnouncement; }

    // --- Loading: while set, nothing is painted and the computer is not started.
    bool Loading() const { return FLoading; }
    void SetLoading(bool value) { FLoading = value; }

    // --- A read-only view of another position (board/ChessBrdView.cpp)
    // Shows a position string read-only, the two squares of a move marked
    // (None: no mark): no drag starts and no search either; the game itself
    // is not touched. ShowGame returns to the game's position.
    void ShowPosition(const std::string& position, Square from, Square to);
    void ShowGame();
    bool Viewing() const { return FViewing; }
    // A press on the board while a position is viewed.
    TNotifyEvent OnViewPress;

    // --- Drags (the control starts them itself)
    Qt::CursorShape DragCursor() const { return FDragCursor; }
    void SetDragCursor(Qt::CursorShape value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    // --- Painting and piece images
    // Redraws the whole control now (in-place changes of bitmaps and font show).
    void Repaint() { Paint(); }
    // Repaints the squares whose letter differs from oldPosition, then the grid.
    void RedrawChanges(const std::string& oldPosition);
    // What the control shows.
    const QPixmap& Surface() const { return FSurface; }
    // Bitmap given and not empty; a piece set also has 2 x width = 3 x height.
    static bool HasImage(const QImage* bitmap);
    static bool IsPieceSet(const QImage* bitmap);
    // Image index of a piece letter ("PNBRQKpnbrqk"), -1 for any other character.
    int PieceImageIndex(char piece) const;
    // Piece image of an index (a null pixmap for an index out of range).
    const QPixmap& PieceImage(int index) const;
    int PieceSize() const { return FPieceSize; }

    // --- Game events (fired by the rules core, with the control as Sender)
    TMoveEvent& OnLegalMove = FRules.OnLegalMove;
    TCaptureEvent& OnCapture = FRules.OnCapture;
    TPromotionEvent& OnPromotion = FRules.OnPromotion;
    TMoveEvent& OnCastle = FRules.OnCastle;
    TMoveEvent& OnCheck = FRules.OnCheck;
    TMoveEvent& OnMate = FRules.OnMate;
    TMoveEvent& OnStaleMate = FRules.OnStaleMate;
    TNotifyEvent& OnNoMatingMaterial = FRules.OnNoMatingMaterial;
    TNotifyEvent& OnThreefoldPosition = FRules.OnThreefoldPosition;
    TNotifyEvent& OnDraw = FRules.OnDraw;
    // After every move played, and at the start of every whole-control paint.
    TNotifyEvent& OnPaint = FRules.OnPaint;

    // --- Events of the control
    // After a move played, its events included, with what it did.
    std::function<void(TObject* Sender, const TMoveRecord& move)> OnMovePlayed;
    TOneSquareEvent OnIllegalMove;     // a drag ended without a drop; its start square
    TThinkEvent OnCalculateMove;       // custom engine: the host names the move
    TMoveEvent OnCalculationFailed;    // custom engine: the host's move was refused
    TNotifyEvent OnCalculationDropped; // custom engine: a deferred request went stale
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
    // --- Qt: events ------------------------------------------------------------------
    // Base handling, then the custom-engine check.
    bool event(QEvent* e) override;
    // Copies the damaged part of the surface to the screen.
    void paintEvent(QPaintEvent* e) override;
    // A new size: a new surface, painted whole.
    void resizeEvent(QResizeEvent* e) override;
    // Input goes to the drag protocol (TBoardInput).
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Escape cancels a drag; the keyboard plays (board/ChessBrdKeyboard.cpp).
    void keyPressEvent(QKeyEvent* e) override;
    // The cursor shows while the board has the focus.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A window that loses the focus cancels a drag.
    void changeEvent(QEvent* e) override;
    // Hiding the control cancels a drag.
    void hideEvent(QHideEvent* e) override;
    // Turns on hover moves, which drive the resize grip's cursor.
    void enterEvent(QEnterEvent* e) override;

    // --- Drawing a move (board/ChessBrdPaint.cpp, board/ChessBrdAnimate.cpp) ------------
    // The whole control: OnPaint, first-paint piece images, size rule, border,
    // squares and pieces, then (first paint) StartThinking and the timer.
    void Paint();
    // The board lines, when BoardLines.
    void DrawGrid();
    // One square's background, without piece and lines.
    void DrawSquare(Square sq);
    // One piece image on a square, without background.
    void DrawPiece(Square sq, char piece);
    // Slides the piece on fromSq to toSq.
    void AnimateMove(Square fromSq, Square toSq, int delay);
    // The squares of a move's record from `first` on, then the lines.
    void PaintChanges(const TMoveRecord& record, int first);

    // --- View operations ----------------------------------------------------------------
    // Derives SizeOfSquare from the size and makes the control square.
    void ApplySizeRule();
    // Top-left pixel of a square on screen.
    void SquareOrigin(Square sq, int& x, int& y) const;
    // A8 and H1 are light.
    static bool IsLightSquare(Square sq);
    // The square under a pixel of the control, None outside the board.
    Square SquareAt(int x, int y) const;
    void SlideX(int x1, int x2, int y, int delay);
    void SlideY(int y1, int y2, int x, int delay);
    void SlideLine(int x1, int y1, int x2, int y2, int delay);
    // The moving piece of drags and slides.
    TDragImage& DragImage();

    // --- Fields the view tests look at ---------------------------------------------------
    int FBoardLeft = 24;
    int FBoardTop = 24;
    // Index in FPieceImages by colour (0 White, 1 Black) and kind (PNBRQK).
    std::array<std::array<int, 6>, 2> FImageIndex{};
    // The built-in sets drawn for cells above the largest shipped copy, by
    // cell size, the latest first; two at the most (a window and its full screen).
    std::vector<std::pair<int, QImage>> FDrawnSets;
    bool FPainted = false;
    QPixmap FSurface;
    // The 500 ms tick, armed at the first paint.
    QTimer* FTimer = nullptr;
    std::unique_ptr<TChessThread> FEngine;
    // Squares of the drag the user has just completed: its move is not slid again.
    Square FDragFrom = Square::None;
    Square FDragTo = Square::None;

    // --- The computer's search of the position as it stands (board/ChessBrdSearchJob.cpp)
    TSearchJob SearchJob();
    // The position as it stands, as the engine takes it.
    TEnginePosition EnginePosition() const;

private:
    friend class TBoardInput;

    // --- Input (board/ChessBrdMouse.cpp), called by TBoardInput in the drag protocol ---
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    void DragDrop(TObject* source, int x, int y);
    // How a drag ended without a drop: the drop was refused, the button was
    // let go before the drag began (a click), or Escape, the focus or the
    // control went away.
    enum class TDragEnd : uint8_t { Refused, Clicked, Escaped };
    void DragCanceled(TDragEnd how = TDragEnd::Refused, Square at = Square::None);
    // A refused move of the user's input: the reason, OnMoveRefused, OnIllegalMove.
    void Refuse(Square from, Square to);
    // The keyboard's keys: true when the key was the board's.
    bool PlayKey(QKeyEvent* e);
    // Enter or Space on the cursor's square.
    void KeyPick();
    // Tells assistive technology of a new announcement.
    void Announce(const QString& text);
    void Click();
    // Click-to-move's press: plays the picked piece's move to sq, or picks
    // or lets go. True when the press is used up (no drag starts).
    bool SelectPress(Qt::MouseButton button, Square sq);
    // Click-to-move's end of a click or a drag that went nowhere.
    void SelectAfterDrag(TDragEnd how);
    // Escape without a drag lets the picked piece go. True when it did.
    bool SelectKey(int key);

    // --- Marks (board/ChessBrdMarks.cpp) -------------------------------------------------
    // The marks each square should show now.
    std::array<uint8_t, 65> WantedMarks() const;
    // Repaints the squares whose marks changed (square, marks, piece, lines).
    void RefreshMarks();
    // Paints the marks of a square over its background.
    void PaintMarks(QPainter& p, Square sq);
    // No last move and nothing picked (a position set up, a new game).
    void ForgetMoveMarks();
    // The computer's state may have changed: OnComputerChange.
    void ComputerMayHaveChanged();
    // Whether a point of the control is on the resize grip.
    bool InGrip(int x, int y) const;
    // Hides and ends the drag image.
    void EndDragImage();
    // A point of the control in the drag image's window.
    QPoint DragImagePoint(int x, int y) const;
    // One step of a slide: the drag image to (x, y), then the pause.
    void SlideStep(int x, int y, int delay);

    // --- Painting (board/ChessBrdPaint.cpp) -----------------------------------------------
    // Border ring, coordinates and both frames.
    void DrawBorder();
    // All 64 square backgrounds, then DrawGrid.
    void DrawSquares();
    // DrawPiece for every occupied square.
    void DrawAllPieces();
    // The 64 squares' area in the control.
    QRect BoardArea() const;
    // The rectangle of screen column c and row r (0..7 from the top-left).
    QRect ScreenSquare(int c, int r) const;
    // Screen column and row of a square in the current orientation.
    void ScreenCell(Square sq, int& c, int& r) const;
    QRect SquareRect(Square sq) const;
    // Opens a painter on the surface (made to fit the control first).
    bool OpenSurface(QPainter& p);
    // Fills the painter's clip with the light or dark squares' texture or colour.
    void PaintSquareColour(QPainter& p, bool light);
    void PaintGrid(QPainter& p);
    void PaintPiece(QPainter& p, Square sq, char piece);
    // The viewed position's piece while viewing, else the game's.
    char ShownPieceAt(Square sq) const;
    // Re-creates the surface when it does not match the control's size.
    void EnsureSurface();

    // --- Piece images (board/ChessBrdPieces.cpp) ------------------------------------------
    // Loads the built-in piece set from the resources.
    void LoadDefaultPieceSet();
    // Cuts the piece set in force (custom when accepted, else built-in) into
    // FPieceImages and fills FImageIndex and FPieceSize.
    void BuildPieceImages();
    // Cuts `source` into the piece images; the built-in set is cut from its
    // copy drawn for the cells' size in device pixels.
    void CutPieces(const QImage& source);
    // The built-in set for cells of `cell` device pixels: the smallest shipped
    // copy that large; above the largest, the set drawn from its paths for
    // that very size, at once when drawn before, else once the size has held
    // a moment (a hand dragging the corner passes a size every few pixels),
    // the largest copy enlarged until then.
    QImage BuiltInSetFor(int cell);
    // Draws the set asked for last by BuiltInSetFor and shows it.
    void DrawWantedPieces();

    // --- Engine hand-off (board/ChessBrdEngine.cpp) ---------------------------------------
    // Starts a search when the computer may move, it is its turn, and none is under way.
    void ThinkIfDue();
    // The worker's move, queued to this control; dropped unless its generation is current.
    void DeliverEngineMove(unsigned generation, Square oldSq, Square newSq);
    // The book's move for the position, queued to this control as the
    // worker's are (board/ChessBrdBook.cpp); false when the book has none.
    bool PlayFromBook();
    // Plays it if the computer is still to move in that position.
    void DeliverBookMove(unsigned ticket, Square oldSq, Square newSq);
    // After a move or a change of the castling rights: a search of the
    // position before is dropped, and the computer answers when it is its turn.
    void PositionChanged();
    // Asks the custom engine for a move when it is its turn and nothing blocks it.
    void CustomEngineCheck();
    // Makes a pending deferred request stale and tells the host.
    void DropCalculation();
    // The 500 ms tick armed at the first paint.
    void TimerTick();
    bool ComputersTurn() const;

    // --- Fields: look ---------------------------------------------------------------------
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

    // --- Fields: size ---------------------------------------------------------------------
    int FSizeOfBorder = 24;
    int FSizeOfSquare = 40;
    bool FResizable = false;
    int FResizeMinSize = 100;
    int FResizeMaxSize = 1000;

    // --- Fields: pieces -------------------------------------------------------------------
    // Twelve images, transparent where their masks are white.
    std::vector<QPixmap> FPieceImages;
    QImage FDefaultPieceSet;
    int FPieceSize = 0;
    // Whether the images come from the built-in set, and the device pixel
    // ratio they were cut for: a screen of another ratio has them cut again.
    bool FBuiltInPieces = true;
    qreal FPiecesRatio = 1;
    int FPieceDesignSquare = 0;
    // The square size the images were cut for, when they follow it.
    int FPiecesSquare = 0;
    // The cell size of the set to draw when FPieceDrawTimer fires.
    int FWantedDrawnCell = 0;
    QTimer* FPieceDrawTimer = nullptr;

    // --- Fields: painting and input -------------------------------------------------------
    bool FInPaint = false;
    bool FLoading = false;
    Qt::CursorShape FSavedCursor = Qt::ArrowCursor;
    bool FResizing = false;
    Qt::CursorShape FDragCursor = Qt::DragMoveCursor;
    TDragMode FDragMode = dmManual;
    std::unique_ptr<TBoardInput> FInput;
    // When the latest slide step's pause ended: the next step begins there.
    std::chrono::steady_clock::time_point FSlidePauseEnd{};

    // --- Fields: engine -------------------------------------------------------------------
    // The computer player: its settings and what it is doing.
    TComputerPlayer FComputer;
    // The control is being destroyed: nothing starts or paints any more.
    bool FClosing = false;
    // The book's check of its moves, made by the first; the state of its draws.
    std::unique_ptr<TChessSearch> FBookChecker;
    uint64_t FBookState = 0;
    // The draws of a rated level's noise and oversights, one a search.
    uint64_t FStrengthState = 0;

    // --- Fields: playing aids ----------------------------------------------------------
    std::vector<TArrow> FArrows;
    void PaintArrows(QPainter& p) const;
    bool FClickToMove = false;
    bool FShowTargets = false;
    bool FMarkLastMove = false;
    bool FMarkCheck = false;
    Square FSelected = Square::None;
    // The press went down on the piece already picked (a click lets it go).
    bool FPressOnSelected = false;
    // The piece lifted by the drag under way, whose targets show.
    Square FLifted = Square::None;
    // The last move's squares, for its mark.
    Square FLastFrom = Square::None;
    Square FLastTo = Square::None;
    // The marks painted on each square (index: square ordinal).
    std::array<uint8_t, 65> FMarksShown{};
    // A move of the user's input is being entered.
    bool FUserMove = false;
    // The piece a typed move named for its promotion (0: the player chooses).
    char FPresetPromotion = 0;
    Square FKeyCursor = Square::None;
    bool FKeyCursorVisible = false;
    TRefusalReason FLastRefusal;
    QString FAnnouncement;

    // --- Fields: the read-only view ------------------------------------------------------
    bool FViewing = false;
    std::string FViewPosition;
    Square FViewFrom = Square::None;
    Square FViewTo = Square::None;

    // --- Fields: moves --------------------------------------------------------------------
    bool FAnimateMoves = true;
    int FAnimationDelay = 0;
};
