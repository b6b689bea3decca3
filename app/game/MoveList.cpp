// The move list, written against each move's own position.
#include "MoveList.h"

#include "San.h"

TMoveList::TMoveList(const TGameRecord& record, const std::string& result)
    : FResult(result), FFirstMove(record.Start().CurrentMove),
      FOffset(record.Start().WhiteToMove ? 0 : 1) {
    for (const TRecordedMove& m : record.Moves())
        FSan.push_back(SanOf(m));
}

TMoveList::TMoveList(std::vector<std::string> san, const TGameRecord& record,
                     const std::string& result)
    : FSan(std::move(san)), FResult(result), FFirstMove(record.Start().CurrentMove),
      FOffset(record.Start().WhiteToMove ? 0 : 1) {}

std::string TMoveList::SanOf(const TRecordedMove& move) {
    TNotationBoard board;
    TGameState before = move.Before;
    before.HistoryLength = 0;
    // The notation does not depend on the move number, and a board numbered
    // from 1 keeps no history rows for the moves before.
    before.CurrentMove = 1;
    board.RestoreGameState(before);
    return board.San(move.Move);
}

int TMoveList::Rows() const {
    // Three half-moves with Black first take (3 + 1 + 1) / 2 = 2 rows.
    return (Plies() + FOffset + 1) / 2;
}

int TMoveList::PlyAt(int row, int column) const {
    // With Black first, row 0 column 0 gives -1, and column 1 gives half-move 0.
    const int ply = row * 2 + column - FOffset;
    return ply >= 0 && ply < Plies() && column >= 0 && column < 2 ? ply : -1;
}

std::string TMoveList::Text() const {
    std::string text;
    for (int row = 0; row < Rows(); ++row) {
        text += std::to_string(Number(row)) + ".";
        const int white = PlyAt(row, 0);
        const int black = PlyAt(row, 1);
        // The number already ends in a dot, so two more make "1...".
        text += white >= 0 ? " " + San(white) : "..";
        if (black >= 0) text += " " + San(black);
        text += '\n';
    }
    if (Finished()) text += FResult + '\n';
    return text;
}
