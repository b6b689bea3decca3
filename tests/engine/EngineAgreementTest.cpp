// The fast engine against the plain transcription: identical move lists at
// every node of a tree walk, identical perft counts, and identical searches
// (best move, score, node count, line) on many positions and depths.

#include "BenchPositions.h"
#include "EngineTestSupport.h"

#include <algorithm>

namespace {

// Positions of the comparison: the bench set, a few special cases and random games.
std::vector<std::string> AgreementPositions() {
    std::vector<std::string> fens(BenchPositions.begin(), BenchPositions.end());
    const char* extra[] = {
        // Promotions with and without capture, both sides.
        "1n2k3/P1P5/8/8/8/8/5p1p/3K2N1 w - - 0 1",
        "1n2k3/P1P5/8/8/8/8/5p1p/3K2N1 b - - 0 1",
        // En passant that would expose the king along the rank.
        "8/8/8/K1pP3r/8/8/8/4k3 w - c6 0 1",
        // Castling through and into attacked squares.
        "r3k2r/8/8/8/2b5/8/8/R3K2R w KQkq - 0 1",
        "r3k2r/8/8/8/8/5n2/8/R3K2R w KQkq - 0 1",
        // Double check, stalemate, lone kings.
        "4k3/8/8/8/8/5n2/4q3/4K3 w - - 0 1",
        "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
        "8/8/3k4/8/8/4K3/8/8 w - - 0 1",
        // Mate in one for either side.
        "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1",
        "6K1/5PPP/8/8/8/8/8/r5k1 b - - 0 1",
    };
    fens.insert(fens.end(), std::begin(extra), std::end(extra));
    std::vector<std::string> random = RandomPositions(24, 20240601u, 8, 90);
    fens.insert(fens.end(), random.begin(), random.end());
    return fens;
}

// Walks the legal tree to the depth, comparing every generated list and the
// board after every move and take-back.
void CompareTree(TChessSearch& fast, reference::TChessSearch& slow, int depth,
                 const std::string& fen) {
    ASSERT_EQ(fast.FPly, slow.FPly);
    for (int s = 0; s < 64; ++s) {
        ASSERT_EQ(fast.FColor[s], slow.FColor[s]) << fen << " square " << s;
        ASSERT_EQ(fast.FPiece[s], slow.FPiece[s]) << fen << " square " << s;
    }
    ASSERT_EQ(fast.FSide, slow.FSide);
    ASSERT_EQ(fast.FCastle, slow.FCastle) << fen;
    ASSERT_EQ(fast.FEpSquare, slow.FEpSquare) << fen;
    ASSERT_EQ(fast.InCheck(fast.FSide), slow.InCheck(slow.FSide)) << fen;
    ASSERT_EQ(fast.Evaluate(), slow.Evaluate()) << fen;
    if (depth == 0) return;

    for (bool captures : {true, false}) {
        captures ? fast.GenerateCaptures() : fast.GenerateMoves();
        captures ? slow.GenerateCaptures() : slow.GenerateMoves();
        const int p = fast.FPly;
        ASSERT_EQ(fast.FListEnd[p] - fast.FListStart[p], slow.FListEnd[p] - slow.FListStart[p])
            << fen << (captures ? " captures" : " moves");
        for (int i = fast.FListStart[p]; i < fast.FListEnd[p]; ++i) {
            ASSERT_EQ(fast.FMoveList[i].Move, slow.FMoveList[i].Move) << fen << " entry " << i;
            ASSERT_EQ(fast.FMoveList[i].Score, slow.FMoveList[i].Score) << fen << " entry " << i;
        }
    }
    const int p = fast.FPly;
    for (int i = fast.FListStart[p]; i < fast.FListEnd[p]; ++i) {
        EngineMove m = fast.FMoveList[i].Move;
        bool made = fast.DoMove(m);
        ASSERT_EQ(made, slow.DoMove(m)) << fen << " move " << MoveText(m);
        if (made) {
            CompareTree(fast, slow, depth - 1, fen);
            fast.UndoMove();
            slow.UndoMove();
        }
        // Both boards are back where they were (a refused move changes nothing).
        for (int s = 0; s < 64; ++s) {
            ASSERT_EQ(fast.FColor[s], slow.FColor[s]) << fen << " after " << MoveText(m);
            ASSERT_EQ(fast.FPiece[s], slow.FPiece[s]) << fen << " after " << MoveText(m);
        }
        ASSERT_EQ(fast.FCastle, slow.FCastle);
        ASSERT_EQ(fast.FEpSquare, slow.FEpSquare);
        ASSERT_EQ(fast.FSide, slow.FSide);
    }
}

class EngineAgreement : public ::testing::Test {
protected:
    std::unique_ptr<TChessSearch> Fast = std::make_unique<TChessSearch>();
    std::unique_ptr<reference::TChessSearch> Slow = std::make_unique<reference::TChessSearch>();
};

TEST_F(EngineAgreement, MoveListsAndBoardsAgreeThroughoutTheTree) {
    for (const std::string& fen : AgreementPositions()) {
        TestPosition position = TestPosition::FromFen(fen);
        position.Load(*Fast);
        position.Load(*Slow);
        Fast->PrepareEvaluation();
        Slow->PrepareEvaluation();
        // Distinct history values make the quiet-move scores worth comparing.
        for (int from = 0; from < 64; ++from)
            for (int to = 0; to < 64; ++to)
                Fast->FHistory[from][to] = Slow->FHistory[from][to] = (from * 7 + to * 13) % 50;
        CompareTree(*Fast, *Slow, 3, fen);
        if (HasFatalFailure()) return;
    }
}

TEST_F(EngineAgreement, SearchesAgreeMoveForMoveScoreForScoreNodeForNode) {
    const std::vector<std::string> fens = AgreementPositions();
    ASSERT_GE(fens.size(), 50u);
    int compared = 0;
    for (const std::string& fen : fens) {
        TestPosition position = TestPosition::FromFen(fen);
        position.Attach(*Fast);
        position.Attach(*Slow);
        // A new game for each position; the line table then carries from one
        // depth to the next, as it does between the searches of a game.
        Fast->ClearPV();
        Slow->ClearPV();
        for (int depth = 1; depth <= 5; ++depth) {
            position.Depth = depth;
            Fast->RunSearch();
            Slow->RunSearch();
            ASSERT_EQ(Fast->BestMove(), Slow->BestMove()) << fen << " depth " << depth;
            ASSERT_EQ(Fast->LastScore(), Slow->LastScore()) << fen << " depth " << depth;
            ASSERT_EQ(Fast->Nodes(), Slow->Nodes()) << fen << " depth " << depth;
            ASSERT_EQ(Fast->FPVLength[0], Slow->FPVLength[0]) << fen << " depth " << depth;
            for (int j = 0; j < Fast->FPVLength[0]; ++j)
                ASSERT_EQ(Fast->FPV[0][j], Slow->FPV[0][j]) << fen << " depth " << depth;
            ++compared;
        }
    }
    EXPECT_GE(compared, 250);
}

} // namespace
