#pragma once
// A game for the review's tests: from a FEN (empty: the start position) and
// its moves in SAN, its start and its moves, each checked as it is read.

#include "Fen.h"
#include "San.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void GameOfSan(const std::string& fen, const std::vector<std::string>& sans,
                      TGameState& start, std::vector<TMove>& moves) {
    TNotationBoard board;
    if (!fen.empty()) {
        FenState state;
        std::string error;
        EXPECT_TRUE(ParseFen(fen, state, error)) << error;
        LoadFenWithCounters(board, state);
    }
    start = CaptureGameState(board);
    moves.clear();
    for (const std::string& san : sans) {
        TMove m;
        std::string error;
        EXPECT_TRUE(board.ReadSan(san, m, error)) << san << ": " << error;
        EXPECT_TRUE(board.Play(m));
        moves.push_back(m);
    }
}
