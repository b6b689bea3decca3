#pragma once
// A plain, slow transcription of the engine's algorithms: 64-square scans for
// generation, attacks and the king, a full check test after every move, two
// passes over the board per evaluation. It is the yardstick the fast engine is
// measured against, result for result, and is built only for tests and
// benchmarks.

#include "EnginePosition.h"
#include "EngineTypes.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace reference {

class TChessSearch {
public:
    TChessSearch();
    TChessSearch(const TChessSearch&) = delete;
    TChessSearch& operator=(const TChessSearch&) = delete;

    const char* FBoardRef = nullptr;
    const bool* FWhiteToMoveRef = nullptr;
    const uint8_t* FCastlingRef = nullptr;
    const uint8_t* FEnPassantRef = nullptr;
    const int* FSearchDepthRef = nullptr;
    std::atomic<bool> FStopSearch{false};

    // The fields above read a copy of the position and the depth.
    TEnginePosition FAttached;
    int FAttachedDepth = 1;

    void AttachPosition(const TEnginePosition& position, int searchDepth = 1) {
        FAttached = position;
        FAttachedDepth = searchDepth;
        FBoardRef = FAttached.Board.data();
        FWhiteToMoveRef = &FAttached.WhiteToMove;
        FCastlingRef = &FAttached.Castling;
        FEnPassantRef = &FAttached.EnPassant;
        FSearchDepthRef = &FAttachedDepth;
    }

    void RunSearch();
    EngineMove BestMove() const { return FPV[0][0]; }
    void ClearPV();
    uint64_t Nodes() const { return FNodes; }
    int32_t LastScore() const { return FLastScore; }
    uint64_t Perft(int depth);

    int32_t AlphaBeta(int32_t alpha, int32_t beta, int depth);
    int32_t Quiescence(int32_t alpha, int32_t beta);
    void OrderPVMove();
    void PickMove(int i);

    void InitTables();
    void LoadPosition();
    int LetterColor(int ordinal) const;
    void GenerateMoves();
    void GenerateCaptures();
    void AddMove(int from, int to, int flags);
    void AddPromotions(int from, int to, int flags);
    bool Attacked(int sq, int c) const;
    bool InCheck(int c) const;
    bool DoMove(EngineMove m);
    void UndoMove();

    void PrepareEvaluation();
    int32_t Evaluate() const;

    int32_t FColor[64];
    int32_t FPiece[64];
    int32_t FSide = ccWhite;
    int32_t FXSide = ccBlack;
    int32_t FCastle = 0;
    int32_t FEpSquare = -1;
    int32_t FPly = 0;

    MoveEntry FMoveList[MaxMoveList];
    int32_t FListStart[MaxPly + 1];
    int32_t FListEnd[MaxPly];
    UndoRecord FUndo[MaxPly];

    int32_t FHistory[64][64];
    EngineMove FPV[MaxPly][MaxPly];
    int32_t FPVLength[MaxPly];
    bool FFollowPV = false;

    int32_t FValueTable[2][6][64];

private:
    uint64_t FNodes = 0;
    int32_t FLastScore = 0;

    int32_t FMailbox[120];
    int32_t FMailbox64[64];
    bool FSlides[6];
    int32_t FOffsetCount[6];
    int32_t FOffsets[6][8];
    int32_t FCastleMask[64];
    int32_t FPieceValue[6];
    int32_t FPawnTable[64];
    int32_t FKingSideShelter[64];
    int32_t FQueenSideShelter[64];
    int32_t FMinorTable[64];
    int32_t FKingMiddleTable[64];
    int32_t FKingEndTable[64];
    int32_t FFlip[64];

    uint64_t PerftNode(int depth);
};

} // namespace reference
