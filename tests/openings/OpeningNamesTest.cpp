// The opening of a position and of a game: found by position, so move orders
// that transpose meet one name, and kept once the game leaves the named lines.

#include "OpeningKey.h"
#include "OpeningTable.h"
#include "OpeningsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TOpeningTable& Table() {
    return TOpeningTable::Builtin();
}

std::string GameOpening(const std::string& moves) {
    const std::vector<uint64_t> keys = LineKeys(moves);
    const int index = DeepestOpening(Table(), keys);
    return index < 0 ? std::string() : Table().At(index).Title();
}

struct TNamedCase {
    const char* Moves;
    const char* Title;
};

class OpeningOfGame : public ::testing::TestWithParam<TNamedCase> {};

TEST_P(OpeningOfGame, IsTheDeepestNamedPosition) {
    EXPECT_EQ(GameOpening(GetParam().Moves), GetParam().Title) << GetParam().Moves;
}

INSTANTIATE_TEST_SUITE_P(
    Openings, OpeningOfGame,
    ::testing::Values(
        TNamedCase{"", ""},
        TNamedCase{"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5", "C50 Italian Game: Giuoco Piano"},
        // The Nimzo-Indian by its own order and through the English.
        TNamedCase{"1. d4 Nf6 2. c4 e6 3. Nc3 Bb4", "E20 Nimzo-Indian Defense"},
        TNamedCase{"1. c4 e6 2. Nc3 Nf6 3. d4 Bb4", "E20 Nimzo-Indian Defense"},
        // Out of the named lines the deepest name stays.
        TNamedCase{"1. d4 Nf6 2. c4 e6 3. Nc3 Bb4 4. a3 h6 5. h4 a5 6. Rh3",
                   "E24 Nimzo-Indian Defense: Sämisch Variation"},
        TNamedCase{"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. h4 h5 5. a4 a5 6. Ra3 Ra6",
                   "C50 Italian Game: Giuoco Piano"},
        // A move that loses the name in between: the later named position counts.
        TNamedCase{"1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6",
                   "B90 Sicilian Defense: Najdorf Variation"},
        // The en-passant square counts only where it can be taken.
        TNamedCase{"1. e4 e6 2. d4 d5 3. e5 c5", "C02 French Defense: Advance Variation"}));

TEST(OpeningTable, EveryNamedLineEndsAtANamedPositionOfTheSameMoves) {
    const TOpeningTable& table = Table();
    ASSERT_GT(table.Count(), 3800);
    for (int i = 0; i < table.Count(); ++i) {
        const TOpening opening = table.At(i);
        const uint64_t end = LineKeys(std::string(opening.Moves)).back();
        const int named = table.Named(end);
        // Several lines may end on one position; the first of them names it.
        ASSERT_GE(named, 0) << opening.Title();
        ASSERT_LE(named, i) << opening.Title();
        EXPECT_EQ(LineKeys(std::string(table.At(named).Moves)).back(), end) << opening.Title();
    }
}

TEST(OpeningTable, PositionsOffTheLinesAreNotFound) {
    const std::vector<uint64_t> keys = LineKeys("1. h4 h5 2. a4 a5 3. Rh3 Ra6 4. Rb3");
    EXPECT_FALSE(Table().Contains(keys.back()));
    EXPECT_EQ(Table().Named(keys.back()), -1);
    EXPECT_TRUE(Table().BookMoves(keys.back()).empty());
}

TEST(OpeningKeyTest, SideCastlingAndATakeableEnPassantSquareTellPositionsApart) {
    const std::string start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
    EXPECT_NE(OpeningKey(start, true, 15, 0), OpeningKey(start, false, 15, 0));
    EXPECT_NE(OpeningKey(start, true, 15, 0), OpeningKey(start, true, 7, 0));
    // After 1. e4 nobody can take on e3: the square is no part of the position.
    std::string afterE4 = start;
    afterE4[52] = ' ';
    afterE4[36] = 'P';
    EXPECT_EQ(OpeningKey(afterE4, false, 15, 45), OpeningKey(afterE4, false, 15, 0));
    // A black pawn on d4 could: then it is.
    std::string takeable = afterE4;
    takeable[11] = ' ';
    takeable[35] = 'p';
    EXPECT_NE(OpeningKey(takeable, false, 15, 45), OpeningKey(takeable, false, 15, 0));
}

} // namespace
