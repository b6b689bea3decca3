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
void CompareTree(TEngineProbe& fast, reference::TChessSearch& slow, int depth,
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

// A board the front end would refuse, set up cell by cell: extra or missing
// kings, pawns on their last rank, rights and en-passant squares that do not fit.
TestPosition RawPosition(const std::string& placement, bool white, uint8_t castling,
                         uint8_t enPassant) {
    TestPosition p;
    int sq = 0;
    for (char c : placement) {
        if (c == '/') continue;
        if (c >= '1' && c <= '8') {
            sq += c - '0';
            continue;
        }
        p.Position.Board[sq + 1] = c;
        ++sq;
    }
    p.Position.WhiteToMove = white;
    p.Position.Castling = castling;
    p.Position.EnPassant = enPassant;
    return p;
}

class EngineAgreement : public ::testing::Test {
protected:
    std::unique_ptr<TEngineProbe> Fast = std::make_unique<TEngineProbe>();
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
        // A new game for each position; the line table then carries from one
        // depth to the next, as it does between the searches of a game.
        Fast->ClearPV();
        Slow->ClearPV();
        for (int depth = 1; depth <= 5; ++depth) {
            position.Depth = depth;
            position.Attach(*Fast);
            position.Attach(*Slow);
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

TEST_F(EngineAgreement, PositionsTheFrontEndRefusesAgreeToo) {
    struct Case {
        const char* Placement;
        bool White;
        uint8_t Castling, EnPassant;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2K", true, 15, 0},         // two white kings
        {"k6k/8/8/8/8/8/4q3/R3K2R", false, 15, 0},      // two black kings, black to move
        {"8/8/8/3q4/8/8/8/R3K2R", true, 15, 0},         // no black king
        {"rnbqkbnr/pppppppp/8/8/8/8/8/8", true, 15, 0}, // no white king at all
        {"P3k2P/8/8/8/8/8/8/p3K2p", true, 0, 0},        // pawns on their last rank
        {"P3k2P/8/8/8/8/8/8/p3K2p", false, 0, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", true, 15, 21}, // e6 with nothing behind
        {"4k3/8/8/3pP3/8/8/8/4K3", true, 0, 20},   // d6 behind d5: valid
        {"4k3/8/8/8/8/8/8/4K3", true, 0, 64},      // h1
        {"r3k2r/8/8/8/8/8/8/4K2R", true, 15, 0},   // queen-side rights without rooks
        {"4k3/4r3/8/8/8/8/8/4K3", true, 0, 0},     // the side to move in check
        {"4k3/4R3/8/8/8/8/8/4K3", true, 0, 0},     // the side not to move in check
    };
    for (const Case& c : cases) {
        TestPosition position = RawPosition(c.Placement, c.White, c.Castling, c.EnPassant);
        position.Load(*Fast);
        position.Load(*Slow);
        Fast->PrepareEvaluation();
        Slow->PrepareEvaluation();
        CompareTree(*Fast, *Slow, 3, c.Placement);
        if (HasFatalFailure()) return;
        Fast->ClearPV();
        Slow->ClearPV();
        for (int depth = 1; depth <= 3; ++depth) {
            position.Depth = depth;
            position.Attach(*Fast);
            position.Attach(*Slow);
            Fast->RunSearch();
            Slow->RunSearch();
            ASSERT_EQ(Fast->BestMove(), Slow->BestMove()) << c.Placement << " depth " << depth;
            ASSERT_EQ(Fast->LastScore(), Slow->LastScore()) << c.Placement << " depth " << depth;
            ASSERT_EQ(Fast->Nodes(), Slow->Nodes()) << c.Placement << " depth " << depth;
        }
    }
}

} // namespace
