// The search: answers and scores of known positions, the root tie-break,
// mates, roots without moves, the check extension, ordering, stopping, the
// line table across searches and the ply limit.

#include "EngineTestSupport.h"
#include "Watchdog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class EngineSearch : public ::testing::Test {
protected:
    std::unique_ptr<TEngineProbe> Engine = std::make_unique<TEngineProbe>();
    TestPosition Position;

    void Search(const std::string& fen, int depth) {
        Position = TestPosition::FromFen(fen);
        Position.Depth = depth;
        Position.Attach(*Engine);
        Engine->RunSearch();
    }
    int32_t MaxHistory() const {
        int32_t best = 0;
        for (const auto& row : Engine->FHistory)
            best = std::max(best, *std::max_element(row.begin(), row.end()));
        return best;
    }
};

TEST_F(EngineSearch, NewEngineAnswersTheStartPositionAtDepthOneWithD2D4) {
    EXPECT_EQ(Engine->BestMove(), EngineMove{});
    Search(StartFen, 1);
    EXPECT_EQ(MoveText(Engine->BestMove()), "d2d4");
    EXPECT_EQ(Engine->LastScore(), 28);
    EXPECT_EQ(Engine->Nodes(), 20u);
    EXPECT_EQ(Engine->FPly, 0);
}

TEST_F(EngineSearch, MateInOneScores9999) {
    struct Case {
        const char* Fen;
        const char* Move;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8"},
        {"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "a8a1"},
        {"rnbqkbnr/ppppp2p/5p2/6p1/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3", "d1h5"},
    };
    for (const Case& c : cases) {
        for (int depth : {1, 2, 3}) {
            Engine->ClearPV();
            Search(c.Fen, depth);
            EXPECT_EQ(MoveText(Engine->BestMove()), c.Move) << c.Fen << " depth " << depth;
            EXPECT_EQ(Engine->LastScore(), 9999) << c.Fen << " depth " << depth;
        }
    }
}

TEST_F(EngineSearch, MaterialBeyondAMateScoreStillGivesALine) {
    // Nine queens and more: the material alone exceeds MateScore. Every score
    // must stay inside the root window, or every root move fails low and the
    // search has no move to hand over.
    for (const char* fen : {"1R1Q4/2Q2Q2/1N4Q1/kB3N2/5QQ1/K4QQQ/1B3R2/8 w - - 0 1",
                            "8/1b3r2/k4qqq/5qq1/Kb3n2/1n4q1/2q2q2/1r1q4 b - - 0 1"}) {
        Position = TestPosition::FromFen(fen);
        Position.Load(*Engine);
        TMoveSet legal;
        Engine->LegalMoves(legal);
        Engine->PrepareEvaluation();
        EXPECT_LT(std::abs(Engine->Evaluate()), MateScore - MaxPly) << fen;
        for (int depth : {1, 2}) {
            Engine->ClearPV();
            Search(fen, depth);
            const EngineMove best = Engine->BestMove();
            EXPECT_NE(std::find(legal.begin(), legal.end(), best), legal.end())
                << fen << " depth " << depth << ": " << MoveText(best);
            EXPECT_GE(Engine->PVLength(), 1) << fen;
            EXPECT_LT(std::abs(Engine->LastScore()), MateScore) << fen;
        }
    }
}

TEST_F(EngineSearch, MatedSideScoresTheMateDistance) {
    // Black's only move, Kb8, walks into Rh8 mate at ply 2.
    Search("k7/8/1K6/8/8/8/8/7R b - - 0 1", 2);
    EXPECT_EQ(MoveText(Engine->BestMove()), "a8b8");
    EXPECT_EQ(Engine->LastScore(), 2 - 10000);
    EXPECT_EQ(Engine->FPVLength[0], 2);
}

TEST_F(EngineSearch, RootWithoutLegalMovesKeepsThePreviousMove) {
    Search(StartFen, 1);
    const EngineMove previous = Engine->BestMove();
    ASSERT_EQ(MoveText(previous), "d2d4");

    // Mated: -10000. Stalemated: 0. The answer stays the previous search's move.
    Search("rnbqkbnr/ppppp2p/5p2/6pQ/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 3", 3);
    EXPECT_EQ(Engine->LastScore(), -10000);
    EXPECT_EQ(Engine->BestMove(), previous);
    EXPECT_EQ(Engine->Nodes(), 0u);
    Search("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 3);
    EXPECT_EQ(Engine->LastScore(), 0);
    EXPECT_EQ(Engine->BestMove(), previous);
}

TEST_F(EngineSearch, RootInCheckIsSearchedOnePlyDeeper) {
    // The history grows by the node's depth: 1 at a quiet root of depth 1, 2 at
    // a root in check.
    Search(StartFen, 1);
    EXPECT_EQ(MaxHistory(), 1);
    Search("4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", 1);
    EXPECT_EQ(MaxHistory(), 2);
    EXPECT_EQ(MoveText(Engine->BestMove()), "e1d2");
}

TEST_F(EngineSearch, EqualScoresKeepTheMoveSearchedFirst) {
    // Bare kings: every root move scores the same, so the first legal one stands.
    Search("8/8/3k4/8/8/4K3/8/8 w - - 0 1", 1);
    Position.Load(*Engine);
    Engine->GenerateMoves();
    EngineMove first{};
    for (int i = Engine->FListStart[0]; i < Engine->FListEnd[0]; ++i) {
        if (Engine->DoMove(Engine->FMoveList[i].Move)) {
            Engine->UndoMove();
            first = Engine->FMoveList[i].Move;
            break;
        }
    }
    Search("8/8/3k4/8/8/4K3/8/8 w - - 0 1", 1);
    EXPECT_EQ(Engine->BestMove(), first);
}

TEST_F(EngineSearch, PickMoveTakesTheFirstOfTheHighestScores) {
    Position = TestPosition::FromFen(StartFen);
    Position.Load(*Engine);
    Engine->GenerateMoves();
    const int start = Engine->FListStart[0];
    const int32_t scores[] = {5, 7, 0, 7, 3};
    Engine->FListEnd[0] = start + 5;
    for (int i = 0; i < 5; ++i)
        Engine->FMoveList[start + i].Score = scores[i];
    std::vector<EngineMove> moves;
    for (int i = 0; i < 5; ++i)
        moves.push_back(Engine->FMoveList[start + i].Move);

    Engine->PickMove(start);
    EXPECT_EQ(Engine->FMoveList[start].Move, moves[1]);
    EXPECT_EQ(Engine->FMoveList[start + 1].Move, moves[0]); // exchanged, not shifted
    Engine->PickMove(start + 1);
    EXPECT_EQ(Engine->FMoveList[start + 1].Move, moves[3]);
    Engine->PickMove(start + 2);
    EXPECT_EQ(Engine->FMoveList[start + 2].Move, moves[0]);
    Engine->PickMove(start + 3);
    EXPECT_EQ(Engine->FMoveList[start + 3].Move, moves[4]);
}

TEST_F(EngineSearch, PreviousLineMoveGoesFirst) {
    Search(StartFen, 3);
    const EngineMove best = Engine->BestMove();
    Position.Load(*Engine);
    for (auto& row : Engine->FHistory)
        row.fill(0);
    Engine->GenerateMoves();
    Engine->FFollowPV = true;
    Engine->OrderPVMove();
    EXPECT_TRUE(Engine->FFollowPV);
    Engine->PickMove(Engine->FListStart[0]);
    EXPECT_EQ(Engine->FMoveList[Engine->FListStart[0]].Move, best);
    EXPECT_EQ(Engine->FMoveList[Engine->FListStart[0]].Score, 10000000);

    // A line move that is not in the list stops the following.
    Engine->FPV[0][0] = EngineMove{uint8_t(Sq("e4")), uint8_t(Sq("e5")), 0, 0};
    Engine->GenerateMoves();
    Engine->OrderPVMove();
    EXPECT_FALSE(Engine->FFollowPV);
}

TEST_F(EngineSearch, SearchesRepeatExactlyAndKeepTheirLine) {
    const char* fen = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
    Search(fen, 4);
    const EngineMove first = Engine->BestMove();
    const uint64_t nodes = Engine->Nodes();
    const int32_t score = Engine->LastScore();
    ASSERT_NE(first, EngineMove{});

    Engine->ClearPV();
    EXPECT_EQ(Engine->BestMove(), EngineMove{});
    Search(fen, 4);
    EXPECT_EQ(Engine->BestMove(), first);
    EXPECT_EQ(Engine->Nodes(), nodes);
    EXPECT_EQ(Engine->LastScore(), score);

    // Without clearing, the next search starts along the line just found, so
    // its first iteration already follows it.
    std::vector<int> reported;
    Engine->SetOnIteration([&](const SearchReport& r) {
        reported.push_back(r.Depth);
        EXPECT_EQ(r.PV[0], first);
    });
    Position.Depth = 1;
    Position.Attach(*Engine);
    Engine->RunSearch();
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(EngineSearch, IterationReportsCarryDepthScoreNodesAndLine) {
    std::vector<SearchReport> reports;
    std::vector<std::vector<EngineMove>> lines;
    Engine->SetOnIteration([&](const SearchReport& r) {
        reports.push_back(r);
        lines.emplace_back(r.PV, r.PV + r.PVLength);
    });
    Search(StartFen, 4);
    ASSERT_EQ(reports.size(), 4u);
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(reports[d - 1].Depth, d);
        EXPECT_GE(lines[d - 1].size(), size_t(d));
        if (d > 1) {
            EXPECT_GT(reports[d - 1].Nodes, reports[d - 2].Nodes);
        }
    }
    EXPECT_EQ(reports.back().Score, Engine->LastScore());
    EXPECT_EQ(reports.back().Nodes, Engine->Nodes());
    EXPECT_EQ(lines.back()[0], Engine->BestMove());
}

TEST_F(EngineSearch, StopEndsTheSearchBeforeTheNextIteration) {
    // Raised after iteration 2 completes: iteration 3 never starts.
    std::vector<int> reported;
    Engine->SetOnIteration([&](const SearchReport& r) {
        reported.push_back(r.Depth);
        if (r.Depth == 2) Engine->RequestStop();
    });
    Engine->ClearPV();
    Search(StartFen, 6);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    const uint64_t afterTwo = Engine->Nodes();
    Engine->ClearStop();
    Engine->SetOnIteration(nullptr);
    Engine->ClearPV();
    Search(StartFen, 2);
    EXPECT_EQ(Engine->Nodes(), afterTwo);

    // Raised before the search: nothing is made.
    Engine->RequestStop();
    Search(StartFen, 3);
    EXPECT_EQ(Engine->Nodes(), 0u);
    EXPECT_EQ(Engine->AlphaBeta(-MateScore, MateScore, 3), 0);
}

TEST_F(EngineSearch, StopFromAnotherThreadUnwindsADeepSearch) {
    Position = TestPosition::FromFen(
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    Position.Depth = 30;
    Position.Attach(*Engine);
    int reports = 0;
    Engine->SetOnIteration([&](const SearchReport&) { ++reports; });
    std::thread searcher([&] { Engine->RunSearch(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Engine->RequestStop();
    searcher.join(); // a search that ignored the flag would not end in the test's time
    EXPECT_LT(reports, 30);
    EXPECT_EQ(Engine->FPly, 0);
}

// Queens facing queens after White's Qa4xa5: depth 1 never ends by itself, as the capture chains
// below each root move run on for hours. Only a stop heard inside the
// quiescence search ends it.
constexpr const char* EndlessCaptures = "k7/8/qqqqqqq1/Qbbnnrrq/1BBNNRRQ/QQQQQQQ1/8/K7 b - - 0 1";

TEST_F(EngineSearch, StopFromAnotherThreadEndsEndlessCaptureChains) {
    Position = TestPosition::FromFen(EndlessCaptures);
    Position.Depth = 1;
    Position.Attach(*Engine);
    int reports = 0;
    Engine->SetOnIteration([&](const SearchReport&) { ++reports; });
    std::atomic<bool> started{false};
    std::thread searcher([&] {
        started = true;
        Engine->RunSearch();
    });
    while (!started)
        std::this_thread::yield();
    // Well inside the capture chains by then (the search never ends alone).
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        TWatchdog watch("a search stopped inside its capture chains");
        Engine->RequestStop();
        searcher.join();
    }
    EXPECT_GT(Engine->Nodes(), 0u) << "the stop came before the search";
    EXPECT_EQ(reports, 0) << "the cut iteration is not reported";
    EXPECT_EQ(Engine->FPly, 0);
}

TEST_F(EngineSearch, NodeLimitCutsEvenALongQuiescenceAndLeavesLaterSearchesWhole) {
    // Depth 1 here visits some 1.8 million nodes, nearly all in capture chains.
    const char* manyQueens = "r3k2r/q1pp1ppb/bn2pnp1/3PN3/1p2p3/2N2Q1p/PPpBBPPP/R3K2R w KQkq - 0 1";
    Engine->SetNodeLimit(5000);
    int reports = 0;
    Engine->SetOnIteration([&](const SearchReport&) { ++reports; });
    Search(manyQueens, 1);
    EXPECT_TRUE(Engine->NodeLimitReached());
    // Past the bound each node returns at once: only the moves left along
    // the current line are still made.
    EXPECT_LT(Engine->Nodes(), 6000u);
    EXPECT_EQ(reports, 0); // a cut iteration is not reported
    EXPECT_EQ(Engine->FPly, 0);

    // Under the bound, and with it lifted, searches are what they were.
    Engine->ClearPV();
    Search(StartFen, 3);
    EXPECT_FALSE(Engine->NodeLimitReached());
    const uint64_t bounded = Engine->Nodes();
    Engine->SetNodeLimit(0);
    Engine->ClearPV();
    Search(StartFen, 3);
    EXPECT_EQ(Engine->Nodes(), bounded);
    EXPECT_EQ(MoveText(Engine->BestMove()), "d2d4");
}

TEST_F(EngineSearch, LastPlyIsScoredStatically) {
    Position =
        TestPosition::FromFen("rnbqkbnr/pppp1ppp/8/4p3/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 2");
    Position.Load(*Engine);
    Engine->PrepareEvaluation();
    const int32_t standing = Engine->Evaluate();
    Engine->FPly = MaxPly - 1;
    EXPECT_EQ(Engine->AlphaBeta(-MateScore, MateScore, 5), standing);
    EXPECT_EQ(Engine->FPVLength[MaxPly - 1], MaxPly - 1);
    EXPECT_EQ(Engine->Quiescence(-MateScore, MateScore), standing);
    EXPECT_EQ(Engine->Nodes(), 0u);
    Engine->RequestStop();
    EXPECT_EQ(Engine->AlphaBeta(-MateScore, MateScore, 5), 0);
}

} // namespace
