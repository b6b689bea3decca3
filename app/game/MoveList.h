#pragma once
// The move list: the game's moves in standard notation, numbered in pairs
// ("1. e4 e5"), with "+" and "#", and the result once the game has ended. Built
// from the record of the moves; it knows which row and column each move takes,
// so a list on screen and the walk through the game agree. No widgets.

#include "GameRecord.h"

#include <string>
#include <vector>

class TMoveList {
public:
    TMoveList() = default;
    // The record's moves in SAN; `result` as PGN writes it ("*" while the game goes on).
    TMoveList(const TGameRecord& record, const std::string& result);
    // The same with the moves' SAN already written (one a move of the record).
    TMoveList(std::vector<std::string> san, const TGameRecord& record, const std::string& result);
    // A recorded move in SAN, against the position it was played from.
    static std::string SanOf(const TRecordedMove& move);

    // Half-moves listed.
    int Plies() const { return int(FSan.size()); }
    const std::string& San(int ply) const { return FSan[size_t(ply)]; }
    const std::string& Result() const { return FResult; }
    bool Finished() const { return FResult != "*"; }

    // Rows of move pairs; the first row of a game that starts with Black's
    // move has no White move ("1... e5").
    int Rows() const;
    // The move number shown on a row.
    int Number(int row) const { return FFirstMove + row; }
    // The half-move at a row and column (0 White, 1 Black); -1 where none is.
    int PlyAt(int row, int column) const;
    // Where a half-move stands.
    int RowOf(int ply) const { return (ply + FOffset) / 2; }
    int ColumnOf(int ply) const { return (ply + FOffset) % 2; }

    // The whole list as text, one row a line ("1. e4 e5"), then the result.
    std::string Text() const;

private:
    std::vector<std::string> FSan;
    std::string FResult = "*";
    int FFirstMove = 1;
    int FOffset = 0; // 1 when Black moved first
};
