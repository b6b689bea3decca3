// The rules against an independent generator of standard chess: the moves
// "varnock-rules legal" prints on well-known perft positions (and every node of
// their trees two plies deep) and along seeded random games.
#include "RefMoveGen.h"
#include "RulesCli.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

struct PerftCase {
    const char* Name;
    const char* Fen;
    uint64_t Nodes[4]; // depth 1 to 4
};

std::ostream& operator<<(std::ostream& os, const PerftCase& c) {
    return os << c.Name;
}

const PerftCase kPerft[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
    {"Kiwipete",
     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
     {48, 2039, 97862, 0}},
    {"RookEndgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
    {"Promotions",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
     {6, 264, 9467, 0}},
    {"Mirrored",
     "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
     {6, 264, 9467, 0}},
    {"Talkchess",
     "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
     {44, 1486, 62379, 0}},
    {"Steven",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890, 0}},
};

Lines Split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Lines OracleMoves(const RefPosition& pos) {
    Lines moves;
    for (const RefMove& m : RefLegalMoves(pos))
        moves.push_back(RefUci(m));
    std::sort(moves.begin(), moves.end());
    return moves;
}

// What "varnock-rules legal" prints for a FEN.
Lines CliLegal(const std::string& fen) {
    std::ostringstream out, err;
    EXPECT_EQ(RunRulesCli({"legal", fen}, out, err), 0) << err.str();
    return Split(out.str());
}

class OraclePerftTest : public ::testing::TestWithParam<PerftCase> {};

// The oracle itself must reproduce the published counts.
TEST_P(OraclePerftTest, OracleMatchesKnownCounts) {
    const PerftCase& c = GetParam();
    RefPosition pos;
    ASSERT_TRUE(RefFromFen(c.Fen, pos));
    for (int depth = 1; depth <= 4; ++depth) {
        if (c.Nodes[depth - 1] != 0 && (depth < 4 || c.Nodes[3] < 200000)) {
            EXPECT_EQ(RefPerft(pos, depth), c.Nodes[depth - 1]) << "depth " << depth;
        }
    }
}

// Walks the tree two plies deep: at every node the checker prints exactly the
// oracle's moves, and every move played through MakeMove reaches the oracle's
// position. Counting the leaves' moves gives the depth-3 perft count.
uint64_t Walk(const std::string& fen, const RefPosition& ref, int depth) {
    const Lines moves = CliLegal(fen);
    EXPECT_EQ(moves, OracleMoves(ref)) << fen;
    if (depth == 1 || ::testing::Test::HasFailure()) return moves.size();
    uint64_t nodes = 0;
    for (const RefMove& m : RefLegalMoves(ref)) {
        TChessRules rules;
        Load(rules, fen);
        EXPECT_TRUE(Play(rules, {RefUci(m)})) << fen << " " << RefUci(m);
        const RefPosition next = RefPlay(ref, m);
        const std::string reached = FenOf(rules);
        EXPECT_EQ(RefFields4(reached), RefFen(next)) << fen << " " << RefUci(m);
        nodes += Walk(reached, next, depth - 1);
    }
    return nodes;
}

TEST_P(OraclePerftTest, CheckerPrintsLegalMovesOfEveryNode) {
    const PerftCase& c = GetParam();
    RefPosition ref;
    ASSERT_TRUE(RefFromFen(c.Fen, ref));
    EXPECT_EQ(Walk(c.Fen, ref, 3), c.Nodes[2]);
}

INSTANTIATE_TEST_SUITE_P(Known, OraclePerftTest, ::testing::ValuesIn(kPerft),
                         [](const auto& row) { return std::string(row.param.Name); });

// Seeded random games played on the rules and on the oracle side by side.
TEST(OracleRandomGames, RulesFollowStandardChess) {
    int plies = 0, promotions = 0, enPassants = 0, castlings = 0;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::mt19937 rng(seed);
        TChessRules rules;
        rules.OnCastle = [&](TObject*, Square, Square) { ++castlings; };
        RefPosition ref;
        ASSERT_TRUE(RefFromFen(kStartFen, ref));
        for (int ply = 0; ply < 300; ++ply) {
            const std::string fen = FenOf(rules);
            ASSERT_EQ(RefFields4(fen), RefFen(ref)) << "seed " << seed << " ply " << ply;
            const Lines expected = OracleMoves(ref);
            ASSERT_EQ(CliLegal(fen), expected) << fen;
            if (expected.empty() || rules.IsThreefold()) break;
            const std::vector<RefMove> moves = RefLegalMoves(ref);
            auto isEnPassant = [&ref](const RefMove& m) {
                return std::tolower(ref.Sq[m.From]) == 'p' && m.To == ref.EpSquare &&
                       m.From % 8 != m.To % 8;
            };
            auto isCastling = [&ref](const RefMove& m) {
                return std::tolower(ref.Sq[m.From]) == 'k' && std::abs(m.To - m.From) == 2;
            };
            // Random play seldom castles or takes en passant: play such a move
            // every other time one is there.
            RefMove m = moves[rng() % moves.size()];
            const auto special = std::find_if(moves.begin(), moves.end(), [&](const RefMove& x) {
                return isEnPassant(x) || isCastling(x);
            });
            if (special != moves.end() && rng() % 2 == 0) m = *special;
            const bool ep = isEnPassant(m);
            ASSERT_TRUE(Play(rules, {RefUci(m)})) << fen << " " << RefUci(m);
            ref = RefPlay(ref, m);
            ++plies;
            promotions += m.Promotion != 0;
            enPassants += ep;
        }
    }
    // The games went through the special moves, not only quiet ones.
    EXPECT_GT(plies, 2000);
    EXPECT_GT(promotions, 0);
    EXPECT_GT(enPassants, 0);
    EXPECT_GT(castlings, 0);
}

} // namespace
