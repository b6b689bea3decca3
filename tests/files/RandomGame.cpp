/*
 * Plays out a random game on a fresh board while handlers hooked to the board's events write the
 * record. The position is restored before the handlers are set, because the record takes its start
 * from the board as it then stands.
 */
#include "RandomGame.h"

#include <random>

void KeepRecord(TNotationBoard& board, TGameRecord& record) {
    record.Reset(board);
    board.OnLegalMove = [&](TObject*, Square o, Square n) { record.Append(board, o, n, 0); };
    board.OnMate = [&](TObject*, Square, Square) { record.Last().Ends |= geMate; };
    board.OnStaleMate = [&](TObject*, Square, Square) { record.Last().Ends |= geStaleMate; };
    board.OnNoMatingMaterial = [&](TObject*) { record.Last().Ends |= geNoMaterial; };
    board.OnThreefoldPosition = [&](TObject*) { record.Last().Ends |= geRepetition; };
}

TGameRecord RandomGame(unsigned seed, int maxPlies, const TGameState& start, TGameState& final) {
    std::mt19937 rng(seed);
    TNotationBoard board;
    board.RestoreGameState(start);
    TGameRecord record;
    KeepRecord(board, record);
    for (int ply = 0; ply < maxPlies; ++ply) {
        const std::vector<TMove> moves = board.LegalMoves();
        if (moves.empty()) break;
        const TMove m = moves[rng() % moves.size()];
        if (!board.Play(m)) break;
        // OnLegalMove appended this move with promotion 0, so the piece is filled in once Play has
        // returned.
        record.Last().Move.Promotion = m.Promotion;
    }
    final = CaptureGameState(board);
    return record;
}
