// The names of pieces and squares in the narration.
#include "GameModel.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

TEST(NarrationNames, PieceNames) {
    // Both cases of a letter, White's and Black's, give one name, since the side is not part of
    // it. A blank, an unlisted letter and the null character all end in "Unknown" instead of
    // failing.
    const std::vector<std::pair<char, const char*>> cases = {
        {'P', "Pawn"},   {'p', "Pawn"},   {'R', "Rook"},    {'r', "Rook"},    {'N', "Knight"},
        {'n', "Knight"}, {'B', "Bishop"}, {'b', "Bishop"},  {'Q', "Queen"},   {'q', "Queen"},
        {'K', "King"},   {'k', "King"},   {' ', "Unknown"}, {'x', "Unknown"}, {'\0', "Unknown"}};
    for (const auto& [letter, name] : cases)
        EXPECT_EQ(TGameModel::PieceName(letter), name) << "letter '" << letter << "'";
}

TEST(NarrationNames, SquareNames) {
    // Ordinals run from A8 along each rank and then down the board: E4 lies four full ranks down
    // in the fifth file, 4 * 8 + 5 = 37. Zero has a name of its own, apart from values past 64.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "None"}, {1, "A8"},  {2, "B8"},  {8, "H8"},  {9, "A7"},       {37, "E4"},
        {53, "E2"},  {57, "A1"}, {59, "C1"}, {64, "H1"}, {65, "Unknown"}, {255, "Unknown"}};
    for (const auto& [ordinal, name] : cases)
        EXPECT_EQ(TGameModel::SquareName(static_cast<Square>(ordinal)), name) << ordinal;
}

TEST(NarrationNames, EverySquareNamedByFileAndRank) {
    for (int ordinal = 1; ordinal <= 64; ++ordinal) {
        const Square sq = SqOf(ordinal);
        // FileOf counts from 1, so file 5 gives 'A' + 5 - 1 = 'E'.
        const QString expected = QString(QChar('A' + TChessRules::FileOf(sq) - 1)) +
                                 QString::number(TChessRules::RankOf(sq));
        EXPECT_EQ(TGameModel::SquareName(sq), expected);
    }
}

} // namespace
