#pragma once
// The rules core of the board control: game state, legality, move execution and
// game events. It holds no widget and draws nothing itself: drawing, animation,
// message processing and the engine start/stop are hooks the control overrides.

#include "ChessTypes.h"

#include <array>
#include <string>
#include <vector>

// Everything a move changes in the game state, as it stood before the move, so
// that the game can return to it exactly (taking a move back, setting up a
// position).
struct TGameState {
    std::string Board = StartPosition; // position string, 64 characters
    bool WhiteToMove = true;
    CastleSet Castling = CastleSet::All();
    Square EnPassant = Square::None;
    int CurrentMove = 1;
    // History entries in use, counted in half-moves from White's entry of move 1:
    // entry (move m, side s) is in use when 2 * (m - 1) + s < HistoryLength.
    int HistoryLength = 0;
};

class TChessRules : public TObject {
public:
    TChessRules();
    ~TChessRules() override;
    TChessRules(const TChessRules&) = delete;
    TChessRules& operator=(const TChessRules&) = delete;

    // --- Square arithmetic -------------------------------------------------
    // File 1 (A) .. 8 (H); 0 for None.
    static int FileOf(Square sq);
    // Rank 1 .. 8. Never called with None.
    static int RankOf(Square sq);
    // The square at file, rank (both 1..8), None for any point off the board.
    static Square SquareOf(int file, int rank);
    // 1 white piece, 0 black piece, -1 empty square or None.
    int PieceColor(Square sq) const;

    // --- Game state properties ---------------------------------------------
    // The 64 squares A8..H1 as piece letters and blanks.
    std::string Position() const;
    // Sets the squares (other letters become blanks, NUL ends the string; "init"
    // or "newgame" in any case gives the start position) and repaints.
    void SetPosition(const std::string& value);
    bool WhiteToMove() const { return FWhiteToMove; }
    void SetWhiteToMove(bool value);
    CastleSet CastlingAllowed() const { return FCastlingAllowed; }
    virtual void SetCastlingAllowed(CastleSet value) { FCastlingAllowed = value; }
    Square EnPassant() const { return FEnPassant; }
    // Only squares of rank 3 or 6 are taken; anything else is ignored.
    void SetEnPassant(Square value);
    int CurrentMove() const { return FCurrentMove; }
    // Ignored: the move number changes only through moves and resets.
    void SetCurrentMove(int) {}
    bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
    void SetComputerPlaysWhite(bool value);
    bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
    void SetComputerPlaysBlack(bool value);
    bool AnimateMoves() const { return FAnimateMoves; }
    void SetAnimateMoves(bool value) { FAnimateMoves = value; }
    int AnimationDelay() const { return FAnimationDelay; }
    void SetAnimationDelay(int value) { FAnimationDelay = value; }
    // The letter a pawn promotes to ('q' at creation; changed by OnPromotion).
    char PromotionPiece() const { return FPromotionPiece; }
    bool GameOver() const { return FGameOver; }
    // The piece letter (or blank) on a square; blank for None.
    char PieceAt(Square sq) const { return IsRealSquare(sq) ? FBoard[Ord(sq)] : ' '; }

    // --- Game reset ----------------------------------------------------------
    // Start position, White to move, move 1, all castling rights, no en passant.
    // Clears the history so no earlier game counts towards a repetition.
    void InitGame();
    // InitGame, then a full repaint.
    void NewGame();
    // Puts the game back into a state (StopThinking first, then a full repaint):
    // squares, side, castling rights, en-passant square (None or rank 3 / 6),
    // move number (at least 1); history entries from HistoryLength on are
    // dropped, and the entry of the side to move keeps its position but no move.
    // Refused (false, nothing changed) while a move is being played.
    bool RestoreGameState(const TGameState& state);

    // --- Legality -----------------------------------------------------------
    // Whether oldSq -> newSq is legal for the side to move. Never legal once the
    // position is a threefold repetition. Lets pending messages through once.
    bool IsLegal(Square oldSq, Square newSq);
    // Whether that king would be attacked after the piece on oldSq is put on
    // newSq (oldSq == newSq asks about the current board). A pawn taken en
    // passant by that move is off the board for the test.
    bool WhiteKingAttacked(Square oldSq, Square newSq) const;
    bool BlackKingAttacked(Square oldSq, Square newSq) const;
    bool PawnMoveOK(Square oldSq, Square newSq) const;
    bool KnightMoveOK(Square oldSq, Square newSq) const;
    bool BishopMoveOK(Square oldSq, Square newSq) const;
    bool RookMoveOK(Square oldSq, Square newSq) const;
    bool QueenMoveOK(Square oldSq, Square newSq) const;
    bool KingMoveOK(Square oldSq, Square newSq) const;
    // The side to move has at least one legal move (False after a threefold
    // repetition). The repetition test and its message processing run once.
    bool SideCanMove();
    // The history entry of the current move and side has occurred at least twice
    // before (board strings only, either side to move). An entry not yet written
    // repeats nothing. Processes pending messages first, never nested.
    bool IsThreefold();

    // --- Move execution -----------------------------------------------------
    // Plays the move if legal and fires the game events; False (nothing fired,
    // nothing changed) when refused or when another move is being entered or
    // played. A capture on a rook's corner closes that corner's castling right.
    virtual bool MakeMove(Square oldSq, Square newSq);
    // The user's move: StopThinking, MakeMove, clear the stop request, StartThinking.
    // Refused at once (no stop, no start) while another move is being played.
    bool EnterMove(Square oldSq, Square newSq);
    // True while a move is being played (its events included) and while
    // EnterMove stops the engine before playing it.
    bool MovePlaying() const { return FMovePlaying; }

    // History entry of move number `move` (1-based); side 0 White, 1 Black.
    // Moves never reached read as an empty entry.
    const MoveInfo& HistoryEntry(int move, int side) const;
    // Number of rows the history holds (move numbers 1 .. HistoryRows() - 1).
    int HistoryRows() const { return static_cast<int>(FMoveHistory.size()); }

    // --- Engine hooks (the control fills them in) ----------------------------
    virtual void StartThinking() {}
    virtual void StopThinking() {}

    // --- Game events --------------------------------------------------------
    TMoveEvent OnLegalMove;
    TCaptureEvent OnCapture;
    TPromotionEvent OnPromotion;
    TMoveEvent OnCastle;
    TMoveEvent OnCheck;
    TMoveEvent OnMate;
    TMoveEvent OnStaleMate;
    TNotifyEvent OnNoMatingMaterial;
    TNotifyEvent OnThreefoldPosition;
    TNotifyEvent OnDraw;
    TNotifyEvent OnPaint;

protected:
    // --- View hooks (the control fills them in) -------------------------------
    // One square's background, without piece or lines.
    virtual void DrawSquare(Square) {}
    // One piece image on a square.
    virtual void DrawPiece(Square, char) {}
    // The board lines.
    virtual void DrawGrid() {}
    // Slides the piece on from to the square to.
    virtual void AnimateMove(Square, Square, int /*delay*/) {}
    // Whole-control repaint.
    virtual void Paint() {}
    // Lets the user interface handle pending messages during long scans.
    virtual void ProcessMessages() {}

    // cells 1..64 the squares A8..H1; cell 0 belongs to no square; cell 65 NUL.
    char FBoard[66];
    bool FWhiteToMove = true;
    int FCurrentMove = 1;
    CastleSet FCastlingAllowed;
    Square FEnPassant = Square::None;
    // Row m is move number m (row 0 stays unused), entry 0 White's turn, entry 1
    // Black's. Grows as the game goes on; written only by the rules.
    std::vector<std::array<MoveInfo, 2>> FMoveHistory;
    char FPromotionPiece = 'q';
    bool FGameOver = false;
    bool FComputerPlaysWhite = false;
    bool FComputerPlaysBlack = false;
    bool FStopRequested = false;
    bool FAnimateMoves = true;
    int FAnimationDelay = 0;
    // Squares of the drag the user has just completed (set by the view).
    Square FDragFrom = Square::None;
    Square FDragTo = Square::None;
    // Set while a move is being entered or played: a MakeMove or EnterMove that
    // arrives meanwhile (from message processing or an event handler) is refused.
    bool FMovePlaying = false;

private:
    static bool IsRealSquare(Square sq) { return Ord(sq) >= 1 && Ord(sq) <= 64; }
    bool IsEmpty(Square sq) const { return FBoard[Ord(sq)] == ' '; }
    // IsLegal without the repetition test: colour, geometry and king safety.
    bool IsLegalOnBoard(Square oldSq, Square newSq) const;
    // The square of the pawn that oldSq -> newSq takes en passant, None when the
    // move is not such a capture on the current board.
    Square EnPassantVictim(Square oldSq, Square newSq) const;
    // Whether the king `king` ('K' or 'k') would be attacked after oldSq -> newSq.
    bool KingAttacked(char king, Square oldSq, Square newSq) const;
    // Steps of MakeMove after the re-entry guard.
    bool PlayMove(Square oldSq, Square newSq);
    // Turns the pawn on sq into the promotion piece of its rank's colour (a
    // step of PlayMove). An OnPromotion answer other than q, r, b, n (either
    // case) is not taken.
    void PromotePawn(Square sq);
    // The history entry of a move number and side, growing the history as needed.
    MoveInfo& HistorySlot(int move, int side);
    // ProcessMessages, but never nested inside itself.
    void ProcessPendingMessages();
    bool FProcessingMessages = false;
};
