#pragma once
// The tests' one way into the engine's internals: a search whose working
// state is public, and the worker's counters. Built for tests only.

#include "ChessSearch.h"
#include "ChessThread.h"

class TEngineProbe : public TChessSearch {
public:
    // --- The search's working state ---
    using TChessSearch::FCastle;
    using TChessSearch::FColor;
    using TChessSearch::FEpSquare;
    using TChessSearch::FFollowPV;
    using TChessSearch::FHistory;
    using TChessSearch::FListEnd;
    using TChessSearch::FListStart;
    using TChessSearch::FMoveList;
    using TChessSearch::FPiece;
    using TChessSearch::FPly;
    using TChessSearch::FPV;
    using TChessSearch::FPVLength;
    using TChessSearch::FSide;
    using TChessSearch::FValueTable;
    using TChessSearch::FXSide;

    // --- Its steps ---
    using TChessSearch::AlphaBeta;
    using TChessSearch::Attacked;
    using TChessSearch::Evaluate;
    using TChessSearch::GenerateCaptures;
    using TChessSearch::GenerateMoves;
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
