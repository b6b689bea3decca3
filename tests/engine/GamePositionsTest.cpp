// The game a search is told of: the positions since the last capture or pawn
// move, the half-move clock, and which positions stand in it again.

#include "GamePositions.h"
#include "EngineFen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The game from fen (with its clock) through moves, and its position now.
TGamePositions Play(const std::string& fen, int clock, const std::vector<std::string>& moves,
                    TEnginePosition* now = nullptr) {
    TEnginePosition p;
    std::string error;
    EXPECT_TRUE(ReadFen(fen, p, error)) << fen << ": " << error;
    TGamePositions game(p, clock);
    auto board = std::make_unique<TEngineBoard>();
    for (const std::string& m : moves) {
        EXPECT_TRUE(ApplyMove(*board, p, m, error)) << m << ": " << error;
        game.MovedTo(p);
    }
    if (now) *now = p;
    return game;
}

TEST(GamePositions, KeepThePositionsSinceTheLastCaptureOrPawnMoveAndCountTheClock) {
    struct TCase {
        const char* Name;
        const char* Fen;
        int Clock;
        std::vector<std::string> Moves;
        size_t Earlier;
        int Halfmoves;
    };
    const TCase cases[] = {
        {"knights out and back", StartFen, 0, {"g1f3", "g8f6", "f3g1", "f6g8"}, 4, 4},
        {"a pawn move starts again", StartFen, 0, {"g1f3", "g8f6", "e2e4"}, 0, 0},
        {"a capture starts again", "4k3/8/8/3p4/8/4N3/8/4K3 w - - 7 40", 7, {"e3d5", "e8d7"}, 1, 1},
        {"en passant starts again", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", 0, {"e5d6", "e8f7"}, 1, 1},
        {"a promotion starts again",
         "4k3/P7/8/8/8/8/8/4K3 w - - 5 30",
         5,
         {"e1d1", "e8d8", "a7a8q"},
         0,
         0},
        {"a set-up position's clock counts on",
         "4k3/8/8/8/8/8/8/R3K3 w - - 30 60",
         30,
         {"a1a2", "e8d8"},
         2,
         32},
        // Castling rights lost keep the list: see the class.
        {"castling keeps the list",
         "r3k3/8/8/8/8/8/8/R3K2R w KQq - 0 1",
         0,
         {"e1g1", "a8b8", "a1a2"},
         3,
         3},
        {"the clock stops at its top",
         "4k3/8/8/8/8/8/8/4K2R w - - 5000 99",
         5000,
         {"h1h2", "e8d8"},
         2,
         TGamePositions::MaxHalfmoves},
    };
    for (const TCase& c : cases) {
        TEnginePosition now;
        const TGamePositions game = Play(c.Fen, c.Clock, c.Moves, &now);
        EXPECT_EQ(game.Earlier().size(), c.Earlier) << c.Name;
        EXPECT_EQ(game.Halfmoves(), c.Halfmoves) << c.Name;
        EXPECT_EQ(FenOf(game.Current()), FenOf(now)) << c.Name;
        // Oldest first: the last earlier position is the one before now.
        if (!game.Earlier().empty()) {
            TEnginePosition before;
            std::vector<std::string> fewer = c.Moves;
            fewer.pop_back();
            Play(c.Fen, c.Clock, fewer, &before);
            EXPECT_EQ(FenOf(game.Earlier().back()), FenOf(before)) << c.Name;
        }
    }
}

TEST(GamePositions, APositionRepeatsUntilACaptureOrPawnMove) {
    TEnginePosition start, afterNf3, afterE4;
    Play(StartFen, 0, {}, &start);
    Play(StartFen, 0, {"g1f3"}, &afterNf3);
    Play(StartFen, 0, {"e2e4"}, &afterE4);

    // The position now is not one of the earlier ones.
    EXPECT_FALSE(Play(StartFen, 0, {"g1f3"}).Repeats(afterNf3));
    EXPECT_TRUE(Play(StartFen, 0, {"g1f3"}).Repeats(start));

    const TGamePositions dance = Play(StartFen, 0, {"g1f3", "g8f6", "f3g1", "f6g8"});
    EXPECT_TRUE(dance.Current().SamePosition(start));
    EXPECT_TRUE(dance.Repeats(start));
    EXPECT_TRUE(dance.Repeats(afterNf3));
    EXPECT_FALSE(dance.Repeats(afterE4));

    // The side to move is part of the position.
    TEnginePosition blackToMove = start;
    blackToMove.WhiteToMove = false;
    EXPECT_FALSE(dance.Repeats(blackToMove));

    // The start position has stood twice, now included; the one after the
    // knight's move once before now.
    EXPECT_EQ(dance.Count(start), 2);
    EXPECT_EQ(dance.Count(afterNf3), 1);
    EXPECT_EQ(dance.Count(afterE4), 0);
    EXPECT_EQ(Play(StartFen, 0, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"})
                  .Count(start),
              3);

    // Nothing before a pawn move comes back.
    const TGamePositions after = Play(StartFen, 0, {"g1f3", "g8f6", "f3g1", "f6g8", "e2e4"});
    EXPECT_FALSE(after.Repeats(start));
    EXPECT_FALSE(after.Repeats(afterNf3));
}

TEST(GamePositions, NeverMoreEarlierPositionsThanTheClockCounts) {
    TEnginePosition p;
    std::string error;
    ASSERT_TRUE(ReadFen("4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", p, error)) << error;
    TGamePositions game(p);
    auto board = std::make_unique<TEngineBoard>();
    const char* const dance[] = {"g1f3", "e8d8", "f3g1", "d8e8"};
    for (int i = 0; i < TGamePositions::MaxHalfmoves + 8; ++i) {
        ASSERT_TRUE(ApplyMove(*board, p, dance[i % 4], error)) << error;
        game.MovedTo(p);
        ASSERT_EQ(int(game.Earlier().size()), game.Halfmoves()) << i;
    }
    EXPECT_EQ(game.Halfmoves(), TGamePositions::MaxHalfmoves);
}

} // namespace
