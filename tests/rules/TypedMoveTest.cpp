// Typed moves: SAN and coordinates read to the one legal move meant, and the
// answer for text that names none or several.
#include "TypedMove.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using R = TTypedMoveResult;

// One row is one test: Text is read in the position of Fen, and Move is compared only when Result
// is R::Move, so the "" of the other rows is never looked at.
struct TypedCase {
    const char* Name;
    const char* Fen;
    const char* Text;
    R Result;
    const char* Move; // the move meant (UCI, promotion letter when named); "" for none
};

// GoogleTest finds this operator when it prints a failing parameter; without it the struct would
// be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const TypedCase& c) {
    return os << c.Name;
}

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The CastleWithoutRight row repeats this board with only the K right removed, so nothing but the
// missing right can refuse O-O there.
const char* const kCastles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
// The a7 pawn can step to a8 or take the knight on b8, so one position serves plain and capturing
// promotions.
const char* const kPromote = "1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1";
// The knights on b1 and f1 both reach d2, so "Nd2" stays ambiguous until a file is given, as in
// "Nbd2".
const char* const kTwoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";

// NoneCanGo and Illegal are kept apart: neither knight reaches d4 from the start, but the f1
// bishop would reach c4 if the e2 pawn were not in its way. A promotion typed without its letter
// still counts as a move, expected as plain "a7a8".
const TypedCase kCases[] = {
    {"SanPawn", kStart, "e4", R::Move, "e2e4"},
    {"SanKnight", kStart, "Nf3", R::Move, "g1f3"},
    {"SanKnightLowerCase", kStart, "nf3", R::Move, "g1f3"},
    {"Coordinates", kStart, "g1f3", R::Move, "g1f3"},
    {"CoordinatesWithDash", kStart, "e2-e4", R::Move, "e2e4"},
    {"SpacesAndCheckSign", kStart, " e4+ ", R::Move, "e2e4"},
    {"SanCapture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", R::Move, "e4d5"},
    {"CastleShort", kCastles, "O-O", R::Move, "e1g1"},
    {"CastleLongZeros", kCastles, "0-0-0", R::Move, "e1c1"},
    {"CastleLowerCase", kCastles, "o-o", R::Move, "e1g1"},
    {"BlackCastles", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O", R::Move, "e8c8"},
    {"PromotionSan", kPromote, "a8=Q", R::Move, "a7a8q"},
    {"UnderPromotionSan", kPromote, "a8=N", R::Move, "a7a8n"},
    {"PromotionWithoutEquals", kPromote, "a8R", R::Move, "a7a8r"},
    {"PromotionCapture", kPromote, "axb8=B", R::Move, "a7b8b"},
    {"PromotionCoordinates", kPromote, "a7b8n", R::Move, "a7b8n"},
    {"PromotionUnnamed", kPromote, "a8", R::Move, "a7a8"},
    {"HintResolves", kTwoKnights, "Nbd2", R::Move, "b1d2"},
    {"Ambiguous", kTwoKnights, "Nd2", R::Ambiguous, ""},
    {"Empty", kStart, "   ", R::Empty, ""},
    {"Gibberish", kStart, "hello", R::NotAMove, ""},
    {"OffBoardSquare", kStart, "e9", R::NotAMove, ""},
    {"PromotionOfKnight", kStart, "Nf3=Q", R::NotAMove, ""},
    {"PromotionNotOnLastRank", kStart, "e2e4q", R::NotAMove, ""},
    {"NoKnightThere", kStart, "Nd4", R::NoneCanGo, ""},
    {"NoPawnThere", kStart, "e5", R::NoneCanGo, ""},
    {"BlockedBishop", kStart, "Bc4", R::Illegal, ""},
    {"CoordinatesIllegal", kStart, "e2e5", R::Illegal, ""},
    {"CoordinatesOpponent", kStart, "e7e5", R::Illegal, ""},
    {"CastleWithoutRight", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", "O-O", R::Illegal, ""},
};

// A zero Promotion adds nothing, so "a8" gives "a7a8" while "a8=Q" gives "a7a8q".
std::string Uci(const TMove& m) {
    std::string s = SquareName(m.From) + SquareName(m.To);
    if (m.Promotion) s += m.Promotion;
    return s;
}

class TypedMoveTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedMoveTest, ReadsTheMoveMeant) {
    const TypedCase& c = GetParam();
    TChessRules rules;
    Load(rules, c.Fen);
    const TTypedMove t = ReadTypedMove(rules, c.Text);
    EXPECT_EQ(t.Result, c.Result) << c.Text;
    if (c.Result == R::Move) {
        EXPECT_EQ(Uci(t.Move), c.Move) << c.Text;
    }
}

// The row's Name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, TypedMoveTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(TypedMoveAnswers, AmbiguousNamesBothPieces) {
    TChessRules rules;
    Load(rules, kTwoKnights);
    const TTypedMove t = ReadTypedMove(rules, "Nd2");
    ASSERT_EQ(t.Result, R::Ambiguous);
    // The vectors are compared in order, so b1 has to come before f1.
    EXPECT_EQ(t.Candidates, (std::vector<Square>{Square::B1, Square::F1}));
    EXPECT_EQ(t.Piece, 'N');
    EXPECT_EQ(t.To, Square::D2);
}

TEST(TypedMoveAnswers, IllegalCarriesTheReason) {
    TChessRules rules;
    Load(rules, kStart);
    EXPECT_EQ(ReadTypedMove(rules, "Bc4").Why.Kind, TRefusal::Blocked);
    // e7 holds a Black pawn while White is to move, so the turn is the reason given, although the
    // step itself fits a pawn.
    EXPECT_EQ(ReadTypedMove(rules, "e7e5").Why.Kind, TRefusal::NotYourTurn);
    // Of two knights neither goes to g3: no reason of one of them.
    EXPECT_EQ(ReadTypedMove(rules, "Ng3").Result, R::NoneCanGo);
    // The piece and target are filled in even when no knight can go.
    const TTypedMove none = ReadTypedMove(rules, "Nd4");
    EXPECT_EQ(none.Piece, 'N');
    EXPECT_EQ(none.To, Square::D4);
    // The one knight there is: its reason.
    Load(rules, "4k3/8/8/8/8/8/8/4K1N1 w - - 0 1");
    // From g1 a knight cannot reach g3, and with no second knight the reason is not in doubt.
    EXPECT_EQ(ReadTypedMove(rules, "Ng3").Why.Kind, TRefusal::NotLikeThat);
}

} // namespace
