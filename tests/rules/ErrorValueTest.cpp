// Errors as values: the English text is the shape with its parts put in, and
// the readers of positions give the same words through both of their faces.
#include "ErrorValue.h"
#include "Fen.h"
#include "PositionCheck.h"

#include <gtest/gtest.h>

namespace {

// The path part contains the text %2 itself. Filling must not scan text that was already put in: a
// second pass over the result would turn "/tmp/a %2 b" into "/tmp/a White b".
TEST(ErrorValue, PartsArePutInOnceAndNestedReasonsInTurn) {
    const TError error(VK_TRANSLATE_NOOP("ErrorText", "Cannot read \"%1\": %2"),
                       {TError::Words("/tmp/a %2 b"), SideWord(true)});
    EXPECT_EQ(error.English(), "Cannot read \"/tmp/a %2 b\": White");
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(TError().empty());
    EXPECT_EQ(error.Parts().size(), 2u);
    // A part made by Words has no shape, so its pointer is null, while SideWord brings a shape of
    // its own.
    EXPECT_EQ(error.Parts()[0].Shape(), nullptr);
    EXPECT_STREQ(error.Parts()[1].Shape(), "White");
    // A %n without a part stays, a lone % too.
    EXPECT_EQ(FillShape("%1 of %3, 100%", {"a", "b"}), "a of %3, 100%");
}

TEST(ErrorValue, EqualByShapeAndPartsNotByWhereTheShapeLives) {
    // The copy in a std::string has another address than the literal in a, so comparing shape
    // pointers would fail here. Declared first, the string also outlives the errors built from its
    // characters.
    const std::string shape = "a pawn stands on %1";
    const TError a(VK_TRANSLATE_NOOP("ErrorText", "a pawn stands on %1"), {TError::Words("e8")});
    const TError b(shape.c_str(), {TError::Words("e8")});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, TError(shape.c_str(), {TError::Words("e1")}));
    // Both read "e8" in English, yet one has no shape and the other has that text as its shape, so
    // equal wording is not enough.
    EXPECT_NE(TError::Words("e8"), TError(shape.c_str()));
}

TEST(ErrorValue, AThrownErrorSaysItsEnglishAndKeepsItsValue) {
    const TError value(VK_TRANSLATE_NOOP("ErrorText", "%1 has no king"), {SideWord(false)});
    try {
        throw EError(value);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Black has no king");
        const auto* thrown = dynamic_cast<const EError*>(&e);
        // Stops the test before the null pointer would be used below.
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->Error(), value);
    }
}

struct FenReason {
    const char* Fen;
    const char* English;
};

class ErrorValueOfFen : public ::testing::TestWithParam<FenReason> {};

TEST_P(ErrorValueOfFen, BothFacesOfTheReaderGiveTheSameWords) {
    TGameState state;
    TError value;
    std::string english;
    // The type of the last argument picks the overload. An accepted FEN ends the test, since there
    // would be no reason to compare.
    ASSERT_FALSE(ReadFenPosition(GetParam().Fen, state, value));
    ASSERT_FALSE(ReadFenPosition(GetParam().Fen, state, english));
    EXPECT_EQ(value.English(), GetParam().English);
    EXPECT_EQ(english, GetParam().English);
}

// Each row breaks one thing. RNBQKBN fills only seven squares of rank 1, while RNBQKBN1 fills
// eight but leaves h1 without the rook that K needs. In the check row the queen on h4 reaches e1
// through g3 and f2 with Black to move.
INSTANTIATE_TEST_SUITE_P(
    Reasons, ErrorValueOfFen,
    ::testing::Values(FenReason{"8/8/8/8/8/8/8/8 w - - 0 1", "White has no king"},
                      FenReason{"K3k3/8/8/8/8/8/8/K7 w - - 0 1", "White has 2 kings"},
                      FenReason{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",
                                "bad castling field 'KQxq'"},
                      FenReason{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq - 0 1",
                                "castling right K needs the king on e1 and a rook on h1"},
                      FenReason{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1",
                                "rank 1 does not have 8 squares"},
                      FenReason{"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 1",
                                "White is in check, but it is not to move"},
                      FenReason{"4k3/8/8/8/8/8/8/4K3 w - - 10001 1",
                                "bad half-move clock '10001'"}));

} // namespace
