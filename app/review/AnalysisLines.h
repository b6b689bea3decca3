#pragma once
// What a search of a position says, as a player reads it: each line's score
// from White's side ("+0.35", "M3" for a mate White gives, "-M3" for one
// Black gives) and its moves in SAN with their numbers ("12... Nf6 13. Bg5").
// No Qt.

#include "GameRecord.h"
#include "MoveJudgement.h"
#include "SearchRunner.h"

#include <cstdint>
#include <string>
#include <vector>

struct TAnalysisLine {
    TScore White; // for White
    std::vector<TMove> Moves;
    std::vector<std::string> San;
};

struct TAnalysisView {
    int Depth = 0;
    uint64_t Nodes = 0;
    // The best first; none for a position without a legal move.
    std::vector<TAnalysisLine> Lines;
};

// A search's move as the rules name it.
TMove MoveOfEngine(EngineMove m);

// The SAN of a line played from a state; it ends at a move the rules refuse.
std::vector<std::string> SanOfLine(const TGameState& from, const std::vector<TMove>& line);

// An iteration's lines searched from a state.
TAnalysisView AnalysisOf(const TGameState& from, const TIterationReport& report);

// "+0.35", "-1.20", "0.00", "M3" (White mates in 3), "-M3" (Black mates in 3).
std::string ScoreText(TScore white);

// The moves with their numbers, from move `number` with White or Black to
// move: "12. e4 e5 13. Nf3", "12... e5 13. Nf3".
std::string NumberedLine(int number, bool whiteFirst, const std::vector<std::string>& san);
