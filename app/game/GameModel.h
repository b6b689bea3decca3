#pragma once
// The game without widgets: the record of the moves and the narration of the
// game, kept from the board's events; take back and replay; positions by FEN;
// game files and PGN. It reaches the board through TGameBoard and the window
// through three callbacks, so it runs headless on the bare rules.
//
// Where each part lives: the record and the board's events here
// (GameModel.cpp), the narration in Narration.cpp, take back and replay in
// TakeBack.cpp, FEN in FenIo.cpp, game files in GameFileIo.cpp, PGN in OpenPgn.cpp and SavePgn.cpp
// (its clocks in PgnClock.cpp), the move list and the walk through the game in
// MoveList.cpp and GameWalk.cpp, the clocks in GameClock.cpp, their rules in
// ClockRules.cpp and the flag fall in FlagFall.cpp,
// the game's status in GameStatus.cpp.

#include "GameBoard.h"
#include "GameClock.h"
#include "GameRecord.h"
#include "GameStatus.h"
#include "MoveList.h"
#include "NarrationLine.h"
#include "PgnIndex.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct TGameReview;

class TGameModel {
public:
    // A new record from the board's state now and an empty narration.
    explicit TGameModel(TGameBoard& board);
    TGameModel(const TGameModel&) = delete;
    TGameModel& operator=(const TGameModel&) = delete;

    // --- What the window shows (none is called while a PGN game is played in) ---

    // The narration has changed: the log window shows it again.
    std::function<void()> OnLogChanged;
    // A message for the user; returns once the user has read it.
    std::function<void(const QString& text)> OnMessage;
    // The game has just ended (mate, stalemate, a draw, a clock run out):
    // the window says its result (Status()); returns once the user has read it.
    std::function<void()> OnGameOver;
    // The default message sound.
    std::function<void()> OnBeep;
    // The moves, the position shown or the clocks' state have changed: the
    // move list and the board's view follow.
    std::function<void()> OnMovesChanged;
    // Asks whether to drop the moves after the position shown (their
    // number given); true to drop them. No answer: they stay.
    std::function<bool(int laterMoves)> OnConfirmDrop;

    // --- The game's events (ConnectGameEvents wires a board's to these) ---

    void LegalMove(Square oldSq, Square newSq);
    void Capture(Square oldSq, Square newSq, char capturedPiece);
    // Sets the promotion piece: the replayed move's, else `chosen` (the
    // user's choice: q, r, b or n), else the outside engine's, else a queen.
    void Promotion(Square oldSq, Square newSq, char& newPiece, char chosen = 0);
    // The piece a promotion played next becomes ('q', 'r', 'b', 'n'; 0: a
    // queen): an outside engine names it with its move.
    void SetPromotionChoice(char piece) { FPromotionChoice = piece; }
    void Castle(Square oldSq, Square newSq);
    void Check(Square oldSq, Square newSq);
    void Mate(Square oldSq, Square newSq);
    void StaleMate(Square oldSq, Square newSq);
    void ThreefoldPosition();
    void NoMatingMaterial();
    // A move the user dropped where it may not go.
    void IllegalMove();

    // A game read from a file is being played in: nothing is announced.
    bool Quiet() const { return FQuiet; }

    // --- Narration (Narration.cpp) ---

    // The narration of the current game, oldest line first, in English as
    // game files store it.
    const QStringList& Log() const { return FLog.Stored(); }
    // The same as lines: the log window shows them in the user's language.
    const TNarrationLog& NarrationLog() const { return FLog; }
    // "Pawn" ... "King" for a piece letter of either colour, "Unknown" otherwise.
    static QString PieceName(char piece) { return NarratedPiece(piece); }
    // "A8" ... "H1", "None" for no square, "Unknown" beyond H1.
    static QString SquareName(Square sq) { return NarratedSquare(sq); }

    // --- The game ---

    // The board's new game (the engine stays stopped), the record and the
    // narration started afresh.
    void NewGame();
    const TGameRecord& Record() const { return FRecord; }
    // Whether the game changed (a move played or taken back) since it was
    // last saved, opened, set up or started: what closing it would lose.
    bool GameChanged() const { return FChanged; }
    // A game brought back from where it was kept is still unsaved.
    void MarkChanged() { FChanged = true; }
    // The tags of the PGN game on the board, kept when it is saved again;
    // empty for a game not read from PGN.
    const std::vector<std::pair<std::string, std::string>>& PgnTags() const { return FPgnTags; }
    // The moves taken back that ReplayMove would play, the next one last.
    const std::vector<TRecordedMove>& TakenBack() const { return FTakenBack; }

    // --- Take back and replay (TakeBack.cpp) ---

    // Takes back the last move, or the last two when the computer plays one
    // side, so that the user is to move; the engine is stopped first and the
    // moves' narration lines leave the log.
    void TakeBack();
    // Plays again the moves last taken back, while no other move was made.
    void ReplayMove();

    // Takes back every move after the first `ply` half-moves (the engine
    // stopped first); they can be replayed as taken-back moves.
    void TakeBackTo(int ply);

    // --- The move list and walking through the game (GameWalk.cpp) ---

    // The moves in standard notation with the result.
    TMoveList MoveList() const;
    // "1-0", "0-1", "1/2-1/2" or "*", as the board or the clock ended the game.
    std::string Result() const;
    // The result the move list shows and a saved PGN keeps: Result(), or for
    // a game read from PGN that the rules did not end, the file's result (a
    // resignation, a draw agreed) while its moves stand as they were read.
    std::string RecordedResult() const;
    // Whose turn, what the computer does, the result and how it came
    // (GameStatus.cpp). It changes with the moves (OnMovesChanged), a flag
    // fall and the board's computer.
    TGameStatus Status() const;
    // Half-moves of the game.
    int Plies() const { return int(FRecord.Moves().size()); }
    // Half-moves played in the position shown; Plies() for the game's own.
    int ShownPly() const { return FShown < 0 ? Plies() : FShown; }
    // An earlier position is shown: the board is read-only, the computer
    // holds and its clock with it.
    bool LookingBack() const { return FShown >= 0; }
    // Shows the position after `ply` half-moves (within 0 .. Plies(); the
    // last one returns to the game).
    void ShowPly(int ply);
    void ShowFirst() { ShowPly(0); }
    void ShowBack() { ShowPly(ShownPly() - 1); }
    void ShowForward() { ShowPly(ShownPly() + 1); }
    void ShowLast() { ShowPly(Plies()); }
    // The position shown and the move that led to it (no squares before the
    // first move).
    std::string ShownPosition() const;
    TMove ShownMove() const;
    // A move is to be played from the position shown: the later moves are
    // dropped once OnConfirmDrop agrees. True when play may go on from the
    // position shown (the game's own, or the later moves dropped).
    bool PlayFromShown();

    // --- Clocks (ClockRules.cpp, FlagFall.cpp) ---

    const TGameClock& Clock() const { return FClock; }
    TGameClock& Clock() { return FClock; }
    // The time control of new games; with no move made yet it applies now,
    // else both clocks start again from it, the moves kept.
    void SetTimeControl(const TTimeControl& control);
    const TTimeControl& TimeControl() const { return FTimeControl; }
    // A side has run out of time (the game is over, the board read-only).
    bool TimeOut() const { return FTimeOut != 0; }
    // Whose time ran out: true White.
    bool TimeOutWhite() const { return FTimeOut > 0; }
    // Stops the clocks (a dialog, a stop of the computer).
    void PauseClock();
    // Runs the clock of the side to move again, while the game goes on
    // (moves made, not over, no computer held by a look back).
    void ResumeClock();
    // A modal dialog is open (true) or has closed: the clocks stop while it
    // is open and run on after it (the computer's not while an earlier
    // position is shown).
    void SetDialogOpen(bool open);
    // The user's "Stop Move": the computer stops, and the clocks with it
    // until the next move or "Move".
    void StopComputer();
    // The user's "Move": the game's own position again, its clock running.
    void MoveNow();
    // The board takes no move: an earlier position is shown, or a clock ran out.
    bool BoardReadOnly() const { return LookingBack() || TimeOut() || EndedByPlayers(); }
    // Checks the running clock: a side without time loses, or draws when
    // the other cannot mate (FlagFall.cpp). Call often (the window's tick).
    void ClockTick();
    // Whether a move may be played now: false once a clock has run out, also
    // one that ran out since the last tick (its flag falls now).
    bool MayMove();
    // Runs `choose` (the user picking the piece a pawn becomes) on the
    // mover's clock: the move is done once the piece is chosen. A clock that
    // ran out meanwhile falls then.
    char ChooseOnMoversClock(const std::function<char()>& choose);
    // Whether the side can still mate with what it has: more than a lone
    // king or a king with a single knight or bishop.
    static bool CanMate(const std::string& position, bool white);

    // --- The opening (GameOpening.cpp) ---

    // The named opening (an index of TOpeningTable::Builtin()) of the game up
    // to the position after `ply` half-moves: the last named position on the
    // way; -1 when none was named.
    int OpeningAt(int ply) const;
    // Its ECO code and name; for a game the table does not name, the ECO and
    // Opening tags it was read with (empty when it has none).
    std::pair<std::string, std::string> OpeningTags(int ply) const;
    // "C50 Italian Game: Giuoco Piano" for the position shown; empty before
    // any name.
    QString OpeningTitle() const;
    // A new game whose first moves are a named opening's (an index of the
    // table), played from the start position as if by the players (no
    // messages, sounds or slides): a real game, its moves in the list. False
    // when the index names no opening; nothing changed then.
    bool StartFromOpening(int index);

    // --- Resigning and draws (ResignAndDraw.cpp) ---

    // `white` resigns: the game is over and the other side wins; the board
    // is read-only until a take back or a new game. Nothing while the game
    // is over already.
    void Resign(bool white);
    // The draw offered was accepted: the game is over, drawn.
    void AgreeDraw();
    // Whether a draw may be claimed now: a hundred half-moves without a
    // capture or a pawn move (the fifty-move rule; a threefold repetition
    // ends the game by itself).
    bool DrawClaimable() const;
    // Claims that draw; false (nothing changed) when none may be claimed.
    bool ClaimDraw();
    // The players ended the game: a resignation, a draw agreed or claimed.
    bool EndedByPlayers() const { return FPlayersEnd != TPlayersEnd::None; }
    // The game is over, by the rules, a clock or the players.
    bool Over() const { return Status().Over(); }

    // --- Hints (Hints.cpp) ---

    // A hint was shown for the game's position now: its move in SAN. Hints
    // are counted per game and written into a saved PGN as a comment before
    // the move they were for, so the game shows that help was taken.
    void NoteHint(const std::string& san);
    // The hints of the game so far.
    int Hints() const { return int(FHints.size()); }

    // --- The game's review (ReviewOfGame.cpp) ---

    // A review of the game's moves (app/review/GameReview.h): made by
    // "Review Game", or read from a PGN file's evaluations. It stands while
    // the game's first moves are the ones reviewed, and a saved PGN carries
    // it (evaluations, glyphs, the better lines).
    void SetReview(const TGameReview& review);
    // The review, or null: none made or read, or the moves have changed.
    const TGameReview* Review() const;
    // A review of the game's moves as they stand, nothing known yet; false
    // with the reason when none can be made.
    bool NewReview(TGameReview& review, std::string& error) const;

    // --- Positions by FEN (FenIo.cpp) ---

    // The position shown as a FEN: the game's own, or the earlier one looked at.
    std::string Fen() const;
    // Whether SetUpFen would set the text's position up (nothing shown).
    static bool FenPlayable(const QString& fen);
    // Sets up a FEN's position with its side, castling rights, en-passant
    // square and move number, and starts the narration afresh; a FEN that is
    // malformed or no playable position is refused with a message saying why,
    // and the game stays as it was. True when the position was set up.
    bool SetUpFen(const QString& fen);

    // --- Game files (GameFileIo.cpp) ---

    // Reads a game file onto the board and into the log (a missing file
    // reads as empty: a new game; a missing key takes its default). Throws
    // std::runtime_error, naming the file and the reason, when the file
    // cannot be read or is not a game file (not text, or none of the game
    // file's sections); nothing has changed then.
    void LoadGame(const QString& fileName);
    // Writes the board's sides and position and the log into a game file,
    // keeping its other keys. Throws std::runtime_error, naming the file and
    // the reason, when it cannot be written; the old file is left as it was.
    void SaveGame(const QString& fileName) const;

    // --- PGN (OpenPgn.cpp, SavePgn.cpp) ---

    // Reads the first game of a PGN file and plays its moves on the board,
    // narrated as if played but without messages or sounds. Throws
    // std::runtime_error, naming the file and the reason (the first move that
    // is not legal), when the file cannot be read or holds no playable game;
    // nothing has changed then.
    void LoadPgn(const QString& fileName);
    // The same for a game of a file of many, found by the file's index.
    void LoadPgn(const QString& fileName, const TPgnIndex& index, const TPgnIndexEntry& entry);
    // Writes the game's record as PGN, with the tags it was read with (the
    // program's own roster for a game played here): the file's whole text
    // (Replace), or the game added at the end of a file of games whose bytes
    // all stay (Add). Throws std::runtime_error, naming the file and the
    // reason, when it cannot be read or written; the old file stays then.
    enum class TPgnSave { Replace, Add };
    void SavePgn(const QString& fileName, TPgnSave how = TPgnSave::Replace) const;

private:
    friend class TGameModelProbe; // tests/support

    // The record started afresh from the board's state.
    void ResetRecord();
    // A PGN game read and played through aside goes on the board.
    void PutPgnOnBoard(const QString& fileName, const TGameState& start,
                       const std::vector<TMove>& moves, const TPgnGame& game);
    bool ComputerPlays(bool white) const;
    // Exactly one side is the computer's.
    bool OneComputerSide() const;

    // The window's callbacks, silent while a PGN game is played in.
    void LogChanged();
    void Message(const QString& text);
    void GameOver();
    void Beep();
    // A line about the move just played from oldSq to newSq.
    void Narrate(TNarrated what, Square oldSq, Square newSq, char taken = ' ');
    // A draw the board announced after the last move: its narration line, and
    // its message unless this move has announced the end of the game already.
    void NarrateDraw(TGameEnd end, TNarrated line);
    // The move list and the view follow a change of the moves.
    void MovesChanged();
    // The clock as a move was played, and flag fall.
    void ClockMoveMade(bool white);
    void FlagFall(bool white);
    // Plays a loaded game's moves, narrated without messages, sounds or
    // slides; false when the board refused one (the rest unplayed).
    bool PlayQuietly(const std::vector<TMove>& moves);

    TGameBoard& FBoard;
    TGameRecord FRecord;
    // The SAN of the record's first moves, as far as MoveList has written
    // them; cut wherever the record loses moves.
    mutable std::vector<std::string> FSan;
    // The deepest opening named up to each recorded move's position (-1:
    // none), as far as OpeningAt has looked; cut with FSan.
    mutable std::vector<int> FOpenings;
    std::shared_ptr<TGameReview> FReview;
    // The hints: the half-moves played before each and its move.
    std::vector<std::pair<int, std::string>> FHints;
    // The hints as comments of a game written from the record.
    void WriteHints(struct TPgnGame& game) const;
    // Cuts what is kept of each move to the moves the record still holds.
    void CutMoveNotes() {
        const size_t plies = FRecord.Moves().size();
        if (FSan.size() > plies) FSan.resize(plies);
        if (FOpenings.size() > plies) FOpenings.resize(plies);
        while (!FHints.empty() && FHints.back().first > int(plies))
            FHints.pop_back();
    }
    TNarrationLog FLog;
    std::vector<TRecordedMove> FTakenBack;
    // Set while taken-back moves are played again: the record keeps the rest.
    bool FReplaying = false;
    // Set while a loaded game's moves are played: no messages, sounds or refreshes.
    bool FQuiet = false;
    // The promotion piece of the move being replayed; 0: a queen.
    char FPromotionChoice = 0;
    // See GameChanged; saving (a const operation on the game) clears it.
    mutable bool FChanged = false;
    std::vector<std::pair<std::string, std::string>> FPgnTags;
    // The result a PGN game was read with, and its half-moves (-1: none read).
    std::string FPgnResult;
    int FPgnPlies = -1;
    // The half-moves of the position shown; -1: the game's own.
    int FShown = -1;
    // The computer was thinking when the look back began: it goes on after.
    bool FHeldComputer = false;
    TGameClock FClock;
    TTimeControl FTimeControl;
    // 1: White's time ran out, -1: Black's, 0: neither.
    int FTimeOut = 0;
    // How the players ended the game, if they did.
    enum class TPlayersEnd { None, WhiteResigned, BlackResigned, DrawAgreed, FiftyMoves };
    TPlayersEnd FPlayersEnd = TPlayersEnd::None;
    // Ends the game as the players chose: the narration's line, the engine
    // and the clocks stopped, the window told.
    void EndByPlayers(TPlayersEnd how, TNarrated line);
    // The players' end in a PGN game: its result, the Termination tag and
    // the reason as the last move's comment.
    void WritePlayersEnd(struct TPgnGame& game) const;
    // A PGN game saved after the players' end is over again when opened.
    void ReadPlayersEnd(const struct TPgnGame& game);
    // Set while the user chooses a promotion piece on the mover's clock.
    bool FChoosing = false;
    // The clocks were stopped by a dialog: they run on when it closes.
    bool FClockHeldByDialog = false;
};
