#pragma once
// A board's game events wired to the game model, for any board with the
// rules' events: the board control, or TChessRules itself (which has no
// refused drops to report).

#include "GameModel.h"

template <class Board> void ConnectGameEvents(Board& board, TGameModel& game) {
    board.OnLegalMove = [&game](TObject*, Square o, Square n) { game.LegalMove(o, n); };
    board.OnCapture = [&game](TObject*, Square o, Square n, char p) { game.Capture(o, n, p); };
    board.OnPromotion = [&game](TObject*, Square o, Square n, char& p) { game.Promotion(o, n, p); };
    board.OnCastle = [&game](TObject*, Square o, Square n) { game.Castle(o, n); };
    board.OnCheck = [&game](TObject*, Square o, Square n) { game.Check(o, n); };
    board.OnMate = [&game](TObject*, Square o, Square n) { game.Mate(o, n); };
    board.OnStaleMate = [&game](TObject*, Square o, Square n) { game.StaleMate(o, n); };
    board.OnThreefoldPosition = [&game](TObject*) { game.ThreefoldPosition(); };
    board.OnNoMatingMaterial = [&game](TObject*) { game.NoMatingMaterial(); };
    if constexpr (requires { board.OnIllegalMove; })
        board.OnIllegalMove = [&game](TObject*, Square) { game.IllegalMove(); };
}

// The events ConnectGameEvents set, emptied: the board fires none of them.
template <class Board> void DisconnectGameEvents(Board& board) {
    board.OnLegalMove = nullptr;
    board.OnCapture = nullptr;
    board.OnPromotion = nullptr;
    board.OnCastle = nullptr;
    board.OnCheck = nullptr;
    board.OnMate = nullptr;
    board.OnStaleMate = nullptr;
    board.OnThreefoldPosition = nullptr;
    board.OnNoMatingMaterial = nullptr;
    if constexpr (requires { board.OnIllegalMove; }) board.OnIllegalMove = nullptr;
}
