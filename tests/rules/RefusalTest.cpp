// Why a move is refused: the reason of each kind, and a reason exactly for
// the moves IsLegal refuses.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One attempted move in a position and the kind of refusal it must get, with None for a legal
// move.
struct RefusalCase {
    const char* Name;
    const char* Fen;
    const char* Move;
    TRefusal Kind;
};

// GoogleTest finds this by argument lookup and prints the row's name in messages. Without it the
// struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const RefusalCase& c) {
    return os << c.Name;
}

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Some rows pin down which reason is given when the case is close. Queen-side castling is Blocked
// by a knight on b1, which the king never crosses but the rook does. CastleThroughCheck also
// covers the square where the king lands: the bishop on f5 hits c8, not d8. In check, a king
// stepping to another attacked square gets KingWouldBeInCheck, while another piece that leaves the
// check standing gets InCheck.
const RefusalCase kCases[] = {
    {"Legal", kStart, "e2e4", TRefusal::None},
    {"EmptySquare", kStart, "e4e5", TRefusal::NoPiece},
    {"BlackPieceOnWhitesTurn", kStart, "e7e5", TRefusal::NotYourTurn},
    {"WhitePieceOnBlacksTurn", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "d2d4",
     TRefusal::NotYourTurn},
    {"OntoOwnPiece", kStart, "d1d2", TRefusal::OwnPiece},
    {"KnightShape", kStart, "g1g3", TRefusal::NotLikeThat},
    {"BishopStraight", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1c4", TRefusal::NotLikeThat},
    {"BishopBlocked", kStart, "f1c4", TRefusal::Blocked},
    {"RookDiagonal", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1c3", TRefusal::NotLikeThat},
    {"RookOverKing", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1f1", TRefusal::Blocked},
    {"QueenKnightShape", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "a1b3", TRefusal::NotLikeThat},
    {"PawnTripleStep", kStart, "e2e5", TRefusal::NotLikeThat},
    {"PawnBackwards", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e2", TRefusal::NotLikeThat},
    {"PawnOntoPiece", "4k3/8/8/8/4p3/4P3/8/4K3 w - - 0 1", "e3e4", TRefusal::PawnBlocked},
    {"PawnDoubleOverPiece", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", TRefusal::PawnBlocked},
    {"PawnSidewaysOntoEmpty", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3d4",
     TRefusal::PawnCapturesOnly},
    {"CastleRightGone", "4k3/8/8/8/8/8/8/4K2R w Q - 0 1", "e1g1", TRefusal::CastleRightLost},
    {"CastleRookGone", "4k3/8/8/8/8/8/8/4K2N w K - 0 1", "e1g1", TRefusal::CastleRightLost},
    {"CastleWayBusy", "4k3/8/8/8/8/8/8/4KB1R w K - 0 1", "e1g1", TRefusal::Blocked},
    {"CastleQueenSideB1Busy", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", TRefusal::Blocked},
    {"CastleOutOfCheck", "4k3/4r3/8/8/8/8/8/4K2R w K - 0 1", "e1g1", TRefusal::CastleOutOfCheck},
    {"CastleThroughAttack", "4k3/5r2/8/8/8/8/8/4K2R w K - 0 1", "e1g1",
     TRefusal::CastleThroughCheck},
    {"CastleIntoAttack", "4k3/6r1/8/8/8/8/8/4K2R w K - 0 1", "e1g1", TRefusal::CastleThroughCheck},
    {"BlackCastleThroughBishop", "r3k3/8/8/5B2/8/8/8/4K3 b q - 0 1", "e8c8",
     TRefusal::CastleThroughCheck},
    {"KingTwoFilesNotFromHome", "8/8/8/8/8/8/8/3K3k w - - 0 1", "d1f1", TRefusal::NotLikeThat},
    {"PinnedKnight", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", TRefusal::KingWouldBeInCheck},
    {"KingIntoAttack", "4k3/8/8/8/8/3p4/8/4K3 w - - 0 1", "e1e2", TRefusal::KingWouldBeInCheck},
    {"KingInCheckIntoAttack", "4k3/4r3/8/8/8/8/8/4K3 w - - 0 1", "e1e2",
     TRefusal::KingWouldBeInCheck},
    {"CheckNotAnswered", "4k3/5r2/8/8/2B5/8/8/5K2 w - - 0 1", "c4d5", TRefusal::InCheck},
    {"OffTheBoard", kStart, "e2", TRefusal::OffBoard},
};

// Reads two characters from the given offset, or gives None if the text is too short. For "e2" the
// offset 2 would need four characters, so the target is None and WhyIllegal answers OffBoard.
Square SquareOfText(const std::string& move, size_t at) {
    return move.size() >= at + 2 ? ParseSquare(std::string_view(move).substr(at, 2)) : Square::None;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesTheRuleBroken) {
    const RefusalCase& c = GetParam();
    TChessRules rules;
    Load(rules, c.Fen);
    const std::string m = c.Move;
    const Square from = SquareOfText(m, 0), to = SquareOfText(m, 2);
    const TRefusalReason why = rules.WhyIllegal(from, to);
    EXPECT_EQ(why.Kind, c.Kind) << c.Fen << " " << c.Move;
    // The reason also carries the side to move and the piece on the starting square, and both must
    // match the board even when the move is legal or the target is off it.
    EXPECT_EQ(why.WhiteToMove, rules.WhiteToMove());
    EXPECT_EQ(why.Piece, rules.PieceAt(from));
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, RefusalTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Every pair of squares of a few rich positions: a reason exactly when IsLegal
// says no.
TEST(RefusalAgreement, ReasonExactlyForRefusedMoves) {
    // Chosen for castling on both wings, pawns and pieces pinned along ranks, a capture that
    // promotes on c8, and a king in check. In the last one the rook on d2 can answer the check on
    // e2, but castling is refused.
    const char* const fens[] = {
        kStart,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "4k3/4r3/8/8/8/8/3R4/4K2R w K - 0 1",
    };
    for (const char* fen : fens) {
        TChessRules rules;
        Load(rules, fen);
        // All 4096 pairs are tried, with empty starting squares and moves from a square to itself
        // among them.
        for (int a = 1; a <= 64; ++a)
            for (int b = 1; b <= 64; ++b) {
                const Square from = SqOf(a), to = SqOf(b);
                const bool refused = rules.WhyIllegal(from, to).Kind != TRefusal::None;
                // WhyIllegal and IsLegal must agree in both directions: no legal move with a
                // reason, no refused move without one. The first mismatch ends the test.
                ASSERT_EQ(refused, !rules.IsLegal(from, to))
                    << fen << " " << SquareName(from) << SquareName(to);
            }
    }
}

TEST(RefusalAgreement, NoMoveAfterTheRepetitionEndsTheGame) {
    TChessRules rules;
    Load(rules, kStart);
    // The start position stands at the beginning, after four half-moves and after eight, which
    // makes three times. White is then to move and e2e4 would otherwise be legal, so only the
    // ended game can refuse it.
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}));
    ASSERT_TRUE(rules.IsThreefold());
    EXPECT_EQ(rules.WhyIllegal(Square::E2, Square::E4).Kind, TRefusal::GameOver);
}

} // namespace
