// The evaluation: known scores, rook files, the king tables and pawn shelter
// chosen at the root, and colour symmetry.

#include "EngineTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace {

class EngineEval : public ::testing::Test {
protected:
    std::unique_ptr<TEngineProbe> Engine = std::make_unique<TEngineProbe>();
    TestPosition Position;

    int32_t Evaluate(const std::string& fen) {
        Position = TestPosition::FromFen(fen);
        Position.Load(*Engine);
        Engine->PrepareEvaluation();
        return Engine->Evaluate();
    }
};

// The same position seen from the other side: ranks reversed, colours swapped.
std::string Mirror(const std::string& fen) {
    std::istringstream in(fen);
    std::string placement, side, castling, ep;
    in >> placement >> side >> castling >> ep;
    std::vector<std::string> ranks;
    std::stringstream ps(placement);
    for (std::string rank; std::getline(ps, rank, '/');)
        ranks.push_back(rank);
    std::reverse(ranks.begin(), ranks.end());
    std::string out;
    for (size_t i = 0; i < ranks.size(); ++i) {
        for (char c : ranks[i])
            out += std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                               : char(std::toupper(c));
        if (i + 1 < ranks.size()) out += '/';
    }
    out += side == "w" ? " b " : " w ";
    std::string swapped;
    for (char c : castling)
        swapped += c == '-'                                      ? '-'
                   : std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                                 : char(std::toupper(c));
    std::sort(swapped.begin(), swapped.end(), [](char a, char b) {
        return std::string("KQkq-").find(a) < std::string("KQkq-").find(b);
    });
    out += swapped + ' ';
    out += ep == "-" ? "-" : std::string{ep[0], ep[1] == '3' ? '6' : '3'};
    return out + " 0 1";
}

TEST_F(EngineEval, StartPositionIsLevelForEitherSide) {
    EXPECT_EQ(Evaluate(StartFen), 0);
    EXPECT_EQ(Evaluate("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"), 0);
}

TEST_F(EngineEval, DoubledIsolatedPassedPawnsAddUp) {
    // Pawns 80 + 104, king -5, doubled -10, isolated -60, passed +368: 477 against -5.
    EXPECT_EQ(Evaluate("4k3/8/8/8/8/3P4/3P4/4K3 w - - 0 1"), 482);
    EXPECT_EQ(Evaluate("4k3/8/8/8/8/3P4/3P4/4K3 b - - 0 1"), -482);
}

TEST_F(EngineEval, RooksEarnOpenAndHalfOpenFiles) {
    struct Case {
        const char* WithRook;
        const char* WithoutRook;
        int32_t Bonus;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 15},
        {"4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", "4k3/p7/8/8/8/8/8/4K3 w - - 0 1", 10},
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", "4k3/8/8/8/8/8/P7/4K3 w - - 0 1", 0},
        {"4k3/p7/8/8/8/8/P7/R3K3 w - - 0 1", "4k3/p7/8/8/8/8/P7/4K3 w - - 0 1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.WithRook) - Evaluate(c.WithoutRook), 500 + c.Bonus) << c.WithRook;
}

TEST_F(EngineEval, KingTableAndShelterDependOnEnemyMaterial) {
    const int f2 = Sq("f2"), g3 = Sq("g3"), h4 = Sq("h4"), a2 = Sq("a2"), g1 = Sq("g1");
    // Queen and two rooks, 1900: middle-game king and a king-side shelter.
    Evaluate("qrr1k3/8/8/8/8/8/5PPP/6K1 w - - 0 1");
    const auto& t = Engine->FValueTable[ccWhite];
    EXPECT_EQ(t[pcPawn][f2], 100 + 0 + 20);
    EXPECT_EQ(t[pcPawn][g3], 100 + 2 + 10);
    EXPECT_EQ(t[pcPawn][h4], 100 + 2 + 5);
    EXPECT_EQ(t[pcPawn][a2], 100);
    EXPECT_EQ(t[pcKing][g1], 10);
    // Exactly 1400 still counts as an end game.
    Evaluate("qr2k3/8/8/8/8/8/5PPP/6K1 w - - 0 1");
    EXPECT_EQ(t[pcPawn][f2], 100);
    EXPECT_EQ(t[pcKing][g1], -5);
    // A rook and two bishops, 1100: the end-game king and no shelter.
    Evaluate("rbb1k3/8/8/8/8/8/5PPP/6K1 w - - 0 1");
    EXPECT_EQ(t[pcPawn][f2], 100);
    EXPECT_EQ(t[pcPawn][g3], 100 + 2);
    EXPECT_EQ(t[pcKing][g1], -5);
    // A queen-side king shelters the a- to c-pawns; Black reads the tables mirrored.
    Evaluate("1k6/ppp5/8/8/8/8/8/QQ2K3 b - - 0 1");
    const auto& b = Engine->FValueTable[ccBlack];
    EXPECT_EQ(b[pcPawn][Sq("a7")], 100 + 20);
    EXPECT_EQ(b[pcPawn][Sq("c6")], 100 + 3 + 10);
    EXPECT_EQ(b[pcPawn][Sq("f7")], 100);
    EXPECT_EQ(b[pcKing][Sq("b8")], 0);
    EXPECT_EQ(b[pcKing][Sq("c8")], 10);
}

TEST_F(EngineEval, CastlingInsideTheTreeKeepsTheRootTables) {
    // King on e1 at the root: middle-game table, no shelter for the pawns.
    Evaluate("q3k2r/r7/8/8/8/8/5PPP/4K2R w K - 0 1");
    EngineMove castle{uint8_t(Sq("e1")), uint8_t(Sq("g1")), 0, mfCastle};
    ASSERT_TRUE(Engine->DoMove(castle));
    const int32_t afterCastling = Engine->Evaluate();

    // The castled position scored with the root's tables (by the plain
    // transcription, which reads the table directly), then with its own.
    auto castled = std::make_unique<reference::TChessSearch>();
    TestPosition position = TestPosition::FromFen("q3k2r/r7/8/8/8/8/5PPP/5RK1 b - - 0 1");
    position.Load(*castled);
    castled->PrepareEvaluation();
    const int32_t ownTables = castled->Evaluate();
    static_assert(sizeof castled->FValueTable == sizeof Engine->FValueTable);
    std::memcpy(castled->FValueTable, Engine->FValueTable.data(), sizeof castled->FValueTable);
    EXPECT_EQ(castled->Evaluate(), afterCastling);
    // Its own tables would shelter three passed pawns: 20 each, counted three times.
    EXPECT_EQ(ownTables, afterCastling - 3 * 20 * 3);
}

TEST_F(EngineEval, MirroredPositionsScoreTheSame) {
    std::vector<std::string> fens = RandomPositions(30, 7u, 10, 70);
    fens.push_back("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    for (const std::string& fen : fens)
        EXPECT_EQ(Evaluate(fen), Evaluate(Mirror(fen))) << fen << " / " << Mirror(fen);
}

} // namespace
