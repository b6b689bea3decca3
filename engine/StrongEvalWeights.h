#pragma once
// The numbers of the strong evaluation, apart from its code, so that a tuner
// can vary them (tools/tune) and the engine plays the values written here.
// Every term has a middlegame and an endgame value, in centipawns.
//
// The values below were fitted by tools/tune to 72,232 quiet positions of
// 744 games, each labelled by Stockfish's value at depth 8 (the numbers are
// ours, the labels the referee's), and kept because they played better than
// the hand-set values before them (docs/matches/README.md). The tempo was
// held below the fit's 26.

#include "EngineBoard.h"

#include <array>
#include <cstdint>
#include <string>

struct TEvalScore {
    int32_t Mg = 0;
    int32_t Eg = 0;
    TEvalScore& operator+=(TEvalScore o) {
        Mg += o.Mg;
        Eg += o.Eg;
        return *this;
    }
    TEvalScore& operator-=(TEvalScore o) {
        Mg -= o.Mg;
        Eg -= o.Eg;
        return *this;
    }
};
constexpr TEvalScore operator*(TEvalScore s, int k) {
    return TEvalScore{s.Mg * k, s.Eg * k};
}

struct TStrongWeights {
    // By piece: pawn, knight, bishop, rook, queen, king.
    std::array<TEvalScore, 6> Material = {
        {{82, 78}, {345, 297}, {373, 321}, {453, 504}, {1049, 960}, {0, 0}}};
    // Passed pawns by rank of their own side (index 0..7: rank 1..8).
    std::array<TEvalScore, 8> Passed = {
        {{0, 0}, {24, 24}, {13, -4}, {2, 12}, {6, 48}, {64, 86}, {94, 120}, {0, 0}}};
    // The kings' race to the square in front of a passed pawn, per step of
    // distance and per rank beyond the third (endgame).
    int32_t PassedEnemyKing = 5;
    int32_t PassedOwnKing = 2;
    TEvalScore Doubled = {-10, -28};
    TEvalScore Isolated = {-18, -14};
    TEvalScore BishopPair = {22, 66};
    TEvalScore RookOpenFile = {25, 18};
    TEvalScore RookHalfOpenFile = {12, 14};
    TEvalScore Tempo = {14, 5}; // fitted 26: held to the start position's small edge
    // Mobility per reachable square beyond a usual count, by piece.
    std::array<TEvalScore, 6> Mobility = {{{0, 0}, {12, 12}, {5, 5}, {10, 4}, {1, 10}, {0, 0}}};
    // The attack on a king: units squared times this, over 64, up to the cap.
    int32_t KingAttackScale = 24;
    int32_t KingAttackCap = 400;
    // The own king's pawn shield (middlegame): a file without a pawn in front
    // of the king, with or without an enemy pawn on it, and the nearest
    // shield pawn one or two ranks ahead.
    int32_t ShieldMissing = -25;
    int32_t ShieldMissingFacingPawn = -15;
    int32_t ShieldNear = 23;
    int32_t ShieldFar = 0;

    // Shapes of the piece-square tables.
    TEvalScore PawnAdvance = {-4, 0};  // per rank beyond the second
    int32_t PawnCentreMiddle = 12;     // d/e pawn on rank 4 or 5
    int32_t PawnCentreHome = -34;      // d/e pawn on rank 2
    int32_t PawnCentreElsewhere = -3;  // d/e pawn on rank 3, 6 or 7
    int32_t PawnNearCentre = 14;       // c/f pawn on ranks 3 to 5
    TEvalScore KnightCentre = {-4, 2}; // less per step from the centre
    int32_t KnightHome = -10;          // on the first rank
    TEvalScore BishopCentre = {5, 5};
    int32_t BishopHome = -16;
    TEvalScore RookSeventh = {44, 26};
    int32_t RookCentreFile = -3;
    int32_t RookEdgeFile = -19;
    TEvalScore QueenCentre = {-5, 24};
    int32_t QueenHome = 3;
    int32_t KingCastled = 12;    // b, c or g file on the first rank
    int32_t KingCorner = -6;     // a or h file on the first rank
    int32_t KingHomeOther = -21; // d or f file on the first rank
    int32_t KingSecondRank = -15;
    int32_t KingAdvanced = -16;     // on the third rank
    int32_t KingAdvancedStep = 19;  // each rank further
    int32_t KingCentreEndgame = 15; // less per step from the centre
};

// Calls f(name, value) for every number a tuner may vary.
template <class W, class F> void ForEachWeight(W& w, F&& f) {
    static const char* const PieceName[6] = {"Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
    auto both = [&f](const std::string& name, auto& s) {
        f(name + ".Mg", s.Mg);
        f(name + ".Eg", s.Eg);
    };
    for (int p = 0; p < 5; ++p)
        both(std::string("Material.") + PieceName[p], w.Material[p]);
    for (int r = 1; r < 7; ++r)
        both("Passed." + std::to_string(r + 1), w.Passed[r]);
    f("PassedEnemyKing", w.PassedEnemyKing);
    f("PassedOwnKing", w.PassedOwnKing);
    both("Doubled", w.Doubled);
    both("Isolated", w.Isolated);
    both("BishopPair", w.BishopPair);
    both("RookOpenFile", w.RookOpenFile);
    both("RookHalfOpenFile", w.RookHalfOpenFile);
    both("Tempo", w.Tempo);
    for (int p = 1; p < 5; ++p)
        both(std::string("Mobility.") + PieceName[p], w.Mobility[p]);
    f("KingAttackScale", w.KingAttackScale);
    f("KingAttackCap", w.KingAttackCap);
    f("ShieldMissing", w.ShieldMissing);
    f("ShieldMissingFacingPawn", w.ShieldMissingFacingPawn);
    f("ShieldNear", w.ShieldNear);
    f("ShieldFar", w.ShieldFar);
    both("PawnAdvance", w.PawnAdvance);
    f("PawnCentreMiddle", w.PawnCentreMiddle);
    f("PawnCentreHome", w.PawnCentreHome);
    f("PawnCentreElsewhere", w.PawnCentreElsewhere);
    f("PawnNearCentre", w.PawnNearCentre);
    both("KnightCentre", w.KnightCentre);
    f("KnightHome", w.KnightHome);
    both("BishopCentre", w.BishopCentre);
    f("BishopHome", w.BishopHome);
    both("RookSeventh", w.RookSeventh);
    f("RookCentreFile", w.RookCentreFile);
    f("RookEdgeFile", w.RookEdgeFile);
    both("QueenCentre", w.QueenCentre);
    f("QueenHome", w.QueenHome);
    f("KingCastled", w.KingCastled);
    f("KingCorner", w.KingCorner);
    f("KingHomeOther", w.KingHomeOther);
    f("KingSecondRank", w.KingSecondRank);
    f("KingAdvanced", w.KingAdvanced);
    f("KingAdvancedStep", w.KingAdvancedStep);
    f("KingCentreEndgame", w.KingCentreEndgame);
}

// The weights with the piece-square tables built from their shapes.
struct TStrongEvalTerms {
    TStrongWeights W;
    // Piece-square values for White; Black reads square xor 56.
    std::array<std::array<TEvalScore, 64>, 6> Square{};
    explicit TStrongEvalTerms(const TStrongWeights& weights);
};

// The strong evaluation with other numbers, for the tuner and its tests.
int32_t StrongEvaluateWith(const TEngineBoard& board, const TStrongEvalTerms& terms);
