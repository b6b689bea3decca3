#pragma once
// The tests' one way into the engine's internals: a search whose working
// state, and its board's, is public, and the worker's counters. Built for tests only.

#include "ChessSearch.h"
#include "ChessThread.h"

class TEngineProbe : public TChessSearch {
public:
    // --- The board's working state ---
    TEngineBoard& B = Board();
    int32_t& FCastle = B.FCastle;
    std::array<int32_t, 64>& FColor = B.FColor;
    int32_t& FEpSquare = B.FEpSquare;
    TEngineBoard::THistoryTable& FHistory = B.FHistory;
    std::array<int32_t, MaxPly>& FListEnd = B.FListEnd;
    std::array<int32_t, MaxPly + 1>& FListStart = B.FListStart;
    decltype(B.FMoveList)& FMoveList = B.FMoveList;
    std::array<int32_t, 64>& FPiece = B.FPiece;
    int32_t& FPly = B.FPly;
    int32_t& FSide = B.FSide;
    TEngineBoard::TValueTable& FValueTable = B.FValueTable;
    int32_t& FXSide = B.FXSide;

    // --- The search's working state ---
    using TChessSearch::FFollowPV;
    using TChessSearch::FPV;
    using TChessSearch::FPVLength;

    // --- The board's steps ---
    void LoadPosition() { B.LoadPosition(); }
    void LegalMoves(TMoveSet& out) { B.LegalMoves(out); }
    bool DoMove(EngineMove m) { return B.DoMove(m); }
    void UndoMove() { B.UndoMove(); }
    int SideToMove() const { return B.SideToMove(); }
    bool InCheck(int c) const { return B.InCheck(c); }
    bool Attacked(int sq, int c) const { return B.Attacked(sq, c); }
    void GenerateMoves() { B.GenerateMoves(); }
    void GenerateCaptures() { B.GenerateCaptures(); }
    uint64_t Perft(int depth) { return B.Perft(depth); }
    void StorePosition(TEnginePosition& out) const { B.StorePosition(out); }

    // --- The search's steps ---
    using TChessSearch::AlphaBeta;
    using TChessSearch::Evaluate;
    using TChessSearch::OrderPVMove;
    using TChessSearch::PickMove;
    using TChessSearch::PrepareEvaluation;
    using TChessSearch::Quiescence;

    // --- The worker ---
    static unsigned long Searches(const TChessThread& worker) { return worker.Searches(); }
    static long OsThreadId(const TChessThread& worker) { return worker.OsThreadId(); }
    // Makes the worker look busy (or idle) to the board's input.
    static void SetThinking(TChessThread& worker, bool value) {
        std::lock_guard lock(worker.FMutex);
        worker.FState = value ? TChessThread::TState::Searching : TChessThread::TState::Idle;
    }
};
