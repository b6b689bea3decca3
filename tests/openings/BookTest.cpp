// The book: every move it stores is legal and leads to a position of the
// table; its choice follows the named lines by weight, leaves out the rare
// ones, and differs between draws.

#include "BookChoice.h"
#include "EngineFen.h"
#include "OpeningKey.h"
#include "OpeningsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const TOpeningTable& Table() {
    return TOpeningTable::Builtin();
}

TEST(BookTest, EveryStoredMoveIsLegalAndEveryPositionIsReachedFromTheStart) {
    // Walks the whole table from the start position through its moves.
    std::vector<FenState> todo{FenState{}};
    std::set<uint64_t> seen;
    TNotationBoard board;
    LoadFen(board, todo.front());
    seen.insert(KeyOf(board));
    size_t moves = 0;
    while (!todo.empty()) {
        const FenState state = todo.back();
        todo.pop_back();
        LoadFen(board, state);
        const uint64_t key = KeyOf(board);
        for (const TBookMove& m : Table().BookMoves(key)) {
            LoadFen(board, state);
            const TMove move{SqOf(m.From + 1), SqOf(m.To + 1), m.Promotion};
            ASSERT_TRUE(board.Play(move))
                << FormatFen(state) << " " << MoveText(move.From, move.To);
            EXPECT_GT(m.Lines, 0);
            const uint64_t child = KeyOf(board);
            ASSERT_TRUE(Table().Contains(child)) << FormatFen(state);
            ++moves;
            if (seen.insert(child).second) todo.push_back(FenStateOf(board));
        }
    }
    EXPECT_EQ(seen.size(), size_t(Table().PositionCount()));
    EXPECT_GT(moves, seen.size() - 1); // transpositions: some positions have two ways in
}

TEST(BookTest, TheStartPositionsMovesCountTheLinesThroughThem) {
    const std::vector<uint64_t> start = LineKeys("");
    std::map<std::string, int> lines;
    int total = 0;
    for (const TBookMove& m : Table().BookMoves(start.front())) {
        lines[EngineSquareName(m.From) + EngineSquareName(m.To)] = m.Lines;
        total += m.Lines;
    }
    // Every named line but the empty one starts with one of these moves.
    EXPECT_EQ(total, Table().Count());
    EXPECT_GT(lines["e2e4"], lines["d2d4"]);
    EXPECT_GT(lines["d2d4"], lines["g2g4"]);
}

// Plays book moves for both sides from the start until the book has none.
std::vector<EngineMove> BookGame(TChessSearch& checker, uint64_t seed, TEnginePosition& position) {
    std::string error;
    EXPECT_TRUE(ReadFen(StartFen, position, error));
    std::vector<EngineMove> game;
    for (int ply = 0; ply < 60; ++ply) {
        const auto move = ChooseBookMove(checker, Table(), position, seed + ply);
        if (!move) break;
        const std::vector<EngineMove> legal = LegalMoves(checker.Board(), position);
        EXPECT_NE(std::find(legal.begin(), legal.end(), *move), legal.end()) << MoveText(*move);
        const uint64_t before = OpeningKeyOf(position);
        int top = 0, lines = 0;
        for (const TBookMove& b : Table().BookMoves(before)) {
            top = std::max(top, b.Lines);
            if (b.From == move->From && b.To == move->To) lines = b.Lines;
        }
        EXPECT_GE(lines * BookMinShareDivisor, top) << MoveText(*move) << " is a rare line";
        EXPECT_TRUE(PlayMove(checker.Board(), position, *move));
        EXPECT_TRUE(Table().Contains(OpeningKeyOf(position))) << MoveText(*move);
        game.push_back(*move);
    }
    return game;
}

TEST(BookTest, ChoicesAreLegalOnTheLinesAndDifferBetweenDraws) {
    TChessSearch checker;
    std::set<std::vector<uint32_t>> games;
    std::set<uint32_t> firstMoves;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TEnginePosition end;
        const std::vector<EngineMove> game = BookGame(checker, seed * 0x9E3779B97F4A7C15ull, end);
        ASSERT_GE(game.size(), 2u);
        std::vector<uint32_t> packed;
        for (EngineMove m : game)
            packed.push_back(m.Packed());
        games.insert(packed);
        firstMoves.insert(packed.front());
        // Where the book ends, the side it played for is not lost: the
        // opponent, to move, is not better by the margin.
        int depth = BookCheckDepth;
        checker.AttachPosition(end, depth);
        checker.ClearPV();
        checker.RunSearch();
        EXPECT_LE(checker.LastScore(), BookLostMargin) << FenOf(end);
    }
    EXPECT_GE(firstMoves.size(), 3u);
    EXPECT_GE(games.size(), 30u);
}

TEST(BookTest, APositionOffTheLinesHasNoBookMove) {
    TChessSearch checker;
    TEnginePosition position;
    std::string error;
    ASSERT_TRUE(ReadFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1", position, error));
    EXPECT_FALSE(ChooseBookMove(checker, Table(), position, 1).has_value());
}

TEST(BookTest, TheSameNumberDrawsTheSameMove) {
    TChessSearch checker;
    TEnginePosition position;
    std::string error;
    ASSERT_TRUE(ReadFen(StartFen, position, error));
    for (uint64_t seed : {1ull, 77ull, 123456789ull})
        EXPECT_EQ(ChooseBookMove(checker, Table(), position, seed),
                  ChooseBookMove(checker, Table(), position, seed));
}

} // namespace
