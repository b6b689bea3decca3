// Legality of single moves: geometry of each piece, castling, en passant, pins,
// kings and missing kings. One row per case: position, move, expected answer.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. Fen and Move are plain pointers, so the text behind them must live as long
// as the tests run. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct LegalityCase {
    const char* Name;
    const char* Fen;
    const char* Move;
    bool Legal;
};

// GoogleTest prints a failing case through this operator and shows its name instead of the bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const LegalityCase& c) {
    return os << c.Name;
}

// Must stay above kCases: the rows store kStart.c_str(), and constants of one source file are
// initialised from top to bottom.
const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Many cases come in pairs that differ in one detail, so that only the rule under test explains
// the answer. A rook on b7 attacks b1, which the castling king does not cross, so e1c1 is legal;
// on d7 it attacks d1, which the king crosses, and the same move is refused. In
// EnPassantOpensRankOntoKing only the pawns on d5 and e5 stand between the king on a5 and the rook
// on h5; e5d6 takes both off the rank, while e5e6 leaves d5 as a shield.
const LegalityCase kCases[] = {
    // Start position.
    {"PawnDoubleStep", kStart.c_str(), "e2e4", true},
    {"PawnSingleStep", kStart.c_str(), "e2e3", true},
    {"KnightJump", kStart.c_str(), "g1f3", true},
    {"PawnTripleStep", kStart.c_str(), "e2e5", false},
    {"OpponentsPiece", kStart.c_str(), "e7e5", false},
    {"OntoOwnPiece", kStart.c_str(), "e1e2", false},
    {"SameSquare", kStart.c_str(), "e2e2", false},
    {"EmptyFromSquare", kStart.c_str(), "e4e5", false},
    {"KnightBadShape", kStart.c_str(), "g1g3", false},
    {"BishopBlocked", kStart.c_str(), "f1c4", false},
    {"RookBlocked", kStart.c_str(), "a1a3", false},
    // Pawns.
    {"EnPassantCapture", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", true},
    {"EnPassantWithoutSquare", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6", false},
    {"BlackEnPassant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true},
    {"EnPassantSquareWithoutVictim", "4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", "e5d6", false},
    {"EnPassantOverOwnPiece", "4k3/8/8/3NP3/8/8/8/4K3 w - d6 0 1", "e5d6", false},
    {"PawnNoStraightCapture", "4k3/8/8/8/4p3/4P3/8/4K3 w - - 0 1", "e3e4", false},
    {"PawnDiagonalOntoEmpty", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3d4", false},
    {"PawnDiagonalCapture", "4k3/8/8/8/3p4/4P3/8/4K3 w - - 0 1", "e3d4", true},
    {"PawnBackwards", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e2", false},
    {"DoubleStepPassedSquareBusy", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false},
    {"DoubleStepTargetBusy", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e4", false},
    {"SingleStepBesideBlockedDouble", "4k3/8/8/8/4n3/8/4P3/4K3 w - - 0 1", "e2e3", true},
    {"DoubleStepNotFromStart", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", false},
    {"BlackDoubleStep", "4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", "e7e5", true},
    {"PromotionIsAMove", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8", true},
    // Sliders.
    {"BishopLongDiagonal", "4k3/8/8/8/8/8/8/B3K3 w - - 0 1", "a1h8", true},
    {"BishopCapturesFirstBlocker", "4k3/8/8/8/3p4/8/8/B3K3 w - - 0 1", "a1d4", true},
    {"BishopCannotJump", "4k3/8/8/8/3p4/8/8/B3K3 w - - 0 1", "a1e5", false},
    {"RookAlongRank", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1d1", true},
    {"RookOverKing", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1f1", false},
    {"QueenAsBishop", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "a1f6", true},
    {"QueenNoKnightShape", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "a1b3", false},
    // Castling.
    {"CastleKingSide", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true},
    {"CastleWithoutRight", "4k3/8/8/8/8/8/8/4K2R w Q - 0 1", "e1g1", false},
    {"CastleF1Occupied", "4k3/8/8/8/8/8/8/4KB1R w K - 0 1", "e1g1", false},
    {"CastleG1Occupied", "4k3/8/8/8/8/8/8/4K1NR w K - 0 1", "e1g1", false},
    {"CastleWithoutRook", "4k3/8/8/8/8/8/8/4K2N w K - 0 1", "e1g1", false},
    {"CastleWithBlackRook", "4k3/8/8/8/8/8/8/4K2r w K - 0 1", "e1g1", false},
    {"CastleOutOfCheck", "4k3/4r3/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"CastleThroughAttack", "4k3/5r2/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"CastleIntoAttack", "4k3/6r1/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false},
    {"CastleQueenSide", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
    {"CastleQueenSideB1Occupied", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false},
    {"CastleQueenSideB1Attacked", "4k3/1r6/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},
    {"CastleQueenSideD1Attacked", "4k3/3r4/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", false},
    {"CastleBlackKingSide", "4k2r/8/8/8/8/8/8/4K3 b k - 0 1", "e8g8", true},
    {"CastleBlackQueenSide", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", true},
    {"CastleBlackIntoBishopAttack", "r3k3/8/8/5B2/8/8/8/4K3 b q - 0 1", "e8c8", false},
    {"CastleBlackThroughPawnAttack", "r3k3/4P3/8/8/8/8/8/4K3 b q - 0 1", "e8c8", false},
    {"KingTwoSquaresNotFromHome", "8/8/8/8/8/8/8/3K3k w - - 0 1", "d1f1", false},
    // Kings and checks.
    {"KingNextToKing", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3d4", false},
    {"KingAwayFromKing", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3d2", true},
    {"KingIntoPawnAttack", "4k3/8/8/8/8/3p4/8/4K3 w - - 0 1", "e1e2", false},
    {"KingIntoKnightAttack", "4k3/8/8/8/8/8/8/4Kn2 w - - 0 1", "e1d2", false},
    {"KingCapturesDefendedPiece", "4k3/8/8/8/8/4p3/3q4/4K3 w - - 0 1", "e1d2", false},
    {"KingCapturesLoosePiece", "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1d2", true},
    {"PinnedKnight", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false},
    {"PinnedRookAlongPin", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2e5", true},
    {"PinnedRookOffPin", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2d2", false},
    {"PinnedBishopOffDiagonal", "4k3/8/8/q7/8/2B5/8/4K3 w - - 0 1", "c3d4", false},
    {"PinnedBishopAlongDiagonal", "4k3/8/8/q7/8/2B5/8/4K3 w - - 0 1", "c3b4", true},
    {"StaysInCheck", "4k3/4r3/8/8/8/8/8/R3K3 w - - 0 1", "a1a2", false},
    {"InterposesInCheck", "4k3/4r3/8/8/8/8/3R4/4K3 w - - 0 1", "d2e2", true},
    {"CapturesChecker", "4k3/5r2/8/8/2B5/8/8/5K2 w - - 0 1", "c4f7", true},
    {"IgnoresCheck", "4k3/5r2/8/8/2B5/8/8/5K2 w - - 0 1", "c4d5", false},
    {"StepsOutOfCheck", "4k3/4r3/8/8/8/8/8/R3K3 w - - 0 1", "e1d1", true},
    // En passant and the own king: the captured pawn leaves the board.
    {"EnPassantOpensRankOntoKing", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "e5d6", false},
    {"PushBesidePinnedLine", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "e5e6", true},
    {"BlackEnPassantOpensRank", "8/8/8/8/k2Pp2R/8/8/7K b - d3 0 1", "e4d3", false},
    {"EnPassantRemovesChecker", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", "e4d3", true},
    // Missing kings.
    {"NoBlackKingRefusesBlack", "8/4p3/8/8/8/8/8/4K3 b - - 0 1", "e7e6", false},
    {"NoWhiteKingNoCheckTest", "4k3/8/8/8/8/8/4P3/8 w - - 0 1", "e2e4", true},
    {"NoWhiteKingIntoAttack", "4k3/8/8/8/8/8/8/r2R4 w - - 0 1", "d1d2", true},
};

class LegalityTest : public ::testing::TestWithParam<LegalityCase> {};

// Only asks for a judgement and plays nothing, so each row is decided by the board, side to move,
// castling rights and en passant square given in its FEN.
TEST_P(LegalityTest, JudgesMove) {
    const LegalityCase& c = GetParam();
    TChessRules rules;
    Load(rules, c.Fen);
    // The move text is cut into its two squares, so e2e4 gives e2 here and e4 below.
    const Square from = Sq(std::string(c.Move).substr(0, 2).c_str());
    const Square to = Sq(std::string(c.Move).substr(2, 2).c_str());
    EXPECT_EQ(rules.IsLegal(from, to), c.Legal) << c.Fen << " " << c.Move;
}

// Turns each row into a test of its own, named for example
// Table/LegalityTest.JudgesMove/PawnDoubleStep; GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Table, LegalityTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The other square in each call is an ordinary one, so the refusal must come from the bad square,
// whether it is the origin or the target.
TEST(LegalityEdges, SquaresOffTheBoardAreRefused) {
    TChessRules rules;
    EXPECT_FALSE(rules.IsLegal(Square::None, Square::E4));
    EXPECT_FALSE(rules.IsLegal(Square::E2, Square::None));
    // The casts produce numbers beyond the 64 squares, which a comparison with Square::None alone
    // would let through.
    EXPECT_FALSE(rules.IsLegal(static_cast<Square>(65), Square::E4));
    EXPECT_FALSE(rules.IsLegal(Square::E2, static_cast<Square>(200)));
}

// The two squares are a move to imagine before looking for attacks; naming the same square twice
// leaves the board as it stands.
TEST(LegalityEdges, AttackTestsOnCurrentBoard) {
    TChessRules rules;
    Load(rules, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    EXPECT_FALSE(rules.WhiteKingAttacked(Square::E1, Square::E1));
    EXPECT_FALSE(rules.BlackKingAttacked(Square::E8, Square::E8));
    // The rook on a8 would check the black king.
    EXPECT_TRUE(rules.BlackKingAttacked(Square::A1, Square::A8));
    // A missing white king is never attacked, a missing black king always.
    Load(rules, "8/8/8/8/8/8/8/r7 w - - 0 1");
    // Only a black rook is on the board here. The table shows the same split: its rows without a
    // white king accept the move, and the row without a black king refuses Black's pawn push.
    EXPECT_FALSE(rules.WhiteKingAttacked(Square::A1, Square::A1));
    EXPECT_TRUE(rules.BlackKingAttacked(Square::A1, Square::A1));
}

// Covers both ways of having no move, then adds a black pawn to the stalemate to show that one
// legal move of another piece is enough.
TEST(LegalityEdges, SideCanMoveFindsOnlyLegalMoves) {
    TChessRules rules;
    // Black to move: stalemated king in the corner.
    Load(rules, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    // The queen on f7 covers g8, g7 and h7 but does not attack h8, so the king is stuck without
    // being in check.
    EXPECT_FALSE(rules.SideCanMove());
    // Checkmated.
    Load(rules, "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(rules.SideCanMove());
    // One legal move left: the pawn push.
    Load(rules, "7k/5Q2/6K1/8/8/8/p7/8 b - - 0 1");
    // The king is still stuck; a2a1 is what makes the answer true.
    EXPECT_TRUE(rules.SideCanMove());
    rules.SetWhiteToMove(true);
    EXPECT_TRUE(rules.SideCanMove());
}

} // namespace
