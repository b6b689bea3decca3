#include "GameRecord.h"

#include "Fen.h"

#include <algorithm>
#include <cassert>

TGameState CaptureGameState(const TChessRules& rules) {
    const FenState f = FenStateOf(rules);
    TGameState s{f.Board, f.WhiteToMove,        f.Castling, f.EnPassant, rules.CurrentMove(),
                 0,       rules.HalfmoveClock()};
    // The history is in use up to its last written entry.
    for (int move = rules.HistoryRows() - 1; move >= 1 && s.HistoryLength == 0; --move)
        for (int side = 1; side >= 0; --side)
            if (!rules.HistoryEntry(move, side).Board.empty()) {
                s.HistoryLength = 2 * (move - 1) + side + 1;
                break;
            }
    return s;
}

void TGameRecord::Reset(const TChessRules& rules) {
    FStart = CaptureGameState(rules);
    FMoves.clear();
}

void TGameRecord::Append(const TChessRules& rules, Square oldSq, Square newSq, int logLines) {
    // The mover's history entry holds the position the move was played from.
    const bool whiteMoved = !rules.WhiteToMove();
    const int move = whiteMoved ? rules.CurrentMove() : rules.CurrentMove() - 1;
    const int side = whiteMoved ? 0 : 1;
    const MoveInfo& entry = rules.HistoryEntry(move, side);
    TRecordedMove r;
    r.Move = {oldSq, newSq, 0};
    r.Before.Board = entry.Board;
    r.Before.WhiteToMove = whiteMoved;
    r.Before.Castling = entry.Castling;
    r.Before.EnPassant = entry.EnPassantSq;
    r.Before.CurrentMove = move;
    r.Before.HalfmoveClock = entry.HalfmoveClock;
    // Before the record's first move the history was as at its start; before any
    // later move it ran up to this very entry, written by the move before.
    r.Before.HistoryLength = FMoves.empty() ? FStart.HistoryLength : 2 * (move - 1) + side + 1;
    r.LogLines = logLines;
    FMoves.push_back(r);
}

TRecordedMove TGameRecord::Pop() {
    assert(!FMoves.empty());
    TRecordedMove last = FMoves.back();
    FMoves.pop_back();
    return last;
}

void TGameRecord::CapLogLines(int lines) {
    for (TRecordedMove& m : FMoves)
        m.LogLines = std::min(m.LogLines, lines);
}
