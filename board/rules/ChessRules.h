#pragma once
// The rules core of the board control: game state, legality, move execution and
// game events. It holds no widget, draws nothing and knows no engine: a move
// returns a record of what it changed (TMoveRecord), from which a view paints.

#include "ChessTypes.h"
#include "MoveRefusal.h"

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
    // Half-moves since the last capture or pawn move.
    int HalfmoveClock = 0;
};

// One square a move changed, and the letter it holds afterwards (blank: emptied).
struct TSquareChange {
    Square Sq = Square::None;
    char Piece = ' ';
};

// What a move did, filled in as the move is played.
struct TMoveRecord {
    Square From = Square::None;
    Square To = Square::None;
    // The piece that moved, as it left From.
    char Moved = ' ';
    // The piece taken on To, or the pawn taken en passant; blank for none.
    char Captured = ' ';
    // The square of the pawn taken en passant; None for none.
    Square EnPassantVictim = Square::None;
    // The castling rook's move; None for none.
    Square RookFrom = Square::None;
    Square RookTo = Square::None;
    // The piece a pawn became; blank for none.
    char PromotedTo = ' ';
    bool Check = false;
    bool Mate = false;
    bool StaleMate = false;
    bool NoMatingMaterial = false;
    bool Threefold = false;
    bool Draw = false;
    // The squares changed, in the order they were changed (at most six).
    std::array<TSquareChange, 6> Changes{};
    int ChangeCount = 0;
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
    // or "newgame" in any case gives the start position).
    void SetPosition(const std::string& value);
    bool WhiteToMove() const { return FWhiteToMove; }
    void SetWhiteToMove(bool value);
    CastleSet CastlingAllowed() const { return FCastlingAllowed; }
    void SetCastlingAllowed(CastleSet value) { FCastlingAllowed = value; }
    Square EnPassant() const { return FEnPassant; }
    // Only squares of rank 3 or 6 are taken; anything else is ignored.
    void SetEnPassant(Square value);
    int CurrentMove() const { return FCurrentMove; }
    // Ignored: the move number changes only through moves and resets.
    void SetCurrentMove(int) {}
    // Half-moves since the last capture or pawn move (0 at a new game).
    int HalfmoveClock() const { return FHalfmoveClock; }
    // The letter a pawn promotes to ('q' at creation; changed by OnPromotion).
    char PromotionPiece() const { return FPromotionPiece; }
    bool GameOver() const { return FGameOver; }
    // The piece letter (or blank) on a square; blank for None.
    char PieceAt(Square sq) const { return IsRealSquare(sq) ? FBoard[Ord(sq)] : ' '; }

    // --- Game reset ----------------------------------------------------------
    // Start position, White to move, move 1, all castling rights, no en passant.
    // Clears the history so no earlier game counts towards a repetition.
    void InitGame();
    // The same as InitGame (the control repaints after it).
    void NewGame();
    // Puts the game back into a state: squares, side, castling rights,
    // en-passant square (None or rank 3 / 6),
    // move number (at least 1), half-move clock (at least 0); history entries
    // from HistoryLength on are dropped, and the entry of the side to move keeps its position but
    // no move. Refused (false, nothing changed) while a move is being played.
    bool RestoreGameState(const TGameState& state);

    // --- Legality -----------------------------------------------------------
    // Whether oldSq -> newSq is legal for the side to move. Never legal once the
    // position is a threefold repetition, while a repetition ends the game.
    bool IsLegal(Square oldSq, Square newSq) const;
    // Why oldSq -> newSq is refused (Kind None when it is legal): the first
    // rule it breaks, in the order a player would look for it.
    TRefusalReason WhyIllegal(Square oldSq, Square newSq) const;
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
    // repetition, while a repetition ends the game).
    bool SideCanMove() const;
    // The history entry of the current move and side has occurred at least twice
    // before (board strings only, either side to move). An entry not yet written
    // repeats nothing.
    bool IsThreefold() const;

    // Whether a threefold repetition ends the game (true at creation). A game
    // read from elsewhere is played on past one with this off: under the
    // laws of chess the repetition is a draw only when a player claims it.
    // The repetition is announced either way.
    bool RepetitionEndsGame() const { return FRepetitionEndsGame; }
    void SetRepetitionEndsGame(bool value) { FRepetitionEndsGame = value; }

    // --- Move execution -----------------------------------------------------
    // Plays the move if legal and fires the game events; False (nothing fired,
    // nothing changed) when refused or when another move is being played. A
    // capture on a rook's corner closes that corner's castling right.
    bool MakeMove(Square oldSq, Square newSq);
    // True while a move is being played (its events included).
    bool MovePlaying() const { return FMovePlaying; }
    // What the latest move played did (as far as it got, while it is played).
    const TMoveRecord& LastMove() const { return FRecord; }
    // The object handed to the event handlers as Sender (this rules core
    // unless set otherwise, e.g. to the control holding it).
    void SetSender(TObject* sender) { FSender = sender; }

    // History entry of move number `move` (1-based); side 0 White, 1 Black.
    // Moves never reached read as an empty entry.
    const MoveInfo& HistoryEntry(int move, int side) const;
    // Number of rows the history holds (move numbers 1 .. HistoryRows() - 1).
    int HistoryRows() const { return static_cast<int>(FMoveHistory.size()); }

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
    // Inside a move, before each of its game events when squares changed since
    // the last call, so that a view shows the board as the events describe it:
    // the record so far, and the index of its first change not told before.
    std::function<void(const TMoveRecord& record, int firstNew)> OnBoardChanged;

protected:
    // cells 1..64 the squares A8..H1; cell 0 belongs to no square; cell 65 NUL.
    char FBoard[66];
    bool FWhiteToMove = true;
    int FCurrentMove = 1;
    int FHalfmoveClock = 0;
    CastleSet FCastlingAllowed;
    Square FEnPassant = Square::None;
    // Row m is move number m (row 0 stays unused), entry 0 White's turn, entry 1
    // Black's. Grows as the game goes on; written only by the rules.
    std::vector<std::array<MoveInfo, 2>> FMoveHistory;
    char FPromotionPiece = 'q';
    bool FGameOver = false;
    // Set while a move is being played: a MakeMove that an event handler
    // makes meanwhile is refused.
    bool FMovePlaying = false;
    bool FRepetitionEndsGame = true;

private:
    static bool IsRealSquare(Square sq) { return Ord(sq) >= 1 && Ord(sq) <= 64; }
    bool IsEmpty(Square sq) const { return FBoard[Ord(sq)] == ' '; }
    // IsLegal without the repetition test: colour, geometry and king safety.
    bool IsLegalOnBoard(Square oldSq, Square newSq) const;
    // The square of the pawn that oldSq -> newSq takes en passant, None when the
    // move is not such a capture on the current board.
    Square EnPassantVictim(Square oldSq, Square newSq) const;
    // What keeps a castling king's move of two files from being played
    // (None: nothing; NotLikeThat: it is no castling move at all).
    TRefusal CastlingRefusal(Square oldSq, Square newSq) const;
    // Whether the king `king` ('K' or 'k') would be attacked after oldSq -> newSq.
    bool KingAttacked(char king, Square oldSq, Square newSq) const;
    // Steps of MakeMove after the re-entry guard.
    bool PlayMove(Square oldSq, Square newSq);
    // Records a square's new letter.
    void Record(Square sq);
    // OnBoardChanged, when squares changed since its last call.
    void BoardChanged();
    // Turns the pawn on sq into the promotion piece of its rank's colour (a
    // step of PlayMove). An OnPromotion answer other than q, r, b, n (either
    // case) is not taken.
    void PromotePawn(Square sq);
    // The history entry of a move number and side, growing the history as needed.
    MoveInfo& HistorySlot(int move, int side);
    TObject* FSender = this;
    TMoveRecord FRecord;
    // Changes of FRecord that OnBoardChanged has been told of.
    int FChangesTold = 0;
};
