// Standard algebraic notation through the rules: the hard cases written and
// read back to the same move, the lenient forms read, and refusals.
#include "San.h"
#include "PositionCheck.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Turns "b7a8q" into b7, a8 and 'q'. A text of four characters gets 0 as its letter, meaning no
// promotion.
TMove Uci(const std::string& m) {
    return {Sq(m.substr(0, 2).c_str()), Sq(m.substr(2, 2).c_str()), m.size() == 5 ? m[4] : char(0)};
}

// Goes through ReadFenPosition, so a test position must also pass its checks on kings, pawns and
// castling rights. ASSERT needs a function returning void and leaves only this one: after a
// failure the test goes on with the board as it was.
void LoadBoard(TNotationBoard& board, const std::string& fen) {
    TGameState s;
    std::string error;
    ASSERT_TRUE(ReadFenPosition(fen, s, error)) << error;
    board.RestoreGameState(s);
}

// The strings are only pointed to. The rows that use kStartFen.c_str() rely on that constant
// living unchanged to the end of the program.
struct SanCase {
    const char* name;
    const char* fen;
    const char* uci;
    const char* san;
};

class SanBothWays : public ::testing::TestWithParam<SanCase> {};

// Checks both directions on one board: the move is written as SAN, then the expected SAN is read
// back. Reading must start from the same position, which is why the position is compared in
// between.
TEST_P(SanBothWays, WrittenThenReadBack) {
    const SanCase& c = GetParam();
    TNotationBoard board;
    LoadBoard(board, c.fen);
    const std::string position = board.Position();
    EXPECT_EQ(board.San(Uci(c.uci)), c.san);
    // Writing plays the move to see check and mate, and takes it back.
    EXPECT_EQ(board.Position(), position);
    TMove read;
    std::string error;
    ASSERT_TRUE(board.ReadSan(c.san, read, error)) << error;
    EXPECT_EQ(read, Uci(c.uci));
}

// In ByFileAndRank the queens on e4, h4 and h1 all reach e1; h4 shares its file with one rival and
// its rank with the other, so both are written. In BlockedRivalIgnored the king on e1 keeps the h1
// rook from d1, so "Rd1" is enough. In EnPassantCheck both pawns leave the fourth rank at once,
// which opens the line from the rook on h4 to the king on a4.
INSTANTIATE_TEST_SUITE_P(
    HardCases, SanBothWays,
    ::testing::Values(
        SanCase{"PawnStep", kStartFen.c_str(), "e2e4", "e4"},
        SanCase{"KnightFromStart", kStartFen.c_str(), "g1f3", "Nf3"},
        SanCase{"ByFile", "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
        SanCase{"ByRank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
        SanCase{"ByFileAndRank", "8/8/k7/8/4Q2Q/8/8/K6Q w - - 0 1", "h4e1", "Qh4e1"},
        SanCase{"BlockedRivalIgnored", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "a1d1", "Rd1"},
        SanCase{"PinnedRivalIgnored", "4k3/4r3/8/8/8/8/4N3/2N1K3 w - - 0 1", "c1d3", "Nd3"},
        SanCase{"PromotionCaptureCheck", "r6k/1P6/8/8/8/8/8/2K5 w - - 0 1", "b7a8q", "bxa8=Q+"},
        SanCase{"UnderPromotionCheck", "8/4P3/3k4/8/8/8/8/4K3 w - - 0 1", "e7e8n", "e8=N+"},
        SanCase{"BlackPromotion", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2a1r", "a1=R+"},
        SanCase{"CastlingCheck", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
        SanCase{"LongCastlingCheck", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", "O-O-O+"},
        SanCase{"BlackLongCastling", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O"},
        SanCase{"MateSign", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2",
                "d8h4", "Qh4#"},
        SanCase{"CaptureMate",
                "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "h5f7",
                "Qxf7#"},
        SanCase{"EnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "e5d6", "exd6"},
        SanCase{"EnPassantCheck", "4k3/8/8/8/K2Pp2r/8/8/8 b - d3 0 1", "e4d3", "exd3+"},
        SanCase{"KingCapture", "4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1e2", "Kxe2"}),
    [](const ::testing::TestParamInfo<SanCase>& row) { return std::string(row.param.name); });

// Each text departs from the written form yet must give one definite move. A missing promotion
// letter is read as a queen, "e4+" is taken although the move gives no check, and "Ng1f3" names a
// starting square that was not needed.
TEST(San, LenientFormsRead) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "0-0", "e1g1"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "0-0-0", "e8c8"},
        {"r6k/1P6/8/8/8/8/8/2K5 w - - 0 1", "bxa8Q", "b7a8q"},
        {"r6k/1P6/8/8/8/8/8/2K5 w - - 0 1", "bxa8=q", "b7a8q"},
        {"r6k/1P6/8/8/8/8/8/2K5 w - - 0 1", "bxa8", "b7a8q"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "exd6e.p.", "e5d6"},
        {kStartFen.c_str(), "Nf3!?", "g1f3"},
        {kStartFen.c_str(), "e4+", "e2e4"},
        {kStartFen.c_str(), "Ng1f3", "g1f3"},
    };
    for (const auto& [fen, san, uci] : cases) {
        TNotationBoard board;
        LoadBoard(board, fen);
        TMove m;
        std::string error;
        EXPECT_TRUE(board.ReadSan(san, m, error)) << san << ": " << error;
        EXPECT_EQ(m, Uci(uci)) << san;
    }
}

// The reasons tell three stages apart. "is not a move" is for text that does not read as SAN,
// including "e4=Q", a promotion away from the last rank. "is not a legal move" is for a readable
// text that no legal move fits, such as "e5" for White at the start. "is ambiguous" means that
// several fit: the knights on b1 and f1 both reach d2.
TEST(San, RefusalsSayWhy) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", "is ambiguous"},
        {kStartFen.c_str(), "Nf6", "is not a legal move"},
        {kStartFen.c_str(), "e5", "is not a legal move"},
        {kStartFen.c_str(), "O-O", "is not a legal move"},
        {kStartFen.c_str(), "exd3", "is not a legal move"},
        {kStartFen.c_str(), "e4=Q", "is not a move"},
        {kStartFen.c_str(), "Zf3", "is not a move"},
        {kStartFen.c_str(), "Nf", "is not a move"},
        {kStartFen.c_str(), "", "is not a move"},
        {kStartFen.c_str(), "Nxxf3", "is not a move"},
    };
    for (const auto& [fen, san, reason] : cases) {
        TNotationBoard board;
        LoadBoard(board, fen);
        TMove m;
        std::string error;
        EXPECT_FALSE(board.ReadSan(san, m, error)) << san;
        EXPECT_EQ(error, reason) << san;
    }
}

TEST(San, LegalMovesListPromotionsOncePerPiece) {
    TNotationBoard board;
    LoadBoard(board, "r6k/1P6/8/8/8/8/8/2K5 w - - 0 1");
    const std::vector<TMove> moves = board.LegalMoves();
    // King c1: five squares; pawn b7: b8 and xa8, four pieces each.
    EXPECT_EQ(moves.size(), 5u + 8u);
    // Loading again on the same board must replace the old position entirely. The 20 are sixteen
    // pawn moves and four knight moves.
    LoadBoard(board, kStartFen);
    EXPECT_EQ(board.LegalMoves().size(), 20u);
}

} // namespace
