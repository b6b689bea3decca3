// The board's computer playing from the named openings: book moves while the
// position is on their lines, different games for different draws, nothing
// played once stopped, and no book unless it is switched on.

#include "BoardTestSupport.h"
#include "OpeningKey.h"
#include "OpeningTable.h"
#include "San.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct TPlayed {
    Square From, To;
};

uint64_t KeyOf(const TChessRules& rules) {
    return OpeningKey(rules.Position(), rules.WhiteToMove(), rules.CastlingAllowed().Bits,
                      static_cast<uint8_t>(Ord(rules.EnPassant())));
}

class BoardBook : public testing::Test {
protected:
    BoardBook() {
        FBoard.OnLegalMove = [this](TObject*, Square from, Square to) {
            FMoves.push_back({from, to});
        };
    }
    // How many of the first moves were the named lines' moves, replayed from the start.
    size_t BookMovesFirst() const {
        TNotationBoard rules;
        rules.InitGame();
        size_t count = 0;
        for (const TPlayed& m : FMoves) {
            bool inBook = false;
            for (const TBookMove& b : TOpeningTable::Builtin().BookMoves(KeyOf(rules)))
                inBook = inBook || (b.From == Ord(m.From) - 1 && b.To == Ord(m.To) - 1);
            if (!inBook || !rules.Play(TMove{m.From, m.To, 0})) break;
            ++count;
        }
        return count;
    }
    // The computer plays both sides at depth 1 until `plies` moves are made.
    std::vector<std::pair<Square, Square>> SelfPlay(bool book, uint64_t seed, size_t plies) {
        FMoves.clear();
        FBoard.NewGame();
        FBoard.SetSearchDepth(1);
        FBoard.SetOpeningBook(book);
        FBoard.SetBookSeed(seed);
        FBoard.SetComputerPlaysWhite(true);
        FBoard.SetComputerPlaysBlack(true);
        FBoard.Repaint();
        EXPECT_TRUE(WaitUntil([&] { return FMoves.size() >= plies; }));
        FBoard.SetComputerPlaysWhite(false);
        FBoard.SetComputerPlaysBlack(false);
        FBoard.StopThinking();
        EXPECT_TRUE(WaitUntil([&] { return !FBoard.Thinking(); }));
        std::vector<std::pair<Square, Square>> game;
        for (size_t i = 0; i < plies && i < FMoves.size(); ++i)
            game.emplace_back(FMoves[i].From, FMoves[i].To);
        return game;
    }

    TProbeBoard FBoard;
    std::vector<TPlayed> FMoves;
};

TEST_F(BoardBook, OnTheComputerPlaysTheNamedLinesAndTheGamesDiffer) {
    std::set<std::vector<std::pair<Square, Square>>> games;
    for (uint64_t seed : {3ull, 5ull, 8ull, 13ull, 21ull, 34ull}) {
        games.insert(SelfPlay(true, seed, 4));
        ASSERT_GE(FMoves.size(), 4u);
        EXPECT_GE(BookMovesFirst(), 4u) << "seed " << seed;
    }
    EXPECT_GE(games.size(), 3u);
}

TEST_F(BoardBook, OffByDefaultTheSearchPlaysTheSameGame) {
    EXPECT_FALSE(FBoard.OpeningBook());
    const auto first = SelfPlay(false, 3, 4);
    EXPECT_EQ(SelfPlay(false, 5, 4), first);
    // The search's own first moves are not all the named lines' (depth 1 plays 1. d4 Nf6 2. Nf3
    // Ng4...).
    EXPECT_LT(BookMovesFirst(), 4u);
}

TEST_F(BoardBook, AStoppedComputerDoesNotPlayItsBookMove) {
    FBoard.SetOpeningBook(true);
    FBoard.SetSearchDepth(1);
    FBoard.SetComputerPlaysWhite(true);
    FBoard.Repaint();
    // The book's move is queued at once; the stop comes before it arrives.
    ASSERT_TRUE(FBoard.Thinking());
    FBoard.StopThinking();
    EXPECT_FALSE(FBoard.Thinking());
    RunEventLoop(100);
    EXPECT_TRUE(FMoves.empty());
    EXPECT_TRUE(FBoard.WhiteToMove());
}

} // namespace
