// Taking a move back: the record of a game's moves gives the state before each
// move, and restoring it returns every field of the rules, the history
// included, to what it was; the repetition count goes on from there.
#include "GameRecord.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Everything the rules hold about the game, history rows included.
std::string Dump(const TChessRules& r) {
    std::string s = "[" + r.Position() + "] " + (r.WhiteToMove() ? "w" : "b") + " castling " +
                    std::to_string(r.CastlingAllowed().Bits) + " ep " + SquareName(r.EnPassant()) +
                    " move " + std::to_string(r.CurrentMove()) + (r.GameOver() ? " over" : "") +
                    "\n";
    for (int move = 1; move <= 40; ++move)
        for (int side = 0; side <= 1; ++side) {
            const MoveInfo& e = r.HistoryEntry(move, side);
            if (e.Board.empty() && e.OldSq == Square::None) continue;
            s += std::to_string(move) + "/" + std::to_string(side) + " [" + e.Board + "] " +
                 std::to_string(e.Castling.Bits) + " " + SquareName(e.OldSq) + SquareName(e.NewSq) +
                 " ep " + SquareName(e.EnPassantSq) + "\n";
        }
    return s;
}

// Rules whose moves are recorded from the start of the game.
struct RecordedGame {
    RecordingRules Rules;
    TGameRecord Record;

    explicit RecordedGame(const std::string& fen) {
        Load(Rules, fen);
        Record.Reset(Rules);
        Rules.OnLegalMove = [this](TObject*, Square o, Square n) { Record.Append(Rules, o, n, 0); };
    }
    // Takes back the last move; false when refused.
    bool TakeBack() { return Rules.RestoreGameState(Record.Pop().Before); }
};

struct TakeBackCase {
    const char* name;
    const char* fen;
    std::vector<std::string> before; // moves played first
    std::string move;                // the move taken back
};

class TakeBackRestores : public ::testing::TestWithParam<TakeBackCase> {};

TEST_P(TakeBackRestores, EveryField) {
    const TakeBackCase& c = GetParam();
    RecordedGame g(c.fen);
    ASSERT_TRUE(Play(g.Rules, c.before));
    const std::string before = Dump(g.Rules);
    ASSERT_TRUE(Play(g.Rules, {c.move}));
    ASSERT_NE(Dump(g.Rules), before);
    ASSERT_EQ(g.Record.Moves().size(), c.before.size() + 1);

    ASSERT_TRUE(g.TakeBack());
    EXPECT_EQ(Dump(g.Rules), before);

    // The same move can be played again and gives the same game.
    ASSERT_TRUE(Play(g.Rules, {c.move}));
    const std::string after = Dump(g.Rules);
    ASSERT_TRUE(g.TakeBack());
    ASSERT_TRUE(Play(g.Rules, {c.move}));
    EXPECT_EQ(Dump(g.Rules), after);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TakeBackRestores,
    ::testing::Values(
        TakeBackCase{"DoubleStepFirstMove", kStartFen.c_str(), {}, "e2e4"},
        TakeBackCase{"Capture", kStartFen.c_str(), {"e2e4", "d7d5"}, "e4d5"},
        TakeBackCase{"CastlingKingSide", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, "e1g1"},
        TakeBackCase{
            "CastlingQueenSideBlack", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"a1a2"}, "e8c8"},
        TakeBackCase{"EnPassant", kStartFen.c_str(), {"e2e4", "a7a6", "e4e5", "d7d5"}, "e5d6"},
        TakeBackCase{"PromotionCaptureCheck", "r6k/1P6/8/8/8/8/8/2K5 w - - 0 1", {}, "b7a8q"},
        TakeBackCase{"UnderPromotion", "8/4P3/3k4/8/8/8/8/4K3 w - - 0 1", {}, "e7e8n"},
        TakeBackCase{"Check", kStartFen.c_str(), {"e2e4", "f7f5"}, "d1h5"},
        TakeBackCase{"Mate", kStartFen.c_str(), {"f2f3", "e7e5", "g2g4"}, "d8h4"},
        TakeBackCase{"RookCornerCapture", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, "a1a8"},
        TakeBackCase{
            "SetUpAtMoveTwentyBlack", "4k3/8/8/8/8/8/8/4K2R b K - 5 20", {"e8d8"}, "e1g1"}),
    [](const ::testing::TestParamInfo<TakeBackCase>& row) { return std::string(row.param.name); });

TEST(TakeBack, RepetitionCountGoesOnFromTheStateTakenBackTo) {
    RecordedGame g(kStartFen);
    int threefolds = 0;
    g.Rules.OnThreefoldPosition = [&](TObject*) { ++threefolds; };
    // The start position twice, then taken back to once.
    ASSERT_TRUE(Play(g.Rules, {"g1f3", "g8f6", "f3g1", "f6g8"}));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(g.TakeBack());
    EXPECT_EQ(g.Rules.Position(), StartPosition);
    // Twice again by other moves: no repetition yet, as the moves taken back
    // no longer count.
    ASSERT_TRUE(Play(g.Rules, {"b1c3", "b8c6", "c3b1", "c6b8"}));
    EXPECT_EQ(threefolds, 0);
    // The third occurrence is announced, once.
    ASSERT_TRUE(Play(g.Rules, {"g1f3", "g8f6", "f3g1"}));
    EXPECT_EQ(threefolds, 0);
    ASSERT_TRUE(Play(g.Rules, {"f6g8"}));
    EXPECT_EQ(threefolds, 1);
    EXPECT_FALSE(g.Rules.IsLegal(Sq("e2"), Sq("e4")));
    // Taken back, the game goes on; played again, it is a repetition again.
    ASSERT_TRUE(g.TakeBack());
    EXPECT_TRUE(g.Rules.IsLegal(Sq("f6"), Sq("g8")));
    ASSERT_TRUE(Play(g.Rules, {"f6g8"}));
    EXPECT_EQ(threefolds, 2);
}

TEST(TakeBack, RefusedWhileAMoveIsBeingPlayed) {
    RecordedGame g(kStartFen);
    ASSERT_TRUE(Play(g.Rules, {"e2e4"}));
    const TGameState before = g.Record.Moves().back().Before;
    bool restored = true;
    g.Rules.OnLegalMove = [&](TObject*, Square, Square) {
        restored = g.Rules.RestoreGameState(before);
    };
    ASSERT_TRUE(Play(g.Rules, {"e7e5"}));
    EXPECT_FALSE(restored);
    EXPECT_EQ(g.Rules.PieceAt(Sq("e5")), 'p');
}

TEST(TakeBack, CapturedStateOfASetUpPosition) {
    RecordingRules r;
    Load(r, "4k3/8/8/8/4Pp2/8/8/4K3 b - e3 0 1");
    TGameState s = CaptureGameState(r);
    EXPECT_EQ(s.Board, r.Position());
    EXPECT_FALSE(s.WhiteToMove);
    EXPECT_EQ(s.EnPassant, Square::E3);
    EXPECT_EQ(s.HistoryLength, 0);
    ASSERT_TRUE(Play(r, {"f4e3", "e1e2"}));
    s = CaptureGameState(r);
    // Black's entry of move 1, White's of move 2 and Black's of move 2.
    EXPECT_EQ(s.CurrentMove, 2);
    EXPECT_EQ(s.HistoryLength, 4);
}

} // namespace
