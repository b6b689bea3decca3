// The game list's model: the games of an index as rows, sorted by a column
// either way (equal rows in the file's order), filtered by words that must
// stand together in one of a game's texts, and a game found again by its
// number after either.
#include "GameListModel.h"

#include <gtest/gtest.h>

namespace {

TPgnIndex Games() {
    return IndexPgnText("[White \"Strand, Mira\"]\n[Black \"Ohm, Bo\"]\n[Result \"1-0\"]\n"
                        "[Event \"Spring Open\"]\n[Date \"2001.04.05\"]\n[ECO \"B20\"]\n\n"
                        "1. e4 c5 2. Nf3 1-0\n\n"
                        "[White \"Ohm, Mira\"]\n[Black \"Strand, Dina\"]\n[Result \"0-1\"]\n"
                        "[Event \"Club\"]\n[Date \"1999.01.01\"]\n\n1. d4 0-1\n\n"
                        "[White \"aalto, Cy\"]\n[Black \"Strand, Mira\"]\n[Result \"1/2-1/2\"]\n"
                        "[Event \"Spring Open\"]\n[Opening \"Queen's Gambit\"]\n[ECO \"D06\"]\n\n"
                        "1. d4 d5 2. c4 e6 3. Nc3 1/2-1/2\n\n"
                        "[White \"M\xFCller, Jo\"]\n[Black \"Berg, Al\"]\n\n1. c4 *\n");
}

std::vector<int> Numbers(const TGameListModel& m) {
    std::vector<int> n;
    for (int row = 0; row < m.rowCount(); ++row)
        n.push_back(m.Entry(row).Number);
    return n;
}

TEST(GameListModel, RowsAndColumnsShowTheTags) {
    TGameListModel m;
    m.SetIndex(Games());
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.columnCount(), TGameListModel::ColumnCount);
    const auto text = [&](int row, int column) { return m.data(m.index(row, column)).toString(); };
    EXPECT_EQ(text(0, TGameListModel::colNumber), "1");
    EXPECT_EQ(text(0, TGameListModel::colWhite), "Strand, Mira");
    EXPECT_EQ(text(0, TGameListModel::colResult), "1-0");
    EXPECT_EQ(text(0, TGameListModel::colOpening), "B20");
    EXPECT_EQ(text(2, TGameListModel::colOpening), "D06 Queen's Gambit");
    EXPECT_EQ(text(2, TGameListModel::colPlies), "3"); // five half-moves: three moves
    EXPECT_EQ(text(3, TGameListModel::colResult), "*");
    // A name written in Latin-1, as older files are, shows as it was meant.
    EXPECT_EQ(text(3, TGameListModel::colWhite), QString::fromUtf8("M\u00fcller, Jo"));
    EXPECT_EQ(m.headerData(TGameListModel::colBlack, Qt::Horizontal).toString(), "Black");
}

TEST(GameListModel, SortedByAColumnEitherWay) {
    TGameListModel m;
    m.SetIndex(Games());
    const std::vector<std::tuple<int, Qt::SortOrder, std::vector<int>>> cases = {
        {TGameListModel::colWhite, Qt::AscendingOrder, {3, 4, 2, 1}}, // case not minded
        {TGameListModel::colWhite, Qt::DescendingOrder, {1, 2, 4, 3}},
        {TGameListModel::colBlack, Qt::AscendingOrder, {4, 1, 2, 3}},
        {TGameListModel::colDate, Qt::AscendingOrder, {3, 4, 2, 1}}, // no date first
        // Equal results keep the file's order whichever way the column runs.
        {TGameListModel::colEvent, Qt::DescendingOrder, {1, 3, 2, 4}},
        {TGameListModel::colPlies, Qt::DescendingOrder, {3, 1, 2, 4}},
        {TGameListModel::colNumber, Qt::DescendingOrder, {4, 3, 2, 1}},
        {TGameListModel::colNumber, Qt::AscendingOrder, {1, 2, 3, 4}},
    };
    for (const auto& [column, order, expected] : cases) {
        m.sort(column, order);
        EXPECT_EQ(Numbers(m), expected) << column << " " << order;
    }
}

TEST(GameListModel, FilteredByWordsThatStandTogetherInOneText) {
    TGameListModel m;
    m.SetIndex(Games());
    const std::vector<std::pair<QString, std::vector<int>>> cases = {
        {"", {1, 2, 3, 4}},      {"strand", {1, 2, 3}}, {"STRAND, MIRA", {1, 3}},
        {"mira strand", {1, 3}}, // not game 2: Ohm, Mira against Strand, Dina
        {"spring", {1, 3}},      {"gambit", {3}},       {"b20", {1}},
        {"1/2-1/2", {3}},        {"0-1", {2}},          {"nobody", {}},
    };
    for (const auto& [filter, expected] : cases) {
        m.SetFilter(filter);
        EXPECT_EQ(Numbers(m), expected) << filter.toStdString();
    }
    // The filter stays through a sort, and a game is found by its number.
    m.SetFilter("strand");
    m.sort(TGameListModel::colWhite, Qt::AscendingOrder);
    EXPECT_EQ(Numbers(m), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(m.RowOfGame(1), 2);
    EXPECT_EQ(m.RowOfGame(4), -1); // filtered out
    EXPECT_EQ(m.RowOfGame(9), -1); // no such game
    // The file read again keeps the filter and the order.
    m.SetIndex(Games());
    EXPECT_EQ(Numbers(m), (std::vector<int>{3, 2, 1}));
}

} // namespace
