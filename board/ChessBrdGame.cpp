// TChessBrd: the game held by the rules core. Changes of the position stop the
// computer first and repaint after; a move is lifted and slid here, played by
// the rules core, and painted from its record before each of its events.

#include "ChessBrd.h"

void TChessBrd::SetPosition(const std::string& value) {
    StopThinking();
    FRules.SetPosition(value);
    // A position set up has no last move and nothing picked.
    ForgetMoveMarks();
    Paint();
    ComputerMayHaveChanged();
}

void TChessBrd::SetWhiteToMove(bool value) {
    StopThinking();
    FRules.SetWhiteToMove(value);
    // Another side's king may be in check, and the picked piece is no longer to move.
    FSelected = Square::None;
    RefreshMarks();
    ComputerMayHaveChanged();
}

void TChessBrd::SetEnPassant(Square value) {
    // Only squares of rank 3 or 6 are taken; anything else changes nothing.
    const int rank = SqOf(Ord(value)) == Square::None ? 0 : RankOf(value);
    if (rank != 3 && rank != 6) return;
    StopThinking();
    FRules.SetEnPassant(value);
    RefreshMarks();
}

void TChessBrd::SetCastlingAllowed(CastleSet value) {
    const bool searching = Thinking();
    FRules.SetCastlingAllowed(value);
    if (searching) PositionChanged();
}

void TChessBrd::InitGame() {
    StopThinking();
    FRules.InitGame();
    ForgetMoveMarks();
    RefreshMarks();
    ComputerMayHaveChanged();
}

void TChessBrd::NewGame() {
    InitGame();
    Paint();
}

bool TChessBrd::RestoreGameState(const TGameState& state) {
    if (MovePlaying()) return false;
    StopThinking();
    FRules.RestoreGameState(state);
    // The last move is the history's entry before the state's, when it holds one.
    ForgetMoveMarks();
    const int before = 2 * (state.CurrentMove - 1) + (state.WhiteToMove ? 0 : 1) - 1;
    if (before >= 0 && before < state.HistoryLength) {
        const MoveInfo& entry = FRules.HistoryEntry(before / 2 + 1, before % 2);
        FLastFrom = entry.OldSq;
        FLastTo = entry.NewSq;
    }
    Paint();
    ComputerMayHaveChanged();
    return true;
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    // Refused at once while another move is being played.
    if (MovePlaying()) return FRules.MakeMove(oldSq, newSq);
    if (OnMayMove && !OnMayMove(this)) return false;
    if (FRules.IsLegal(oldSq, newSq)) {
        // Lift the piece; slide it unless the user has just dragged this move.
        DrawSquare(oldSq);
        if (FAnimateMoves && (oldSq != FDragFrom || newSq != FDragTo)) {
            DrawGrid();
            AnimateMove(oldSq, newSq, FAnimationDelay);
        }
    }
    if (!FRules.MakeMove(oldSq, newSq)) return false;
    Announce(MoveDescription(LastMove()));
    if (OnMovePlayed) OnMovePlayed(this, LastMove());
    PositionChanged();
    return true;
}

bool TChessBrd::EnterMove(Square oldSq, Square newSq) {
    if (MovePlaying()) return false;
    StopThinking();
    const bool played = MakeMove(oldSq, newSq);
    FComputer.StopRequested = false;
    StartThinking();
    return played;
}

void TChessBrd::PaintChanges(const TMoveRecord& record, int first) {
    for (int i = first; i < record.ChangeCount; ++i) {
        const TSquareChange& c = record.Changes[static_cast<size_t>(i)];
        DrawSquare(c.Sq);
        if (c.Piece != ' ') DrawPiece(c.Sq, c.Piece);
    }
    DrawGrid();
    // The move's marks show with its first event: its squares, a check it
    // gives, nothing picked any more.
    FLastFrom = record.From;
    FLastTo = record.To;
    FSelected = Square::None;
    RefreshMarks();
}
