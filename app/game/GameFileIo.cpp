// Game files: the board's pieces, the computer's sides and the narration.
#include "GameModel.h"

#include "BigIni.h"
#include "Fen.h"
#include "GameFile.h"
#include "PositionCheck.h"
#include "San.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Sets the board's loading state for the lifetime of the guard.
class TBoardLoading {
public:
    explicit TBoardLoading(TGameBoard& board) : FBoard(board), FOld(board.Loading()) {
        FBoard.SetLoading(true);
    }
    ~TBoardLoading() { FBoard.SetLoading(FOld); }
    TBoardLoading(const TBoardLoading&) = delete;
    TBoardLoading& operator=(const TBoardLoading&) = delete;

private:
    TGameBoard& FBoard;
    bool FOld;
};

EError NotAGameFile(const TBigIniFile& ini, const char* why) {
    return EError(TError(QT_TRANSLATE_NOOP("ErrorText", "\"%1\" is not a game file: %2"),
                         {TError::Words(ini.FileName()), TError(why)}));
}

// Whether the bytes of a file hold a NUL: no text file does.
bool HoldsNul(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false; // the INI unit has read it
    while (!file.atEnd())
        if (file.read(64 * 1024).contains('\0')) return true;
    return false;
}

// A whole game file; a missing one reads as empty. Throws when it cannot be
// read, and when it is there but holds no game: replacing the game on the
// board with a new one would lose it without a word.
TGameFileRec ReadGameFile(const QString& FileName, TGameFileClocks& clocks, TGameFileState& state) {
    const TBigIniFile ini(NativeName(FileName));
    if (ini.TooLarge())
        throw NotAGameFile(ini, QT_TRANSLATE_NOOP("ErrorText", "it is larger than 16 MB"));
    if (ini.ReadFailed()) throw EError(ini.Failure());
    if (QFileInfo::exists(FileName)) {
        if (HoldsNul(FileName))
            throw NotAGameFile(ini, QT_TRANSLATE_NOOP("ErrorText", "it is not text"));
        if (!TGameFileRec::IsGameFile(ini))
            throw NotAGameFile(ini, QT_TRANSLATE_NOOP("ErrorText", "it holds no game"));
    }
    clocks = TGameFileClocks::Read(ini);
    state = TGameFileState::Read(ini);
    return TGameFileRec::Read(ini);
}

// The game a file holds: the position with its side, castling rights,
// en-passant square and counters (a file without them: White to move, the
// rights whose king and rook stand at home, move 1), checked as a pasted FEN
// is; and, when the file's moves lead from its start to that position, the
// start and the moves. Moves that lead elsewhere (the position was saved by an
// older program, which keeps the keys it does not know) are left out.
// False with the reason when the position cannot be played.
bool GameOfFile(const TGameFileRec& rec, const TGameFileState& file, TGameState& position,
                TGameState& start, std::vector<TMove>& moves, TError& reason) {
    TChessRules squares;
    squares.SetPosition(rec.Position);
    FenState placed;
    placed.Board = squares.Position();
    placed.Castling = UsableCastling(placed.Board, CastleSet::All());
    std::vector<std::string> fields;
    std::istringstream defaults(FormatFen(placed));
    for (std::string field; defaults >> field;)
        fields.push_back(field);
    if (fields.size() != 6) return false;
    if (!file.ToMove.empty()) fields[1] = file.ToMove;
    if (!file.Castling.empty()) fields[2] = file.Castling;
    if (!file.EnPassant.empty()) fields[3] = file.EnPassant;
    if (file.HalfmoveClock >= 0) fields[4] = std::to_string(file.HalfmoveClock);
    if (file.MoveNumber >= 0) fields[5] = std::to_string(file.MoveNumber);
    std::string fen;
    for (const std::string& field : fields)
        fen += (fen.empty() ? "" : " ") + field;
    if (!ReadFenPosition(fen, position, reason)) return false;

    moves.clear();
    start = TGameState();
    if (file.Moves.empty()) return true;
    TError ignored;
    if (!file.Start.empty() && !ReadFenPosition(file.Start, start, ignored)) return true;
    TNotationBoard board;
    board.RestoreGameState(start);
    board.SetRepetitionEndsGame(false);
    std::vector<TMove> played;
    for (const std::string& text : file.Moves) {
        if (!IsMoveText(text)) return true;
        const TMove m{ParseSquare(text.substr(0, 2)), ParseSquare(text.substr(2, 2)),
                      text.size() > 4 ? text[4] : char(0)};
        if (!board.Play(m)) return true;
        played.push_back(m);
    }
    const TGameState reached = CaptureGameState(board);
    if (WriteFenPosition(reached) == WriteFenPosition(position)) moves = std::move(played);
    return true;
}

} // namespace

void TGameModel::LoadGame(const QString& fileName) {
    // The whole file is read first: a file that cannot be read changes nothing.
    TGameFileClocks clocks;
    TGameFileState state;
    const TGameFileRec game = ReadGameFile(fileName, clocks, state);
    TGameState position, start;
    std::vector<TMove> moves;
    TError reason;
    if (!GameOfFile(game, state, position, start, moves, reason))
        throw EError(TError(QT_TRANSLATE_NOOP("ErrorText", "\"%1\" holds no playable position: %2"),
                            {TError::Words(NativeName(fileName)), std::move(reason)}));

    // With the board loading, the side setters stop the engine but do
    // not start it again, so it never searches the reset board, and no move
    // found there can be delivered while the saved game is being put in its
    // place (a stop waits for the worker by letting pending calls run, which
    // would play such a move). The engine stays stopped after the load, as
    // after a new game: the computer moves after the user's move or "Move".
    {
        TBoardLoading loading(FBoard);
        FBoard.NewGame();
        FBoard.SetComputerPlaysBlack(game.BlackPC);
        FBoard.SetComputerPlaysWhite(game.WhitePC);
        FBoard.RestoreGameState(moves.empty() ? position : start);
    }
    ResetRecord();
    FLog.Clear();
    // The moves again, for the move list and take back; the file's own
    // narration is shown, each move's place in it kept within it.
    PlayQuietly(moves);
    FLog.Clear();
    for (const std::string& line : game.Log)
        FLog.Add(TNarrationLine::Read(QString::fromStdString(line)));
    FRecord.CapLogLines(FLog.Size());
    FPgnTags.clear();
    FChanged = false;
    // A timed game goes on with its times; the clocks run from the next move.
    TTimeControl control;
    if (TTimeControl::FromPgnTag(clocks.TimeControl, control) && control.On()) {
        FClock.Reset(control);
        FClock.SetTimes(clocks.WhiteTime >= 0 ? clocks.WhiteTime : control.Base,
                        clocks.BlackTime >= 0 ? clocks.BlackTime : control.Base, Plies());
    }
    FBoard.Repaint();
    // The log window shows the loaded narration.
    LogChanged();
    MovesChanged();
}

void TGameModel::SaveGame(const QString& fileName) const {
    // The file's other sections and keys are kept.
    TBigIniFile ini(NativeName(fileName));
    if (ini.ReadFailed()) throw EError(ini.Failure()); // never write over it
    // Saving leaves the engine alone: the position is the board's now.
    TGameFileRec game;
    game.BlackPC = FBoard.ComputerPlaysBlack();
    game.WhitePC = FBoard.ComputerPlaysWhite();
    game.Position = FBoard.Rules().Position();
    // The rest of the state, as a FEN has it, and the moves from the start.
    std::istringstream fen(WriteFenPosition(CaptureGameState(FBoard.Rules())));
    std::vector<std::string> fields;
    for (std::string field; fen >> field;)
        fields.push_back(field);
    TGameFileState state;
    if (fields.size() == 6) {
        state.ToMove = fields[1];
        state.Castling = fields[2];
        state.EnPassant = fields[3];
        state.HalfmoveClock = FBoard.Rules().HalfmoveClock();
        state.MoveNumber = FBoard.Rules().CurrentMove();
    }
    state.Start = WriteFenPosition(FRecord.Start());
    for (const TRecordedMove& m : FRecord.Moves())
        state.Moves.push_back(::MoveText(m.Move.From, m.Move.To, m.Move.Promotion));
    game.Log.reserve(size_t(FLog.Size()));
    for (const QString& line : FLog.Stored())
        game.Log.push_back(line.toStdString());
    game.Write(ini);
    state.Write(ini);
    TGameFileClocks clocks;
    if (FClock.On()) {
        clocks.TimeControl = FClock.Control().PgnTag();
        clocks.WhiteTime = FClock.Remaining(true);
        clocks.BlackTime = FClock.Remaining(false);
    }
    clocks.Write(ini);
    // The write-back, reported: a failure leaves the old file as it was.
    if (!ini.UpdateFile()) throw EError(ini.Failure());
    FChanged = false;
}
